/*
 * Converts alarms between the project's DAlarm objects and the terminal's transfer records, and
 * checks them against what a terminal version accepts. The base converter holds the shared steps;
 * the version classes override its answers on optional features, and the checks, the record
 * writers and readers and the size count ask those answers, so one override can change several of
 * them together. Put has Write add the fields and sends the message; Get has Read take the fields
 * in the same order and then splits the text into text objects. On versions that embed objects,
 * their records follow in a group that may run over several messages, and each takes the place of
 * a '#' placeholder. The text must therefore be split before the object records are read.
 */
#include "compiler/blocks/TOAlarm.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/blocks/CheckRun.h"
#include "compiler/blocks/MailToCheck.h"
#include "compiler/blocks/ObjectCodeLength.h"
#include "core/ProjectAccessors.h"
#include "core/TypeRegistrySeam.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/text/TextModes.h"
#include "objects/text/DTxObject.h"
#include "objects/text/DTxStaticString.h"
#include "platform/Numbers.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <string_view>

namespace td {

namespace {

constexpr int32_t kUndefinedAlarmGroup = 1065;
constexpr int32_t kAnalogNumericType = 62;
constexpr int32_t kDigitalTextType = 65;

// The longest alarm text of a display-dependent model: 40 text columns give 38. Without a display
// it answers 0, which makes CheckAll skip its test of the computed length.
int32_t textColumnsMinus2(Terminal& terminal)
{
    TDisplay* display = terminal.GetDisplay();
    return display ? display->GetTextColumns() - 2 : 0;
}

} // namespace

// Answers on optional features: 0 here, 1 in the versions that have the feature. Write and Read of
// a format ask the same answer before an optional field, so the two directions keep the same
// layout when a version overrides it.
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
// Selects between two ways of transfer in TOAlarm_Q700: with true, object records follow the
// alarm's fields; with false, the alarm is one record and consecutive messages are numbered. It
// also makes TerminalText render and pad the text.
bool TOAlarm::EmbedsObjects() { return false; }
int32_t TOAlarm::GetMaxTextLength() { return 18; }
int32_t TOAlarm::GetDigitLimit() { return 3; }

int32_t TOAlarm::CheckAll(DAlarm& alarm, DDataField** failing)
{
    // A step without anything to check on the model (a block number the version has not)
    // passes and the later ones still run.
    CheckRun check{failing, 0, true};
    // Cleared first, so that a caller finds a field here only after a failed check. The caller may
    // pass null when it does not need the field.
    if (failing)
        *failing = nullptr;
    const int32_t maxLength = GetMaxTextLength();
    // The || chain stops at the first check that fails, so the order below decides which error the
    // user sees. The text is measured twice: CheckText counts the bytes of the text field, the
    // step after it the length the alarm computes for itself. A maximum of 0 turns the second test
    // off.
    const bool failed =
        check.run(CheckIOActive(alarm.ioActive), alarm.ioActive) || check.run(CheckText(alarm.text), alarm.text) ||
        check.run(maxLength > 0 && alarm.RecomputeLength() > maxLength ? kValidationTooLong : 0, alarm.text) ||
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

// The rule applies where the signal is clearly of one kind. A digital signal with the value "5"
// answers 1005, an analog one with an empty value 1039. A signal that counts as both or as
// neither, such as one not yet told apart, passes either way.
int32_t TOAlarm::CheckConditionValue(DString& value, DIOValue& active)
{
    const bool digital = IsDigitalIO(active);
    const bool analog = IsAnalogIO(active);
    if (digital && !analog && !value.Get().empty())
        return kValidationEntryNotValid;
    if (analog && !digital && value.Get().empty())
        return kValidationMustNotBeBlank;
    return 0;
}

// Conditions 1 to 4 are those that go with a value. A digital signal with condition 3 answers
// 1005, an analog signal with condition 0 answers 1039; as in CheckConditionValue, a signal that
// is both or neither passes.
int32_t TOAlarm::CheckCondition(DEnumerated& condition, DIOValue& active)
{
    const bool digital = IsDigitalIO(active);
    const bool analog = IsAnalogIO(active);
    const bool valueCondition = condition.GetValue() >= 1 && condition.GetValue() <= 4;
    if (digital && !analog && valueCondition)
        return kValidationEntryNotValid;
    if (analog && !digital && !valueCondition)
        return kValidationMustNotBeBlank;
    return 0;
}

// The support test is repeated here although CheckAll makes it too, so a direct call on a model
// without mail also answers valid and does not look at the list.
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
    // The qualified call bypasses the overrides of CheckIOActive. The versions that accept an
    // analog alarm signal thus still demand a digital acknowledge signal, and through
    // CheckIORemoteAck a digital remote one. An unqualified call would let analog signals through
    // here.
    return TOAlarm::CheckIOActive(io);
}

int32_t TOAlarm::CheckAckIOReset(DBoolean&) { return 0; }
int32_t TOAlarm::CheckHistory(DBoolean&) { return 0; }
int32_t TOAlarm::CheckAcknowledge(DBoolean&) { return 0; }
int32_t TOAlarm::CheckPrinter(DBoolean&) { return 0; }

// Length is counted in bytes and tested first, then emptiness, then control characters below 32.
int32_t TOAlarm::CheckText(DString& text)
{
    const std::string& value = text.Get();
    if (static_cast<int32_t>(value.size()) > GetMaxTextLength())
        return kValidationTooLong;
    if (value.empty())
        return kValidationMustNotBeBlank;
    // The cast matters where char is signed: a byte such as 0xE4 would be -28 there and be refused
    // as a control character.
    for (const char c : value)
        if (static_cast<unsigned char>(c) < 32)
            return kValidationInvalidCharacter;
    return 0;
}

// An error of the general signal check goes first. A signal that is not set passes, so the bit
// rule applies to set signals alone.
int32_t TOAlarm::CheckIOActive(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) ? kValidationMustBeBit : 0;
}

