#pragma once
// A circular doubly linked list of nodes with one head node. The list does not own its
// nodes; a node unlinks itself when it is destroyed.

namespace td::ionaming {

class IONameNode {
public:
    IONameNode() = default;
    virtual ~IONameNode() { Unlink(); }
    IONameNode(const IONameNode&) = delete;
    IONameNode& operator=(const IONameNode&) = delete;

    virtual bool IsHead() const { return false; }
    bool IsLinked() const { return m_next != nullptr; }
    // Joins the neighbours and clears the links; an unlinked node is left alone.
    void Unlink();

private:
    friend class IONameList;
    IONameNode* m_next = nullptr;
    IONameNode* m_prev = nullptr;
};

class IONameList {
public:
    IONameList();
    ~IONameList() { Clear(); }
    IONameList(const IONameList&) = delete;
    IONameList& operator=(const IONameList&) = delete;

    // Appends at the end; a node in a list is unlinked from it first.
    void Append(IONameNode& node);
    // Null when the list is empty or at its end.
    IONameNode* First() const { return real(m_head.m_next); }
    IONameNode* Last() const { return real(m_head.m_prev); }
    IONameNode* Next(const IONameNode& node) const { return real(node.m_next); }
    // Unlinks every node without deleting it.
    void Clear();

private:
    class Head : public IONameNode {
    public:
        bool IsHead() const override { return true; }
    };
    static IONameNode* real(IONameNode* node) { return node && !node->IsHead() ? node : nullptr; }

    Head m_head;
};

} // namespace td::ionaming
