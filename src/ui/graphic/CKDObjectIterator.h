#pragma once
// A cursor over a list of graphic objects (the editor's selection, a snapshot's objects):
// first, next, last, previous and current object, and the list's count. Every step past
// either end answers null.

#include <cstdint>
#include <list>

namespace td {

class DGrObject;

class CKDObjectIterator {
public:
    using ObjectList = std::list<DGrObject*>;

    CKDObjectIterator() = default;
    // Stands at the list's first object.
    explicit CKDObjectIterator(const ObjectList* list) { Reset(list); }

    // The head object; the cursor goes to the object after it.
    DGrObject* First();
    // The object at the cursor; the cursor moves toward the tail.
    DGrObject* Next();
    // The tail object; the cursor goes to the object before it.
    DGrObject* Last();
    // The object at the cursor; the cursor moves toward the head.
    DGrObject* Prev();
    DGrObject* Current() const;
    // Binds another list and stands at its first object; true when it has one.
    bool Reset(const ObjectList* list);
    // The list's count; -1 without a list.
    int32_t Count() const;

private:
    const ObjectList* m_list = nullptr;
    // end() stands for no object.
    ObjectList::const_iterator m_cursor;
};

} // namespace td
