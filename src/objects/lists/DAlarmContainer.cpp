/*
 * Keeps the ordered list of alarms and handles editing, comparing, receiving and printing it. The
 * methods that take an index look up a position first, and the stored objects are copies that the
 * list owns. Receiving remembers the alarm read last in m_lastRead, so that a later frame can
 * continue it; removal through RemoveAlarm clears that pointer when its alarm goes. Comparing and
 * receiving both branch on whether the current terminal has an alarm group converter.
 */
#include "objects/lists/DAlarmContainer.h"

#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/TabStopsScope.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "core/VerifySeam.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DAlarmImportProjectContainer.h"
#include "platform/StringTable.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <vector>

namespace td {

namespace {

// The heading of the list, "ALARMS".
constexpr uint32_t kAlarmListHeading = 21466;

// The status of the alarm step of a transfer.
constexpr int32_t kAlarmStatus = 8;

// Validate-all mode for the life of a scope.
class ValidateAllScope {
public:
    // The old mode is read in the initialiser, before the body changes it, so nested scopes unwind
    // to the right value.
    explicit ValidateAllScope(bool on) : m_previous(IsValidateAll()) { SetValidateAll(on); }
    ~ValidateAllScope() { SetValidateAll(m_previous); }
    // A copy would restore the mode a second time, at the wrong moment.
    ValidateAllScope(const ValidateAllScope&) = delete;
    ValidateAllScope& operator=(const ValidateAllScope&) = delete;

private:
    bool m_previous;
};

// The alarms of a list as copies in the order of DAlarm::IsLess, stable.
std::vector<std::unique_ptr<DAlarm>> sortedCopies(const DAlarmContainer& list)
{
    std::vector<std::unique_ptr<DAlarm>> copies;
    // The walk takes a non-const list, though it only reads the alarms it copies.
    auto& source = const_cast<DAlarmContainer&>(list);
    DContainer::Position at;
    for (DBase* child = source.GetFirst(at); child; child = source.GetNext(at))
        copies.push_back(std::make_unique<DAlarm>(*static_cast<DAlarm*>(child)));
    std::stable_sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a->IsLess(*b); });
    return copies;
}

} // namespace

DAlarm* DAlarmContainer::GetAlarmAt(int32_t index)
{
    Position at;
    return GetAlarmAtPos(index, at);
}

DAlarm* DAlarmContainer::GetAlarmAtPos(int32_t index, Position& position)
{
    // A negative index is turned away here, and position then stays as the caller passed it.
    return index < 0 ? nullptr : static_cast<DAlarm*>(GetAtIndex(index, position));
}

DAlarm* DAlarmContainer::FindAlarmByText(std::string_view text)
{
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at))
        if (static_cast<DAlarm*>(child)->text.Get() == text)
            return static_cast<DAlarm*>(child);
    return nullptr;
}

DAlarm* DAlarmContainer::AddAlarmCopy(const DAlarm& alarm)
{
    auto copy = std::make_unique<DAlarm>(alarm);
    // The list owns the copy only once AddTail succeeds; on failure the unique_ptr still holds it
    // and deletes it.
    return AddTail(copy.get()) ? copy.release() : nullptr;
}

DAlarm* DAlarmContainer::InsertAlarmCopyAt(int32_t index, const DAlarm& alarm)
{
    Position at;
    // Only the position matters, so the returned alarm is ignored. In a list of three, index 1
    // inserts before the second alarm and index 3 finds none, which appends.
    GetAlarmAtPos(index, at);
    return InsertAlarmCopyBefore(at, alarm);
}

DAlarm* DAlarmContainer::InsertAlarmCopyBefore(Position position, const DAlarm& alarm)
{
    if (!position)
        return AddAlarmCopy(alarm);
    auto copy = std::make_unique<DAlarm>(alarm);
    return InsertBefore(position, copy.get()) ? copy.release() : nullptr;
}

DAlarm* DAlarmContainer::ReplaceAlarmAt(int32_t index, const DAlarm& alarm)
{
    DAlarm* target = GetAlarmAt(index);
    // The alarm object stays in its place and only its data changes, so pointers to it, m_lastRead
    // among them, remain valid.
    if (target)
        target->CopyKeepingObjects(alarm);
    return target;
}

bool DAlarmContainer::RemoveAlarmAt(int32_t index)
{
    Position at;
    return GetAlarmAtPos(index, at) && RemoveAlarm(at);
}

bool DAlarmContainer::RemoveAlarm(Position& position)
{
    // This must come before RemoveAt, which deletes the alarm: CheckCompile would otherwise go on
    // reading into a deleted object.
    if (position && GetAt(position) == m_lastRead)
        m_lastRead = nullptr;
    return RemoveAt(position);
}

bool DAlarmContainer::CanContain(int32_t typeId) const
{
    // The walks here cast children to DAlarm unchecked, so they rely on the list holding no other
    // type.
    return typeId == DAlarm::kTypeId;
}

