#pragma once
// What the function key dialog derives without any widget: the texts of a key's row in
// the key list, which key functions the terminal offers, which controls are enabled, the
// list's column widths and the dialog's stored place.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace td {

class DKey;
class DKeyField;
class TFKey;

// The texts of one row of the key list, in the ANSI code page; keyField only where the
// list has that column.
struct FunctionKeyRow {
    std::string key;
    std::string function;
    std::string value;
    std::string name;
    std::string keyField;
};
// keyField and keyFieldRange: the block's key field and the terminal's key-field range
// while the list has the "Key field" column, else null.
FunctionKeyRow FormatFunctionKeyRow(DKey& key, const DKeyField* keyField, const TFKey* keyFieldRange);

// Whether the key converter of the current terminal accepts each key function; other
// stands for any function without a radio of its own.
struct KeyFunctionSupport {
    bool io = false;
    bool increment = false;
    bool decrement = false;
    bool set = false;
    bool momentary = false;
    bool jump = false;
    bool macro = false;
    bool other = false;
};
KeyFunctionSupport ReadSupportedFunctions(const DKey& key);
// Whether the function has a radio of its own (I/O, increment, decrement, set, momentary,
// jump, macro).
bool HasOwnFunctionRadio(int32_t function);

// The state of the dialog that decides which controls are enabled.
struct FunctionKeyControlInput {
    // Exactly one row of the list is selected.
    bool selected = false;
    // The function of the checked radio (KeyFunction values); kOtherFunction for "Other
    // function", kNoFunction when none is checked.
    static constexpr int32_t kOtherFunction = 0;
    static constexpr int32_t kNoFunction = -1;
    int32_t checkedFunction = kNoFunction;
    KeyFunctionSupport support;
    bool eventSupported = false;
    bool valueSupported = false;
    bool securitySupported = false;
    // The event shown in the event list (KeyIOEvent values), 0 for none.
    int32_t event = 0;
    bool blockWithKeyFields = false;
    bool keyboardEdited = false;
    // The terminal has a front painter that links a text strip to the selected key.
    bool stripOfKey = false;
};
struct FunctionKeyControlStates {
    bool keyFieldButton = false;
    bool ioRadio = false;
    bool ioEntry = false;
    bool event = false;
    bool eventValue = false;
    // "Group No.", "Value" or empty.
    std::string eventValueLabel;
    bool incrementRadio = false;
    bool decrementRadio = false;
    bool setRadio = false;
    bool momentaryRadio = false;
    bool incrementValue = false;
    bool decrementValue = false;
    bool setValue = false;
    bool jumpRadio = false;
    bool jumpTarget = false;
    bool otherRadio = false;
    bool otherList = false;
    bool macroRadio = false;
    // The macro list and its "Edit macros" button; the list keeps its selection only while
    // macroKeepsSelection holds.
    bool macroList = false;
    bool macroKeepsSelection = false;
    bool security = false;
    bool updateAndClear = false;
    bool textStrip = false;
};
FunctionKeyControlStates GetFunctionKeyControlStates(const FunctionKeyControlInput& input);

// The label of the value of an I/O event (KeyIOEvent values): "Group No." for grouped,
// "Value" for the analog events, else empty.
std::string GetEventValueLabel(int32_t event);
// The number format code of an I/O event's value: unsigned 32-bit for a group number, the
// signal's data type for the analog events, 0 (none) otherwise.
int32_t GetEventValueNumberCode(int32_t event, uint32_t signalDatatype);

// (listWidth - 20) / 5 for each column, twice that for "Function".
std::vector<int> GetFunctionKeyColumnWidths(int listWidth, bool keyFieldColumn);
// Decimal widths separated by commas and blanks; reading stops at the first that is not
// a number.
std::vector<int> ParseColumnWidths(const std::string& text);
std::string FormatColumnWidths(const std::vector<int>& widths);
// The window place "top,left,bottom,right"; none for a text that is not four numbers.
struct WindowPlace {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
};
std::optional<WindowPlace> ParseWindowPlace(const std::string& text);
std::string FormatWindowPlace(const WindowPlace& place);

} // namespace td
