/*
 * Implements an ordered list of child objects that is itself a project object, so containers can
 * nest into a tree. Insertion makes the container the child's parent and, unless asked not to,
 * adds the child's size to a running total whose changes climb to the parents; removal and
 * destruction delete what is still listed. Printing, comparing, archiving and the other
 * whole-object operations are passed on to the children in list order. Copying, text import and
 * archive loading empty the list before they refill it.
 */
#include "core/DContainer.h"

#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/ChildWalks.h"
#include "core/LongCountMarker.h"
#include "core/PrintContext.h"
#include "core/ProjectTestSeam.h"
#include "core/SizeTracking.h"
#include "core/TextArchive.h"
#include "core/VerifySeam.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

DContainer::~DContainer()
{
    RemoveAll();
}

// Text import and archive loading hand this answer to their helpers as the filter on child type
// ids, and here no id is accepted. The insert methods never ask it, so a caller of AddTail has to
// check the type itself.
bool DContainer::CanContain(int32_t) const
{
    return false;
}

// ---- insertion and removal ----------------------------------------------------------

bool DContainer::insertAt(ChildList::iterator where, DBase* child, bool withSize)
{
    // On false nothing was stored and the caller still owns the child; on true the container owns
    // it.
    if (!child)
        return false;
    m_children.insert(where, child);
    child->SetParent(this);
    if (withSize)
        AddSize(child->GetSize());
    return true;
}

// Hands the first child to the caller. Unlike Detach, it leaves the size total as it was; the
// child's parent pointer also still refers to this container.
DBase* DContainer::RemoveHead()
{
    if (m_children.empty())
        return nullptr;
    DBase* child = m_children.front();
    if (m_cursor && m_cursor.m_it == m_children.begin())
        m_cursor = Position();
    m_children.pop_front();
    return child;
}

// Unlinks the child without deleting it: the caller becomes the owner, and position comes back
// empty. The parent pointer is not cleared here; RemoveAt does that.
DBase* DContainer::Detach(Position& position)
{
    if (m_children.empty() || !position)
        return nullptr;
    DBase* child = *position.m_it;
    // A caller may pass m_cursor itself as position. The address test keeps it from being emptied
    // here, because the erase below still needs its iterator.
    if (m_cursor == position && &m_cursor != &position)
        m_cursor = Position();
    m_children.erase(position.m_it);
    position = Position();
    AddSize(-child->GetSize());
    return child;
}

bool DContainer::RemoveAt(Position& position)
{
    DBase* child = Detach(position);
    if (!child)
        return false;
    // Must come before the delete. A child that is a container empties itself in its destructor,
    // and each removal there reports a size change to its parent; with the link still set, sizes
    // that Detach already subtracted would be subtracted again.
    child->SetParent(nullptr);
    delete child;
    return true;
}

bool DContainer::AddHead(DBase* child)
{
    return insertAt(m_children.begin(), child, true);
}

bool DContainer::AddHeadNoSize(DBase* child)
{
    return insertAt(m_children.begin(), child, false);
}

bool DContainer::InsertBefore(Position position, DBase* child)
{
    if (m_children.empty() || !position)
        return false;
    return insertAt(position.m_it, child, true);
}

// Puts child in the slot of the old one, so the position stays usable. The old child is neither
// deleted nor returned; a caller that needs it must fetch it with GetAt first.
bool DContainer::Replace(Position position, DBase* child)
{
    if (m_children.empty() || !position || !child)
        return false;
    AddSize(-(*position.m_it)->GetSize());
    *position.m_it = child;
    child->SetParent(this);
    AddSize(child->GetSize());
    return true;
}

bool DContainer::AddTail(DBase* child)
{
    return insertAt(m_children.end(), child, true);
}

bool DContainer::AddTailNoSize(DBase* child)
{
    return insertAt(m_children.end(), child, false);
}

// After the last child the insertion point is the list's end, so this appends. An empty position
// is refused, and the caller keeps the child.
bool DContainer::InsertAfter(Position position, DBase* child)
{
    if (m_children.empty() || !position)
        return false;
    return insertAt(std::next(position.m_it), child, true);
}

bool DContainer::RemoveAll()
{
    while (!m_children.empty()) {
        Position first(m_children.begin());
        RemoveAt(first);
    }
    m_cursor = Position();
    return true;
}

void DContainer::CollectChildren(std::vector<DBase*>& list) const
{
    list.insert(list.end(), m_children.begin(), m_children.end());
}

// ---- size accounting ----------------------------------------------------------------

