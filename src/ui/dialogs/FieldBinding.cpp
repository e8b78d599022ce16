/*
 * Moves a value between three places: a control, a dialog variable and a field of the edited
 * object. Towards the screen, Exchange in load mode fills the variable from the field and
 * ExchangeControl(false) shows it. On the way back ExchangeControl(true) has to run before
 * Validate and Store, because those two read only the variable. The field and the variable are
 * held as untyped or base pointers, so the two kind tags set by the Bind methods decide each cast.
 * Numbers pass through a common form, a 32-bit word plus a double, which lets variable and field
 * kinds be mixed.
 */
#include "ui/dialogs/FieldBinding.h"

#include "core/DDataField.h"
#include "core/MessageBoxes.h"
#include "core/fields/DFColor.h"
#include "core/fields/DFFont.h"
#include "core/fields/DIOValue.h"
#include "core/fields/DWString.h"
#include "objects/lists/DMultiLangString.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/controls/CUniComboBox.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/controls/OemText.h"
#include "ui/dialogs/ControlFilters.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/shell/TextCodec.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <charconv>
#include <cmath>
#include <limits>

namespace td {

namespace {

using FK = FieldBinding::FieldKind;
using VK = FieldBinding::VariableKind;

// The framework's messages for a text that is not a number of the variable's kind.
constexpr uint32_t kParseInteger = 61712;
constexpr uint32_t kParseUnsigned = 61714;
constexpr uint32_t kParseReal = 61715;

bool isSignedKind(VK kind)
{
    return kind == VK::Int || kind == VK::Long;
}

// Relies on the order of the enumerators: Int, UInt, Long and ULong are the contiguous values 3 to
// 6. A kind inserted between them would count as an integer.
bool isIntegerKind(VK kind)
{
    return kind >= VK::Int && kind <= VK::ULong;
}

bool isRealKind(VK kind)
{
    return kind == VK::Float || kind == VK::Double;
}

// A number variable as the field operations need it: the 32-bit word (a real truncated
// toward zero; fits is false when that integer has no 32-bit form) and the real value
// (signed or zero-extended for integers).
struct Number {
    uint32_t word = 0;
    bool fits = true;
    double real = 0.0;
};

// Accepts the union of the signed and unsigned 32-bit ranges, from -2147483648 to 4294967295. The
// fraction goes first, so 4294967295.7 still fits, and -1.9 becomes -1, which is the word
// 0xFFFFFFFF. A NaN fails both comparisons and is reported as not fitting.
uint32_t truncatedWord(double value, bool& fits)
{
    const double whole = std::trunc(value);
    fits = whole >= -2147483648.0 && whole <= 4294967295.0;
    if (!fits)
        return 0;
    // A negative value goes through int32_t because converting a negative double straight to an
    // unsigned type is undefined in C++.
    return whole < 0 ? static_cast<uint32_t>(static_cast<int32_t>(whole)) : static_cast<uint32_t>(whole);
}

// A real value read into an integer variable; out of the 32-bit range it saturates.
uint32_t saturatedWord(double value)
{
    // Used when a real field is read into an integer variable, where a value has to come out in
    // any case: -3e9 gives 0x80000000 and 5e9 gives 0xFFFFFFFF. Values in range are only
    // truncated.
    bool fits = true;
    const uint32_t word = truncatedWord(value, fits);
    if (fits)
        return word;
    return value < 0 ? static_cast<uint32_t>(std::numeric_limits<int32_t>::min()) : 0xFFFFFFFFu;
}

// Keeps the sign meaning in the real part while the word holds just the bits. An Int variable of
// -1 gives the word 0xFFFFFFFF and the real -1.0; a UInt variable with the same bits gives the
// real 4294967295.0.
Number readNumber(VK kind, const void* variable)
{
    Number number;
    switch (kind) {
    case VK::Int:
    case VK::Long:
        number.word = static_cast<uint32_t>(*static_cast<const int32_t*>(variable));
        number.real = *static_cast<const int32_t*>(variable);
        break;
    case VK::UInt:
    case VK::ULong:
        number.word = *static_cast<const uint32_t*>(variable);
        number.real = number.word;
        break;
    case VK::Float:
        number.real = *static_cast<const float*>(variable);
        number.word = truncatedWord(number.real, number.fits);
        break;
    case VK::Double:
        number.real = *static_cast<const double*>(variable);
        number.word = truncatedWord(number.real, number.fits);
        break;
    // Kinds that are not numbers come out as not fitting, with word and real 0.
    default:
        number.fits = false;
        break;
    }
    return number;
}

// The text a text-like control shows; false for controls without one.
bool controlText(const QWidget* control, QString& text)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        text = edit->text();
    else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        text = plain->toPlainText();
    else if (const auto* rich = qobject_cast<const QTextEdit*>(control))
        text = rich->toPlainText();
    else if (const auto* combo = qobject_cast<const QComboBox*>(control))
        text = combo->currentText();
    else
        return false;
    return true;
}

// A field's text longer than the control's limit is shown whole, so that the field's check
// refuses it on OK instead of the control cutting it unasked.
void setControlText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        ShowWholeText(edit, text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // The item of the text is selected, so that leaving an editable combo box does
        // not select it then as if the user had.
        if (const int index = combo->findText(text); index >= 0)
            combo->setCurrentIndex(index);
        else if (combo->lineEdit())
            ShowWholeText(combo->lineEdit(), text);
        else
            combo->setCurrentText(text);
    }
}

