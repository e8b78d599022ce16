#include "compiler/blocks/TOAlarm.h"

#include "compiler/blocks/CheckRun.h"
#include "compiler/blocks/MailToCheck.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kEntryNotValid = 1005;
constexpr int32_t kMustBeBit = 1010;
constexpr int32_t kTooLong = 1015;
constexpr int32_t kMustNotBeBlank = 1039;
constexpr int32_t kInvalidChar = 1043;
constexpr int32_t kUndefinedAlarmGroup = 1065;
constexpr int32_t kAnalogNumericType = 62;
constexpr int32_t kDigitalTextType = 65;


int32_t textColumnsMinus2(Terminal& terminal)
{
    TDisplay* display = terminal.GetDisplay();
    return display ? display->GetTextColumns() - 2 : 0;
}

} // namespace

int32_t TOAlarm::IsConditionValueSupported(DDataField&) { return 0; }
int32_t TOAlarm::IsConditionSupported(DDataField&) { return 0; }
int32_t TOAlarm::IsRepeatSupported(DDataField&) { return 0; }
int32_t TOAlarm::IsMailToSupported(DDataField&) { return 0; }
int32_t TOAlarm::IsAlarmOnFallingSupported(DDataField&) { return 0; }
int32_t TOAlarm::IsIORemoteAckSupported(DDataField&) { return 0; }
bool TOAlarm::CanEmbedType(int32_t) { return false; }
int32_t TOAlarm::IsBlockNoSupported(DDataField&) { return 0; }
int32_t TOAlarm::IsGroupNameSupported(DDataField&) { return 0; }
int32_t TOAlarm::IsTagIDSupported(DDataField&) { return 3; }
bool TOAlarm::EmbedsObjects() { return false; }
int32_t TOAlarm::GetMaxTextLength() { return 18; }
int32_t TOAlarm::GetDigitLimit() { return 3; }

int32_t TOAlarm::CheckAll(DAlarm& alarm, DDataField** failing)
{
    CheckRun check{failing};
    if (failing)
        *failing = nullptr;
    const int32_t maxLength = GetMaxTextLength();
    const bool failed =
        check.run(CheckIOActive(alarm.ioActive), alarm.ioActive) || check.run(CheckText(alarm.text), alarm.text) ||
        check.run(maxLength > 0 && alarm.RecomputeLength() > maxLength ? kTooLong : 0, alarm.text) ||
        check.run(CheckPrinter(alarm.printer), alarm.printer) ||
        check.run(CheckAcknowledge(alarm.acknowledge), alarm.acknowledge) ||
        check.run(CheckHistory(alarm.history), alarm.history) ||
        check.run(CheckAckIOReset(alarm.ackIOReset), alarm.ackIOReset) ||
        check.run(CheckIOAck(alarm.ioAck), alarm.ioAck) ||
        check.run(CheckGroupName(alarm.groupName), alarm.groupName) ||
        check.run(CheckBlockNo(alarm.blockNo), alarm.blockNo) ||
        (IsIORemoteAckSupported(alarm.ioRemoteAck) && check.run(CheckIORemoteAck(alarm.ioRemoteAck), alarm.ioRemoteAck)) ||
        (IsMailToSupported(alarm.mailTo) && check.run(CheckMailTo(alarm.mailTo), alarm.mailTo)) ||
        check.run(CheckCondition(alarm.condition, alarm.ioActive), alarm.condition) ||
        check.run(CheckConditionValue(alarm.conditionValue, alarm.ioActive), alarm.conditionValue);
    return failed ? check.code : 0;
}

int32_t TOAlarm::CheckConditionValue(DString& value, DIOValue& active)
{
    const bool digital = IsDigitalIO(active);
    const bool analog = IsAnalogIO(active);
    if (digital && !analog && !value.Get().empty())
        return kEntryNotValid;
    if (analog && !digital && value.Get().empty())
        return kMustNotBeBlank;
    return 0;
}

int32_t TOAlarm::CheckCondition(DEnumerated& condition, DIOValue& active)
{
    const bool digital = IsDigitalIO(active);
    const bool analog = IsAnalogIO(active);
    const bool valueCondition = condition.GetValue() >= 1 && condition.GetValue() <= 4;
    if (digital && !analog && valueCondition)
        return kEntryNotValid;
    if (analog && !digital && !valueCondition)
        return kMustNotBeBlank;
    return 0;
}

int32_t TOAlarm::CheckMailTo(DString& mailTo)
{
    return IsMailToSupported(mailTo) ? CheckMailToNumbers(mailTo.Get()) : kValidationOk;
}