bool DAlarmContainer::IsEqualTo(const DBase& other) const
{
    const auto* list = dynamic_cast<const DAlarmContainer*>(&other);
    // An object of another type takes this branch too, and CompareContents gives the verdict on
    // it.
    if (!list || !GetTOAlarmGroupForCurrentTerminal())
        return AddVerifyPointIfFailed(*this, CompareContents(other), std::string());
    // With alarm groups the order does not matter: both lists are compared sorted, the
    // order taken with "Text" in it.
    std::vector<std::unique_ptr<DAlarm>> mine;
    std::vector<std::unique_ptr<DAlarm>> theirs;
    {
        // Both modes end with this block, so validate-all is back at its previous value when
        // CompareContents runs below.
        ValidateAllScope sorting(false);
        // The copies share their texts' library references: a comparison adds no texts.
        AssignModeScope share(CLangTool::kShareIndex);
        mine = sortedCopies(*this);
        theirs = sortedCopies(*list);
    }
    DAlarmContainer a;
    DAlarmContainer b;
    // The copies pass from the sorted vectors to two temporary lists; the original lists keep
    // their order.
    for (auto& alarm : mine)
        a.AddTailNoSize(alarm.release());
    for (auto& alarm : theirs)
        b.AddTailNoSize(alarm.release());
    // A mismatch is reported against this list, not against the temporary one that was compared.
    return AddVerifyPointIfFailed(*this, a.CompareContents(b), std::string());
}

bool DAlarmContainer::CheckCompile(TransferMessage& message)
{
    // Set before any return, so a refused frame carries the status as well.
    message.status = kAlarmStatus;
    if (message.GetReceiveFrame().sequence != 0 && GetTOAlarmGroupForCurrentTerminal()) {
        // A frame that continues an alarm goes on with the one read last; without one (the
        // alarm could not be read) the frame is left out rather than read into nothing.
        Position last;
        // The alarm must also still be the last in the list; if another was appended since, the
        // frame no longer belongs to the tail.
        if (!m_lastRead || GetLast(last) != m_lastRead)
            return false;
        // The continued alarm is already in the count. If it was numbered when the list held 4,
        // the list now holds 5, so one is taken off to name the same item.
        message.SetCurrentItemNumber(message.NextListNumber(td::GetTypeDisplayName(DAlarm::kTypeId), GetCount()) - 1);
        return m_lastRead->CheckCompile(message);
    }
    // Cleared before reading, so that if this alarm fails, its continuing frames meet a null
    // pointer and are refused above.
    m_lastRead = nullptr;
    message.SetCurrentItemNumber(message.NextListNumber(td::GetTypeDisplayName(DAlarm::kTypeId), GetCount()));
    auto alarm = std::make_unique<DAlarm>();
    // The alarm joins the list only after its frame was read; on either failure the unique_ptr
    // deletes it.
    if (!alarm->CheckCompile(message) || !AddTail(alarm.get()))
        return false;
    m_lastRead = alarm.release();
    return true;
}

bool DAlarmContainer::PrintStartsNewPage(PrintContext&, const PrintRange&)
{
    return GetCount() == 0;
}

bool DAlarmContainer::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return GetCount() == 0;
}

bool DAlarmContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    // An empty list prints nothing, not even its heading, and counts as success.
    if (GetCount() == 0)
        return true;
    const bool table = page.IsTableMode();
    // The tab stops hold until the method returns, so they also apply to the alarms printed by
    // DContainer::PrintBody. In table mode the nine widths match the nine column titles below.
    TabStopsScope tabs(page, table ? std::vector<int32_t>{8, 25, 20, 15, 12, 6, 6, 6, 20}
                                   : std::vector<int32_t>{9, 26, 26, 2, 2, 1, 2, 5});
    // The chain stops at the first step that fails, and the column titles are printed in table
    // mode only.
    return page.PrintDoubleSeparator() && page.PrintHeading(LoadResString(kAlarmListHeading)) &&
           (!table || (page.PrintLabelValueMode("NO\tMESSAGE\tSIGNAL\tNAME\tGROUP\tPRT\tHST\tACK\tACK. SIGNAL",
                                                std::string(), PrintContext::kLineMode) &&
                       page.PrintSeparator())) &&
           DContainer::PrintBody(page, layout, range);
}

void RegisterAlarmTypes()
{
    // The casts give each lambda the return type DBase*, and the caller receives a newly allocated
    // object as a raw pointer.
    TypeRegistry::SetFactory(DAlarm::kTypeId, [] { return static_cast<DBase*>(new DAlarm); });
    TypeRegistry::SetFactory(DAlarmGroup::kTypeId, [] { return static_cast<DBase*>(new DAlarmGroup); });
    TypeRegistry::SetFactory(DAlarmContainer::kTypeId, [] { return static_cast<DBase*>(new DAlarmContainer); });
    TypeRegistry::SetFactory(DAlarmGroupContainer::kTypeId,
                             [] { return static_cast<DBase*>(DAlarmGroupContainer::CreateEmpty().release()); });
    TypeRegistry::SetFactory(DAlarmImportProject::kTypeId, [] { return static_cast<DBase*>(new DAlarmImportProject); });
    TypeRegistry::SetFactory(DAlarmImportProjectContainer::kTypeId,
                             [] { return static_cast<DBase*>(new DAlarmImportProjectContainer); });
}

} // namespace td