// The starting point of the readers of formats B to E: a field that is empty or missing in the
// record keeps the value given here. GetCompiledSize counts the flags against the same values, so
// acknowledge and history cost a byte when false, printer when true. A changed default must be
// changed there too.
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
    // An alarm without a group is never sent on a model with groups: it must not pass. Its
    // name is read as groups compare names (UTF-16 in Unicode text mode).
    if (IsUnicodeTextOn() ? name.GetWideText().empty() : name.GetCurrentText().empty())
        return GetTerminal()->GetTOAlarmGroup() ? kUndefinedAlarmGroup : 0;
    // Without a group container no name can be found, and the alarm is refused with 1065 like one
    // that names an unknown group.
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    return groups && groups->FindGroupExact(name) ? 0 : kUndefinedAlarmGroup;
}

// This length follows the terminal's display and is worked out on each call, unlike the fixed
// lengths of the other versions here.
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
    // CheckIO's own error comes first, as in TOAlarm::CheckIOActive; what differs is that an
    // analog signal is accepted beside a digital or unset one.
    if (const int32_t code = converter.CheckIO(io))
        return code;
    const bool accepted = !converter.IsIOSet(io) || converter.IsDigitalIO(io) || converter.IsAnalogIO(io);
    return accepted ? 0 : kValidationMustBeBit;
}

} // namespace

int32_t TOAlarm_Q700_600::IsRepeatSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q700_600::IsConditionSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q700_600::IsConditionValueSupported(DDataField&) { return 1; }
// Goes with the condition support above: an analog signal can be an alarm signal here, and
// CheckCondition then demands one of the conditions 1 to 4 for it.
int32_t TOAlarm_Q700_600::CheckIOActive(DIOValue& io) { return checkDigitalOrAnalog(*this, io); }

int32_t TOAlarm_Q900_600::IsRepeatSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q900_600::IsConditionSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q900_600::IsConditionValueSupported(DDataField&) { return 1; }
int32_t TOAlarm_Q900_600::CheckIOActive(DIOValue& io) { return checkDigitalOrAnalog(*this, io); }

// ---- records ---------------------------------------------------------------------------------

