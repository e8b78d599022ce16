#include "compiler/blocks/TOAlarmGroup.h"

#include "core/fields/DFColor.h"
#include "core/fields/DIOValue.h"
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

} // namespace td