int32_t TOAlarm::CheckIORemoteAck(DIOValue& io)
{
    return IsIORemoteAckSupported(io) ? CheckIOAck(io) : kValidationOk;
}

int32_t TOAlarm::CheckBlockNo(DUnsigned&) { return kValidationOk; }
int32_t TOAlarm::CheckGroupName(DFGroupName&) { return kValidationOk; }

int32_t TOAlarm::CheckIOAck(DIOValue& io)
{
    return TOAlarm::CheckIOActive(io);
}

int32_t TOAlarm::CheckAckIOReset(DBoolean&) { return 0; }
int32_t TOAlarm::CheckHistory(DBoolean&) { return 0; }
int32_t TOAlarm::CheckAcknowledge(DBoolean&) { return 0; }
int32_t TOAlarm::CheckPrinter(DBoolean&) { return 0; }

int32_t TOAlarm::CheckText(DString& text)
{
    const std::string& value = text.Get();
    if (static_cast<int32_t>(value.size()) > GetMaxTextLength())
        return kTooLong;
    if (value.empty())
        return kMustNotBeBlank;
    for (const char c : value)
        if (static_cast<unsigned char>(c) < 32)
            return kInvalidChar;
    return 0;
}

int32_t TOAlarm::CheckIOActive(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) ? kMustBeBit : 0;
}

void TOAlarm::SetDefaults(DAlarm& alarm)
{
    alarm.ioActive.SetRawText("");
    alarm.ioAck.SetRawText("");
    alarm.text.SetText("");
    alarm.printer.SetValue(false);
    alarm.acknowledge.SetValue(true);
    alarm.history.SetValue(true);
    alarm.ackIOReset.SetValue(false);
    alarm.groupName.SetTextString("", false);
    alarm.blockNo.SetValue(0);
    alarm.alarmOnFalling.SetValue(false);
}

int32_t TOAlarm_90::GetMaxTextLength() { return 27; }

int32_t TOAlarm_Q700::IsGroupNameSupported(DDataField&) { return 1; }
bool TOAlarm_Q700::CanEmbedType(int32_t typeId) { return typeId == kAnalogNumericType || typeId == kDigitalTextType; }
bool TOAlarm_Q700::EmbedsObjects() { return true; }
int32_t TOAlarm_Q700::GetMaxTextLength() { return 38; }

int32_t TOAlarm_Q700::CheckGroupName(DFGroupName& name)
{
    if (name.GetCurrentText().empty())
        return 0;
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    return groups && groups->FindGroupExact(name) ? 0 : kUndefinedAlarmGroup;
}

int32_t TOAlarm_Q200::GetMaxTextLength() { return textColumnsMinus2(*GetTerminal()); }
int32_t TOAlarm_Q200::IsGroupNameSupported(DDataField&) { return 0; }
bool TOAlarm_Q200::EmbedsObjects() { return false; }

int32_t TOAlarm_Q700_200::IsBlockNoSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q700_200::CheckBlockNo(DUnsigned&) { return 0; }

int32_t TOAlarm_Q700_400::IsAlarmOnFallingSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q700_400::IsIORemoteAckSupported(DDataField&) { return 1; }

int32_t TOAlarm_Q900::GetMaxTextLength() { return 78; }

int32_t TOAlarm_TAVIRO20::IsIORemoteAckSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q200_400::IsAlarmOnFallingSupported(DDataField&) { return 1; }

int32_t TOAlarm_Q700_500::IsMailToSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q900_400::GetMaxTextLength() { return 78; }
int32_t TOAlarm_Q900_500::IsMailToSupported(DDataField&) { return 1; }

namespace {

// The signal check of the versions that compare analog signals: digital or analog.
int32_t checkDigitalOrAnalog(TOAlarm& converter, DIOValue& io)
{
    if (const int32_t code = converter.CheckIO(io))
        return code;
    return converter.IsIOSet(io) && !converter.IsDigitalIO(io) && !converter.IsAnalogIO(io) ? kMustBeBit : 0;
}

} // namespace

int32_t TOAlarm_Q700_600::IsRepeatSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q700_600::IsConditionSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q700_600::IsConditionValueSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q700_600::CheckIOActive(DIOValue& io) { return checkDigitalOrAnalog(*this, io); }

int32_t TOAlarm_Q900_600::IsRepeatSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q900_600::IsConditionSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q900_600::IsConditionValueSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q900_600::CheckIOActive(DIOValue& io) { return checkDigitalOrAnalog(*this, io); }

} // namespace td
