/*
 * Turns a function key and the state of its dialog into plain texts, flags and numbers that a
 * caller can put into controls. Data flows one way: key objects and input structs go in, fresh
 * result values come out, and the functions keep no state between calls. The row text, the value
 * entry, its label and its number code share one test for events that carry a value, so they agree
 * with each other. The parsers and formatters at the end convert column widths and the window
 * place to text and back.
 */
#include "ui/panels/FunctionKeyRules.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DKeyField.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/KeySteps.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "terminal/THardware.h"

#include <charconv>

namespace td {

namespace {

constexpr uint32_t kGroupNumberLabel = 453;
constexpr uint32_t kValueLabel = 452;
// The number format code of an unsigned 32-bit number.
constexpr int32_t kGroupNumberCode = 64;

// A range test, so it relies on the event values from Grouped to DecAnalog lying next to each
// other in KeyIOEvent. An event inserted between them is treated as carrying a value everywhere
// below.
bool carriesEventValue(int32_t event)
{
    return event >= KeyIOEvent::Grouped && event <= KeyIOEvent::DecAnalog;
}

} // namespace

// Each part of the row is filled on its own, and a part that no branch fills stays empty. An
// unused key therefore still gets its "F<n>" text.
FunctionKeyRow FormatFunctionKeyRow(DKey& key, const DKeyField* keyField, const TFKey* keyFieldRange)
{
    FunctionKeyRow row;
    const auto keyNo = static_cast<int32_t>(key.no.GetValue());
    row.key = FormatC("F%d", keyNo);
    const int32_t function = key.type.GetValue();
    if (!key.IsUnused()) {
        row.function = key.type.GetTextValue();
        // The text grows in steps: the function, a blank and the event, then a colon and the value
        // if the event carries one.
        if (function == KeyFunction::IO && key.ioEventType.IsSupported()) {
            row.function += ' ' + key.ioEventType.GetTextValue();
            if (carriesEventValue(key.ioEventType.GetValue()))
                row.function += ": " + key.eventValue.GetTextValue();
        }
    }
    if (function == KeyFunction::BlockJump) {
        const auto blockNo = static_cast<int32_t>(key.blockNo.GetValue());
        row.value = FormatC("%d", blockNo);
        DBlockContainer* blocks = GetBlockContainer();
        DBlock* block = blocks ? blocks->FindBlock(blockNo) : nullptr;
        // The block number is shown even if the block does not exist; the name column then says
        // that it is missing. No block container counts as a missing block too.
        row.name = block ? OemToAnsi(block->name.GetTextValue()) : LoadResString(kMissingBlockText);
    } else if (IsStepFunction(function) && key.value.IsSupported()) {
        row.value = FormatC("%u", key.value.GetValue());
    } else if (function == KeyFunction::IO && !key.IsUnused()) {
        std::string base, name;
        key.io.SplitIO(base, nullptr, nullptr, &name);
        row.value = key.io.FormatDisplayText(false);
        row.name = OemToAnsi(name);
    } else if (function == KeyFunction::Macro) {
        if (DMacrosContainer* macros = GetMacrosContainer())
            row.name = OemToAnsi(macros->GetMacroName(static_cast<int32_t>(key.value.GetValue())));
    }
    if (keyField && keyFieldRange) {
        // Turns the key number into an index of the label arrays: with a range starting at F9, key
        // F11 gives entry 2. Keys before or after the range get no text, and the kLabelCount test
        // keeps a longer range from reading past the labels.
        const int32_t entry = keyNo - keyFieldRange->GetFirstKeyNo();
        if (entry >= 0 && entry < keyFieldRange->GetKeyCount() && entry < DKeyField::kLabelCount)
            row.keyField = OemToAnsi(keyField->upper[entry].GetTextValue() + ' ' + keyField->lower[entry].GetTextValue());
    }
    return row;
}

// Walks the entries of the key type's enum table and asks for each whether it is allowed now. A
// function without an entry in the table keeps its default, false.
KeyFunctionSupport ReadSupportedFunctions(const DKey& key)
{
    KeyFunctionSupport support;
    EnumArray& table = key.type.GetEnumArray();
    for (int n = 0; n < table.GetCount(); ++n) {
        const int32_t value = table.GetEntry(n)->value;
        const bool allowed = key.type.IsValueAllowed(value);
        switch (value) {
        case KeyFunction::IO: support.io = allowed; break;
        case KeyFunction::Increment: support.increment = allowed; break;
        case KeyFunction::Decrement: support.decrement = allowed; break;
        case KeyFunction::Set: support.set = allowed; break;
        case KeyFunction::SetMomentarily: support.momentary = allowed; break;
        case KeyFunction::BlockJump: support.jump = allowed; break;
        case KeyFunction::Macro: support.macro = allowed; break;
        // Several functions share this flag, so it is combined with the earlier result; a plain
        // assignment would let the last one decide alone.
        default: support.other = support.other || allowed; break;
        }
    }
    return support;
}

// Must name the same functions as the cases in ReadSupportedFunctions; otherwise a function would
// count as "other" in one place and as having its own radio in the other.
bool HasOwnFunctionRadio(int32_t function)
{
    switch (function) {
    case KeyFunction::IO:
    case KeyFunction::Increment:
    case KeyFunction::Decrement:
    case KeyFunction::Set:
    case KeyFunction::SetMomentarily:
    case KeyFunction::BlockJump:
    case KeyFunction::Macro:
        return true;
    default:
        return false;
    }
}

// The order of the assignments matters where one state builds on another: ioRadio, ioEntry, event
// and eventValue form a chain in which each needs the one before.
FunctionKeyControlStates GetFunctionKeyControlStates(const FunctionKeyControlInput& in)
{
    FunctionKeyControlStates s;
    const bool sel = in.selected;
    const auto checked = [&in](int32_t function) { return in.checkedFunction == function; };
    s.keyFieldButton = in.blockWithKeyFields;
    s.ioRadio = sel && in.support.io;
    s.ioEntry = s.ioRadio && checked(KeyFunction::IO);
    s.event = s.ioEntry && in.eventSupported;
    s.eventValue = s.event && carriesEventValue(in.event);
    // Depends on the event alone, so the label has its text even while the value entry is
    // disabled.
    s.eventValueLabel = GetEventValueLabel(in.event);
    s.incrementRadio = sel && in.support.increment;
    s.decrementRadio = sel && in.support.decrement;
    s.setRadio = sel && in.support.set;
    s.momentaryRadio = sel && in.support.momentary;
    // The three value entries follow the checked radio and valueSupported, not the support flag of
    // their radio.
    s.incrementValue = sel && checked(KeyFunction::Increment) && in.valueSupported;
    s.decrementValue = sel && checked(KeyFunction::Decrement) && in.valueSupported;
    s.setValue = sel && checked(KeyFunction::Set) && in.valueSupported;
    s.jumpRadio = sel && in.support.jump;
    s.jumpTarget = s.jumpRadio && checked(KeyFunction::BlockJump);
    s.otherRadio = sel && in.support.other;
    s.otherList = s.otherRadio && checked(FunctionKeyControlInput::kOtherFunction);
    s.macroRadio = sel && in.support.macro;
    // Not tied to a selected row, unlike the other lists; macroKeepsSelection adds that condition.
    s.macroList = checked(KeyFunction::Macro);
    s.macroKeepsSelection = sel && s.macroList;
    s.security = sel && in.securitySupported;
    s.updateAndClear = sel;
    s.textStrip = sel && (in.keyboardEdited || in.stripOfKey);
    return s;
}

std::string GetEventValueLabel(int32_t event)
{
    // Tested first because carriesEventValue also holds for Grouped, which needs its own label.
    if (event == KeyIOEvent::Grouped)
        return LoadResString(kGroupNumberLabel);
    return carriesEventValue(event) ? LoadResString(kValueLabel) : std::string();
}

int32_t GetEventValueNumberCode(int32_t event, uint32_t signalDatatype)
{
    if (event == KeyIOEvent::Grouped)
        return kGroupNumberCode;
    return carriesEventValue(event) ? static_cast<int32_t>(signalDatatype) : 0;
}

std::vector<int> GetFunctionKeyColumnWidths(int listWidth, bool keyFieldColumn)
{
    // Integer division rounds down. A list 520 wide gives w = 100 and the columns 100, 200, 100
    // and 100, which leaves 20 over; the key-field column adds another 100.
    const int w = (listWidth - 20) / 5;
    std::vector<int> widths{w, 2 * w, w, w};
    if (keyFieldColumn)
        widths.push_back(w);
    return widths;
}

// "100, 200,,300" gives 100, 200 and 300, while "100,x,300" gives just 100. A number too large for
// an int ends the reading as well, and the widths read before it are kept.
std::vector<int> ParseColumnWidths(const std::string& text)
{
    std::vector<int> widths;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        // std::from_chars does not skip leading blanks, so the separators have to be passed first.
        // Runs of them count as one.
        while (at < end && (*at == ',' || *at == ' '))
            ++at;
        int width = 0;
        const auto [next, error] = std::from_chars(at, end, width);
        if (error != std::errc() || next == at)
            break;
        widths.push_back(width);
        at = next;
    }
    return widths;
}

// Puts a comma before each width but the first. No widths give an empty text, which
// ParseColumnWidths reads back as no widths.
std::string FormatColumnWidths(const std::vector<int>& widths)
{
    std::string text;
    for (size_t i = 0; i < widths.size(); ++i)
        text += (i ? "," : "") + std::to_string(widths[i]);
    return text;
}

std::optional<WindowPlace> ParseWindowPlace(const std::string& text)
{
    const std::vector<int> numbers = ParseColumnWidths(text);
    // The count alone is not enough: ParseColumnWidths stops quietly at a foreign character, so
    // "1,2,3,4x" would still yield four numbers. The character search rejects such a text.
    if (numbers.size() != 4 || text.find_first_not_of("0123456789-, ") != std::string::npos)
        return std::nullopt;
    // The order top, left, bottom, right must match FormatWindowPlace, or a stored place would
    // come back with its sides exchanged.
    return WindowPlace{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string FormatWindowPlace(const WindowPlace& place)
{
    return FormatC("%d,%d,%d,%d", place.top, place.left, place.bottom, place.right);
}

} // namespace td
