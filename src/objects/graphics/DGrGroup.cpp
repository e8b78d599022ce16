#include "objects/graphics/DGrGroup.h"

#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/ChildWalks.h"
#include "core/ProjectAccessors.h"
#include "core/VerifySeam.h"
#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/GraphicTypes.h"
#include "platform/Exceptions.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace td {

namespace {

constexpr uint32_t kNumberOfObjectsDiffer = 22180;

// The range of a coordinate field.
constexpr double kLowestCoordinate = -32768;
constexpr double kHighestCoordinate = 32767;

// A scaled coordinate rounded half up and kept within the range of a coordinate field.
int32_t placed(double value)
{
    const double limited = std::clamp(value + 0.5, kLowestCoordinate, kHighestCoordinate);
    return static_cast<int32_t>(std::trunc(limited));
}

// The new position of a recorded coordinate: scaled from the recorded frame into the
// current one; a collapsed group puts it at its origin; a recorded frame without size
// moves it by the group's shift alone.
int32_t scaledCoordinate(int32_t recorded, int32_t origin, int32_t size, int32_t recordedOrigin,
                         int32_t recordedSize)
{
    if (size < 1)
        return origin;
    if (recordedSize <= 0)
        return placed(double(recorded) + double(origin) - double(recordedOrigin));
    return placed(origin + double(size) * (double(recorded - recordedOrigin) / double(recordedSize)));
}

// Calls that nest, each run of them counted from the outermost: the one entered while none
// is open starts the next run.
struct NestedCalls {
    int depth = 0;
    uint64_t run = 0;
};

class NestedCallScope {
public:
    explicit NestedCallScope(NestedCalls& calls)
        : m_calls(calls)
    {
        if (m_calls.depth++ == 0)
            ++m_calls.run;
    }
    ~NestedCallScope() { --m_calls.depth; }
    NestedCallScope(const NestedCallScope&) = delete;
    NestedCallScope& operator=(const NestedCallScope&) = delete;

private:
    NestedCalls& m_calls;
};

// The layout of nested groups. Placing a group's members sets the rectangle of each member
// group, which places its own members, and a group places its members at least twice (to
// measure its extent, then for good): without care the work doubles with every level. The
// outermost SetRect opens a layout pass; within it a group given the rectangle it was
// last laid out for is left as it is, since laying it out again would give the same, and
// its extent is the one measured at the end of that layout.
NestedCalls g_layoutPasses;

// The adaptation of groups to a terminal (OnTerminalChange), from the outermost group's
// start to its end. A group adapts itself before its members, and its own adaptation lays
// it out again for the rectangle its holder's layout has just given it, with nothing in
// its subtree changed in between: at every level the whole subtree again. A group whose
// last layout neither narrowed nor moved it, in which every leaf's fields came out of
// their second placing as they went in and every member group was settled, would come
// out of that layout as it is: it is settled, and within the adaptation its layout for
// that rectangle is left out.
NestedCalls g_adaptations;

// The stored fields of an object as bytes: whether placing it changed any of them.
std::string storedFields(DBase& object)
{
    BinaryArchive archive;
    for (int32_t level = 0; FieldEnumerator enumerator = object.GetFieldEnumerator(level); ++level)
        DBase::SerializeFieldList(archive, object, enumerator);
    return archive.GetBytes();
}

// Groups being read from a project text, each inside the one before.
uint32_t g_importDepth = 0;

std::unique_ptr<DGrObject> loadMember(BinaryArchive& archive)
{
    std::unique_ptr<DBase> loaded = LoadArchivedChild(archive, &IsGraphicObjectType);
    auto* object = dynamic_cast<DGrObject*>(loaded.get());
    if (!object)
        throw ArchiveException(ArchiveException::BadClass, "a group member is no graphic object");
    loaded.release();
    return std::unique_ptr<DGrObject>(object);
}

} // namespace

// ---- member record ---------------------------------------------------------------------

DGrGroupObject::DGrGroupObject(std::unique_ptr<DGrObject> member)
{
    SetMember(std::move(member));
    RecordCorners();
}

void DGrGroupObject::RecordCorners()
{
    GrPoint tl, br;
    m_member->GetCorners(tl, br);
    xOrgTL.SetValue(tl.x);
    yOrgTL.SetValue(tl.y);
    xOrgBR.SetValue(br.x);
    yOrgBR.SetValue(br.y);
}

DGrGroupObject::~DGrGroupObject()
{
    if (m_member)
        m_member->SetGroup(nullptr);
}

