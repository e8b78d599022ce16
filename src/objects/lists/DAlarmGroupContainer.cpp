/*
 * Keeps the ordered list of alarm groups and looks them up by position or by name. AddGroupCopy
 * and InsertGroupCopyAt first ask FindGroupExact and refuse a name the list already has, while
 * ReplaceGroupAt carries a changed name on to the alarms and alarm banners. When groups come back
 * from a terminal, CheckCompile notes the outcome of each one in m_received, and GetReceivedGroup
 * later turns the terminal's group number into an entry of this list. OnTerminalChange fits the
 * list to another model by cutting its end or adding the default group.
 */
#include "objects/lists/DAlarmGroupContainer.h"

#include "compiler/blocks/TOAlarmGroup.h"
#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/TabStopsScope.h"
#include "core/TypeRegistrySeam.h"
#include "objects/lists/AlarmGroupSeams.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/OwnTextsScope.h"
#include "objects/text/TextModes.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

// The heading of the list, "Alarm groups".
constexpr uint32_t kAlarmGroupListHeading = 21462;

// The status of the alarm group step of a transfer.
constexpr int32_t kAlarmGroupStatus = 16;

// Stores the name in the form the text mode works with: converted to UTF-16 when Unicode text is
// on, otherwise the bytes as they are.
void setName(DMultiLangString& field, const char* name)
{
    if (IsUnicodeTextOn())
        field.SetWideText(AnsiToWide(name), false);
    else
        field.SetTextString(name, false);
}

} // namespace

DAlarmGroupContainer::DAlarmGroupContainer()
{
    // Adds nothing without a current terminal or its alarm group converter, so a list built at
    // such a moment starts empty.
    CreateDefaultGroup();
}

std::unique_ptr<DAlarmGroupContainer> DAlarmGroupContainer::CreateEmpty()
{
    // The constructor taking the tag is private, which std::make_unique could not reach; hence the
    // plain new.
    return std::unique_ptr<DAlarmGroupContainer>(new DAlarmGroupContainer(NoDefaultGroup{}));
}

std::unique_ptr<DBase> DAlarmGroupContainer::CreateNew() const
{
    return CreateEmpty();
}

DAlarmGroup* DAlarmGroupContainer::GetGroupAt(int32_t index)
{
    Position at;
    return GetGroupAtPos(index, at);
}

DAlarmGroup* DAlarmGroupContainer::GetGroupAtPos(int32_t index, Position& position)
{
    // A negative index is answered here and does not reach GetAtIndex. The casts in this class
    // rely on the list holding DAlarmGroup objects, the one type CanContain accepts.
    return index < 0 ? nullptr : static_cast<DAlarmGroup*>(GetAtIndex(index, position));
}

DAlarmGroup* DAlarmGroupContainer::FindGroup(std::string_view name)
{
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        auto* group = static_cast<DAlarmGroup*>(child);
        // Compares the wording of the current language, so "default" finds "DEFAULT".
        if (DFGroupName::IsSameNameIgnoringCase(group->groupName.GetCurrentText(), name))
            return group;
    }
    return nullptr;
}

DAlarmGroup* DAlarmGroupContainer::FindGroupWide(std::u16string_view name)
{
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        auto* group = static_cast<DAlarmGroup*>(child);
        if (WideTextOf(group->groupName) == name)
            return group;
    }
    return nullptr;
}

DAlarmGroup* DAlarmGroupContainer::FindGroupExact(const DMultiLangString& name)
{
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        auto* group = static_cast<DAlarmGroup*>(child);
        if (group->groupName.IsSameName(name))
            return group;
    }
    return nullptr;
}

DAlarmGroup* DAlarmGroupContainer::AddGroupCopy(const DAlarmGroup& group)
{
    if (FindGroupExact(group.groupName))
        return nullptr;
    auto copy = std::make_unique<DAlarmGroup>(group);
    // The list takes ownership only when AddTail succeeds; otherwise the copy is still held here
    // and is deleted on return.
    return AddTail(copy.get()) ? copy.release() : nullptr;
}