void DContainer::AddSize(int32_t delta)
{
    // While tracking is off, inserts and removals leave the total alone; ComputeSize rebuilds it
    // from the children.
    if (!IsSizeTracking())
        return;
    const int32_t before = GetSize();
    // The sum is formed in 64 bits so it cannot wrap before the clamp at zero. The parent gets the
    // change that really took place: with a total of 10 and a delta of -15 the total becomes 0 and
    // the parent is told -10.
    m_childTotal = std::max<int64_t>(int64_t(m_childTotal) + delta, 0);
    if (DBase* parent = GetParent())
        parent->AddSize(GetSize() - before);
}

void DContainer::ComputeSize()
{
    DBase::ComputeSize();
    m_childTotal = ComputeChildSizes(m_children, *this);
}

// ---- iteration ----------------------------------------------------------------------

DBase* DContainer::GetFirst(Position& position)
{
    position = m_children.empty() ? Position() : Position(m_children.begin());
    return GetAt(position);
}

DBase* DContainer::GetLast(Position& position)
{
    position = m_children.empty() ? Position() : Position(std::prev(m_children.end()));
    return GetAt(position);
}

// Advances first and returns the child it arrives at, not the one it left. For children A, B, C,
// GetFirst gives A, then GetNext gives B, C and finally null with an empty position.
DBase* DContainer::GetNext(Position& position)
{
    if (!position)
        return nullptr;
    const auto next = std::next(position.m_it);
    position = next == m_children.end() ? Position() : Position(next);
    return GetAt(position);
}

DBase* DContainer::GetPrev(Position& position)
{
    if (!position)
        return nullptr;
    position = position.m_it == m_children.begin() ? Position() : Position(std::prev(position.m_it));
    return GetAt(position);
}

DBase* DContainer::GetAt(Position position) const
{
    return position ? *position.m_it : nullptr;
}

DBase* DContainer::GetAtIndex(int32_t index, Position& position)
{
    // The range test comes first because stepping an iterator past the list's end is undefined.
    if (index < 0 || index >= GetCount()) {
        position = Position();
        return nullptr;
    }
    position = Position(std::next(m_children.begin(), index));
    return GetAt(position);
}

DContainer::Position DContainer::Find(const DBase* child)
{
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    return it == m_children.end() ? Position() : Position(it);
}

// Matches by pointer, not by content; an absent child gives -1 and an empty position.
int32_t DContainer::IndexOf(const DBase* child, Position& position)
{
    position = Find(child);
    return position ? static_cast<int32_t>(std::distance(m_children.begin(), position.m_it)) : -1;
}

// ---- copy, compare, sort ------------------------------------------------------------

void DContainer::CopyFrom(const DBase& other)
{
    CopyContentsFrom(other);
}

void DContainer::CopyContentsFrom(const DBase& source)
{
    // Without this test, copying an object onto itself would delete the children before they could
    // be copied.
    if (&source == this)
        return;
    CopyBaseFrom(source);
    RemoveAll();
    // A source that is not a container still passes on its base fields, and this list stays empty.
    const auto* container = dynamic_cast<const DContainer*>(&source);
    if (!container)
        return;
    CopyChildren(container->m_children, [this](DBase* copy) { return AddTail(copy); });
}

bool DContainer::CompareContents(const DBase& other) const
{
    const auto* container = dynamic_cast<const DContainer*>(&other);
    bool result = true;
    // Has to return false when container is null, since the walk below dereferences it.
    if (!CompareChildCounts(*this, IsSameType(other) && container, GetCount(),
                            container ? container->GetCount() : 0, result))
        return false;
    auto mine = m_children.begin();
    auto theirs = container->m_children.begin();
    // Normally the walk ends at the first mismatch. Under IsValidateAll it goes on, and IsEqualTo
    // stands before result in the condition so that each further pair is still compared after a
    // failure.
    for (; mine != m_children.end() && theirs != container->m_children.end() &&
           (result || IsValidateAll());
         ++mine, ++theirs)
        result = (*mine)->IsEqualTo(**theirs) && result;
    if ((result || IsValidateAll()) &&
        (mine != m_children.end() || theirs != container->m_children.end()))
        result = false;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

bool DContainer::Sort(ChildCompare compare)
{
    // A stable sort: children that compare equal keep their order, and a list already in
    // order is left as it is. Sizes do not change.
    std::vector<DBase*> children(m_children.begin(), m_children.end());
    // The callback receives the addresses of two child pointers, and a negative answer puts the
    // first one ahead.
    std::stable_sort(children.begin(), children.end(),
                     [compare](DBase* a, DBase* b) { return compare(&a, &b) < 0; });
    m_children.assign(children.begin(), children.end());
    // The assign invalidates iterators into the old sequence, so positions that callers took
    // before the sort must be fetched again too.
    m_cursor = Position();
    return true;
}

// ---- object protocol walks ----------------------------------------------------------

bool DContainer::Check(DBase* context)
{
    return CheckChildren(m_children, context);
}

bool DContainer::Compile(TransferMessage& message)
{
    return CompileChildren(m_children, message);
}

std::unique_ptr<DBase> DContainer::CreateNew() const
{
    return std::make_unique<DContainer>();
}

bool DContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    return PrintChildrenFrom(page, layout, range, 0);
}

