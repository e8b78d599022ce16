#pragma once
// The binding tables of the analog object sheets as data: each row names the page and the
// control an item lives on, the kind of binding, the field of the working copy and the
// controls that follow the field's support. DescribeAnalogItem fills a binding record from
// one row.

#include "core/fields/DFColor.h"
#include "ui/dialogs/FieldBinding.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class QWidget;

namespace td {

class DDataField;
class DiaInputMini;

// One radio button of a group: its item id, the enumerated value it stands for, its caption.
struct AnalogRadio {
    int32_t id;
    int32_t value;
    const char* caption;
};

// The radio index into the value its button stands for; any other index gives Other.
template <const auto& Buttons, int32_t Other>
int32_t AnalogRadioToValue(int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < std::size(Buttons) ? Buttons[static_cast<size_t>(index)].value
                                                                          : Other;
}

// The value's button index; -1 (no button checked) for a value no button stands for.
template <const auto& Buttons>
int32_t AnalogValueToRadio(int32_t value)
{
    for (size_t i = 0; i < std::size(Buttons); ++i)
        if (Buttons[i].value == value)
            return static_cast<int32_t>(i);
    return -1;
}

// A radio group of a binding row: its buttons in dialog order and the two converters.
struct AnalogRadioGroup {
    std::span<const AnalogRadio> buttons;
    FieldBinding::Converter toField;
    FieldBinding::Converter fromField;
};

template <const auto& Buttons, int32_t Other>
inline constexpr AnalogRadioGroup kAnalogRadioGroup {Buttons, &AnalogRadioToValue<Buttons, Other>,
                                                     &AnalogValueToRadio<Buttons>};

enum class AnalogItemKind {
    // A check box and a flag; on the access page "&Enable operator input".
    Check,
    // An edit and a real; text limit 25.
    Real,
    // An edit of a real field that shows it as a whole number, signed or unsigned, or as a
    // single-precision real; text limit 25.
    RealAsInteger,
    RealAsUnsigned,
    RealAsFloat,
    // An edit and an unsigned number; text limit 5.
    Unsigned,
    // An edit and a text.
    Text,
    // An edit of a name: printable characters up to the field's maximum length.
    Name,
    // A combo box showing the text of an enumerated field.
    ChoiceText,
    // A radio group and an enumerated field.
    Radio,
    Colour,
    // The border radio group "&None", "&Raised", "&Sunken".
    Border,
    // The access page's security level.
    SecurityLevel,
};

// The page a row lives on. The access page's rows bind that page's own variables; the
// others bind the sheet's. Curves and Dynamics are the pages of the objects that plot
// several signals (Dynamics: the object's own page of further signals).
enum class AnalogItemPage { General, Access, Curves, Dynamics };

// What a row says apart from its field.
struct AnalogItemSpec {
    AnalogItemPage page;
    AnalogItemKind kind;
    // The control's item id; a radio group's first button for radio rows.
    int32_t control;
    // The label enabled with the control (a radio row's group box); 0 for none.
    int32_t label = 0;
    const AnalogRadioGroup* radios = nullptr;
};

template <class T>
struct AnalogItem {
    AnalogItemSpec spec;
    DDataField& (*field)(T& copy);
};

// The field member of the working copy, as a row names it.
template <class T, auto Member>
DDataField& AnalogField(T& copy)
{
    return copy.*Member;
}

// Entry I of an array member of the working copy (a curve's field).
template <class T, auto Member, size_t I>
DDataField& AnalogEntry(T& copy)
{
    return (copy.*Member)[I];
}

// The page variable of a row whose variable lives on the sheet.
struct AnalogItemValue {
    int32_t index = 0;
    int32_t integer = 0;
    uint32_t number = 0;
    double real = 0;
    float single = 0;
    std::string text;
    DFColor colour;
};

// Fills the record for the row: owner is the row's page. The access page's rows take that
// page's own variables (its check, level text and input range), the others value.
void DescribeAnalogItem(FieldBinding& record, const AnalogItemSpec& spec, DDataField& field, QWidget* owner,
                        DiaInputMini* access, AnalogItemValue& value);

} // namespace td
