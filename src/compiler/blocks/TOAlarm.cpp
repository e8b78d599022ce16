#include "compiler/blocks/TOAlarm.h"

#include "compiler/SharedConversions.h"
#include "compiler/blocks/CheckRun.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "core/DDataField.h"
#include "core/fields/DIOValue.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kEntryNotValid = 1005;
constexpr int32_t kMustBeBit = 1010;
constexpr int32_t kTextTooLong = 1015;
constexpr int32_t kMustNotBeBlank = 1039;
constexpr int32_t kInvalidCharacter = 1043;

constexpr int32_t kStaticCharType = 69;
constexpr int32_t kStaticStringType = 70;
constexpr int32_t kAnaNumericType = 62;
constexpr int32_t kDigTextType = 65;

// The conditions 1 to 4 compare an analog signal with the value; 0 is none.
bool isValueCondition(int32_t condition)
{
    return condition >= 1 && condition <= 4;
}

} // namespace

// ---- field support -------------------------------------------------------------------------

bool TOAlarm::CanEmbedType(int32_t typeId)
{
    return typeId == kStaticCharType || typeId == kStaticStringType;
}

bool TOAlarm_Q700::CanEmbedType(int32_t typeId)
{
    return TOAlarm::CanEmbedType(typeId) || typeId == kAnaNumericType || typeId == kDigTextType;
}

int32_t TOAlarm_Q200::GetMaxTextLength()
{
    TDisplay* display = GetTerminal()->GetDisplay();
    return display ? display->GetCharacterColumns() - 2 : 0;
}

// ---- checks --------------------------------------------------------------------------------

int32_t TOAlarm::CheckBitIO(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) ? kMustBeBit : 0;
}

int32_t TOAlarm::CheckIOActive(DIOValue& io) { return CheckBitIO(io); }
int32_t TOAlarm::CheckIOAck(DIOValue& io) { return CheckBitIO(io); }

int32_t TOAlarm::CheckBitOrAnalogIO(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) && !IsAnalogIO(io) ? kMustBeBit : 0;
}

int32_t TOAlarm_Q700_600::CheckIOActive(DIOValue& io) { return CheckBitOrAnalogIO(io); }
int32_t TOAlarm_Q900_600::CheckIOActive(DIOValue& io) { return CheckBitOrAnalogIO(io); }

int32_t TOAlarm::CheckIORemoteAck(DIOValue& io)
{
    return IsIORemoteAckSupported() ? CheckBitIO(io) : kValidationOk;
}

int32_t TOAlarm::CheckText(DString& text)
{
    const std::string& value = text.Get();
    if (value.size() > static_cast<size_t>(GetMaxTextLength()))
        return kTextTooLong;
    if (value.empty())
        return kMustNotBeBlank;
    for (char c : value)
        if (static_cast<unsigned char>(c) < 32)
            return kInvalidCharacter;
    return 0;
}

int32_t TOAlarm::CheckPrinter(DBoolean&) { return 0; }
int32_t TOAlarm::CheckAcknowledge(DBoolean&) { return 0; }
int32_t TOAlarm::CheckHistory(DBoolean&) { return 0; }
int32_t TOAlarm::CheckAckIOReset(DBoolean&) { return 0; }

int32_t TOAlarm::CheckBlockNo(DUnsigned&) { return kValidationOk; }
int32_t TOAlarm_Q700_200::CheckBlockNo(DUnsigned&) { return 0; }

int32_t TOAlarm::CheckMailTo(DString& mailTo)
{
    return IsMailToSupported() ? CheckMailAddressNumbers(mailTo.Get()) : kValidationOk;
}

int32_t TOAlarm::CheckCondition(DEnumerated& condition, DIOValue& ioActive)
{
    const bool valueCondition = isValueCondition(condition.GetValue());
    const bool digital = IsDigitalIO(ioActive);
    const bool analog = IsAnalogIO(ioActive);
    if (digital && !analog && valueCondition)
        return kEntryNotValid;
    if (analog && !digital && !valueCondition)
        return kMustNotBeBlank;
    return 0;
}

int32_t TOAlarm::CheckConditionValue(DString& value, DIOValue& ioActive)
{
    const bool digital = IsDigitalIO(ioActive);
    const bool analog = IsAnalogIO(ioActive);
    if (digital && !analog && !value.Get().empty())
        return kEntryNotValid;
    if (analog && !digital && value.Get().empty())
        return kMustNotBeBlank;
    return 0;
}

// ---- the alarm model's questions on a whole alarm -------------------------------------------

int32_t TOAlarm::CheckAll(DAlarm& alarm, DDataField** failing)
{
    CheckRun check{failing};
    if (failing)
        *failing = nullptr;
    const int32_t maxLength = GetMaxTextLength();
    // Fields whose check answers 1001 (not applicable) pass and the walk goes on.
    const bool failed =
        check.run(CheckIOActive(alarm.ioActive), alarm.ioActive) || check.run(CheckText(alarm.text), alarm.text) ||
        check.run(maxLength > 0 && alarm.RecomputeLength() > maxLength ? kTextTooLong : 0, alarm.text) ||
        check.run(CheckPrinter(alarm.printer), alarm.printer) ||
        check.run(CheckAcknowledge(alarm.acknowledge), alarm.acknowledge) ||
        check.run(CheckHistory(alarm.history), alarm.history) ||
        check.run(CheckAckIOReset(alarm.ackIOReset), alarm.ackIOReset) ||
        check.run(CheckIOAck(alarm.ioAck), alarm.ioAck) ||
        check.run(CheckGroupName(alarm.groupName), alarm.groupName) ||
        check.run(CheckBlockNo(alarm.blockNo), alarm.blockNo) ||
        (IsIORemoteAckSupported() && check.run(CheckIORemoteAck(alarm.ioRemoteAck), alarm.ioRemoteAck)) ||
        (IsMailToSupported() && check.run(CheckMailTo(alarm.mailTo), alarm.mailTo)) ||
        check.run(CheckCondition(alarm.condition, alarm.ioActive), alarm.condition) ||
        check.run(CheckConditionValue(alarm.conditionValue, alarm.ioActive), alarm.conditionValue);
    return failed ? check.code : 0;
}

int32_t TOAlarm::CheckGroupName(DMultiLangString&)
{
    return kValidationOk;
}

int32_t TOAlarm_Q700::CheckGroupName(DMultiLangString& name)
{
    constexpr int32_t kUndefinedAlarmGroup = 1065;
    // On a model with alarm groups an alarm without a group is never sent, so it must not
    // pass the check.
    if (name.GetCurrentText().empty())
        return GetTerminal()->GetTOAlarmGroup() ? kUndefinedAlarmGroup : 0;
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    return groups && groups->FindGroupExact(name) ? 0 : kUndefinedAlarmGroup;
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

} // namespace td