// The radio buttons of the group that begins with the button: its button group when it
// has one, otherwise the radio buttons of its parent from it onward.
QList<QAbstractButton*> radioGroup(QRadioButton* first)
{
    if (first->group())
        return first->group()->buttons();
    // Without a button group the index of a button is its place among the parent's children,
    // counted from the first button. Radio buttons before it are left out, and all later ones of
    // the same parent are taken, so the order in which the children were added matters. The button
    // must have a parent here.
    QList<QAbstractButton*> buttons;
    bool started = false;
    for (QObject* child : first->parentWidget()->children()) {
        auto* radio = qobject_cast<QRadioButton*>(child);
        started = started || radio == first;
        if (started && radio)
            buttons.append(radio);
    }
    return buttons;
}

void checkRadio(QRadioButton* first, const QList<QAbstractButton*>& group, int32_t index)
{
    // Exclusive groups refuse to uncheck their checked button.
    QButtonGroup* buttonGroup = first->group();
    const bool groupExclusive = buttonGroup && buttonGroup->exclusive();
    if (buttonGroup)
        buttonGroup->setExclusive(false);
    // An index outside the group, such as -1, leaves all its buttons unchecked. This is the
    // counterpart of saving, where -1 stands for no checked button. Each button's own
    // auto-exclusive flag is put back as it was, not simply switched on.
    for (int i = 0; i < group.size(); ++i) {
        const bool exclusive = group[i]->autoExclusive();
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(i == index);
        group[i]->setAutoExclusive(exclusive);
    }
    if (buttonGroup)
        buttonGroup->setExclusive(groupExclusive);
}

// A whole number or real in the text, blanks around it allowed.
template <typename T>
bool parseNumber(const QString& text, T& value)
{
    // std::from_chars takes neither leading blanks nor a plus sign, so both are removed before it
    // runs. A lone "+" is kept and then fails as a number.
    const std::string bytes = text.trimmed().toStdString();
    if (bytes.empty())
        return false;
    const char* begin = bytes.data();
    if (bytes[0] == '+' && bytes.size() > 1)
        ++begin;
    const auto [end, error] = std::from_chars(begin, bytes.data() + bytes.size(), value);
    // The whole text must be used up: "12a" stops at the "a" and is refused. Values too large for
    // T report an error as well, and so does a minus sign when T is unsigned.
    return error == std::errc() && end == bytes.data() + bytes.size();
}

// Writes with a point as decimal separator whatever the locale, which is the form parseNumber
// reads back.
QString numberText(VK kind, const void* variable)
{
    switch (kind) {
    case VK::Int:
    case VK::Long:
        return QString::number(*static_cast<const int32_t*>(variable));
    case VK::UInt:
    case VK::ULong:
        return QString::number(*static_cast<const uint32_t*>(variable));
    case VK::Float:
        // Only the digits a float surely holds are shown, 6 of them. The float nearest to 0.1 then
        // appears as 0.1 and not with the trailing digits it gains when widened to double.
        return QString::number(*static_cast<const float*>(variable), 'g', std::numeric_limits<float>::digits10);
    default:
        return QString::number(*static_cast<const double*>(variable), 'g', std::numeric_limits<double>::digits10);
    }
}

