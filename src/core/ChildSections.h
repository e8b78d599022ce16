#pragma once
// The text form of a container's children, shared by the list and the map container:
// each child is a blank line and the child's section one level deeper; on reading,
// child sections are created through the type registry and handed to the container,
// while sections it cannot use are skipped with everything nested in them.

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

namespace td {

class DBase;
class TextArchive;

// Writes one child as a blank line and its section one level deeper; a child of type 0
// is left out. False when its export failed.
bool ExportChildSection(TextArchive& archive, const DBase& child);

// Writes the children (pointers to DBase) in the given order; false at the first child
// whose export fails. A container's children lie apart on the heap, and a list's nodes
// as well: while one child is written, the next child and the list node after it are
// fetched, so that a large save does not wait on memory child by child.
template <class Children>
bool ExportChildSections(TextArchive& archive, const Children& children)
{
    const auto end = std::end(children);
    for (auto it = std::begin(children); it != end; ++it) {
        if (const auto next = std::next(it); next != end) {
            __builtin_prefetch(*next);
            if (const auto after = std::next(next); after != end)
                __builtin_prefetch(&*after);
        }
        if (!ExportChildSection(archive, **it))
            return false;
    }
    return true;
}

// Reads child sections until a section of the container's own depth or shallower, or the
// end. canContain says which types the container takes; insert takes ownership of a
// read child (and deletes it when it refuses it, answering false). False when a child's
// import or insertion failed; that child is deleted, not leaked.
bool ImportChildSections(TextArchive& archive, const std::function<bool(int32_t)>& canContain,
                         const std::function<bool(DBase*)>& insert);

// Reads subsections as ImportChildSections does, into objects that already exist: member
// gives the object that reads a section of the type (null: the section is skipped with
// everything nested in it). A member's failed import leaves the rest to the next ones.
void ImportMemberSections(TextArchive& archive, const std::function<DBase*(int32_t typeId)>& member);

// AddVerifyPointIfFailed of the object protocol: a failed comparison is entered in the
// verification list while it records every difference. Returns result.
bool AddVerifyPointIfFailed(const DBase& object, bool result, const std::string& text);

} // namespace td