namespace {

constexpr int32_t kStaticCharType = 69;
constexpr int32_t kStaticStringType = 70;
// The blank record sizes of the oldest terminals.
constexpr int32_t kFormatASize = 33;
constexpr int32_t kFormatA90Size = 39;
// A block number of 4294967295 names no block; it travels as -1.
constexpr uint32_t kNoBlock = 4294967295u;

// A received number, read as far as its text is one (none reads as 0). empty is set when
// the field was empty or missing (the number is then left alone): a record that ends early
// keeps the defaults of the fields after its end. A number outside min and max, which its
// field cannot hold, is refused: it must not be cut to one the field can hold.
bool readNumber(TransferMessage& message, int64_t min, int64_t max, int64_t& value, bool& empty)
{
    // The field is consumed in each case, also when its number is refused, so the next read stands
    // at the next field.
    std::string text;
    empty = !message.ReadString(text) || message.WasFieldEmpty() || text.empty();
    if (empty)
        return true;
    // Parsed in 64 bits, so a number past the 32-bit range reaches the range test below instead of
    // wrapping into it.
    const int64_t number = ParseLongWide(text);
    if (number < min || number > max)
        return false;
    value = number;
    return true;
}

// A received 0/1 short into a boolean, set by any number but 0; an empty or missing field
// leaves it. False for a number beyond 32 bits, which no field can have been sent with.
bool readFlag(TransferMessage& message, DBoolean& flag)
{
    // The result tells whether the number was in range, not the flag's value: an empty field
    // answers true and leaves the flag alone.
    int64_t value = 0;
    bool empty = false;
    if (!readNumber(message, INT32_MIN, INT32_MAX, value, empty))
        return false;
    if (!empty)
        flag.SetValue(value != 0);
    return true;
}

bool putFlag(TransferMessage& message, const DBoolean& flag)
{
    return message.AddShort(flag.GetValue() ? 1 : 0);
}

// Format A: "Y"/"N", true when the received text begins with Y or y; a missing field
// leaves the flag.
void getYesNo(TransferMessage& message, DBoolean& flag)
{
    std::string text;
    if (message.ReadString(text))
        flag.SetValue(IsYesText(text));
}

// A received text; an empty field leaves it where emptyKeeps, a missing one always.
void readAlarmText(TransferMessage& message, DString& field, bool emptyKeeps)
{
    std::string text;
    if (message.ReadString(text) && !(emptyKeeps && message.WasFieldEmpty()))
        field.SetText(text);
}

// A received condition value: a number, kept as its decimal text.
void readConditionValue(TransferMessage& message, DString& field)
{
    std::string text;
    if (!message.ReadString(text) || message.WasFieldEmpty() || text.empty())
        return;
    // Text that does not parse counts as 0 and is stored as "0". Whole numbers below 1e15 are
    // written without a fraction, so "12.0" becomes "12"; others keep up to 15 digits, so "12.50"
    // becomes "12.5". A value that is not finite leaves the field as it was.
    const double value = ParseDouble(text).value_or(0.0);
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        field.SetText(std::to_string(static_cast<int64_t>(value)));
    else if (std::isfinite(value))
        field.SetText(FormatC("%.15g", value));
}

// The counterpart of getBlockNo: block 7 travels as 7, and kNoBlock as -1.
bool putBlockNo(TransferMessage& message, DUnsigned& blockNo)
{
    return message.AddShort(blockNo.GetValue() == kNoBlock ? -1 : static_cast<int32_t>(blockNo.GetValue()));
}

bool getBlockNo(TransferMessage& message, DUnsigned& blockNo)
{
    int64_t value = 0;
    bool empty = false;
    // The lower limit of -1 lets the mark for no block through and refuses other negative numbers,
    // so the test for value < 0 below can only meet -1. A number above the field's maximum makes
    // the whole record unreadable.
    if (!readNumber(message, -1, blockNo.GetMax(), value, empty))
        return false;
    if (!empty)
        blockNo.SetValue(value < 0 ? kNoBlock : static_cast<uint32_t>(value));
    return true;
}

// Static children are already part of the rendered alarm text, so PutObjects must not send them
// again as object records.
bool isStaticText(const DBase& child)
{
    return child.GetTypeId() == kStaticCharType || child.GetTypeId() == kStaticStringType;
}

} // namespace

// Versions without embedded objects and without several languages send the text field as it
// stands. Otherwise the text is rendered from the alarm's objects and filled with blanks: 12
// characters on a model of 38 get 26 blanks. RebuildTextObjects strips them under the same
// condition, so the two tests must stay alike.
std::string TOAlarm::TerminalText(DAlarm& alarm)
{
    if (!EmbedsObjects() && !GetTerminal()->GetTOSetupMultiLanguage())
        return alarm.text.Get();
    // Padded to the model's length; long translations go out whole.
    const int32_t length = GetMaxTextLength();
    std::string text = alarm.RenderText(length);
    if (static_cast<int32_t>(text.size()) < length)
        text.append(static_cast<size_t>(length - static_cast<int32_t>(text.size())), ' ');
    return text;
}

int32_t TOAlarm::Put(TransferMessage& message, DBase& object)
{
    auto* alarm = dynamic_cast<DAlarm*>(&object);
    if (!alarm)
        return 0;
    // The message must be started before Write, which just appends its fields. When one of them
    // cannot be added, the record is reported as cut and is not sent.
    message.Reset(MessageType::Alarm);
    if (!Write(message, *alarm))
        return FailCutAlarm(message, *alarm);
    return message.Send(static_cast<uint32_t>(GetCompiledSize(object)), false) ? 1 : 0;
}