bool DGrGroupObject::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& record = static_cast<DGrGroupObject&>(object);
    DDataField* fields[] = {&record.xOrgTL, &record.yOrgTL, &record.xOrgBR, &record.yOrgBR};
    if (n < 0 || n >= 4)
        return false;
    ref->field = fields[n];
    return true;
}

std::unique_ptr<DGrObject> DGrGroupObject::ReleaseMember()
{
    if (m_member) {
        m_member->SetGroup(nullptr);
        m_member->SetParent(nullptr);
    }
    return std::move(m_member);
}

void DGrGroupObject::SetMember(std::unique_ptr<DGrObject> member)
{
    m_member = std::move(member);
    if (m_member) {
        m_member->SetParent(this);
        m_member->SetGroup(GetParent());
    }
}

int32_t DGrGroupObject::GetSize() const
{
    return m_member ? m_member->GetSize() : 0;
}

void DGrGroupObject::ComputeSize()
{
    OwnFieldList::ComputeSize();
    if (m_member)
        m_member->ComputeSize();
}

void DGrGroupObject::CopyFrom(const DBase& other)
{
    OwnFieldList::CopyFrom(other);
    const auto* record = dynamic_cast<const DGrGroupObject*>(&other);
    if (!record || record == this)
        return;
    std::unique_ptr<DGrObject> copy;
    if (const DGrObject* member = record->GetMember()) {
        std::unique_ptr<DBase> made = member->CreateNew();
        if (auto* object = dynamic_cast<DGrObject*>(made.get())) {
            made.release();
            copy.reset(object);
            copy->CopyFrom(*member);
        }
    }
    SetMember(std::move(copy));
}

bool DGrGroupObject::IsEqualTo(const DBase& other) const
{
    if (!OwnFieldList::IsEqualTo(other))
        return false;
    const DGrObject* theirs = static_cast<const DGrGroupObject&>(other).GetMember();
    if (!m_member || !theirs)
        return !m_member && !theirs;
    return m_member->IsEqualTo(*theirs);
}

void DGrGroupObject::Serialize(BinaryArchive& archive)
{
    OwnFieldList::Serialize(archive);
    if (archive.IsStoring()) {
        archive.WriteObjectMarker(m_member != nullptr);
        if (m_member) {
            const BinaryArchive::NestingScope deeper(archive);
            archive.WriteInt32(m_member->GetTypeId());
            m_member->SetParent(nullptr);
            m_member->Serialize(archive);
            m_member->SetParent(this);
        }
        return;
    }
    SetMember(archive.ReadObjectMarker() ? loadMember(archive) : nullptr);
}

bool DGrGroupObject::ExportText(TextArchive& archive) const
{
    return DBase::ExportText(archive) && (!m_member || ExportChildSection(archive, *m_member));
}

bool DGrGroupObject::ImportText(TextArchive& archive)
{
    SetMember(nullptr);
    if (!DBase::ImportText(archive))
        return false;
    // Only graphic objects may be members: a file could nest anything else here.
    return ImportChildSections(archive, &IsGraphicObjectType, [this](DBase* child) {
        SetMember(std::unique_ptr<DGrObject>(static_cast<DGrObject*>(child)));
        return true;
    });
}

// ---- group -----------------------------------------------------------------------------

DGrGroup::DGrGroup()
{
    xOrgSize.SetValue(0);
    yOrgSize.SetValue(0);
}

DGrGroup::DGrGroup(int32_t x, int32_t y, int32_t xSize, int32_t ySize)
{
    SetX(x);
    SetY(y);
    SetXSize(xSize);
    SetYSize(ySize);
    xOrg.SetValue(x);
    yOrg.SetValue(y);
    xOrgSize.SetValue(xSize);
    yOrgSize.SetValue(ySize);
}

DGrGroup::~DGrGroup() = default;

bool DGrGroup::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& group = static_cast<DGrGroup&>(object);
    DDataField* fields[] = {&group.xOrg, &group.yOrg, &group.xOrgSize, &group.yOrgSize, &group.name};
    if (n < 0 || n >= 5)
        return false;
    ref->field = fields[n];
    return true;
}

DGrGroupObject* DGrGroup::adopt(std::unique_ptr<DGrGroupObject> record, bool first)
{
    record->SetParent(this);
    if (DGrObject* member = record->GetMember())
        member->SetGroup(this);
    DGrGroupObject* raw = record.get();
    m_records.insert(first ? m_records.begin() : m_records.end(), std::move(record));
    return raw;
}

