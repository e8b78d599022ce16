/*
 * Converts one function key between its object and a record of the key messages, and decides which
 * key functions each model offers. Write builds the function text through functionText and
 * GetActionText; Read takes the same fields apart with ParseActionText and SetEventFromCode, so
 * both directions must change together. GetRecord selects the layout, and with it which fields
 * follow the key number and text. The offers functions build on one another, each adding to or
 * withdrawing from an earlier table, and the OffersType overrides pick one for CheckType. CheckAll
 * runs the single field checks and then compares the key's event with the kind of its signal.
 */
#include "compiler/blocks/TOKey.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/blocks/CheckRun.h"
#include "compiler/blocks/TOQkey.h"
#include "core/TypeRegistrySeam.h"
#include "objects/lists/DKey.h"
#include "objects/lists/KeyListSeams.h"
#include "platform/SettingsStore.h"
#include "terminal/TFSecurityLevel.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <array>
#include <charconv>
#include <optional>

namespace td {

namespace {

// The second key range's message.
constexpr int32_t kMacroKeyMessage = 18;

// The record texts of the key functions 2 to 38; 1 is the signal itself.
constexpr std::array<const char*, 39> kActionTexts = {
    "", "", "RET", "PGUP", "PGDN", "ALMACK", "ALMLIST", "INFO", "MAIN", "INC", "DEC", "BL", "MOMENTARY",
    "LOGIN", "LOGOUT", "LOGSET", "RECRD", "RECWR", "RECDEL", "ZOOMUP", "ZOOMDN", "ENTER", "DIAG", "LIST",
    "SET", "ALMINFO", "RECTOC", "RECFRC", "RECDELC", "PROJTOC", "PROJFRC", "PROJDELC", "CONNECT",
    "DISCONNECT", "RECAPND", "MACRO", "RECCD", "RECMD", "RECDD",
};

// These three functions carry a step or value behind their word, which GetActionText and
// ParseActionText handle only where IsValueSupported holds.
bool isStep(int32_t action)
{
    return action == KeyFunction::Increment || action == KeyFunction::Decrement || action == KeyFunction::Set;
}

// Both ends count as part of the range. A missing range or one without keys holds no number, so
// callers can pass the terminal's pointers unchecked.
bool inRange(const TKey* keys, uint32_t keyNo)
{
    return keys && keys->HasKeys() && keyNo >= static_cast<uint32_t>(keys->GetFirstKeyNo()) &&
           keyNo <= static_cast<uint32_t>(keys->GetLastKeyNo());
}

// The number that a text holds from its start; nullopt for no digits or more than fits.
std::optional<uint32_t> leadingNumber(std::string_view text)
{
    uint32_t number = 0;
    // Parsing stops at the first character that is no digit, so "12;3" gives 12. An empty text, a
    // leading sign or 4294967296 gives no number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc())
        return std::nullopt;
    (void)end;
    return number;
}

// ---- the key function tables of the versions -------------------------------------------------

bool isTouchModel(Terminal& terminal) { return terminal.GetTOGrTouchKey() != nullptr; }

// The base table that the later ones extend. Increment and decrement are settled first, as they
// depend on the model having no touch keys.
bool offersQ700(int32_t a, Terminal& t)
{
    if (a == KeyFunction::Increment || a == KeyFunction::Decrement)
        return !isTouchModel(t);
    return (a >= 1 && a <= 8) || a == KeyFunction::BlockJump || (a >= 13 && a <= 22);
}

// Adds function 23, and function 12 for models without touch keys.
bool offersQ300(int32_t a, Terminal& t)
{
    return offersQ700(a, t) || (a == 12 && !isTouchModel(t)) || a == 23;
}

bool offersQ700_200(int32_t a, Terminal& t)
{
    // This must come before the call of offersQ300, whose inherited range 13 to 22 would otherwise
    // let 15 through on touch models.
    if (a == 15 && isTouchModel(t))
        return false;
    if (a == KeyFunction::Set)
        return !isTouchModel(t);
    return (a >= 25 && a <= 31) || offersQ300(a, t);
}

// The main block function depends on the terminal's brand alone here, although the base table
// offers it to all models.
bool offersTaviro70(int32_t a, Terminal& t)
{
    return a == KeyFunction::Main ? t.IsBrandZev() : offersQ700_200(a, t);
}

// Testing 15 first gives it back to touch models, for which offersQ700_200 refuses it.
bool offersQ700_400(int32_t a, Terminal& t) { return a == 15 || offersTaviro70(a, t); }

bool offersQ900_500(int32_t a, Terminal& t)
{
    // Function 34 is decided by the setting alone, read anew at each call; any value other than
    // exactly "Yes" withholds it.
    if (a == 34)
        return SettingsStore::Instance().GetProfileString("General", "AppendRecipe") == "Yes";
    return a == 32 || a == 33 || offersQ700_400(a, t);
}

// The recipe functions of the 600 firmware: append and macro, and the directory
// functions while recipe directories are on.
bool offersRecipe600(int32_t a)
{
    // Callers test this table before their older one, so a yes from here stands even where the
    // older table would refuse, as offersQ900_500 does for 34 without its setting.
    return a == 34 || a == KeyFunction::Macro || (a >= 36 && a <= 38 && IsRecipeDirectoriesEnabled());
}

// Continues offersQ300, not offersQ700_200, so 25 to 31 are not offered. The functions 19 and 20
// are withdrawn, and Set is offered to touch models too.
bool offersQ200(int32_t a, Terminal& t)
{
    if (a == 19 || a == 20)
        return false;
    return a == KeyFunction::Set || offersQ300(a, t);
}

bool offersQ100(int32_t a, Terminal& t)
{
    // Alarm acknowledge and alarm list make sense only on a terminal that has an alarm converter.
    if (a == 5 || a == KeyFunction::AlarmList)
        return t.GetTOAlarm() != nullptr && offersQ200(a, t);
    return a != 23 && a != 25 && offersQ200(a, t);
}

bool offersTaviro20(int32_t a, Terminal& t)
{
    return a == KeyFunction::Main ? t.IsBrandZev() : offersQ200(a, t);
}

} // namespace

// Each version names its table outright, so what is offered does not follow from the class a
// version derives from: TOKey_Q710 refuses 15, yet TOKey_Q300, which derives from it, offers 15
// again through offersQ300.
bool TOKey::OffersType(int32_t action) const { return action == KeyFunction::IO; }
bool TOKey_50_3::OffersType(int32_t action) const { return action >= 1 && action <= 4; }
bool TOKey_90::OffersType(int32_t action) const { return action >= 1 && action <= 10; }
bool TOKey_90_11::OffersType(int32_t action) const { return action >= 1 && action <= 11; }
bool TOKey_Q700::OffersType(int32_t action) const { return offersQ700(action, *GetTerminal()); }
bool TOKey_Q710::OffersType(int32_t action) const
{
    return action != 15 && offersQ700(action, *GetTerminal());
}
bool TOKey_Q300::OffersType(int32_t action) const { return offersQ300(action, *GetTerminal()); }
bool TOKey_Q700_200::OffersType(int32_t action) const { return offersQ700_200(action, *GetTerminal()); }
bool TOKey_TAVIRO70::OffersType(int32_t action) const { return offersTaviro70(action, *GetTerminal()); }
bool TOKey_TAVIRO30::OffersType(int32_t action) const { return offersTaviro70(action, *GetTerminal()); }
bool TOKey_Q700_400::OffersType(int32_t action) const { return offersQ700_400(action, *GetTerminal()); }
bool TOKey_Q900_410::OffersType(int32_t action) const { return offersQ700_400(action, *GetTerminal()); }
bool TOKey_Q900_500::OffersType(int32_t action) const { return offersQ900_500(action, *GetTerminal()); }
bool TOKey_Q900_600::OffersType(int32_t action) const
{
    // The recipe table comes first, so 34 is offered here whatever the AppendRecipe setting says.
    return offersRecipe600(action) || offersQ900_500(action, *GetTerminal());
}
bool TOKey_Q200::OffersType(int32_t action) const { return offersQ200(action, *GetTerminal()); }
bool TOKey_Q100::OffersType(int32_t action) const { return offersQ100(action, *GetTerminal()); }
bool TOKey_TAVIRO20::OffersType(int32_t action) const { return offersTaviro20(action, *GetTerminal()); }
bool TOKey_Q50::OffersType(int32_t action) const
{
    return action == KeyFunction::IO || action == KeyFunction::BlockJump;
}
bool TOKey_Q200_600::OffersType(int32_t action) const
{
    return offersRecipe600(action) || offersTaviro20(action, *GetTerminal());
}
bool TOKey_Q100_600::OffersType(int32_t action) const
{
    return offersRecipe600(action) || offersQ100(action, *GetTerminal());
}

// ---- checks --------------------------------------------------------------------------------

int32_t TOKey::CheckType(DEnumerated& type)
{
    return OffersType(type.GetValue()) ? 0 : kValidationEntryNotValid;
}

// A number passes if it lies in any one of the function, macro, keyboard or Qkey ranges. The Qkey
// range is given as first number and count, so its end is exclusive: first 1 and count 8 take 1 to
// 8. It counts only when the terminal has a Qkey converter.
int32_t TOKey::CheckKeyNo(DUnsigned& keyNo)
{
    Terminal* terminal = GetTerminal();
    const uint32_t number = keyNo.GetValue();
    const QkeyKeyRange qkey = GetQkeyKeyRange();
    const bool inQkeyRange = terminal->GetTOQkey() && qkey.keyCount > 0 &&
                             number >= static_cast<uint32_t>(qkey.firstKeyNo) &&
                             number < static_cast<uint32_t>(qkey.firstKeyNo + qkey.keyCount);
    if (inRange(terminal->GetFunctionKeys(), number) || inRange(terminal->GetMacroKeys(), number) ||
        inRange(terminal->GetKeyboardKeys(), number) || inQkeyRange)
        return 0;
    return kValidationOutOfRange;
}

int32_t TOKey::CheckIOEventType(DEnumerated& event)
{
    if (!IsIOEventTypeSupported())
        return kValidationOk;
    const int32_t value = event.GetValue();
    // The upper end comes from the version: 4 by default, 8 for those with grouped and analog
    // events.
    return value >= 1 && value <= GetLastIOEvent() ? 0 : kValidationEntryNotValid;
}

int32_t TOKey::CheckValue(DUnsigned& value)
{
    if (!IsValueSupported())
        return kValidationOk;
    // The field is unsigned, so a negative entry shows up as a number above 2147483647; 4294967295
    // becomes -1 and is reported as too small.
    return static_cast<int32_t>(value.GetValue()) < 0 ? kValidationTooSmall : 0;
}

int32_t TOKey::CheckIOField(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    // A key without a signal passes; only a signal that is set has to be digital.
    return IsIOSet(io) && !IsDigitalIO(io) ? kValidationMustBeBit : 0;
}

// Drops the demand for a digital signal, since analog events need an analog one. Whether signal
// and event fit together is judged in CheckAll.
int32_t TOKeyWithAnalogEvents::CheckIOField(DIOValue& io) { return CheckIO(io); }

// Returns the first code that ends the walk and, if asked, the field it belongs to. Number,
// function and security level are checked for every key, the last only if the terminal has a
// security level field; after that only the fields the key function uses are looked at.
int32_t TOKey::CheckAll(DKey& key, DDataField** failing)
{
    DDataField* field = nullptr;
    int32_t code = 0;
    // Notes code and field on each call, also for results that do not end the walk. Both therefore
    // count only while failed is true, which is why the end of the method tests it before handing
    // them out.
    auto fails = [&](int32_t result, DDataField& checked) {
        code = result;
        field = &checked;
        return EndsCheckWalk(result);
    };
    const TFSecurityLevel* levels = GetTerminal()->GetSecurityLevelField();
    const int32_t action = key.type.GetValue();
    bool failed = fails(CheckKeyNo(key.no), key.no) || fails(CheckType(key.type), key.type) ||
                  (levels && fails(levels->Check(key.securityLevel), key.securityLevel));
    // In a version without block numbers a block jump gets no further check here.
    if (!failed && IsBlockNoSupported() && action == KeyFunction::BlockJump) {
        failed = fails(CheckBlockNo(key.blockNo), key.blockNo);
    } else if (!failed && action == KeyFunction::IO) {
        failed = fails(CheckIOField(key.io), key.io);
        const int32_t event = key.ioEventType.GetValue();
        // An analog event needs an analog signal, so an empty one fails too. The other events
        // accept an empty signal but no set one that is not digital. The error is attached to the
        // event, not to the signal.
        const bool analogEvent = event >= KeyIOEvent::SetAnalog && event <= KeyIOEvent::DecAnalog;
        if (!failed && analogEvent && !IsAnalogIO(key.io))
            failed = fails(kValidationAnalogEventDigitalIO, key.ioEventType);
        else if (!failed && !analogEvent && IsIOSet(key.io) && !IsDigitalIO(key.io))
            failed = fails(kValidationDigitalEventAnalogIO, key.ioEventType);
    }
    if (failing)
        *failing = failed ? field : nullptr;
    return failed ? code : 0;
}

// ---- defaults ------------------------------------------------------------------------------

void TOKey::SetDefaults(DKey& key)
{
    key.no.SetValue(0);
    key.type.SetValue(KeyFunction::IO);
    key.io.SetRawText("");
    key.blockNo.SetValue(0);
}

void TOKey::InitKey(int32_t, DKey& key)
{
    SetDefaults(key);
}

void TOKey_90_11::InitKey(int32_t keyNo, DKey& key)
{
    SetDefaults(key);
    key.no.SetValue(static_cast<uint32_t>(keyNo));
    // Alarm acknowledge, alarm list, info, main block and return.
    constexpr int32_t kPresets[] = {5, 6, 7, 8, 2};
    // Key 14 takes the first preset, function 5, and key 18 the last, function 2. The other keys
    // keep the IO function from SetDefaults.
    if (keyNo >= 14 && keyNo <= 18)
        key.type.SetValue(kPresets[keyNo - 14]);
}

void TOKey_Q700::SetDefaults(DKey& key)
{
    TOKey_90_11::SetDefaults(key);
    key.value.SetValue(0);
    key.eventValue.SetText("0");
    key.ioEventType.SetValue(KeyIOEvent::Momentary);
}

// Ends the numbering and the presets of TOKey_90_11: the key number stays 0 until the caller sets
// it.
void TOKey_Q700::InitKey(int32_t, DKey& key)
{
    SetDefaults(key);
}

// ---- the action vocabulary -----------------------------------------------------------------

int32_t TOKey::GetEventCode(int32_t event) const
{
    // Event 1 and anything outside 2 to 8 share code 0. SetEventFromCode is the inverse and turns
    // code 0, or any code outside 1 to 7, into Momentary.
    return event >= 2 && event <= 8 ? event - 1 : 0;
}

void TOKey::SetEventFromCode(DKey& key, int32_t code) const
{
    key.ioEventType.SetValue(code >= 1 && code <= 7 ? code + 1 : KeyIOEvent::Momentary);
}

std::string TOKey::GetActionText(int32_t action, uint32_t number) const
{
    // The IO function and numbers outside the table have no word and give an empty text.
    if (action < 2 || action >= static_cast<int32_t>(kActionTexts.size()))
        return {};
    std::string text = kActionTexts[static_cast<size_t>(action)];
    // The number is joined on without a separator: block jump with 12 gives "BL12". Where the
    // version has no values, a step function is sent as its bare word.
    if (action == KeyFunction::BlockJump || action == KeyFunction::Macro || (isStep(action) && IsValueSupported()))
        text += std::to_string(number);
    return text;
}

// Tries the whole text first and then, if nothing matches, the part before the first semicolon, so
// "RET;0" is still read as RET. A text that matches no word, an empty one included, is taken as a
// signal and makes the key an IO key. The block number behind BL is left to Read, which can refuse
// the key.
void TOKey::ParseActionText(const std::string& text, DKey& key) const
{
    for (std::string_view part = text;;) {
        for (int32_t action = 2; action < static_cast<int32_t>(kActionTexts.size()); ++action) {
            const std::string_view word = kActionTexts[static_cast<size_t>(action)];
            const bool prefixed = isStep(action) || action == KeyFunction::Macro;
            // Words that carry a number are compared by their beginning, the others in full;
            // otherwise "INC5" would not be recognised.
            if (action == KeyFunction::BlockJump ? !part.starts_with("BL")
                                                 : prefixed ? !part.starts_with(word) : part != word)
                continue;
            key.type.SetValue(action);
            // A missing or too large number becomes 0 and does not refuse the key.
            if ((isStep(action) && IsValueSupported()) || action == KeyFunction::Macro)
                key.value.SetValue(leadingNumber(part.substr(word.size())).value_or(0));
            return;
        }
        const size_t semicolon = part.find(';');
        if (semicolon == std::string_view::npos)
            break;
        part = part.substr(0, semicolon);
    }
    key.type.SetValue(KeyFunction::IO);
}

// ---- records -------------------------------------------------------------------------------

std::string TOKey::functionText(DKey& key, bool withEvent) const
{
    // For an IO key the text is the signal, followed in some layouts by the event code and the
    // event value, each after a semicolon. Event 3 in a K3 record gives the signal and ";2".
    const int32_t action = key.type.GetValue();
    if (action != KeyFunction::IO) {
        const uint32_t number = action == KeyFunction::BlockJump ? key.blockNo.GetValue() : key.value.GetValue();
        return GetActionText(action, number);
    }
    std::string text = GetTerminalIOText(key.io);
    if (!withEvent)
        return text;
    const int32_t event = key.ioEventType.GetValue();
    text += ";" + std::to_string(GetEventCode(event));
    // K3 has no place for an event value, and the other events do not use one.
    if (GetRecord() != Record::K3 && event >= KeyIOEvent::Grouped && event <= KeyIOEvent::DecAnalog)
        text += ";" + key.eventValue.Get();
    return text;
}

int32_t TOKey::Put(TransferMessage& message, DBase& object)
{
    auto* key = dynamic_cast<DKey*>(&object);
    return key ? Write(message, *key) : 0;
}

int32_t TOKey::Get(TransferMessage& message, DBase& object)
{
    auto* key = dynamic_cast<DKey*>(&object);
    return key ? Read(message, *key) : 0;
}

// The field order is number, function text, security level, event code, event value. K1 ends after
// the text, K2E after the event code and K6 after the event value; the rest end after the level.
// Read expects the same order.
int32_t TOKey::Write(TransferMessage& message, DKey& key)
{
    uint32_t number = key.no.GetValue();
    // The second key range is numbered from 1 in its message: if it starts at 21, key 23 is sent
    // as 3. Read adds the same offset back.
    if (message.GetTransmitFrame().type == kMacroKeyMessage)
        if (const TFKey* macroKeys = GetTerminal()->GetMacroKeys())
            number = number - static_cast<uint32_t>(macroKeys->GetFirstKeyNo()) + 1;
    const Record record = GetRecord();
    // These layouts hold the event inside the function text; K2E and K6 send it as a field of its
    // own after the security level.
    const bool withEvent = record == Record::K3 || record == Record::K4 || record == Record::K5;
    if (!message.AddWord(number) || !message.AddString(functionText(key, withEvent)))
        return 0;
    if (record == Record::K1)
        return 1;
    if (!message.AddWord(key.securityLevel.GetValue()))
        return 0;
    if (record == Record::K2E)
        return message.AddShort(GetEventCode(key.ioEventType.GetValue())) ? 1 : 0;
    if (record == Record::K6)
        return message.AddShort(GetEventCode(key.ioEventType.GetValue())) && message.AddString(key.eventValue.Get());
    return 1;
}

int32_t TOKey::Read(TransferMessage& message, DKey& key)
{
    // Must come first, because the fields missing from a short record are simply not set below.
    SetDefaults(key);
    uint32_t number = 0;
    if (!message.ReadUnsignedLong(number))
        return 0;
    const Record record = GetRecord();
    // Past the number a record that ends early keeps the defaults of the fields after its
    // end. A number its field cannot take refuses the key, but the rest of its record is
    // still read, so that the keys after it stay in step.
    bool refused = message.WasNumberBeyond();
    // A key left out is told with the number it came with, also one its field cannot take.
    auto told = static_cast<int32_t>(key.no.GetValue());
    // An empty number leaves the default in place, except in a K1 record, where the number is used
    // as it was read.
    if (!refused && (!message.WasFieldEmpty() || record == Record::K1)) {
        if (message.GetReceiveFrame().type == kMacroKeyMessage)
            if (const TFKey* macroKeys = GetTerminal()->GetMacroKeys())
                number = number + static_cast<uint32_t>(macroKeys->GetFirstKeyNo()) - 1;
        told = static_cast<int32_t>(number);
        // Compared before it is stored, so that a number beyond the field's range refuses the key.
        if (number > key.no.GetMax())
            refused = true;
        else
            key.no.SetValue(number);
    }
    std::string text;
    if (message.ReadString(text)) {
        ParseActionText(text, key);
        const int32_t action = key.type.GetValue();
        const size_t semicolon = text.find(';');
        if (action == KeyFunction::IO) {
            // Without a semicolon the position is npos and substr takes the whole text as the
            // signal.
            key.io.SetText(TranslateIOText(text.substr(0, semicolon)));
            if (record != Record::K1 && record != Record::K2 && record != Record::K2E &&
                semicolon != std::string::npos) {
                const std::string rest = text.substr(semicolon + 1);
                // With ";4;10" behind the signal, code 4 becomes event 5, and 10 is kept as event
                // value only if the layout is K4 or K5 and the event lies between Grouped and
                // DecAnalog. A text without a code gives Momentary.
                SetEventFromCode(key, static_cast<int32_t>(leadingNumber(rest).value_or(0)));
                const size_t second = rest.find(';');
                const int32_t event = key.ioEventType.GetValue();
                if ((record == Record::K4 || record == Record::K5) && second != std::string::npos &&
                    event >= KeyIOEvent::Grouped && event <= KeyIOEvent::DecAnalog)
                    key.eventValue.SetText(rest.substr(second + 1));
            }
        } else if (action == KeyFunction::BlockJump) {
            // Read as far as the text is a number (none reads as 0).
            const std::string_view digits = std::string_view(text).substr(2);
            // Read in 64 bits so that 4294967297 is seen as too large and does not wrap to 1.
            // Beyond 64 bits from_chars leaves the variable at 0, so its error code has to be
            // tested as well.
            uint64_t block = 0;
            const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), block);
            if (read.ec == std::errc::result_out_of_range || block > key.blockNo.GetMax())
                refused = true;
            else
                key.blockNo.SetValue(static_cast<uint32_t>(block));
            key.io.SetRawText("");
        } else {
            key.io.SetRawText("");
        }
    }
    if (record != Record::K1) {
        uint32_t level = 0;
        // An empty level field leaves the level as it was.
        if (message.ReadUnsignedLong(level) && !message.WasFieldEmpty()) {
            if (level > key.securityLevel.GetMax() || message.WasNumberBeyond())
                refused = true;
            else
                key.securityLevel.SetValue(level);
        }
    }
    // Comes after the text, so in a K6 record this code replaces an event that the text may have
    // carried.
    if (record == Record::K2E || record == Record::K6) {
        int32_t code = 0;
        if (message.ReadInt(code)) {
            if (message.WasNumberBeyond())
                refused = true;
            else
                SetEventFromCode(key, code);
        }
    }
    if (record == Record::K6) {
        std::string eventValue;
        if (message.ReadString(eventValue))
            key.eventValue.SetText(eventValue);
    }
    // Tested only after the last field has been read, since a return further up would leave the
    // rest of this record to be taken for the next key.
    if (refused) {
        // The key comes back undefined: its definition is left out.
        SetDefaults(key);
        message.LeaveOut(td::GetTypeDisplayName(DKey::kTypeId), told);
    }
    // A refused key also returns 1, because its record was consumed and reading can go on; 0 is
    // kept for a record without a number.
    return 1;
}

} // namespace td