int32_t TOAlarm::Get(TransferMessage& message, DBase& object)
{
    auto* alarm = dynamic_cast<DAlarm*>(&object);
    if (!alarm)
        return 0;
    if (!Read(message, *alarm)) {
        // An alarm that cannot be read is left out; the upload goes on.
        message.LeaveOut(td::GetTypeDisplayName(DAlarm::kTypeId), message.GetCurrentItemNumber());
        return 0;
    }
    // Read fills only the text field; the alarm's child objects are made from it here. A record
    // that could not be read has returned before this and adds nothing to the progress.
    RebuildTextObjects(*alarm);
    message.progressBytes += static_cast<uint32_t>(GetCompiledSize(object));
    return 1;
}

int32_t TOAlarm::GetCompiledSize(DBase&) { return kFormatASize; }
int32_t TOAlarm_90::GetCompiledSize(DBase&) { return kFormatA90Size; }

int32_t TOAlarm::FailCutAlarm(TransferMessage& message, DAlarm& alarm)
{
    std::string name;
    alarm.GetTypeDisplayName(name);
    return message.FailCutRecord(name);
}

// Format A: signal, printer, reset, text, acknowledge signal, history, acknowledge.
int32_t TOAlarm::Write(TransferMessage& message, DAlarm& alarm)
{
    // The fields go out in the order in which Read takes them, and the first that cannot be added
    // ends the chain. The reset flag is asked of ResetsAckSignal instead of being copied from its
    // field, and the text is the plain field, not the padded TerminalText.
    return AddTerminalIO(message, alarm.ioActive) && message.AddString(YesNoOfBoolean(alarm.printer)) &&
           message.AddString(YesNoOf(alarm.ResetsAckSignal() ? 1 : 0)) && message.AddString(alarm.text.Get()) &&
           AddTerminalIO(message, alarm.ioAck) && message.AddString(YesNoOfBoolean(alarm.history)) &&
           message.AddString(YesNoOfBoolean(alarm.acknowledge));
}

// Every field that is present is taken as read; a record that ends early leaves the fields
// after its end as they were.
int32_t TOAlarm::Read(TransferMessage& message, DAlarm& alarm)
{
    // The order must match Write. SetDefaults is not called in this format, so a missing field
    // keeps what the alarm held before, and the answer is 1 even for a short record.
    ReadTerminalIO(message, alarm.ioActive, true);
    getYesNo(message, alarm.printer);
    getYesNo(message, alarm.ackIOReset);
    readAlarmText(message, alarm.text, false);
    ReadTerminalIO(message, alarm.ioAck, true);
    getYesNo(message, alarm.history);
    getYesNo(message, alarm.acknowledge);
    return 1;
}

// Splits the text into child objects, each with the column it starts at. "Tank #--- full" gives
// "Tank " at column 0, the placeholder "#---" at 5 and " full" at 9. Existing children are removed
// first, so calling this after embedded objects were placed would lose them.
void TOAlarm::RebuildTextObjects(DAlarm& alarm)
{
    alarm.RemoveAll();
    std::string text = alarm.text.Get();
    // The terminal form was padded to the model's length: the padding is no text.
    if (EmbedsObjects() || GetTerminal()->GetTOSetupMultiLanguage()) {
        // For a text of blanks alone the search answers npos, and npos + 1 wraps to 0, so the
        // whole text is erased as intended.
        text.erase(text.find_last_not_of(' ') + 1);
        alarm.text.SetText(text);
    }
    const bool languages = GetTerminal()->GetTOSetupMultiLanguage() != nullptr;
    // The string that plain characters are being added to; null means the next plain character
    // starts a new one at its own column.
    DTxStaticString* run = nullptr;
    // The alarm takes ownership only when AddTail succeeds. Otherwise the unique_ptr still frees
    // the string, and null is returned so that the caller does not write to it.
    auto add = [&](std::unique_ptr<DTxStaticString> string) {
        DTxStaticString* added = string.get();
        if (!alarm.AddTail(string.get()))
            return static_cast<DTxStaticString*>(nullptr);
        string.release();
        return added;
    };
    for (size_t at = 0; at < text.size();) {
        const int32_t column = static_cast<int32_t>(at);
        // The placeholder stays in the alarm as a static string beginning with '#', which is how
        // placeObject finds it later. Plain runs cannot begin with '#', because this branch takes
        // the sign first.
        if (text[at] == '#') {
            // The placeholder of an embedded object: '#' and the '-' after it.
            size_t end = at + 1;
            while (end < text.size() && text[end] == '-')
                ++end;
            add(std::make_unique<DTxStaticString>(std::string_view(text).substr(at, end - at), 0, column));
            run = nullptr;
            at = end;
        } else if (text[at] == '@' && languages) {
            // A library reference: the string takes its language texts from the sign on.
            size_t end = at + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
                ++end;
            // The sign and its digits go in through SetTransferText instead of the constructor,
            // which gets an empty text here.
            auto string = std::make_unique<DTxStaticString>(std::string_view(), 0, column);
            string->GetTextField().SetTransferText(std::string_view(text).substr(at, end - at));
            add(std::move(string));
            run = nullptr;
            at = end;
            // Blanks after a reference belong to no string, but they still count as columns: in
            // "@12   Pump" the reference stands at 0 and "Pump" at 6.
            while (at < text.size() && text[at] == ' ')
                ++at;
        } else {
            if (!run)
                run = add(std::make_unique<DTxStaticString>(std::string_view(), 0, column));
            // When the alarm refused the string, run is still null: this character is dropped and
            // the next one tries again.
            if (run)
                run->SetText(run->GetText() + text[at]);
            ++at;
        }
    }
    // The children have changed, so the stored length has to be worked out anew.
    alarm.RecomputeLength();
}