DAlarmGroup* DAlarmGroupContainer::InsertGroupCopyAt(int32_t index, const DAlarmGroup& group)
{
    Position at;
    // An index that names no group, negative or past the end, means append: with three groups,
    // index 3 adds a fourth at the end.
    if (!GetGroupAtPos(index, at))
        return AddGroupCopy(group);
    if (FindGroupExact(group.groupName))
        return nullptr;
    auto copy = std::make_unique<DAlarmGroup>(group);
    // The position found above is still that of the group at the index, so the copy takes this
    // index and the others move back by one.
    return InsertBefore(at, copy.get()) ? copy.release() : nullptr;
}

DAlarmGroup* DAlarmGroupContainer::ReplaceGroupAt(int32_t index, const DAlarmGroup& group)
{
    DAlarmGroup* target = GetGroupAt(index);
    if (!target)
        return nullptr;
    // Kept as a string of its own, because CopyFrom below overwrites the field it was read from.
    const std::string oldName = target->groupName.GetCurrentText();
    // Only the current language decides: a wording changed in another language alone does not
    // touch the alarms or banners.
    if (group.groupName.GetCurrentText() != oldName)
        RenameGroupUsers(oldName, const_cast<DAlarmGroup&>(group).groupName);
    target->CopyFrom(group);
    return target;
}

void DAlarmGroupContainer::RenameGroupUsers(const std::string& oldName, DMultiLangString& newName)
{
    // Without an alarm list only the banners are renamed.
    if (DAlarmContainer* alarms = GetAlarmContainer()) {
        Position at;
        for (DBase* child = alarms->GetFirst(at); child; child = alarms->GetNext(at)) {
            auto* alarm = static_cast<DAlarm*>(child);
            if (alarm->groupName.GetCurrentText() == oldName)
                alarm->groupName.SetFromField(newName, true);
        }
    }
    RenameAlarmBannerGroups(oldName, newName);
}

bool DAlarmGroupContainer::RemoveGroupAt(int32_t index)
{
    Position at;
    // The position is valid only after a successful lookup, so the removal must stay behind the
    // &&.
    return GetGroupAtPos(index, at) && RemoveAt(at);
}

void DAlarmGroupContainer::CreateDefaultGroup()
{
    // The count check makes repeated calls leave a filled list as it is.
    if (!GetCurrentTerminal() || !GetTOAlarmGroupForCurrentTerminal() || GetCount() != 0)
        return;
    auto group = std::make_unique<DAlarmGroup>();
    setName(group->groupName, kDefaultGroupName);
    if (!AddTail(group.get()))
        return;
    // The list owns the group from here on; the colors are applied once it is a member.
    group.release()->ApplyColorScheme();
}

int32_t DAlarmGroupContainer::RemoveDefaultGroup()
{
    // The name compared with is a text of its own: looking for the group adds no text to
    // the project's library.
    DAlarmGroup named;
    {
        OwnTextsScope own;
        setName(named.groupName, kDefaultGroupName);
    }
    Position at;
    int32_t index = 0;
    // The index advances together with the position, so a "DEFAULT" in third place gives 2. The
    // walk ends with the removal, as the position is used up by it.
    for (DBase* child = GetFirst(at); child; child = GetNext(at), ++index) {
        if (static_cast<DAlarmGroup*>(child)->groupName.IsSameName(named.groupName)) {
            RemoveAt(at);
            return index;
        }
    }
    return -1;
}

bool DAlarmGroupContainer::CanContain(int32_t typeId) const
{
    return typeId == DAlarmGroup::kTypeId;
}

bool DAlarmGroupContainer::Compile(TransferMessage& message)
{
    message.status = kAlarmGroupStatus;
    return DContainer::Compile(message);
}

