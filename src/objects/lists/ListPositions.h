#pragma once
// The operations of a list whose children are addressed by their 0-based position (the
// macros of the macro list, the steps of a macro): each adds, inserts or overwrites a copy
// of the caller's object.

#include "core/DContainer.h"

#include <cstdint>
#include <memory>

namespace td {

// The child at the position as T; null when there is none.
template <class T>
T* ChildAt(DContainer& list, int32_t index)
{
    DContainer::Position at;
    return index < 0 ? nullptr : dynamic_cast<T*>(list.GetAtIndex(index, at));
}

// Inserts a copy before the child at the position, or appends it past the end; the copy
// in the list, or null (the copy deleted) when the list refused it.
template <class T>
T* InsertCopyAt(DContainer& list, int32_t index, const T& item)
{
    auto copy = std::make_unique<T>();
    copy->CopyFrom(item);
    DContainer::Position at;
    const bool inside = index >= 0 && list.GetAtIndex(index, at) != nullptr;
    if (!(inside ? list.InsertBefore(at, copy.get()) : list.AddTail(copy.get())))
        return nullptr;
    return copy.release();
}

// Makes the child at the position a copy of item; false when there is none.
template <class T>
bool CopyIntoAt(DContainer& list, int32_t index, const T& item)
{
    T* target = ChildAt<T>(list, index);
    if (!target)
        return false;
    target->CopyFrom(item);
    return true;
}

// Removes and deletes the child at the position; false when there is none.
inline bool RemoveChildAt(DContainer& list, int32_t index)
{
    DContainer::Position at;
    return index >= 0 && list.GetAtIndex(index, at) && list.RemoveAt(at);
}

} // namespace td