// ---- formats B to E ------------------------------------------------------------------------

int32_t TOAlarm::WriteSignalsAndText(TransferMessage& message, DAlarm& alarm, bool marked)
{
    // With marked signals the falling-edge flag travels inside the signal's text; otherwise the
    // signal goes out alone. ReadSignalsAndText must choose by the same condition.
    const bool active = marked && IsAlarmOnFallingSupported(alarm.alarmOnFalling)
                            ? PutIOText(message, alarm.ioActive, alarm.alarmOnFalling) != 0
                            : AddTerminalIO(message, alarm.ioActive);
    if (!active || !putFlag(message, alarm.printer) || !putFlag(message, alarm.acknowledge) ||
        !putFlag(message, alarm.history))
        return 0;
    // A temporary field carries the effective reset setting to PutIO, so writing an alarm does not
    // alter the alarm's own field.
    DAlarm::AckIOResetField reset;
    reset.SetValue(alarm.ResetsAckSignal());
    // Unmarked formats send the reset as a separate number, 4 or 0. On the way back readFlag takes
    // any number but 0 as set, so the 4 reads as true.
    const bool ack = marked ? PutIO(message, alarm.ioAck, reset) != 0
                            : AddTerminalIO(message, alarm.ioAck) && message.AddShort(reset.GetValue() ? 4 : 0);
    return ack && message.AddString(TerminalText(alarm));
}

bool TOAlarm::ReadSignalsAndText(TransferMessage& message, DAlarm& alarm, bool marked)
{
    // The signal readers fail only where the record ended, and then every later read finds
    // no field and leaves its default.
    if (marked && IsAlarmOnFallingSupported(alarm.alarmOnFalling))
        GetIOText(message, alarm.ioActive, alarm.alarmOnFalling);
    else
        ReadTerminalIO(message, alarm.ioActive, false);
    // The read stands before "&& sound" in the lines below so that it runs even after a bad
    // number. With the operands swapped, a refused flag would leave its successors unread and
    // shift the later fields.
    bool sound = readFlag(message, alarm.printer);
    sound = readFlag(message, alarm.acknowledge) && sound;
    sound = readFlag(message, alarm.history) && sound;
    if (marked) {
        GetIO(message, alarm.ioAck, alarm.ackIOReset);
        // GetIO reports a number out of range through the message and not by its result, so it is
        // asked for right after that call.
        sound = !message.WasNumberBeyond() && sound;
    } else {
        ReadTerminalIO(message, alarm.ioAck, false);
        sound = readFlag(message, alarm.ackIOReset) && sound;
    }
    // An empty text keeps the default that SetDefaults gave, and this read does not make the
    // record unsound.
    readAlarmText(message, alarm.text, true);
    return sound;
}

// The group is no field of the alarm record: its name is taken from the message, where it is kept
// for the alarms of the group. When that group was left out, the answer is false and the reader
// fails, so Get leaves the alarm out too.
bool TOAlarm::TakeGroupName(TransferMessage& message, DAlarm& alarm)
{
    if (!IsGroupNameSupported(alarm.groupName))
        return true;
    alarm.groupName.SetTransferText(message.alarmGroupName);
    return !message.alarmGroupLeftOut;
}

// Format B: the signals, flags and the text.
int32_t TOAlarm_Q700::Write(TransferMessage& message, DAlarm& alarm)
{
    // The false selects unmarked signals: the falling-edge flag is not sent, and the reset goes
    // out as its own number.
    return WriteSignalsAndText(message, alarm, false);
}