bool DGrGroup::AddMember(std::unique_ptr<DGrObject> object)
{
    return object && adopt(std::make_unique<DGrGroupObject>(std::move(object)), false);
}

bool DGrGroup::AddMemberFirst(std::unique_ptr<DGrObject> object)
{
    return object && adopt(std::make_unique<DGrGroupObject>(std::move(object)), true);
}

std::vector<DGrObject*> DGrGroup::GetMembers() const
{
    std::vector<DGrObject*> members;
    for (const auto& record : m_records) {
        if (!record->GetMember())
            break;
        members.push_back(record->GetMember());
    }
    return members;
}

std::vector<std::unique_ptr<DGrGroupObject>>::iterator DGrGroup::findRecord(const DGrObject* object)
{
    return std::find_if(m_records.begin(), m_records.end(),
                        [object](const auto& record) { return record->GetMember() == object; });
}

bool DGrGroup::RemoveMember(const DGrObject* object)
{
    const auto found = findRecord(object);
    if (m_records.empty() || found == m_records.end())
        return false;
    m_records.erase(found);
    return true;
}

bool DGrGroup::RemoveMemberDeep(const DGrObject* object)
{
    if (RemoveMember(object))
        return true;
    for (DGrObject* member : GetMembers())
        if (auto* group = dynamic_cast<DGrGroup*>(member); group && group->RemoveMemberDeep(object))
            return true;
    return false;
}

std::vector<std::unique_ptr<DGrObject>> DGrGroup::RemoveAll(bool deleteMembers)
{
    std::vector<std::unique_ptr<DGrObject>> released;
    if (!deleteMembers)
        for (auto& record : m_records)
            if (std::unique_ptr<DGrObject> member = record->ReleaseMember())
                released.push_back(std::move(member));
    m_records.clear();
    return released;
}

bool DGrGroup::ReplaceMember(const DGrObject* old, std::unique_ptr<DGrObject> replacement)
{
    if (m_records.empty())
        return false;
    const auto found = findRecord(old);
    if (found == m_records.end())
        return true;
    (*found)->SetMember(std::move(replacement));
    if (DGrObject* member = (*found)->GetMember())
        member->SetGroup(this);
    return true;
}

int32_t DGrGroup::CountLeaves() const
{
    std::vector<DGrObject*> leaves;
    CollectLeaves(leaves);
    return static_cast<int32_t>(leaves.size());
}

void DGrGroup::CollectLeaves(std::vector<DGrObject*>& leaves) const
{
    for (DGrObject* member : GetMembers()) {
        if (const auto* group = dynamic_cast<const DGrGroup*>(member))
            group->CollectLeaves(leaves);
        else
            leaves.push_back(member);
    }
}

bool DGrGroup::HoldsLeaf() const
{
    for (const auto& record : m_records) {
        const DGrObject* member = record->GetMember();
        if (!member)
            break;
        const auto* group = dynamic_cast<const DGrGroup*>(member);
        if (!group || group->HoldsLeaf())
            return true;
    }
    return false;
}

DGrObject* DGrGroup::FindMemberAt(const GrPoint& point) const
{
    for (DGrObject* member : GetMembers()) {
        if (!member->ContainsPoint(point))
            continue;
        if (const auto* group = dynamic_cast<const DGrGroup*>(member))
            return group->FindMemberAt(point);
        return member;
    }
    return nullptr;
}

void DGrGroup::UpdateMembers()
{
    placeMembers(false);
}

bool DGrGroup::placeMembers(bool judge)
{
    bool unchanged = true;
    for (const auto& record : m_records) {
        DGrObject* member = record->GetMember();
        if (!member || !member->IsSupportedByTerminal())
            continue;
        const auto x = [&](const DInteger& corner) {
            return scaledCoordinate(corner.GetValue(), GetX(), GetXSize(), xOrg.GetValue(), xOrgSize.GetValue());
        };
        const auto y = [&](const DInteger& corner) {
            return scaledCoordinate(corner.GetValue(), GetY(), GetYSize(), yOrg.GetValue(), yOrgSize.GetValue());
        };
        const GrPoint topLeft {x(record->xOrgTL), y(record->yOrgTL)};
        const GrPoint bottomRight {x(record->xOrgBR), y(record->yOrgBR)};
        auto* group = judge ? dynamic_cast<DGrGroup*>(member) : nullptr;
        const std::string before = judge && !group ? storedFields(*member) : std::string();
        member->SetCorners(topLeft, bottomRight);
        if (!judge || !unchanged)
            continue;
        if (group) {
            GrRect given;
            given.SetCorners(topLeft, bottomRight);
            given.Normalize();
            unchanged = group->isSettledFor(given);
        } else {
            unchanged = storedFields(*member) == before;
        }
    }
    return unchanged;
}

