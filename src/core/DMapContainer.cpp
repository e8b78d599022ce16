/*
 * Owns child objects in a map by key and walks them in two orders: ascending keys for GetFirst and
 * GetNext, and a computed bucket order for copying, comparing, checking, exporting and storing.
 * Add and AddNoSize share insert, which takes ownership and deletes a child it replaces; Remove
 * and RemoveAll delete as well. Size changes run through AddSize, which passes them on to the
 * parent, while loading from the binary archive leaves them out. The iteration position is shared
 * by GetFirst, GetNext, the removals and FindUnusedKey, so one container supports one iteration at
 * a time.
 */
#include "core/DMapContainer.h"

#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/ChildWalks.h"
#include "core/LongCountMarker.h"
#include "core/ProjectTestSeam.h"
#include "core/SizeTracking.h"
#include "core/TextArchive.h"
#include "core/VerifySeam.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"

#include <algorithm>

namespace td {

namespace {

// The hash table whose order the walks follow: 9941 buckets, a key's bucket being its
// value shifted right by four.
constexpr uint32_t kBucketCount = 9941;
// The insertion count at which the capacity is looked at again.
constexpr int32_t kCapacityCheckCount = 65536;
constexpr int32_t kMaxChildren = 65535;
const char* const kCapacityMessage =
    "FATAL! You have reached 100% of the max amount of multilanguage texts!";

// The cast to unsigned keeps negative keys in range. Keys 16 to 31 share bucket 1, and key 159056
// wraps round to bucket 0, since 159056 / 16 is 9941.
uint32_t bucketOf(int32_t key)
{
    return (static_cast<uint32_t>(key) >> 4) % kBucketCount;
}

} // namespace

DMapContainer::~DMapContainer()
{
    // In a destructor this runs the RemoveAll and AddSize of this class, even if a derived class
    // overrides them.
    RemoveAll();
}

// Children that all report -1 share one slot, so adding a second one deletes the first. GetFirst
// and GetNext do not return such a child.
int32_t DMapContainer::GetKeyOf(const DBase&) const
{
    return -1;
}

// Nothing is accepted by default; a derived class has to name its child types before import and
// loading can accept them.
bool DMapContainer::CanContain(int32_t) const
{
    return false;
}

// ---- insertion and removal ----------------------------------------------------------

void DMapContainer::checkCapacity()
{
    if (++m_insertCounter < kCapacityCheckCount)
        return;
    // The counter also counts replacements, so it is set back to the real number of children here.
    // With distinct keys only, call 65536 sees 65535 children and stays silent; call 65537 sees
    // 65536 and shows the message. The insertion goes ahead either way.
    m_insertCounter = GetCount();
    if (GetCount() > kMaxChildren)
        GetUserPrompt().ShowMessage(kCapacityMessage, std::string(), UserPrompt::Icon::Information);
}

bool DMapContainer::insert(DBase* child, bool withSize)
{
    if (!child)
        return false;
    checkCapacity();
    const int32_t key = GetKeyOf(*child);
    const auto found = m_children.find(key);
    if (found != m_children.end()) {
        DBase* old = found->second.child;
        // Adding the same child again must stop here, or the code below would delete the object it
        // has just stored.
        if (old == child)
            return true;
        // The new child takes the old one's place; the old one is ours to delete.
        found->second.child = child;
        // The old size has to be read before the delete. The entry keeps its insertion number, so
        // the new child also takes over the old one's position in the bucket order.
        if (withSize)
            AddSize(-old->GetSize());
        if (m_current == old)
            m_current = nullptr;
        old->SetParent(nullptr);
        delete old;
    } else {
        // The running number only grows, so a later entry in a bucket can be told from an earlier
        // one even after removals.
        m_children.emplace(key, Entry{child, ++m_insertions});
    }
    child->SetParent(this);
    if (withSize)
        AddSize(child->GetSize());
    return true;
}

bool DMapContainer::Add(DBase* child)
{
    return insert(child, true);
}

bool DMapContainer::AddNoSize(DBase* child)
{
    return insert(child, false);
}

bool DMapContainer::Remove(DBase* child)
{
    if (!child)
        return false;
    // The child is found by the key it reports now, so a key changed since insertion makes the
    // removal fail. Comparing the pointers keeps a different child under the same key from being
    // deleted.
    const auto found = m_children.find(GetKeyOf(*child));
    if (found == m_children.end() || found->second.child != child)
        return false;
    m_children.erase(found);
    if (m_current == child)
        m_current = nullptr;
    AddSize(-child->GetSize());
    child->SetParent(nullptr);
    delete child;
    return true;
}

bool DMapContainer::RemoveAll()
{
    for (auto& [key, entry] : m_children) {
        AddSize(-entry.child->GetSize());
        entry.child->SetParent(nullptr);
        delete entry.child;
    }
    m_children.clear();
    m_current = nullptr;
    return true;
}

bool DMapContainer::RemoveCurrent()
{
    // Without a current child this passes null, and Remove answers false.
    return Remove(m_current);
}

DBase* DMapContainer::Lookup(int32_t key) const
{
    const auto found = m_children.find(key);
    return found == m_children.end() ? nullptr : found->second.child;
}

// Sorts pointers to the entries by bucket, then by latest insertion. Keys 1, 2 and 16 added in
// that order come back as 2, 1, 16. The result is a separate list, so a caller may remove children
// while going through it.
std::vector<DBase*> DMapContainer::mapOrder() const
{
    std::vector<const std::pair<const int32_t, Entry>*> entries;
    entries.reserve(m_children.size());
    for (const auto& entry : m_children)
        entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) {
        const uint32_t bucketA = bucketOf(a->first);
        const uint32_t bucketB = bucketOf(b->first);
        if (bucketA != bucketB)
            return bucketA < bucketB;
        return a->second.insertion > b->second.insertion;
    });
    std::vector<DBase*> children;
    children.reserve(entries.size());
    for (const auto* entry : entries)
        children.push_back(entry->second.child);
    return children;
}