int32_t TOAlarm_Q700::Read(TransferMessage& message, DAlarm& alarm)
{
    // The defaults must be set before the first read, since the readers leave a field alone when
    // the record has nothing for it.
    SetDefaults(alarm);
    if (!ReadSignalsAndText(message, alarm, false))
        return 0;
    return TakeGroupName(message, alarm) ? 1 : 0;
}

// Format C: format B and the block number.
int32_t TOAlarm_Q700_200::Write(TransferMessage& message, DAlarm& alarm)
{
    return WriteSignalsAndText(message, alarm, false) && putBlockNo(message, alarm.blockNo);
}

int32_t TOAlarm_Q700_200::Read(TransferMessage& message, DAlarm& alarm)
{
    SetDefaults(alarm);
    // The block number directly follows the text, as in Write. It is not read once the fields
    // before it were unsound, because the alarm is given up then anyway.
    if (!ReadSignalsAndText(message, alarm, false) || !getBlockNo(message, alarm.blockNo))
        return 0;
    return TakeGroupName(message, alarm) ? 1 : 0;
}

// Format D: format B with the marked signals and the remote acknowledge signal last.
int32_t TOAlarm_TAVIRO20::Write(TransferMessage& message, DAlarm& alarm)
{
    return WriteSignalsAndText(message, alarm, true) && AddTerminalIO(message, alarm.ioRemoteAck);
}

int32_t TOAlarm_TAVIRO20::Read(TransferMessage& message, DAlarm& alarm)
{
    SetDefaults(alarm);
    if (!ReadSignalsAndText(message, alarm, true))
        return 0;
    // A missing remote signal is no error: the result is not tested, so a record that ends after
    // the text is still accepted.
    ReadTerminalIO(message, alarm.ioRemoteAck, false);
    return TakeGroupName(message, alarm) ? 1 : 0;
}

// Format E: format D's fields, the block number before the remote signal, then mail,
// repeat and the condition where the firmware has them.
int32_t TOAlarm_Q700_400::Write(TransferMessage& message, DAlarm& alarm)
{
    if (!WriteSignalsAndText(message, alarm, true) || !putBlockNo(message, alarm.blockNo) ||
        !AddTerminalIO(message, alarm.ioRemoteAck))
        return 0;
    // Optional fields are left out entirely, not sent empty, on versions without them. Read skips
    // them by the same questions; a test changed on one side alone would shift the fields that
    // follow.
    if (IsMailToSupported(alarm.mailTo) && !message.AddString(alarm.mailTo.Get()))
        return 0;
    if (IsRepeatSupported(alarm.repeat) && !putFlag(message, alarm.repeat))
        return 0;
    // The value goes out before the condition it belongs to, and Read relies on that order.
    if (IsConditionSupported(alarm.condition) &&
        (!message.AddString(alarm.conditionValue.Get()) ||
         !message.AddWord(static_cast<uint32_t>(alarm.condition.GetValue()))))
        return 0;
    return 1;
}

int32_t TOAlarm_Q700_400::Read(TransferMessage& message, DAlarm& alarm)
{
    SetDefaults(alarm);
    if (!ReadSignalsAndText(message, alarm, true) || !getBlockNo(message, alarm.blockNo))
        return 0;
    ReadTerminalIO(message, alarm.ioRemoteAck, false);
    // An empty mail field leaves the list as it was. Its numbers are not looked up here; that is
    // CheckMailTo's work.
    if (IsMailToSupported(alarm.mailTo))
        readAlarmText(message, alarm.mailTo, true);
    if (IsRepeatSupported(alarm.repeat) && !readFlag(message, alarm.repeat))
        return 0;
    if (IsConditionSupported(alarm.condition)) {
        readConditionValue(message, alarm.conditionValue);
        int64_t condition = 0;
        bool emptyCondition = false;
        // The condition is a word of the record.
        if (!readNumber(message, 0, 65535, condition, emptyCondition))
            return 0;
        if (!emptyCondition)
            alarm.condition.SetValue(static_cast<int32_t>(condition));
        // Condition 0 compares nothing, so a value that came with it is dropped: a received "0"
        // would otherwise stay in the field, and CheckConditionValue would refuse it for a digital
        // signal.
        if (alarm.condition.GetValue() == 0)
            alarm.conditionValue.SetText("");
    }
    return TakeGroupName(message, alarm) ? 1 : 0;
}

// ---- the versions with embedded objects ----------------------------------------------------