// Reads a number text into the variable; the framework's message id on failure, else 0.
uint32_t parseInto(VK kind, void* variable, const QString& text)
{
    // Each case parses into a local first, so the variable keeps its old value when the text is
    // refused. The default case writes a double, so callers must pass a number kind only.
    switch (kind) {
    case VK::Int:
    case VK::Long: {
        int32_t value = 0;
        if (!parseNumber(text, value))
            return kParseInteger;
        *static_cast<int32_t*>(variable) = value;
        return 0;
    }
    case VK::UInt:
    case VK::ULong: {
        uint32_t value = 0;
        if (!parseNumber(text, value))
            return kParseUnsigned;
        *static_cast<uint32_t*>(variable) = value;
        return 0;
    }
    case VK::Float: {
        float value = 0;
        if (!parseNumber(text, value))
            return kParseReal;
        *static_cast<float*>(variable) = value;
        return 0;
    }
    default: {
        double value = 0;
        if (!parseNumber(text, value))
            return kParseReal;
        *static_cast<double*>(variable) = value;
        return 0;
    }
    }
}

// True when the value differs from the variable's; in load mode the variable takes it.
template <typename T>
bool takeIfDifferent(T& variable, const T& value, int mode)
{
    // Equal values are reported as no difference in both modes, so a load returns true only when
    // it really changed the variable.
    if (variable == value)
        return false;
    if (mode == FieldBinding::kLoad)
        variable = value;
    return true;
}

} // namespace

bool ControlNeedsOemConversion(const QWidget* control)
{
    // The font option is asked at each call and not stored in the binding. The bytes in a text
    // variable therefore have to be written and read under the same setting.
    return !IsTerminalFontShown() ||
           (!qobject_cast<const CZEVEditOem*>(control) && !qobject_cast<const CZEVComboBox*>(control));
}

// A limit of 0 means that the field kind brings none of its own, and one set earlier stays. A kind
// with a limit overwrites it, so SetTextLimit has to follow the Bind call to win.
void FieldBinding::bindField(FieldKind kind, DDataField* field, int32_t textLimit)
{
    m_fieldKind = kind;
    m_field = field;
    if (textLimit != 0)
        m_textLimit = textLimit;
}

// The address is kept without its type, and the kind is the only record of what it points to. The
// variable must outlive the binding, and a kind that does not match it would make later casts read
// the wrong type.
void FieldBinding::bindVariable(VariableKind kind, void* variable)
{
    m_variableKind = kind;
    m_variable = variable;
}

void FieldBinding::BindIOValue(DIOValue& field) { bindField(FK::IOValue, &field); }
void FieldBinding::BindFieldKind1(DEnumerated& field) { bindField(FK::Enumerated, &field); }
void FieldBinding::BindFieldKind2(DInteger& field) { bindField(FK::Integer, &field, 6); }
void FieldBinding::BindFieldKind3(DUnsigned& field) { bindField(FK::Unsigned, &field, 5); }
void FieldBinding::BindFieldKind4(DBoolean& field) { bindField(FK::Boolean, &field); }
void FieldBinding::BindFieldKind5(DUnsignedLong& field) { bindField(FK::UnsignedLong, &field, 11); }
void FieldBinding::BindFieldKind6(DString& field) { bindField(FK::String, &field); }
void FieldBinding::BindFieldKind7(DFFont& field) { bindField(FK::Font, &field); }
void FieldBinding::BindFieldKind8(DDouble& field) { bindField(FK::Double, &field, 25); }
void FieldBinding::BindFieldKind9(DFColor& field) { bindField(FK::Color, &field); }
void FieldBinding::BindFieldKind10(DWString& field) { bindField(FK::WideString, &field); }
void FieldBinding::BindFieldKind11(DMultiLangString& field) { bindField(FK::MultiLangString, &field); }

// A kind other than Long is turned into Int, so a signed word can't be labelled as a text, a real
// or an unsigned number. The unsigned overload does the same with ULong and UInt.
void FieldBinding::BindVariable(int32_t& value, VariableKind kind)
{
    bindVariable(kind == VK::Long ? VK::Long : VK::Int, &value);
}