bool DGrGroup::FitToMembers()
{
    bool changed = false;
    for (DGrObject* member : GetMembers())
        if (auto* group = dynamic_cast<DGrGroup*>(member))
            changed = group->FitToMembers() || changed;
    GrRect span;
    if (!spanOfMembers(span))
        return changed;
    GrRect rect;
    GetRect(rect);
    rect.Normalize();
    // A refitted member group no longer matches the corners recorded for it.
    if (!changed && rect == span)
        return changed;
    takeFrame(span);
    return true;
}

bool DGrGroup::spanOfMembers(GrRect& span) const
{
    bool any = false;
    for (const DGrObject* member : GetMembers()) {
        GrRect own;
        member->GetRect(own);
        own.Normalize();
        if (any)
            span.Union(own);
        else
            span = own;
        any = true;
    }
    return any;
}

void DGrGroup::takeFrame(const GrRect& rect)
{
    SetX(rect.Left());
    SetY(rect.Top());
    SetXSize(rect.Width());
    SetYSize(rect.Height());
    xOrg.SetValue(rect.Left());
    yOrg.SetValue(rect.Top());
    xOrgSize.SetValue(rect.Width());
    yOrgSize.SetValue(rect.Height());
    for (const auto& record : m_records) {
        if (!record->GetMember())
            break;
        record->RecordCorners();
    }
    // Its rectangle and frame are new: no earlier layout of it holds.
    m_laidOutPass = 0;
    m_settledInAdaptation = 0;
}

int32_t DGrGroup::GetSize() const
{
    int32_t size = 0;
    for (const auto& record : m_records)
        size += record->GetSize();
    return size;
}

void DGrGroup::ComputeSize()
{
    OwnFieldList::ComputeSize();
    for (const auto& record : m_records)
        record->ComputeSize();
}

void DGrGroup::Serialize(BinaryArchive& archive)
{
    OwnFieldList::Serialize(archive);
    if (archive.IsStoring()) {
        archive.WriteUInt32(static_cast<uint32_t>(m_records.size()));
        for (const auto& record : m_records) {
            record->SetParent(nullptr);
            record->Serialize(archive);
            record->SetParent(this);
        }
        return;
    }
    m_records.clear();
    const uint32_t count = archive.ReadUInt32();
    for (uint32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<DGrGroupObject>();
        record->Serialize(archive);
        adopt(std::move(record), false);
    }
}

void DGrGroup::CopyFrom(const DBase& other)
{
    if (&other == this)
        return;
    m_records.clear();
    OwnFieldList::CopyFrom(other);
    const auto* group = dynamic_cast<const DGrGroup*>(&other);
    if (!group)
        return;
    for (const auto& record : group->m_records) {
        auto copy = std::make_unique<DGrGroupObject>();
        copy->CopyFrom(*record);
        adopt(std::move(copy), false);
    }
}

bool DGrGroup::IsEqualTo(const DBase& other) const
{
    bool result = OwnFieldList::IsEqualTo(other);
    if (!IsSameType(other) || (!result && !IsValidateAll()))
        return false;
    const auto& group = static_cast<const DGrGroup&>(other);
    if (m_records.size() != group.m_records.size()) {
        if (IsValidateAll())
            AddVerifyPointIfFailed(*this, false, LoadResString(kNumberOfObjectsDiffer));
        return false;
    }
    for (size_t i = 0; i < m_records.size(); ++i) {
        result = m_records[i]->IsEqualTo(*group.m_records[i]) && result;
        if (!result && !IsValidateAll())
            return false;
    }
    return result;
}

bool DGrGroup::Check(DBase*)
{
    bool result = true;
    for (DGrObject* member : GetMembers()) {
        result = member->Check(member) && result;
        if (!result && !IsValidateAll())
            return false;
    }
    return result;
}

bool DGrGroup::ExportText(TextArchive& archive) const
{
    if (!DBase::ExportText(archive))
        return false;
    std::vector<DBase*> records;
    for (const auto& record : m_records)
        records.push_back(record.get());
    return ExportChildSections(archive, records);
}