int32_t TOAlarm_Q700::Put(TransferMessage& message, DBase& object)
{
    auto* alarm = dynamic_cast<DAlarm*>(&object);
    if (!alarm)
        return 0;
    // Must be taken before Reset starts the new message. It is -1 when the last frame was no
    // alarm, and the numbering is then left as Reset set it; after an alarm with number 4 this one
    // gets 5.
    const int32_t previous =
        message.GetTransmitFrame().GetType() == MessageType::Alarm ? message.GetSequenceNo() : -1;
    message.Reset(MessageType::Alarm);
    // Consecutive alarm messages count up.
    if (!EmbedsObjects() && previous >= 0)
        message.SetSequenceNo(previous + 1);
    if (!Write(message, *alarm))
        return FailCutAlarm(message, *alarm);
    // PutObjects has reported its own failure, so there is only the 0 to pass on here. The Send
    // below closes the alarm with the part still in the message.
    if (EmbedsObjects() && !PutObjects(message, *alarm))
        return 0;
    return message.Send(0, false) ? 1 : 0;
}

// Sends the embedded children as records of one group, in the order of the alarm's list. A record
// that does not fit is taken back, the filled message is sent with the mark that more follows, and
// the record is tried again in the empty one.
int32_t TOAlarm::PutObjects(TransferMessage& message, DAlarm& alarm)
{
    Terminal& terminal = *GetTerminal();
    if (!message.BeginGroup())
        return FailCutAlarm(message, alarm);
    DContainer::Position at;
    for (DBase* child = alarm.GetFirst(at); child; child = alarm.GetNext(at)) {
        if (isStaticText(*child))
            continue;
        for (;;) {
            // The length before the record, so that a half-written one can be cut off without
            // touching the records before it.
            const int32_t length = message.GetDataLength();
            if (message.AddObjectCode(terminal.GetObjectCode(*child)) && child->Compile(message) &&
                message.EndRecord())
                break;
            message.TruncateData(length);
            // A record that does not fit even an empty message would be sent again for
            // ever: the alarm fails instead.
            if (length == 0)
                return FailCutAlarm(message, alarm);
            if (!message.Send(0, true))
                return 0;
        }
        // The alarm's own GetCompiledSize does not include its embedded objects, so each adds its
        // size to the progress here. A type without a converter adds nothing.
        if (TObject* converter = terminal.GetTOForType(child->GetTypeId()))
            message.progressBytes += static_cast<uint32_t>(converter->GetCompiledSize(*child));
    }
    // The end of the group needs room as well and may call for one more message. If it does not
    // fit into an empty one, the alarm fails, which keeps this loop finite.
    while (!message.EndGroup()) {
        if (message.GetDataLength() == 0)
            return FailCutAlarm(message, alarm);
        if (!message.Send(0, true))
            return 0;
    }
    return 1;
}

int32_t TOAlarm_Q700::Get(TransferMessage& message, DBase& object)
{
    auto* alarm = dynamic_cast<DAlarm*>(&object);
    if (!alarm)
        return 0;
    // With embedded objects only the message with sequence 0 starts with the alarm's fields; later
    // ones carry further object records. Reading the fields or rebuilding the text again there
    // would discard the objects already placed.
    if (message.GetReceiveFrame().sequence == 0 || !EmbedsObjects()) {
        if (!Read(message, *alarm)) {
            message.LeaveOut(td::GetTypeDisplayName(DAlarm::kTypeId), message.GetCurrentItemNumber());
            return 0;
        }
        // Moves past what is left of the alarm's fields to the group of object records. The
        // rebuild that follows creates the placeholders ReadObjects needs.
        message.SkipToGroup();
        RebuildTextObjects(*alarm);
        message.progressBytes += static_cast<uint32_t>(GetCompiledSize(object));
    }
    if (!EmbedsObjects())
        return 1;
    return ReadObjects(message, *alarm);
}

