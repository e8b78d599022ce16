#pragma once
// The operations of the lists that keep their children in ascending number with at most
// one child per number (function keys, LEDs): look-up, ordered insertion, deletion, the
// record of a number, stored or default, and the print-out. Child has a number field `no`
// and a constructor from a number.

#include "core/DContainer.h"

#include <memory>
#include <string>

namespace td {

// The child of that number; the search stops at the first larger number, so a list that is
// out of order can hide a child.
template <class Child>
Child* FindNumbered(DContainer& list, int32_t number)
{
    DContainer::Position position;
    for (DBase* child = list.GetFirst(position); child; child = list.GetNext(position)) {
        const auto childNo = static_cast<int32_t>(static_cast<Child*>(child)->no.GetValue());
        if (childNo == number)
            return static_cast<Child*>(child);
        if (childNo > number)
            break;
    }
    return nullptr;
}

// The child of that number, a new one inserted before the first larger number when there is
// none; null (nothing inserted) when the list does not take it.
template <class Child>
Child* GetOrInsertNumbered(DContainer& list, int32_t number)
{
    if (Child* found = FindNumbered<Child>(list, number))
        return found;
    auto created = std::make_unique<Child>(number);
    DContainer::Position position;
    DBase* child = list.GetFirst(position);
    while (child && static_cast<int32_t>(static_cast<Child*>(child)->no.GetValue()) < number)
        child = list.GetNext(position);
    const bool inserted = child ? list.InsertBefore(position, created.get()) : list.AddTail(created.get());
    return inserted ? created.release() : nullptr;
}

// Removes and deletes the first child of that number, searching the whole list.
template <class Child>
bool DeleteNumbered(DContainer& list, int32_t number)
{
    DContainer::Position position;
    for (DBase* child = list.GetFirst(position); child; child = list.GetNext(position))
        if (static_cast<int32_t>(static_cast<Child*>(child)->no.GetValue()) == number)
            return list.RemoveAt(position);
    return false;
}

// The record of a number: the stored child's, or a default child's with that number.
template <class Child>
bool CompileNumbered(DContainer& list, TransferMessage& message, int32_t number)
{
    Child* stored = FindNumbered<Child>(list, number);
    Child fallback(number);
    return (stored ? stored : &fallback)->Compile(message);
}

// The head of a list's print-out: the heading (a label line for an expansion keyboard's
// list, else a double rule and a heading), a rule, the column line and a rule.
bool PrintListHeading(PrintContext& page, const std::string& heading, const std::string& columns, bool asLabel);
// Every child's print-out line, in list order; false at the first the page refuses.
bool PrintChildren(DContainer& list, PrintContext& page, CPageData& layout, const PrintRange& range);

} // namespace td
