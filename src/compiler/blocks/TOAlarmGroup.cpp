#include "compiler/blocks/TOAlarmGroup.h"

#include "compiler/blocks/CheckRun.h"
#include "core/fields/DFColor.h"
#include "core/fields/DIOValue.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DMultiLangString.h"
#include "terminal/Terminal.h"

#include <string>

namespace td {

namespace {

constexpr int32_t kMustBeBit = 1010;
constexpr int32_t kTextTooLong = 1015;
constexpr int32_t kMustNotBeBlank = 1039;
constexpr int32_t kInvalidCharacter = 1043;

} // namespace

// ---- field support -------------------------------------------------------------------------

bool TOAlarmGroup::IsNormalFgColorSupported() { return GetTerminal()->IsColorDisplay(); }
bool TOAlarmGroup::IsNormalBgColorSupported() { return GetTerminal()->IsColorDisplay(); }
bool TOAlarmGroup::IsInactiveFgColorSupported() { return GetTerminal()->IsColorDisplay(); }
bool TOAlarmGroup::IsInactiveBgColorSupported() { return GetTerminal()->IsColorDisplay(); }
bool TOAlarmGroup::IsAckFgColorSupported() { return GetTerminal()->IsColorDisplay(); }
bool TOAlarmGroup::IsAckBgColorSupported() { return GetTerminal()->IsColorDisplay(); }
bool TOAlarmGroup::IsActiveFgColorSupported() { return GetTerminal()->IsColorDisplay(); }
bool TOAlarmGroup::IsActiveBgColorSupported() { return GetTerminal()->IsColorDisplay(); }

int32_t TOAlarmGroup_Q710::GetMaxGroups()
{
    return GetTerminal()->IsPortrait() ? 3 : 5;
}

// ---- checks --------------------------------------------------------------------------------

int32_t TOAlarmGroup::CheckGroupIO(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) ? kMustBeBit : 0;
}

int32_t TOAlarmGroup::CheckIOActive(DIOValue& io) { return CheckGroupIO(io); }
int32_t TOAlarmGroup::CheckIOUnAck(DIOValue& io) { return CheckGroupIO(io); }
int32_t TOAlarmGroup::CheckIOGrpAck(DIOValue& io) { return CheckGroupIO(io); }

int32_t TOAlarmGroup::CheckNormalFgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckNormalBgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckInactiveFgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckInactiveBgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckAckFgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckAckBgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckActiveFgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }
int32_t TOAlarmGroup::CheckActiveBgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }

int32_t TOAlarmGroup::CheckGroupName(DMultiLangString& name)
{
    const std::string text = name.GetCurrentText();
    if (text.size() > static_cast<size_t>(GetMaxNameLength()))
        return kTextTooLong;
    if (text.empty())
        return kMustNotBeBlank;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 32 || c == '.' || c == '\\')
            return kInvalidCharacter;
    return 0;
}

// ---- the alarm model's questions on a whole group --------------------------------------------

namespace {

struct GroupColors {
    uint32_t activeBg, activeFg, ackBg, ackFg, inactiveBg, inactiveFg, normalBg, normalFg;
};

void setGroupDefaults(DAlarmGroup& group, bool colorDisplay, const GroupColors& colors)
{
    constexpr uint32_t kNoColor = 65535;
    const auto pick = [colorDisplay](uint32_t value) { return colorDisplay ? value : kNoColor; };
    // The default name enters no language table: only a group the list creates does.
    group.groupName.GetValue().SetStoredText("DEFAULT");
    group.ioActive.SetRawText("");
    group.ioUnAck.SetRawText("");
    group.ioGrpAck.SetRawText("");
    group.activeBgColor.SetValue(pick(colors.activeBg));
    group.activeFgColor.SetValue(pick(colors.activeFg));
    group.ackBgColor.SetValue(pick(colors.ackBg));
    group.ackFgColor.SetValue(pick(colors.ackFg));
    group.inactiveBgColor.SetValue(pick(colors.inactiveBg));
    group.inactiveFgColor.SetValue(pick(colors.inactiveFg));
    group.normalBgColor.SetValue(pick(colors.normalBg));
    group.normalFgColor.SetValue(pick(colors.normalFg));
}

} // namespace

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

void TOAlarmGroup::SetDefaults(DAlarmGroup& group)
{
    setGroupDefaults(group, GetTerminal()->IsColorDisplay(), {4, 15, 4, 14, 7, 14, 7, 0});
}

void TOAlarmGroup_TAVIRO41_420::SetDefaults(DAlarmGroup& group)
{
    setGroupDefaults(group, GetTerminal()->IsColorDisplay(), {0, 15, 7, 15, 15, 0, 15, 7});
}

} // namespace td
