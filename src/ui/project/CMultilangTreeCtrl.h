#pragma once
// The tree of the multi-language set-up: the user-language root with the register that
// chooses the language at run time, under it the project's languages sorted by caption,
// each with its character set and its system language. Right-clicking an item offers what
// can be done to it; commands change the project at once and show the changed language
// again. A language is renamed in the tree's own label editor (F2, a double click or
// "Rename"; Enter keeps the name, Escape drops it).

#include "ui/controls/CBubble.h"

#include <QPixmap>
#include <QTreeWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace td {

class CMultiLangNode;

class CMultilangTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr uint32_t kImageStrip = 415;
    static constexpr int kImageWidth = 16;
    // The bubble's distance below the cursor: half the height of a 32-pixel cursor.
    static constexpr int kBubbleBelowCursor = 16;

    static constexpr uint32_t kProperties = 30198;
    static constexpr uint32_t kNewLanguage = 30207;
    static constexpr uint32_t kDeleteLanguage = 30208;
    static constexpr uint32_t kRename = 30210;
    static constexpr uint32_t kDeleteSystemLanguage = 30250;

    explicit CMultilangTreeCtrl(QWidget* parent = nullptr);
    // The main window's multi-language menu is built again: the languages may have changed.
    ~CMultilangTreeCtrl() override;

    // Lets the bubble report to the tree's window and fills the tree.
    void Init();
    // Every node and item anew from the project.
    void FillTree();
    // Captions and pictures of every node again, items for new nodes, the pending node
    // selected, the languages sorted.
    void UpdateItems();
    // Shows the language again from the project (a new node with new children in place of
    // the old one; the selected node's counterpart is selected) and marks the document
    // modified; with deleted set the language node only goes.
    void RefreshNode(CMultiLangNode* language, bool deleted);

    // The node list: the tree owns its nodes.
    CMultiLangNode* AddNode(std::unique_ptr<CMultiLangNode> node);
    const std::vector<std::unique_ptr<CMultiLangNode>>& GetNodes() const { return m_nodes; }
    CMultiLangNode* GetNode(const QTreeWidgetItem* item) const;
    CMultiLangNode* GetSelectedNode() const { return GetNode(currentItem()); }
    // The names of the terminal's built-in system languages, by number.
    const std::vector<std::string>& GetSystemLanguageNames() const { return m_systemLanguageNames; }
    // Another language node's table has the name (OEM bytes).
    bool IsLanguageNameUsed(const std::string& name, const CMultiLangNode* except) const;
    // The language of the selected node: its own, or its parent's for a child.
    CMultiLangNode* SelectOwningLanguage() const;

    // The context menu of the selected node, at the lower left corner of its item.
    void OnContextMenu();
    void OnCommand(uint32_t id);
    // Opens the label editor on the selected item when it is a language.
    void StartRename();
    bool IsEditingLabel() const { return m_editedNode != nullptr; }
    // The language whose name the label editor holds; null while it is closed.
    CMultiLangNode* GetEditedNode() const { return m_editedNode; }
    // The label editor's text reaches the tree when the editor commits it.
    void SetEditedLabel(const QString& text);

    const CBubble& GetBubble() const { return *m_bubble; }
    // point in the viewport's coordinates.
    void UpdateHoverHelp(const QPoint& point);
    void HideHoverHelp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // Takes the node, its children and its item away.
    void removeNode(CMultiLangNode* node);
    void clearNodes();
    bool showsHoverHelp() const;

    std::vector<std::unique_ptr<CMultiLangNode>> m_nodes;
    std::vector<std::string> m_systemLanguageNames;
    QPixmap m_images;
    CMultiLangNode* m_toSelect = nullptr;
    CMultiLangNode* m_editedNode = nullptr;
    // The name the label editor committed; empty after Escape.
    QString m_editedLabel;
    CBubble* m_bubble;
    QTreeWidgetItem* m_hoverItem = nullptr;
};

} // namespace td
