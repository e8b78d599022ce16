/*
 * Converts alarm groups to and from transfer records, checks their fields and supplies their
 * defaults for the terminal models. Sending writes the group's record first and then compiles the
 * alarms that belong to it, so on the wire an alarm's group is given by its position. Reading
 * relies on the same order: the group read last leaves its name, or a left-out mark, in the
 * message for the alarms that follow. Whether the display has colours decides in one stroke which
 * fields are supported, checked, written and read, so the two directions agree only while both ask
 * the same terminal property.
 */
#include "compiler/blocks/TOAlarmGroup.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/blocks/CheckRun.h"
#include "core/ProjectAccessors.h"
#include "core/TypeRegistrySeam.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "platform/Numbers.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <array>
#include <string>
#include <utility>

namespace td {

namespace {

// Stored in all eight colour fields when the display has no colours. It lies outside the palette,
// so getColor would refuse it if it ever arrived in a record.
constexpr uint32_t kNoColor = 65535;

// Filled by position in the SetDefaults methods, background before foreground. The record order in
// recordColors is the opposite, foreground first, so the two lists must not be swapped for one
// another.
struct GroupColors {
    uint32_t activeBg, activeFg, ackBg, ackFg, inactiveBg, inactiveFg, normalBg, normalFg;
};

void setColors(DAlarmGroup& group, bool colorDisplay, const GroupColors& colors)
{
    // On a display without colours the passed values are ignored and each field gets kNoColor,
    // which lets callers hand over one colour set for both kinds of display.
    const auto pick = [colorDisplay](uint32_t value) { return colorDisplay ? value : kNoColor; };
    group.activeBgColor.SetValue(pick(colors.activeBg));
    group.activeFgColor.SetValue(pick(colors.activeFg));
    group.ackBgColor.SetValue(pick(colors.ackBg));
    group.ackFgColor.SetValue(pick(colors.ackFg));
    group.inactiveBgColor.SetValue(pick(colors.inactiveBg));
    group.inactiveFgColor.SetValue(pick(colors.inactiveFg));
    group.normalBgColor.SetValue(pick(colors.normalBg));
    group.normalFgColor.SetValue(pick(colors.normalFg));
}

// Shared by the models, which differ only in the colour set they pass. Read starts from these
// values too, so they are what remains for fields a received record leaves out.
void setDefaults(DAlarmGroup& group, bool colorDisplay, const GroupColors& colors)
{
    // The default name enters no language table: only a group the list creates does.
    group.groupName.GetValue().SetStoredText("DEFAULT");
    group.ioActive.SetRawText("");
    group.ioUnAck.SetRawText("");
    group.ioGrpAck.SetRawText("");
    setColors(group, colorDisplay, colors);
}

} // namespace

int32_t TOAlarmGroup::IsNormalFgColorSupported(DDataField&) { return GetTerminal()->IsColorDisplay(); }
int32_t TOAlarmGroup::IsNormalBgColorSupported(DDataField&) { return GetTerminal()->IsColorDisplay(); }
int32_t TOAlarmGroup::IsInactiveFgColorSupported(DDataField&) { return GetTerminal()->IsColorDisplay(); }
int32_t TOAlarmGroup::IsInactiveBgColorSupported(DDataField&) { return GetTerminal()->IsColorDisplay(); }
int32_t TOAlarmGroup::IsAckFgColorSupported(DDataField&) { return GetTerminal()->IsColorDisplay(); }
int32_t TOAlarmGroup::IsAckBgColorSupported(DDataField&) { return GetTerminal()->IsColorDisplay(); }
int32_t TOAlarmGroup::IsActiveFgColorSupported(DDataField&) { return GetTerminal()->IsColorDisplay(); }
int32_t TOAlarmGroup::IsActiveBgColorSupported(DDataField&) { return GetTerminal()->IsColorDisplay(); }

// Runs the field checks in a fixed order and stops at the first failure, so a group with several
// faults reports only the earliest one. The group name comes last, after signals and colours.
int32_t TOAlarmGroup::CheckAll(DAlarmGroup& group, DDataField** failing)
{
    CheckRun check{failing};
    // Cleared first so that a passing group leaves null behind and not whatever the caller's
    // pointer held before.
    if (failing)
        *failing = nullptr;
    // Without colours the fields hold kNoColor, which is no palette index, so the colour checks
    // are skipped altogether.
    const bool colors = GetTerminal()->IsColorDisplay();
    const bool failed =
        check.run(CheckIOActive(group.ioActive), group.ioActive) ||
        check.run(CheckIOUnAck(group.ioUnAck), group.ioUnAck) ||
        check.run(CheckIOGrpAck(group.ioGrpAck), group.ioGrpAck) ||
        (colors && (check.run(CheckActiveBgColor(group.activeBgColor), group.activeBgColor) ||
                    check.run(CheckActiveFgColor(group.activeFgColor), group.activeFgColor) ||
                    check.run(CheckAckBgColor(group.ackBgColor), group.ackBgColor) ||
                    check.run(CheckAckFgColor(group.ackFgColor), group.ackFgColor) ||
                    check.run(CheckInactiveBgColor(group.inactiveBgColor), group.inactiveBgColor) ||
                    check.run(CheckInactiveFgColor(group.inactiveFgColor), group.inactiveFgColor) ||
                    check.run(CheckNormalBgColor(group.normalBgColor), group.normalBgColor) ||
                    check.run(CheckNormalFgColor(group.normalFgColor), group.normalFgColor))) ||
        check.run(CheckGroupName(group.groupName), group.groupName);
    return failed ? check.code : 0;
}

int32_t TOAlarmGroup::CheckGroupName(DFGroupName& name)
{
    // The length is counted in bytes of the current text and tested before the content: with the
    // limit of 8, an eight-byte name passes and a nine-byte one is too long whatever it contains.
    const std::string text = name.GetCurrentText();
    if (static_cast<int32_t>(text.size()) > GetMaxNameLength())
        return kValidationTooLong;
    if (text.empty())
        return kValidationMustNotBeBlank;
    // The cast matters where char is signed: a byte such as 0xE4 would be -28 there and be
    // rejected as a control character, while unsigned it is 228 and passes.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 32 || c == '.' || c == '\\')
            return kValidationInvalidCharacter;
    return 0;
}

int32_t TOAlarmGroup::CheckNormalFgColor(DDataField& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckNormalBgColor(DDataField& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckInactiveFgColor(DDataField& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckInactiveBgColor(DDataField& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckAckFgColor(DDataField& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckAckBgColor(DDataField& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckActiveFgColor(DDataField& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckActiveBgColor(DDataField& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckIOGrpAck(DIOValue& io) { return CheckGroupIO(io); }
int32_t TOAlarmGroup::CheckIOUnAck(DIOValue& io) { return CheckGroupIO(io); }
int32_t TOAlarmGroup::CheckIOActive(DIOValue& io) { return CheckGroupIO(io); }

// The general signal check goes first and its code wins. A signal that is not set passes, since
// all three are optional; one that is set must be digital.
int32_t TOAlarmGroup::CheckGroupIO(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) ? kValidationMustBeBit : 0;
}

void TOAlarmGroup::SetDefaults(DAlarmGroup& group)
{
    // In GroupColors order this gives active 15 on 4, acknowledged 14 on 4, inactive 14 on 7 and
    // normal 0 on 7, foreground named first.
    setDefaults(group, GetTerminal()->IsColorDisplay(), {4, 15, 4, 14, 7, 14, 7, 0});
}

int32_t TOAlarmGroup::GetMaxNameLength() { return 8; }
int32_t TOAlarmGroup::GetMaxGroups() { return 16; }
int32_t TOAlarmGroup_Q300::GetMaxGroups() { return 4; }
int32_t TOAlarmGroup_Q710::GetMaxGroups() { return GetTerminal()->IsPortrait() ? 3 : 5; }
int32_t TOAlarmGroup_Q910::GetMaxGroups() { return 11; }

void TOAlarmGroup_TAVIRO41_420::SetDefaults(DAlarmGroup& group)
{
    setDefaults(group, GetTerminal()->IsColorDisplay(), {0, 15, 7, 15, 15, 0, 15, 7});
}

// ---- records ---------------------------------------------------------------------------------

namespace {

// The status of the alarm group step of a transfer.
constexpr int32_t kAlarmGroupStatus = 16;

// The colours in record order.
std::array<DFColor*, 8> recordColors(DAlarmGroup& group)
{
    // Write, Read and GetCompiledSize all walk this order, so a change here changes the record
    // format in both directions. The pointers refer into the passed group and are valid only as
    // long as it lives.
    return {&group.activeFgColor,   &group.activeBgColor,   &group.ackFgColor,    &group.ackBgColor,
            &group.inactiveFgColor, &group.inactiveBgColor, &group.normalFgColor, &group.normalBgColor};
}

// A received colour, read as far as its text is a number; an empty or missing field keeps
// the default. A number that is no index of the display's palette (negative, 65535, beyond
// 32 bits) names no colour the group could show, and the group is refused.
bool getColor(TransferMessage& message, DFColor& color, int64_t lastColor)
{
    std::string text;
    if (!message.ReadString(text) || message.WasFieldEmpty() || text.empty())
        return true;
    // Parsed wider than the field so that the range test sees the full number: 4294967300 cut to
    // 32 bits would become 4 and pass as a palette index.
    const int64_t value = ParseLongWide(text);
    if (value < 0 || value > lastColor)
        return false;
    color.SetValue(static_cast<uint32_t>(value));
    return true;
}

} // namespace

int32_t TOAlarmGroup::Put(TransferMessage& message, DBase& object)
{
    auto* group = dynamic_cast<DAlarmGroup*>(&object);
    if (!group)
        return 0;
    message.Reset(MessageType::AlarmGroup);
    const std::string name = group->groupName.GetCurrentText();
    // The message gets the transfer form of the name, while the item shown for progress and errors
    // uses the current text; in multi-language projects the two can differ.
    message.alarmGroupName = group->groupName.GetTransferText();
    message.currentItem = name;
    if (!Write(message, *group))
        return message.FailCutRecord(name);
    // The group's record must be out before any of its alarms, because the receiving side assigns
    // alarms to the group read last.
    if (!message.Send(static_cast<uint32_t>(GetCompiledSize(object)), false))
        return 0;
    // The group's alarms follow it in list order; an alarm naming no group is not sent.
    // Names are compared by wording: in multi-language mode each name is a text of its own.
    DAlarmContainer* alarms = GetAlarmContainer();
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    // Without either list there are no alarms to match, and the group sent on its own counts as
    // success.
    if (!alarms || !groups)
        return 1;
    DContainer::Position at;
    for (DBase* child = alarms->GetFirst(at); child; child = alarms->GetNext(at)) {
        auto* alarm = dynamic_cast<DAlarm*>(child);
        // The lookup result is compared by identity, not by name, so an alarm goes out only with
        // the group object the lookup returns, even if another group has the same wording.
        if (!alarm || groups->FindGroupExact(alarm->groupName) != group)
            continue;
        // One alarm that fails to compile ends the whole group step; the alarms after it are not
        // sent.
        if (!alarm->Compile(message))
            return 0;
        message.progressBytes += static_cast<uint32_t>(alarm->GetSize());
    }
    return 1;
}

// Answers 0 both for an object of another type and for a refused record, but only the refused
// record is reported and marks the message.
int32_t TOAlarmGroup::Get(TransferMessage& message, DBase& object)
{
    auto* group = dynamic_cast<DAlarmGroup*>(&object);
    if (!group)
        return 0;
    message.status = kAlarmGroupStatus;
    if (!Read(message, *group)) {
        // A group that cannot be read is left out, and so are the alarms that follow it
        // (each told), rather than coming back in the group before or in none; the upload
        // goes on.
        message.alarmGroupName.clear();
        // Stays set until a later group is read successfully, so the alarms in between can tell
        // that their group is absent.
        message.alarmGroupLeftOut = true;
        message.LeaveOut(td::GetTypeDisplayName(DAlarmGroup::kTypeId), message.GetCurrentItemNumber());
        return 0;
    }
    // The alarms that follow take this group as theirs.
    message.alarmGroupName = group->groupName.GetTransferText();
    // Lifts the mark an earlier refused group may have left; otherwise this group's alarms would
    // be dropped as well.
    message.alarmGroupLeftOut = false;
    message.progressBytes += static_cast<uint32_t>(GetCompiledSize(object));
    return 1;
}

// Three signals, then the colours, then the name; Read takes them back in exactly this order.
// Answers 0 at the first field that does not fit, and Put then reports the record as cut.
int32_t TOAlarmGroup::Write(TransferMessage& message, DAlarmGroup& group)
{
    if (!AddTerminalIO(message, group.ioActive) || !AddTerminalIO(message, group.ioUnAck) ||
        !AddTerminalIO(message, group.ioGrpAck))
        return 0;
    // A display without colours gets no colour fields at all, not empty ones, so the name directly
    // follows the signals.
    if (GetTerminal()->IsColorDisplay())
        for (DFColor* color : recordColors(group))
            if (!message.AddWord(color->GetValue()))
                return 0;
    return message.AddString(group.groupName.GetTransferText()) ? 1 : 0;
}

// Answers 0 only for a colour outside the palette. The group is then partly filled, and Get leaves
// it out.
int32_t TOAlarmGroup::Read(TransferMessage& message, DAlarmGroup& group)
{
    // A record that ends early keeps the defaults of the fields after its end: every read
    // after the end finds no field.
    SetDefaults(group);
    ReadTerminalIO(message, group.ioActive);
    ReadTerminalIO(message, group.ioUnAck);
    ReadTerminalIO(message, group.ioGrpAck);
    if (GetTerminal()->IsColorDisplay())
        for (DFColor* color : recordColors(group))
            if (!getColor(message, *color, GetTerminal()->GetMaxColorIndex()))
                return 0;
    std::string name;
    // An empty or missing name leaves the default name set above in place.
    if (message.ReadString(name) && !message.WasFieldEmpty())
        group.groupName.SetTransferText(name);
    return 1;
}

int32_t TOAlarmGroup::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    int32_t size = terminal.GetRecordSizePartC() + terminal.GetRecordSizePartB() + terminal.GetRecordSizePartA() + 1;
    if (auto* group = dynamic_cast<DAlarmGroup*>(&object)) {
        // The baseline for the size: a field adds bytes only where it differs from a newly
        // constructed group. SetDefaults is not applied to it here, so a default set there can
        // still count as a difference.
        const DAlarmGroup fresh;
        auto differs = [](const DDataField& field, const DDataField& other) {
            return field.IsSupported() && !field.IsEqual(other);
        };
        // Counts the longest permitted name, not the actual one: with a limit of 8 this adds 10
        // whatever the name's length.
        if (differs(group->groupName, fresh.groupName))
            size += GetMaxNameLength() + 2;
        for (auto [io, other] : {std::pair<const DIOValue*, const DIOValue*>{&group->ioActive, &fresh.ioActive},
                                 {&group->ioUnAck, &fresh.ioUnAck},
                                 {&group->ioGrpAck, &fresh.ioGrpAck}})
            if (differs(*io, *other))
                size += terminal.GetIOReferenceSize() + 1;
        const auto colors = recordColors(*group);
        // The cast is needed only because recordColors takes a mutable group; the baseline is
        // merely compared, never written.
        const auto freshColors = recordColors(const_cast<DAlarmGroup&>(fresh));
        for (size_t n = 0; n < colors.size(); ++n)
            if (differs(*colors[n], *freshColors[n]))
                size += terminal.GetRecordExtraSize() + 1;
    }
    return size + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
}

int32_t TOAlarmGroup_Q300::GetCompiledSize(DBase&)
{
    // A flat size that ignores the group's content. The product is cut to a whole number before 44
    // is added: a factor of 1.5 gives 48 + 44 = 92.
    return static_cast<int32_t>(GetTerminal()->GetScaleFactor() * 32) + 44;
}

} // namespace td
