#include "compiler/blocks/TOAlarmGroup.h"

#include "compiler/blocks/CheckRun.h"
#include "objects/lists/DAlarmGroup.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kMustBeBit = 1010;
constexpr int32_t kTooLong = 1015;
constexpr int32_t kMustNotBeBlank = 1039;
constexpr int32_t kInvalidChar = 1043;
constexpr uint32_t kNoColor = 65535;


struct GroupColors {
    uint32_t activeBg, activeFg, ackBg, ackFg, inactiveBg, inactiveFg, normalBg, normalFg;
};

void setColors(DAlarmGroup& group, bool colorDisplay, const GroupColors& colors)
{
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

int32_t TOAlarmGroup::CheckAll(DAlarmGroup& group, DDataField** failing)
{
    CheckRun check{failing};
    if (failing)
        *failing = nullptr;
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
    const std::string text = name.GetCurrentText();
    if (static_cast<int32_t>(text.size()) > GetMaxNameLength())
        return kTooLong;
    if (text.empty())
        return kMustNotBeBlank;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 32 || c == '.' || c == '\\')
            return kInvalidChar;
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

int32_t TOAlarmGroup::CheckGroupIO(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) ? kMustBeBit : 0;
}

void TOAlarmGroup::SetDefaults(DAlarmGroup& group)
{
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

} // namespace td