bool DContainer::PrintChildrenFrom(PrintContext& page, CPageData& layout, const PrintRange& range, int32_t firstPart)
{
    int32_t printed = firstPart;
    for (DBase* child : m_children) {
        if (!child->IsSupportedByTerminal() || !child->IsInPrintRange(page, range))
            continue;
        // The part number advances only for children that pass the filter. With firstPart 1 and
        // the second of three children out of range, the first and third use parts 1 and 2.
        CPageData* part = layout.GetPart(printed++);
        if (!part || !child->Print(page, *part, range))
            return false;
    }
    return true;
}

// With apply false this is a query: it removes nothing and returns true at the first child that is
// unsupported or reports a change. With apply true it visits all children and deletes the
// unsupported ones.
bool DContainer::OnTerminalChange(bool apply)
{
    // Whether anything changed: any child that adapted itself or was removed, not just
    // the last one visited.
    bool changed = false;
    Position position;
    DBase* child = GetFirst(position);
    while (child) {
        if (child->IsSupportedByTerminal()) {
            if (child->OnTerminalChange(apply)) {
                changed = true;
                if (!apply)
                    return true;
            }
            child = GetNext(position);
            continue;
        }
        if (!apply)
            return true;
        // The walk moves on before the removal, because RemoveAt invalidates the position of the
        // child it deletes.
        Position unsupported = position;
        child = GetNext(position);
        RemoveAt(unsupported);
        changed = true;
    }
    return changed;
}

bool DContainer::ConvertIOToNewDriver()
{
    if (!DBase::ConvertIOToNewDriver())
        return false;
    return ConvertChildrenIO(m_children);
}

bool DContainer::AddDiagramReferences(BlockReferenceSink& diagram)
{
    return AddChildDiagramReferences(m_children, diagram);
}

bool DContainer::CollectIOReferences(CRefIOTable& table)
{
    return CollectChildIOReferences(m_children, table);
}

// ---- text format --------------------------------------------------------------------

bool DContainer::ExportText(TextArchive& archive) const
{
    return DBase::ExportText(archive) && ExportChildren(archive);
}

bool DContainer::ExportChildren(TextArchive& archive) const
{
    return ExportChildSections(archive, m_children);
}

bool DContainer::ImportText(TextArchive& archive)
{
    // Children go first, so an import that fails later leaves the object without its former ones.
    RemoveAll();
    return DBase::ImportText(archive) && ImportChildren(archive);
}

bool DContainer::ImportChildren(TextArchive& archive)
{
    return ImportChildSections(
        archive, [this](int32_t typeId) { return CanContain(typeId); },
        [this](DBase* child) {
            if (AddTail(child))
                return true;
            // AddTail did not take the child, so it is still owned here.
            delete child;
            return false;
        });
}

// ---- binary archive -----------------------------------------------------------------

void DContainer::Serialize(BinaryArchive& archive)
{
    if (!archive.IsStoring())
        RemoveAll();
    DBase::Serialize(archive);
    if (archive.IsStoring()) {
        const auto count = static_cast<uint32_t>(m_children.size());
        // A count equal to the marker must also take the long form, or the reader would mistake it
        // for the marker.
        if (count < kLongCountMarker) {
            archive.WriteUInt16(static_cast<uint16_t>(count));
        } else {
            archive.WriteUInt16(kLongCountMarker);
            archive.WriteUInt32(count);
        }
        for (DBase* child : m_children) {
            // Children are stored by type id, which names their class.
            archive.WriteInt32(child->GetTypeId());
            // The child has no parent while it stores itself, so nothing it calls can climb to
            // this container; the link is restored straight afterwards.
            child->SetParent(nullptr);
            child->Serialize(archive);
            child->SetParent(this);
        }
        return;
    }
    uint32_t count = archive.ReadUInt16();
    if (count == kLongCountMarker)
        count = archive.ReadUInt32();
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<DBase> child =
            LoadArchivedChild(archive, [this](int32_t typeId) { return CanContain(typeId); });
        // Loading leaves the size total untouched. A null child is refused by the insert, and the
        // loop goes on with the next one.
        AddTailNoSize(child.release());
    }
}

} // namespace td