bool DAlarmGroupContainer::CheckCompile(TransferMessage& message)
{
    message.status = kAlarmGroupStatus;
    message.SetCurrentItemNumber(message.NextListNumber(td::GetTypeDisplayName(DAlarmGroup::kTypeId), GetCount()));
    DAlarmGroup received;
    if (!received.CheckCompile(message)) {
        // A group that failed still takes its place, so later numbers stay right: if the second of
        // three fails, number 3 still finds m_received[2].
        m_received.push_back(nullptr);
        return false;
    }
    // The alarms that follow take this group's name.
    message.alarmGroupName = received.groupName.GetTransferText();
    // A name already in the list maps the number to the existing group; two received groups of one
    // name therefore share an entry. Should the list refuse a new copy, null is noted.
    DAlarmGroup* kept = FindGroupExact(received.groupName);
    m_received.push_back(kept ? kept : AddGroupCopy(received));
    return true;
}

DAlarmGroup* DAlarmGroupContainer::GetReceivedGroup(uint32_t number, bool& beyond) const
{
    // Numbers count from 1: after three groups, 1 reads entry 0, while 0 and 4 are beyond. Null
    // with beyond unset means the group was received but left out.
    beyond = number == 0 || number > m_received.size();
    return beyond ? nullptr : m_received[number - 1];
}

bool DAlarmGroupContainer::OnTerminalChange(bool apply)
{
    bool changed = DContainer::OnTerminalChange(apply);
    // With apply unset nothing is altered and the first change found settles the answer.
    if (!apply && changed)
        return true;
    TOAlarmGroup* converter = GetTOAlarmGroupForCurrentTerminal();
    if (converter && GetCount() > converter->GetMaxGroups()) {
        if (!apply)
            return true;
        // The model keeps the first groups.
        Position at;
        // The last position is fetched anew in each round because the removal uses it up. With ten
        // groups and room for eight, the last two go.
        while (GetCount() > converter->GetMaxGroups() && GetLast(at))
            RemoveAt(at);
        changed = true;
    }
    Terminal* previous = GetPreviousTerminal();
    // Applies only when the previous model had no groups; a list the user emptied on a model with
    // groups stays empty.
    if (converter && GetCount() == 0 && previous && !previous->GetTOAlarmGroup()) {
        if (!apply)
            return true;
        auto group = std::make_unique<DAlarmGroup>();
        setName(group->groupName, kDefaultGroupName);
        if (AddHead(group.get()))
            group.release();
        changed = true;
    }
    return changed;
}

bool DAlarmGroupContainer::PrintStartsNewPage(PrintContext&, const PrintRange&)
{
    // True just for an empty list, for which PrintBody prints nothing; PrintKeepsTogether answers
    // alike.
    return GetCount() == 0;
}

bool DAlarmGroupContainer::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return GetCount() == 0;
}

bool DAlarmGroupContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (GetCount() == 0)
        return true;
    const bool table = page.IsTableMode();
    // Table mode has one stop for each of the four column titles below. The scope object lives
    // until the return, so the stops hold for the groups as well.
    TabStopsScope tabs(page, table ? std::vector<int32_t>{25, 20, 20, 20} : std::vector<int32_t>{9, 26, 13, 2, 2, 1, 2});
    // The chain ends at the first call that fails, and the groups follow only after the heading
    // and, in table mode, the titles.
    return page.PrintDoubleSeparator() && page.PrintHeading(LoadResString(kAlarmGroupListHeading)) &&
           (!table || (page.PrintLabelValueMode("NO NAME\tACTIVE SIGNAL\tUNACKED SIGNAL\tGROUP ACK. SIGNAL",
                                                std::string(), PrintContext::kLabelMode) &&
                       page.PrintSeparator())) &&
           DContainer::PrintBody(page, layout, range);
}

bool IsGroupUsedByAlarms(const DMultiLangString& name)
{
    DAlarmContainer* alarms = GetAlarmContainer();
    if (!alarms)
        return false;
    const std::string wording = name.GetCurrentText();
    DContainer::Position at;
    for (DBase* child = alarms->GetFirst(at); child; child = alarms->GetNext(at)) {
        if (static_cast<DAlarm*>(child)->groupName.IsEqualText(wording))
            return true;
    }
    return false;
}

} // namespace td