void FieldBinding::BindVariable(uint32_t& value, VariableKind kind)
{
    bindVariable(kind == VK::ULong ? VK::ULong : VK::UInt, &value);
}

void FieldBinding::AddDependentControl(QWidget* control)
{
    // Slots fill from the front without gaps, which is why SetupControl may stop at the first
    // empty one.
    for (QWidget*& slot : m_dependentControls) {
        if (!slot) {
            slot = control;
            return;
        }
    }
}

// The order of the calls matters when a converter is set: the position of an item in the array is
// the variable value it stands for in SetupControl. An id of 0 marks a free slot and can't be used
// for an item.
void FieldBinding::AddDependentItem(int32_t itemId)
{
    for (int32_t& slot : m_dependentItems) {
        if (slot == 0) {
            slot = itemId;
            return;
        }
    }
}

void FieldBinding::SetupControl() const
{
    // Without a field there is nothing to ask for support, and the filter and text limit are not
    // installed either.
    if (!m_field)
        return;
    const bool enabled = m_field->IsSupported();
    if (m_control)
        m_control->setEnabled(enabled);
    for (QWidget* dependent : m_dependentControls) {
        if (!dependent)
            break;
        dependent->setEnabled(enabled);
    }
    if (m_owner) {
        // With a converter, item j is treated as the choice with variable value j. If the
        // converter maps 1 to 4, the second item added is enabled only when the enumerated field
        // allows 4. Without a converter, or when the field is not supported, the item simply
        // follows the field. An id that finds no widget is skipped, and its position still counts.
        for (int j = 0; j < kMaxDependents && m_dependentItems[j] != 0; ++j) {
            QWidget* item = FindDialogItem(m_owner, m_dependentItems[j]);
            if (!item)
                continue;
            if (!m_toField || !enabled)
                item->setEnabled(enabled);
            else if (m_fieldKind == FK::Enumerated)
                item->setEnabled(static_cast<DEnumerated*>(m_field)->IsValueAllowed(m_toField(j)));
            else if (m_fieldKind == FK::Boolean)
                item->setEnabled(true);
        }
    }
    if (auto* edit = qobject_cast<QLineEdit*>(m_control)) {
        // A filter given by the caller wins. Otherwise an edit gets one that fits the variable's
        // number kind, while a combo box only ever gets the caller's filter.
        CharFilter filter = m_filter;
        if (!filter && isIntegerKind(m_variableKind))
            filter = isSignedKind(m_variableKind) ? IsSignedDigitChar : IsDigitOrSpace;
        else if (!filter && isRealKind(m_variableKind))
            filter = IsRealChar;
        if (filter)
            SubclassEditFilter(edit, filter);
    } else if (auto* combo = qobject_cast<QComboBox*>(m_control)) {
        if (m_filter)
            SubclassComboFilter(combo, m_filter);
    }
    SetControlTextLimit(m_control, m_textLimit);
}

bool FieldBinding::Validate() const
{
    // An incomplete binding fails before support is asked, so it is refused even where an
    // unsupported field would pass.
    if (!m_field || !m_variable || m_variableKind == VK::None)
        return false;
    if (!m_field->IsSupported())
        return true;
    switch (m_variableKind) {
    case VK::Text: {
        // The conversion works on a copy, so checking never changes what the dialog shows.
        std::string text = *static_cast<const std::string*>(m_variable);
        if ((m_fieldKind == FK::String || m_fieldKind == FK::MultiLangString) && needsOem())
            text = AnsiToOem(text);
        switch (m_fieldKind) {
        case FK::WideString:
            return true;
        case FK::Boolean:
        case FK::Color:
            return false;
        default:
            return m_field->IsValidText(text);
        }
    }
    // For wide texts only the pairing of the kinds is checked, not the content.
    case VK::WideText:
        return m_fieldKind == FK::WideString || m_fieldKind == FK::MultiLangString;
    case VK::Color:
        // The field kind is compared first, because the cast to DFColor is valid only after that
        // test.
        return m_fieldKind == FK::Color &&
               static_cast<DFColor*>(m_field)->IsInRange(static_cast<const DFColor*>(m_variable)->GetValue());
    default:
        break;
    }
    // Only the number kinds get this far. A Double variable of 3.7 on an Integer field is checked
    // as 3, the same value Store would write, and 3e10 is refused because it has no 32-bit form.
    const Number number = readNumber(m_variableKind, m_variable);
    switch (m_fieldKind) {
    case FK::Enumerated: {
        const int32_t value = static_cast<int32_t>(number.word);
        // The converter is applied before the question, as in Store, so the value checked is the
        // value stored.
        return number.fits &&
               static_cast<DEnumerated*>(m_field)->IsValueAllowed(m_toField ? m_toField(value) : value);
    }
    case FK::Integer:
        return number.fits && static_cast<DInteger*>(m_field)->IsInRange(static_cast<int32_t>(number.word));
    case FK::Unsigned:
        return number.fits && static_cast<DUnsigned*>(m_field)->IsInRange(number.word);
    case FK::UnsignedLong:
        return number.fits && static_cast<DUnsignedLong*>(m_field)->IsInRange(number.word);
    case FK::Boolean:
        return true;
    // Uses the real part, so neither truncation nor the fits flag plays a role for this field
    // kind.
    case FK::Double:
        return static_cast<DDouble*>(m_field)->IsInRange(number.real);
    default:
        return false;
    }
}