bool DGrGroup::ImportText(TextArchive& archive)
{
    // Every group level costs the binary archive (clipboard, undo) a level of its nesting.
    if (g_importDepth >= BinaryArchive::kMaxNesting)
        throw ArchiveException(ArchiveException::BadSchema,
                               "line " + std::to_string(archive.GetLineNumber()) + ": groups nest deeper than " +
                                   std::to_string(BinaryArchive::kMaxNesting) + " levels");
    ++g_importDepth;
    struct Leave {
        ~Leave() { --g_importDepth; }
    } leave;
    m_records.clear();
    if (!DBase::ImportText(archive))
        return false;
    return ImportChildSections(
        archive, [](int32_t typeId) { return typeId == DGrGroupObject::kTypeId; },
        [this](DBase* child) {
            adopt(std::unique_ptr<DGrGroupObject>(static_cast<DGrGroupObject*>(child)), false);
            return true;
        });
}

bool DGrGroup::OnTerminalChange(bool apply)
{
    bool replaced = false;
    return adaptToTerminal(apply, replaced);
}

bool DGrGroup::adaptToTerminal(bool apply, bool& replaced)
{
    // The group's own adaptation lays out its members, then each member group's asks to be
    // laid out for the rectangle it has just been given; one that settled then has nothing
    // to do (see isSettledFor), instead of laying out its whole subtree again.
    const NestedCallScope adaptation(g_adaptations);
    bool result = DGrDynFreeSize::OnTerminalChange(apply);
    // Members put in another's place here or in a member group, placed by their conversion.
    bool replacedHere = false;
    Terminal* terminal = GetCurrentTerminal();
    if (apply && terminal) {
        // As in a block: a key box or touch key of the kind the model lacks becomes the other
        // kind before the members the model does not take are dropped.
        for (DGrObject* member : GetMembers()) {
            if (!TurnsIntoOtherKeyKind(*member, *terminal))
                continue;
            result = member->OnTerminalChange(true) || result;
            replacedHere = true;
        }
    }
    for (auto it = m_records.begin(); it != m_records.end();) {
        DGrObject* member = (*it)->GetMember();
        if (!member) {
            ++it;
            continue;
        }
        if (member->IsSupportedByTerminal()) {
            if (auto* group = dynamic_cast<DGrGroup*>(member))
                result = group->adaptToTerminal(apply, replacedHere) || result;
            else
                result = member->OnTerminalChange(apply) || result;
            // The member may have put another object in its place (a key-field symbol
            // becomes a key box).
            replacedHere = replacedHere || (*it)->GetMember() != member;
            const auto* group = dynamic_cast<const DGrGroup*>((*it)->GetMember());
            // A member group that has lost every leaf goes with its record.
            if (apply && group && !group->HoldsLeaf()) {
                it = m_records.erase(it);
                continue;
            }
            ++it;
            continue;
        }
        if (!apply)
            return true;
        result = true;
        it = m_records.erase(it);
    }
    if (replacedHere) {
        recordMembersAsPlaced();
        replaced = true;
    }
    return result;
}

void DGrGroup::recordMembersAsPlaced()
{
    GrRect rect;
    GetRect(rect);
    rect.Normalize();
    GrRect span;
    if (spanOfMembers(span))
        rect.Union(span);
    takeFrame(rect);
}

bool DGrGroup::ConvertIOToNewDriver()
{
    for (DGrObject* member : GetMembers())
        if (!member->ConvertIOToNewDriver())
            return false;
    return true;
}

bool DGrGroup::AddDiagramReferences(BlockReferenceSink& diagram)
{
    bool any = false;
    for (DGrObject* member : GetMembers())
        any = member->AddDiagramReferences(diagram) || any;
    return any;
}

bool DGrGroup::CollectIOReferences(CRefIOTable& table)
{
    bool last = false;
    for (DGrObject* member : GetMembers())
        last = member->CollectIOReferences(table);
    return last;
}

