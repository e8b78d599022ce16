#pragma once
// The object-protocol walks over a container's children, shared by the list and the map
// container, which differ only in how they hold their children (the map walks its
// children in map order).

#include "core/DBase.h"
#include "core/ProjectTestSeam.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace td {

class BinaryArchive;

// Checks every child; after a failure only while the project test collects every fault.
template <class Children>
bool CheckChildren(const Children& children, DBase* context)
{
    bool result = true;
    for (DBase* child : children) {
        if (!result && !IsProjectTestActive())
            break;
        result = child->Check(context) && result;
    }
    return result;
}

// Compiles the children in order; false at the first that fails.
template <class Children>
bool CompileChildren(const Children& children, TransferMessage& message)
{
    for (DBase* child : children)
        if (!child->Compile(message))
            return false;
    return true;
}

// Lets every child compute its size and answers their total. Each child is detached from
// its parent for the moment so that its own size changes are not reported upward.
template <class Children>
int32_t ComputeChildSizes(const Children& children, DBase& parent)
{
    int32_t total = 0;
    for (DBase* child : children) {
        child->SetParent(nullptr);
        child->ComputeSize();
        child->SetParent(&parent);
        total += child->GetSize();
    }
    return total;
}

// Converts every child, also after a failure; true when all succeeded.
template <class Children>
bool ConvertChildrenIO(const Children& children)
{
    bool result = true;
    for (DBase* child : children)
        result = child->ConvertIOToNewDriver() && result;
    return result;
}

template <class Children>
bool CollectChildIOReferences(const Children& children, CRefIOTable& table)
{
    for (DBase* child : children)
        if (!child->CollectIOReferences(table))
            return false;
    return true;
}

// True when any child added a reference.
template <class Children>
bool AddChildDiagramReferences(const Children& children, BlockReferenceSink& diagram)
{
    bool any = false;
    for (DBase* child : children)
        any = child->AddDiagramReferences(diagram) || any;
    return any;
}

// Hands a copy of every child to insert, which takes ownership and answers false when it
// refuses the copy (the copy is then deleted).
template <class Children, class Insert>
void CopyChildren(const Children& children, Insert insert)
{
    for (const DBase* child : children) {
        std::unique_ptr<DBase> copy = child->CreateNew();
        if (!copy)
            continue;
        copy->CopyFrom(*child);
        if (insert(copy.get()))
            copy.release();
    }
}

// The first steps of comparing two containers' contents: the same type and the same
// number of children. False when the comparison ends here (the result is then
// recorded); otherwise result tells whether the counts agreed and the children are
// compared next.
bool CompareChildCounts(const DBase& object, bool sameKind, int32_t count, int32_t otherCount, bool& result);

// Loads one archived child from its type id on, one nesting level deeper. A type the
// container does not take (canContain, as the text import asks), a type the registry
// cannot create and a record nested too deep throw ArchiveException; nothing of the
// child is left then. The loaded child has no parent.
std::unique_ptr<DBase> LoadArchivedChild(BinaryArchive& archive, const std::function<bool(int32_t)>& canContain);

} // namespace td