// Asks neither for the range nor for terminal support; that is left to Validate. False means that
// the binding is incomplete, the kinds do not go together or a real does not fit a 32-bit word.
bool FieldBinding::Store(bool share) const
{
    if (!m_field || !m_variable)
        return false;
    switch (m_variableKind) {
    case VK::None:
        return false;
    case VK::Text: {
        std::string text = *static_cast<const std::string*>(m_variable);
        // Enumerated texts are left unconverted here and in Exchange, so the two directions match.
        if (m_fieldKind != FK::Enumerated && needsOem())
            text = AnsiToOem(text);
        switch (m_fieldKind) {
        case FK::MultiLangString:
            static_cast<DMultiLangString*>(m_field)->SetTextString(text, share);
            return true;
        case FK::WideString:
            return true;
        case FK::Boolean:
        case FK::Color:
            return false;
        default:
            m_field->SetText(text);
            return true;
        }
    }
    case VK::WideText: {
        const auto& text = *static_cast<const std::u16string*>(m_variable);
        if (m_fieldKind == FK::WideString)
            static_cast<DWString*>(m_field)->SetWideText(text);
        else if (m_fieldKind == FK::MultiLangString)
            static_cast<DMultiLangString*>(m_field)->SetWideText(text, share);
        else
            return false;
        return true;
    }
    case VK::Color:
        if (m_fieldKind != FK::Color)
            return false;
        // Only the colour value is carried over; the field object itself is not replaced by the
        // variable.
        static_cast<DFColor*>(m_field)->SetValue(static_cast<const DFColor*>(m_variable)->GetValue());
        return true;
    default:
        break;
    }
    // From here on the variable is a number, and the field kind alone picks the setter.
    const Number number = readNumber(m_variableKind, m_variable);
    // A real without a 32-bit integer form is never written into an integer field.
    if (!number.fits && m_fieldKind != FK::Double)
        return false;
    switch (m_fieldKind) {
    case FK::Enumerated: {
        const int32_t value = static_cast<int32_t>(number.word);
        static_cast<DEnumerated*>(m_field)->SetValue(m_toField ? m_toField(value) : value);
        return true;
    }
    case FK::Integer:
        static_cast<DInteger*>(m_field)->SetValue(static_cast<int32_t>(number.word));
        return true;
    case FK::Unsigned:
        static_cast<DUnsigned*>(m_field)->SetValue(number.word);
        return true;
    case FK::UnsignedLong:
        static_cast<DUnsignedLong*>(m_field)->SetValue(number.word);
        return true;
    case FK::Boolean:
        // Any value but 0 counts as true, including the 2 that a partially checked box delivers.
        static_cast<DBoolean*>(m_field)->SetValue(number.word != 0);
        return true;
    case FK::Double:
        static_cast<DDouble*>(m_field)->SetValue(number.real);
        return true;
    default:
        return false;
    }
}