void DGrGroup::SetRect(const GrRect& rect)
{
    if (g_layoutPasses.depth > 0 && m_laidOutPass == g_layoutPasses.run && m_laidOutFor == rect)
        return;
    if (isSettledFor(rect)) {
        // Nothing has changed since it was laid out: its extent holds in this pass too.
        if (g_layoutPasses.depth > 0)
            m_laidOutPass = g_layoutPasses.run;
        return;
    }
    const NestedCallScope pass(g_layoutPasses);
    m_laidOutPass = 0;
    m_settledInAdaptation = 0;
    const int32_t displayWidth = GetDisplayWidth();
    const int32_t displayHeight = GetDisplayHeight();
    SetX(rect.Left());
    SetY(rect.Top());
    SetXSize(std::min(rect.Width(), displayWidth));
    SetYSize(std::min(rect.Height(), displayHeight));
    UpdateMembers();
    GrRect extent;
    // Whether the group was narrowed or moved: then the members were placed anew.
    bool refitted = false;
    // Narrow (then lower) the group in steps of 2 until its extent fits the display or no
    // longer changes.
    const auto shrink = [&](auto size, auto setSize, auto extentSize, int32_t limit) {
        int32_t previous = -1;
        while ((this->*size)() > 1) {
            GetExtent(extent);
            const int32_t current = (extent.*extentSize)();
            if (limit >= current || current == previous)
                break;
            previous = current;
            (this->*setSize)((this->*size)() - 2);
            UpdateMembers();
            refitted = true;
        }
    };
    shrink(&DGrGroup::GetXSize, &DGrGroup::SetXSize, &GrRect::Width, displayWidth);
    shrink(&DGrGroup::GetYSize, &DGrGroup::SetYSize, &GrRect::Height, displayHeight);
    GetExtent(extent);
    const int32_t x = GetX();
    const int32_t y = GetY();
    if (extent.Right() >= displayWidth)
        SetX(displayWidth - extent.Width());
    if (extent.Left() < 0)
        SetX(GetX() - extent.Left());
    if (extent.Bottom() >= displayHeight)
        SetY(displayHeight - extent.Height());
    if (extent.Top() < 0)
        SetY(GetY() - extent.Top());
    refitted = refitted || GetX() != x || GetY() != y;
    // Only a member group's settling is asked for later (see isSettledFor).
    const bool judge = g_adaptations.depth > 0 && GetGroup() && !refitted;
    const bool unchanged = placeMembers(judge);
    GetExtent(m_laidOutExtent);
    m_laidOutFor = rect;
    m_laidOutPass = g_layoutPasses.run;
    if (judge && unchanged) {
        GetRect(m_laidOutRect);
        m_settledInAdaptation = g_adaptations.run;
    }
}

bool DGrGroup::isSettledFor(const GrRect& rect) const
{
    if (g_adaptations.depth == 0 || m_settledInAdaptation != g_adaptations.run || !(m_laidOutFor == rect))
        return false;
    GrRect own;
    GetRect(own);
    return own == m_laidOutRect;
}

void DGrGroup::Draw(CViewGraph* view, int32_t arg)
{
    for (DGrObject* member : GetMembers())
        member->Draw(view, arg);
}

void DGrGroup::DrawBackgroundPass(CViewGraph* view, int32_t arg)
{
    for (DGrObject* member : GetMembers())
        member->DrawBackgroundPass(view, arg);
}

void DGrGroup::DrawForegroundPass(CViewGraph* view, int32_t arg)
{
    for (DGrObject* member : GetMembers())
        member->DrawForegroundPass(view, arg);
}

bool DGrGroup::IsBackgroundObject() const
{
    const std::vector<DGrObject*> members = GetMembers();
    return std::all_of(members.begin(), members.end(), [](const DGrObject* m) { return m->IsBackgroundObject(); });
}

void DGrGroup::GetExtent(GrRect& extent) const
{
    // Measured at the end of a layout in the pass still running, it has not changed since.
    if (g_layoutPasses.depth > 0 && m_laidOutPass == g_layoutPasses.run) {
        extent = m_laidOutExtent;
        return;
    }
    bool first = true;
    for (const DGrObject* member : GetMembers()) {
        if (!member->IsSupportedByTerminal())
            continue;
        GrRect own;
        member->GetExtent(own);
        if (first)
            extent = own;
        else
            extent.Union(own);
        first = false;
    }
}

// ---- what the graphic blocks ask of groups -------------------------------------------------

std::vector<DBase*> GetGroupMembers(const DBase& group)
{
    const auto* own = dynamic_cast<const DGrGroup*>(&group);
    std::vector<DBase*> members;
    if (own)
        for (DGrObject* member : own->GetMembers())
            members.push_back(member);
    return members;
}

std::vector<DBase*> TakeGroupMembers(DBase& group)
{
    auto* own = dynamic_cast<DGrGroup*>(&group);
    std::vector<DBase*> members;
    if (own)
        for (std::unique_ptr<DGrObject>& member : own->RemoveAll(false))
            members.push_back(member.release());
    return members;
}

} // namespace td