void DMapContainer::CollectChildren(std::vector<DBase*>& list) const
{
    const std::vector<DBase*> children = mapOrder();
    list.insert(list.end(), children.begin(), children.end());
}

// ---- key-order iteration ------------------------------------------------------------

DBase* DMapContainer::GetFirst()
{
    if (m_children.empty())
        return nullptr;
    // Starting at -1 makes the search in GetNext begin with the lowest key from 0 up.
    m_currentKey = -1;
    m_remaining = GetCount();
    return GetNext();
}

DBase* DMapContainer::GetNext()
{
    // Stops at the last key as well as at the count: a child stored under a negative key
    // is counted but never found by stepping upward, and must not keep the walk going.
    const auto next = m_children.upper_bound(m_currentKey);
    if (m_remaining <= 0 || next == m_children.end()) {
        m_current = nullptr;
        return nullptr;
    }
    --m_remaining;
    // The position is kept as a key, not as an iterator, so GetNext can go on after the current
    // child has been removed.
    m_currentKey = next->first;
    m_current = next->second.child;
    return m_current;
}

int32_t DMapContainer::FindUnusedKey()
{
    // With keys 0 and 1 in use and a current key of 50, the limit is 3 and 3 is returned, though 2
    // is free as well.
    const int32_t limit = GetCount() + 1;
    const int32_t hint = std::min(m_currentKey, limit);
    // The key before the first iteration is -1, which is no key.
    if (hint >= 0 && !m_children.contains(hint)) {
        m_currentKey = hint;
        return hint;
    }
    int32_t key = 0;
    // This ends after at most GetCount() steps, because that many children cannot fill every key
    // from 0 to GetCount().
    while (m_children.contains(key))
        ++key;
    m_currentKey = key;
    return key;
}

// ---- size accounting ----------------------------------------------------------------

void DMapContainer::AddSize(int32_t delta)
{
    if (!IsSizeTracking())
        return;
    const int32_t before = GetSize();
    // The sum is made in 64 bits and held at 0 or above. The parent gets the change that really
    // took place: a total of 10 with a delta of -30 becomes 0, and the parent receives -10.
    m_childTotal = static_cast<int32_t>(std::max<int64_t>(int64_t(m_childTotal) + delta, 0));
    if (DBase* parent = GetParent())
        parent->AddSize(GetSize() - before);
}

void DMapContainer::ComputeSize()
{
    DBase::ComputeSize();
    m_childTotal = ComputeChildSizes(mapOrder(), *this);
}

// ---- copy and compare ---------------------------------------------------------------

void DMapContainer::CopyFrom(const DBase& other)
{
    CopyContentsFrom(other);
}

void DMapContainer::CopyContentsFrom(const DBase& source)
{
    // Copying from itself would delete the children in RemoveAll before they could be copied.
    if (&source == this)
        return;
    CopyBaseFrom(source);
    RemoveAll();
    // A source of another kind still gives its base fields, and this container is then left empty.
    const auto* container = dynamic_cast<const DMapContainer*>(&source);
    if (!container)
        return;
    CopyChildren(container->mapOrder(), [this](DBase* copy) { return Add(copy); });
}