// Reads the field in the variable's own form first and compares after that, so both modes share
// one path and differ only in takeIfDifferent. False can mean equal values as well as kinds that
// do not go together.
bool FieldBinding::Exchange(int mode) const
{
    if (!m_field || !m_variable)
        return false;
    switch (m_variableKind) {
    case VK::None:
        return false;
    case VK::Text: {
        std::string text;
        switch (m_fieldKind) {
        case FK::String:
            text = static_cast<DString*>(m_field)->Get();
            break;
        case FK::MultiLangString:
            text = static_cast<DMultiLangString*>(m_field)->GetCurrentText();
            break;
        case FK::WideString:
            break;
        case FK::Boolean:
        case FK::Color:
            return false;
        default:
            m_field->GetText(text);
            break;
        }
        // The conversion comes before the comparison. Comparing OEM bytes with an ANSI variable
        // would report a difference for texts that are the same on screen.
        if (m_fieldKind != FK::Enumerated && needsOem())
            text = OemToAnsi(text);
        return takeIfDifferent(*static_cast<std::string*>(m_variable), text, mode);
    }
    case VK::WideText: {
        std::u16string text;
        if (m_fieldKind == FK::WideString)
            text = static_cast<DWString*>(m_field)->GetWideText();
        else if (m_fieldKind == FK::MultiLangString)
            text = static_cast<DMultiLangString*>(m_field)->GetWideText();
        else
            return false;
        return takeIfDifferent(*static_cast<std::u16string*>(m_variable), text, mode);
    }
    case VK::Color: {
        if (m_fieldKind != FK::Color)
            return false;
        auto& variable = *static_cast<DFColor*>(m_variable);
        // The value passes through a local because takeIfDifferent needs something it can assign
        // to. In compare mode the local is unchanged, so the write below puts back the value the
        // variable already had.
        uint32_t value = variable.GetValue();
        const bool differs = takeIfDifferent(value, static_cast<DFColor*>(m_field)->GetValue(), mode);
        variable.SetValue(value);
        return differs;
    }
    default:
        break;
    }
    // The field's value as a 32-bit word and as a real number.
    uint32_t word = 0;
    // Both forms are filled for each field kind, since the variable kind chooses between them only
    // afterwards.
    double real = 0.0;
    switch (m_fieldKind) {
    case FK::Enumerated: {
        int32_t value = static_cast<DEnumerated*>(m_field)->GetValue();
        // Must undo m_toField for a value to survive a load and a store: if the field's 4 is shown
        // as 1, m_toField has to turn 1 back into 4.
        if (m_fromField)
            value = m_fromField(value);
        word = static_cast<uint32_t>(value);
        real = value;
        break;
    }
    case FK::Integer:
        real = static_cast<DInteger*>(m_field)->GetValue();
        word = static_cast<uint32_t>(static_cast<DInteger*>(m_field)->GetValue());
        break;
    case FK::Unsigned:
        word = static_cast<DUnsigned*>(m_field)->GetValue();
        real = word;
        break;
    case FK::UnsignedLong:
        word = static_cast<DUnsignedLong*>(m_field)->GetValue();
        real = word;
        break;
    case FK::Boolean:
        word = static_cast<DBoolean*>(m_field)->GetValue() ? 1 : 0;
        real = word;
        break;
    case FK::Double:
        real = static_cast<DDouble*>(m_field)->GetValue();
        // An integer variable sees only the whole part. A field of 2.9 compared with a variable of
        // 2 therefore counts as equal.
        word = saturatedWord(real);
        break;
    default:
        return false;
    }
    switch (m_variableKind) {
    case VK::Float:
        // The field's double is narrowed before the comparison. Compared as doubles, a field of
        // 0.1 would differ from the float variable loaded from it each time.
        return takeIfDifferent(*static_cast<float*>(m_variable), static_cast<float>(real), mode);
    case VK::Double:
        return takeIfDifferent(*static_cast<double*>(m_variable), real, mode);
    // C++ allows an int32_t to be accessed as a uint32_t, its unsigned counterpart, so one case
    // can serve the signed kinds too.
    default:
        // Kinds 3 to 6 all hold one 32-bit word.
        return takeIfDifferent(*static_cast<uint32_t*>(m_variable), word, mode);
    }
}