namespace {

// Orders children from left to right. A child that is no text object counts as column 0.
int compareColumns(DBase* const* a, DBase* const* b)
{
    auto* first = dynamic_cast<DTxObject*>(*a);
    auto* second = dynamic_cast<DTxObject*>(*b);
    const int32_t x = first ? first->GetColumn() : 0;
    const int32_t y = second ? second->GetColumn() : 0;
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

int32_t TOAlarm::ReadObjects(TransferMessage& message, DAlarm& alarm)
{
    Terminal& terminal = *GetTerminal();
    // One character more than the longest code, for the closing zero.
    char code[kMaxObjectCodeLength + 1] = {};
    while (message.ReadObjectCode(code, kMaxObjectCodeLength)) {
        std::unique_ptr<DBase> object = terminal.CreateObjectOfCode(code);
        // The terminal knows the code but gave no object, which is taken as a failed allocation.
        // An unknown code has type 0 and is handled below as an object to leave out.
        if (!object && terminal.GetTypeIdOfObjectCode(code) != 0) {
            message.status = TransferStatus::AllocFailed;
            return 0;
        }
        // An object that cannot be read, or finds no place in the text, is left out; only a
        // failed allocation ends the transfer. The number says in which alarm it came.
        if (!object) {
            message.LeaveOut(UnknownObjectKind(code), message.GetCurrentItemNumber());
        } else if (!object->CheckCompile(message)) {
            // A final status ends the transfer at once; any other failure costs just this object.
            if (message.status >= TransferStatus::FirstFinal)
                return 0;
            message.LeaveOut(td::GetTypeDisplayName(object->GetTypeId()), message.GetCurrentItemNumber());
        } else {
            // Kept for the message below, because object is empty once it has been moved from.
            const int32_t type = object->GetTypeId();
            if (!placeObject(alarm, std::move(object), message))
                message.LeaveOut(td::GetTypeDisplayName(type), message.GetCurrentItemNumber());
        }
        // Runs for placed and left-out objects alike, so that the next object code is read from
        // the start of a record and not from the rest of this one.
        message.SkipRecord();
    }
    alarm.Sort(compareColumns);
    return 1;
}

// Each placed object uses up one placeholder, so the first object takes the first '#', the second
// the next. In "Tank #--- full" the object gets column 5. When no placeholder is left, the answer
// is false and the unique_ptr frees the object.
bool TOAlarm::placeObject(DAlarm& alarm, std::unique_ptr<DBase> object, TransferMessage& message)
{
    auto* placed = dynamic_cast<DTxObject*>(object.get());
    if (!placed || !alarm.CanContain(object->GetTypeId()))
        return false;
    // The object stands where the first placeholder left in the text stands.
    DContainer::Position at;
    for (DBase* child = alarm.GetFirst(at); child; child = alarm.GetNext(at)) {
        auto* string = dynamic_cast<DTxStaticString*>(child);
        if (!string || string->GetText().empty() || string->GetText()[0] != '#')
            continue;
        placed->SetColumn(string->GetColumn());
        // Ownership changes after Replace has succeeded: the alarm then holds the new object, so
        // the unique_ptr lets go of it and the placeholder, now out of the list, is deleted here.
        // If Replace refuses, the object is freed and the placeholder stays.
        if (!alarm.Replace(at, object.get()))
            return false;
        DBase& added = *object.release();
        delete string;
        if (TObject* converter = GetTerminal()->GetTOForType(added.GetTypeId()))
            message.progressBytes += static_cast<uint32_t>(converter->GetCompiledSize(added));
        return true;
    }
    return false;
}

// Adds up the size from the fields that are set. With no signals, default flags, no optional
// features and 10 rendered characters it is 1 + 12, plus the terminal's two record parts and 1. An
// object that is no alarm gets the fixed parts alone.
int32_t TOAlarm_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    int32_t size = 1;
    if (auto* alarm = dynamic_cast<DAlarm*>(&object)) {
        // A field counts where it differs from a new alarm's (the defaults of SetDefaults).
        const int32_t ioSize = terminal.GetIOReferenceSize();
        if (!alarm->ioActive.IsEmpty())
            size += ioSize;
        if (!alarm->ioAck.IsEmpty())
            size += ioSize;
        size += static_cast<int32_t>(alarm->RenderText(GetMaxTextLength()).size()) + 2;
        size += (alarm->printer.GetValue() ? 1 : 0) + (alarm->acknowledge.GetValue() ? 0 : 1) +
                (alarm->history.GetValue() ? 0 : 1) + (alarm->ResetsAckSignal() ? 1 : 0);
        // The block number and the fields down to repeat count whenever the version supports them,
        // whatever they hold; the condition and its value count only when set.
        if (IsBlockNoSupported(alarm->blockNo))
            size += 2;
        if (IsAlarmOnFallingSupported(alarm->alarmOnFalling))
            size += 1;
        if (IsIORemoteAckSupported(alarm->ioRemoteAck))
            size += ioSize;
        if (IsMailToSupported(alarm->mailTo))
            size += 8;
        if (IsRepeatSupported(alarm->repeat))
            size += 1;
        if (IsConditionSupported(alarm->condition)) {
            if (!alarm->conditionValue.Get().empty())
                size += 2;
            if (alarm->condition.GetValue() != 0)
                size += 1;
        }
    }
    return size + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
}

} // namespace td
