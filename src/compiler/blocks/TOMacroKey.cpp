/*
 * Converts a single macro or key step to and from record fields, and checks it against the
 * terminal. A step is either a signal with an event or a jump to a block, and functionText and
 * readFunctionText turn that choice into one text and back. Write and Read pack the event into
 * this text, while WriteEvent and ReadEvent carry it in fields of its own. Either pair must be
 * used for both directions, since the layouts differ.
 */
#include "compiler/blocks/TOMacroKey.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/blocks/CheckRun.h"
#include "core/TypeRegistrySeam.h"
#include "objects/lists/DMacroKey.h"
#include "terminal/TFSecurityLevel.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <charconv>
#include <optional>

namespace td {

namespace {

constexpr const char* kBlockJumpText = "BL";

// This and hasEventValue compare ranges, so they depend on the order of the KeyIOEvent values; a
// new event placed inside a range is taken in without any change here.
bool isAnalogEvent(int32_t event)
{
    return event >= KeyIOEvent::SetAnalog && event <= KeyIOEvent::DecAnalog;
}

bool hasEventValue(int32_t event)
{
    return event >= KeyIOEvent::Grouped && event <= KeyIOEvent::DecAnalog;
}

// The decimal number at the start of the text; none without digits or beyond 32 bits.
std::optional<uint32_t> leadingNumber(std::string_view text)
{
    uint32_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec != std::errc())
        return std::nullopt;
    return number;
}

// A step with a number its field cannot hold is left out of its macro: it comes back as a
// step that does nothing. Its whole record was read, so that the steps after it stay in
// step.
int32_t leaveStepOut(TransferMessage& message, DMacroKey& step)
{
    // Both fields must be reset. The refused text may already have set the type to a jump, and
    // TOMacroEventContainer::Get keeps a jump even when it has no signal.
    step.type.SetValue(KeyFunction::IO);
    step.io.SetRawText("");
    message.LeaveOut(td::GetTypeDisplayName(DMacroKey::kTypeId), 0);
    return 1;
}

} // namespace

int32_t TOMacroKey::Put(TransferMessage& message, DBase& object)
{
    auto* step = dynamic_cast<DMacroKey*>(&object);
    return step ? Write(message, *step) : 0;
}

int32_t TOMacroKey::Get(TransferMessage& message, DBase& object)
{
    auto* step = dynamic_cast<DMacroKey*>(&object);
    return step ? Read(message, *step) : 0;
}

int32_t TOMacroKey::GetCompiledSize(DBase&)
{
    // Besides the signal reference and the two overheads, a step takes 11 where the terminal has a
    // digital property converter and 8 where it has none.
    Terminal* terminal = GetTerminal();
    return terminal->GetIOReferenceSize() + terminal->GetRecordSizePartD() + terminal->GetRecordSizePartE() + 11 -
           (terminal->GetTODigitalProperty() ? 0 : 3);
}

int32_t TOMacroKey::CheckAll(DMacroKey& step, DDataField** failing)
{
    DDataField* field = nullptr;
    int32_t code = 0;
    // Records the latest result and its field on every call, so after a chain stopped by || both
    // belong to the check that failed. When nothing failed they are stale, and the end of CheckAll
    // ignores them.
    auto fails = [&](int32_t result, DDataField& checked) {
        code = result;
        field = &checked;
        return EndsCheckWalk(result);
    };
    const TFSecurityLevel* levels = GetTerminal()->GetSecurityLevelField();
    const int32_t action = step.type.GetValue();
    bool failed = fails(CheckType(step.type), step.type) ||
                  (levels && fails(levels->Check(step.securityLevel), step.securityLevel));
    // A jump is done after its type and security level; event and signal matter only for an IO
    // step.
    if (!failed && action == KeyFunction::IO) {
        const int32_t event = step.ioEventType.GetValue();
        failed = fails(CheckIOEventType(step.ioEventType), step.ioEventType) ||
                 fails(CheckIOField(step.io), step.io);
        // The signal must match the event: an analog event needs an analog signal, another event a
        // digital one. Only the second branch first asks whether a signal is set, so a step
        // without one gets no code there.
        if (!failed && isAnalogEvent(event) && !IsAnalogIO(step.io))
            failed = fails(kValidationAnalogEventDigitalIO, step.io);
        else if (!failed && !isAnalogEvent(event) && IsIOSet(step.io) && !IsDigitalIO(step.io))
            failed = fails(kValidationDigitalEventAnalogIO, step.io);
    }
    if (failing)
        *failing = failed ? field : nullptr;
    return failed ? code : 0;
}