bool FieldBinding::ExchangeControl(bool save) const
{
    // With no control or variable there is nothing to move, which counts as success. The answer is
    // false only when a number text can't be parsed.
    if (!m_control || !m_variable)
        return true;
    if (m_variableKind == VK::WideText) {
        // The Unicode controls take wide texts in Unicode text mode only.
        auto& member = *static_cast<std::u16string*>(m_variable);
        // Other controls with a wide variable fall through to the general text path below.
        if (auto* edit = qobject_cast<CUniCodeEdit*>(m_control)) {
            DDX_UniCodeText(save, *edit, member);
            return true;
        }
        if (auto* combo = qobject_cast<CUniComboBox*>(m_control)) {
            DDX_UniComboText(save, *combo, member);
            return true;
        }
    }
    if (m_variableKind == VK::Text || m_variableKind == VK::WideText) {
        QString text;
        if (!controlText(m_control, text))
            return true;
        const bool wide = m_variableKind == VK::WideText;
        // The control text is decoded to match what needsOem tells Store and Exchange. When it is
        // false, the variable holds the terminal's codes directly, and those two leave the bytes
        // as they are.
        if (save) {
            if (wide)
                *static_cast<std::u16string*>(m_variable) = text.toStdU16String();
            else
                *static_cast<std::string*>(m_variable) = needsOem() ? ToAnsi(text) : ToOemCodes(text);
        } else if (wide) {
            setControlText(m_control, QString::fromStdU16String(*static_cast<std::u16string*>(m_variable)));
        } else {
            const std::string& variable = *static_cast<std::string*>(m_variable);
            setControlText(m_control, needsOem() ? FromAnsi(variable) : FromOemCodes(variable));
        }
        return true;
    }
    if (m_variableKind == VK::Color) {
        if (auto* button = qobject_cast<CColorSelectButton*>(m_control))
            DDX_ColorSelect(save, *button, *static_cast<DFColor*>(m_variable));
        return true;
    }
    if (!isIntegerKind(m_variableKind) && !isRealKind(m_variableKind))
        return true;
    if (isIntegerKind(m_variableKind)) {
        // Also reaches the unsigned kinds, whose word is read and written here as a signed one.
        auto& value = *static_cast<int32_t*>(m_variable);
        if (auto* box = qobject_cast<QCheckBox*>(m_control)) {
            // The states map to 0 for unchecked, 1 for checked and 2 for partially checked. When
            // loading, a 2 on a box with only two states, like any other unexpected value, leaves
            // it unchecked.
            if (save)
                value = box->checkState() == Qt::Checked ? 1 : (box->checkState() == Qt::PartiallyChecked ? 2 : 0);
            else
                box->setCheckState(value == 1 ? Qt::Checked
                                              : (value == 2 && box->isTristate() ? Qt::PartiallyChecked
                                                                                 : Qt::Unchecked));
            return true;
        }
        if (auto* radio = qobject_cast<QRadioButton*>(m_control)) {
            const QList<QAbstractButton*> group = radioGroup(radio);
            if (save) {
                // Stays -1 when no button of the group is checked; otherwise it becomes the index
                // of the checked one, counted from 0.
                value = -1;
                for (int i = 0; i < group.size(); ++i) {
                    if (group[i]->isChecked())
                        value = i;
                }
            } else {
                checkRadio(radio, group, value);
            }
            return true;
        }
        auto* combo = qobject_cast<QComboBox*>(m_control);
        // A fixed list is exchanged by the index of its entry. An editable combo box goes on to
        // the number path, where its text is parsed, so typing 12 gives 12 and not a position in
        // the list.
        if (combo && !combo->isEditable()) {
            if (save)
                value = combo->currentIndex();
            else
                combo->setCurrentIndex(value);
            return true;
        }
    }
    // Edits and editable combo boxes with integers arrive here, and so do the real kinds with
    // whatever control they have. A control without text is left alone.
    QString text;
    if (!controlText(m_control, text))
        return true;
    if (!save) {
        setControlText(m_control, numberText(m_variableKind, m_variable));
        return true;
    }
    // On failure the variable still has its previous value. The focus is set after the message, so
    // the user ends up in the control that needs correcting.
    if (const uint32_t message = parseInto(m_variableKind, m_variable, text)) {
        ShowWarningBox(LoadResString(message), ToAnsi(m_control->window()->windowTitle()));
        FocusWithSelection(m_control);
        return false;
    }
    return true;
}

} // namespace td