bool DMapContainer::CompareContents(const DBase& other) const
{
    const auto* container = dynamic_cast<const DMapContainer*>(&other);
    bool result = true;
    if (!CompareChildCounts(*this, IsSameType(other) && container, GetCount(),
                            container ? container->GetCount() : 0, result))
        return false;
    // Children are paired by key. (Pairing the first children of the two hash tables
    // made equal maps differ when their texts had been added in another order.)
    const std::vector<DBase*> mine = mapOrder();
    const size_t pairs = std::min(mine.size(), size_t(container->GetCount()));
    // After a mismatch the loop goes on only in validate-all mode, where each pair is still
    // compared.
    for (size_t n = 0; n < pairs && (result || IsValidateAll()); ++n) {
        const DBase* counterpart = container->Lookup(GetKeyOf(*mine[n]));
        // The earlier result stands last so that IsEqualTo runs even after a failure, while a
        // failure once found is kept.
        result = counterpart && mine[n]->IsEqualTo(*counterpart) && result;
    }
    if ((result || IsValidateAll()) && mine.size() != size_t(container->GetCount()))
        result = false;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

// ---- object protocol walks ----------------------------------------------------------

bool DMapContainer::Check(DBase* context)
{
    return CheckChildren(mapOrder(), context);
}

bool DMapContainer::Compile(TransferMessage& message)
{
    return CompileChildren(mapOrder(), message);
}

std::unique_ptr<DBase> DMapContainer::CreateNew() const
{
    return std::make_unique<DMapContainer>();
}

// With apply false this only asks, and returns at the first child that would change or be removed.
// With apply true it goes through them all, deleting the unsupported ones.
bool DMapContainer::OnTerminalChange(bool apply)
{
    // Whether anything changed: any child that adapted itself or was removed.
    bool changed = false;
    for (DBase* child : mapOrder()) {
        if (child->IsSupportedByTerminal()) {
            if (child->OnTerminalChange(apply)) {
                changed = true;
                if (!apply)
                    return true;
            }
            continue;
        }
        if (!apply)
            return true;
        Remove(child);
        changed = true;
    }
    return changed;
}

bool DMapContainer::ConvertIOToNewDriver()
{
    if (!DBase::ConvertIOToNewDriver())
        return false;
    return ConvertChildrenIO(mapOrder());
}

bool DMapContainer::AddDiagramReferences(BlockReferenceSink& diagram)
{
    return AddChildDiagramReferences(mapOrder(), diagram);
}

bool DMapContainer::CollectIOReferences(CRefIOTable& table)
{
    return CollectChildIOReferences(mapOrder(), table);
}

// ---- text format --------------------------------------------------------------------

bool DMapContainer::ExportText(TextArchive& archive) const
{
    return DBase::ExportText(archive) && ExportChildren(archive);
}

bool DMapContainer::ExportChildren(TextArchive& archive) const
{
    return ExportChildSections(archive, mapOrder());
}

bool DMapContainer::ImportText(TextArchive& archive)
{
    // The old children go first, so a failed import does not bring them back.
    RemoveAll();
    return DBase::ImportText(archive) && ImportChildren(archive);
}

bool DMapContainer::ImportChildren(TextArchive& archive)
{
    // The insertion's answer is not looked at: a child under a key already read
    // replaces the earlier one.
    return ImportChildSections(
        archive, [this](int32_t typeId) { return CanContain(typeId); },
        [this](DBase* child) {
            Add(child);
            return true;
        });
}

// ---- binary archive -----------------------------------------------------------------

void DMapContainer::Serialize(BinaryArchive& archive)
{
    if (!archive.IsStoring())
        RemoveAll();
    DBase::Serialize(archive);
    if (archive.IsStoring()) {
        const std::vector<DBase*> children = mapOrder();
        const auto count = static_cast<uint32_t>(children.size());
        // A count equal to the marker must use the long form too, or the reader would take it for
        // the marker and read a further 32-bit count.
        if (count < kLongCountMarker) {
            archive.WriteUInt16(static_cast<uint16_t>(count));
        } else {
            archive.WriteUInt16(kLongCountMarker);
            archive.WriteUInt32(count);
        }
        for (DBase* child : children) {
            archive.WriteInt32(GetKeyOf(*child));
            archive.WriteInt32(child->GetTypeId());
            // The child has no parent while it writes itself and gets this container back
            // afterwards.
            child->SetParent(nullptr);
            child->Serialize(archive);
            child->SetParent(this);
        }
        return;
    }
    uint32_t count = archive.ReadUInt16();
    if (count == kLongCountMarker)
        count = archive.ReadUInt32();
    for (uint32_t n = 0; n < count; ++n) {
        // The value is dropped, but it must be read to bring the archive to the child's type.
        archive.ReadInt32();  // the key; the child reports its own once loaded
        std::unique_ptr<DBase> child =
            LoadArchivedChild(archive, [this](int32_t typeId) { return CanContain(typeId); });
        // Ownership passes to the map here. Stored children arrive latest first within a bucket,
        // so after loading they walk in the opposite order: 2, 1 becomes 1, 2.
        AddNoSize(child.release());
    }
}

} // namespace td