int32_t TOMacroKey::CheckType(DEnumerated& type)
{
    const int32_t action = type.GetValue();
    return action == KeyFunction::IO || action == KeyFunction::BlockJump ? 0 : kValidationEntryNotValid;
}

int32_t TOMacroKey::CheckIOEventType(DEnumerated& event)
{
    const int32_t value = event.GetValue();
    // Of the values 2 to 8, 5 is the one refused here, although GetEventCode and SetEventFromCode
    // still convert it.
    return (value >= 2 && value <= 4) || (value >= 6 && value <= 8) ? 0 : kValidationEntryNotValid;
}

int32_t TOMacroKey::CheckValue(DUnsigned& value)
{
    // The field is unsigned, so a value above 2147483647 shows up as negative after the cast and
    // is refused.
    return static_cast<int32_t>(value.GetValue()) < 0 ? kValidationTooSmall : 0;
}

int32_t TOMacroKey::CheckIOField(DIOValue& io)
{
    return CheckIO(io);
}

void TOMacroKey::SetDefaults(DMacroKey& step)
{
    step.value.SetValue(1);
    step.eventValue.SetText("");
    step.ioEventType.SetValue(KeyIOEvent::Momentary);
    step.no.SetValue(0);
    step.type.SetValue(KeyFunction::IO);
    step.io.SetRawText("");
    step.blockNo.SetValue(0);
}

void TOMacroKey::InitKey(DMacroKey& step)
{
    SetDefaults(step);
}

int32_t TOMacroKey::GetEventCode(int32_t event) const
{
    // Codes in the record are one below the event value: event 2 is written as 1 and event 8 as 7.
    // An event outside that range becomes 0, which SetEventFromCode reads back as Momentary.
    return event >= 2 && event <= 8 ? event - 1 : 0;
}

std::string TOMacroKey::GetActionText(int32_t action) const
{
    return action == KeyFunction::BlockJump ? kBlockJumpText : std::string();
}

void TOMacroKey::SetEventFromCode(DMacroKey& step, int32_t code) const
{
    step.ioEventType.SetValue(code >= 1 && code <= 7 ? code + 1 : KeyIOEvent::Momentary);
}

int32_t TOMacroKey::ParseActionText(const std::string& text) const
{
    return text.rfind(kBlockJumpText, 0) == 0 ? KeyFunction::BlockJump : KeyFunction::IO;
}

// A jump to block 12 gives "BL12". A signal with event 3 gives the signal's text and ";2",
// followed by ";" and the event value if the event takes one. Without a signal the text is empty
// and the event is lost with it.
std::string TOMacroKey::functionText(DMacroKey& step, bool withEvent) const
{
    const int32_t action = step.type.GetValue();
    if (action == KeyFunction::BlockJump)
        return GetActionText(action) + std::to_string(step.blockNo.GetValue());
    if (action != KeyFunction::IO)
        return {};
    std::string text = GetTerminalIOText(step.io);
    const int32_t event = step.ioEventType.GetValue();
    if (withEvent && !text.empty()) {
        text += ";" + std::to_string(GetEventCode(event));
        if (hasEventValue(event))
            text += ";" + step.eventValue.Get();
    }
    return text;
}

bool TOMacroKey::readFunctionText(const std::string& text, DMacroKey& step, bool withEvent) const
{
    const int32_t action = ParseActionText(text);
    step.type.SetValue(action);
    if (action == KeyFunction::BlockJump) {
        // Read as far as the text is a number (none reads as 0); one its field cannot hold
        // is refused, not cut.
        const std::string_view digits = std::string_view(text).substr(2);
        // Parsing into 64 bits lets a number such as 5000000000 be compared with the field's
        // maximum before the cast, instead of failing to parse or wrapping.
        uint64_t block = 0;
        const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), block);
        if (read.ec == std::errc::result_out_of_range || block > step.blockNo.GetMax())
            return false;
        step.blockNo.SetValue(static_cast<uint32_t>(block));
        return true;
    }
    const size_t semicolon = withEvent ? text.find(';') : std::string::npos;
    step.io.SetText(TranslateIOText(text.substr(0, semicolon)));
    if (semicolon == std::string::npos)
        return true;
    const std::string rest = text.substr(semicolon + 1);
    // A missing or unreadable code counts as 0 and so selects Momentary. The event must be set
    // before the test below, which asks whether that event takes a value.
    SetEventFromCode(step, static_cast<int32_t>(leadingNumber(rest).value_or(0)));
    const size_t second = rest.find(';');
    // The value is everything after the second semicolon, so further semicolons stay part of it.
    if (second != std::string::npos && hasEventValue(step.ioEventType.GetValue()))
        step.eventValue.SetText(rest.substr(second + 1));
    return true;
}

int32_t TOMacroKey::Write(TransferMessage& message, DMacroKey& step)
{
    // The position that Read expects first is not added here; the caller has to write it before
    // this call, as TOMacroEventContainer::Put does.
    return message.AddString(functionText(step, true)) && message.AddWord(step.securityLevel.GetValue()) ? 1 : 0;
}

int32_t TOMacroKey::WriteEvent(TransferMessage& message, DMacroKey& step)
{
    // The event value is added even for an event that takes none, which keeps the number of fields
    // constant for ReadEvent.
    return message.AddString(functionText(step, false)) && message.AddWord(step.securityLevel.GetValue()) &&
                   message.AddShort(GetEventCode(step.ioEventType.GetValue())) &&
                   message.AddString(step.eventValue.Get())
               ? 1
               : 0;
}

int32_t TOMacroKey::Read(TransferMessage& message, DMacroKey& step)
{
    // A record that ends early reads as empty fields: a step that does nothing.
    uint32_t position = 0;
    std::string text;
    uint32_t level = 0;
    message.ReadUnsignedLong(position);
    message.ReadString(text);
    message.ReadUnsignedLong(level);
    // readFunctionText stands last because it already changes the step while it parses. Position
    // and level are tested before it and stored only after everything has passed.
    if (position > step.no.GetMax() || level > step.securityLevel.GetMax() || !readFunctionText(text, step, true))
        return leaveStepOut(message, step);
    step.no.SetValue(position);
    step.securityLevel.SetValue(level);
    return 1;
}

int32_t TOMacroKey::ReadEvent(TransferMessage& message, DMacroKey& step)
{
    uint32_t position = 0;
    std::string text;
    uint32_t level = 0;
    int32_t code = 0;
    std::string eventValue;
    message.ReadUnsignedLong(position);
    message.ReadString(text);
    message.ReadUnsignedLong(level);
    message.ReadInt(code);
    message.ReadString(eventValue);
    // All five fields have been read before the first is judged, so a refused step still leaves
    // the message at the start of the next one.
    if (position > step.no.GetMax() || level > step.securityLevel.GetMax() || !readFunctionText(text, step, false))
        return leaveStepOut(message, step);
    step.no.SetValue(position);
    step.securityLevel.SetValue(level);
    // The text was read without its event, so the event comes from the separate code; a code
    // outside 1 to 7 gives Momentary.
    SetEventFromCode(step, code);
    step.eventValue.SetText(eventValue);
    return 1;
}

} // namespace td
