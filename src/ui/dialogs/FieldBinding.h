#pragma once
// The record that ties one field of an edited object to one dialog variable and one
// control. A dialog, property page or form view describes each of its items into such a
// record; the record then enables the control and its dependents, installs its input
// filter and text limit, validates the variable against the field, stores the variable
// into the field, loads the field into the variable and moves the variable to and from
// the control.
//
// Variables hold what the user sees: texts in the ANSI code page (converted from and to
// the OEM code page of the fields while the control needs it), wide texts, 32-bit
// numbers, reals and colours.

#include "core/CharFilters.h"
#include "widgets/DialogItem.h"

#include <array>
#include <cstdint>
#include <string>

class QWidget;

namespace td {

class DBoolean;
class DDataField;
class DDouble;
class DEnumerated;
class DFColor;
class DFFont;
class DInteger;
class DIOValue;
class DMultiLangString;
class DString;
class DUnsigned;
class DUnsignedLong;
class DWString;

// False only for the OEM edits and OEM combo boxes while the main frame's "Use terminal
// font" option is on: they then hold the terminal's characters themselves.
bool ControlNeedsOemConversion(const QWidget* control);

class FieldBinding {
public:
    enum class FieldKind : int32_t {
        IOValue = 0,
        Enumerated = 1,
        Integer = 2,
        Unsigned = 3,
        Boolean = 4,
        UnsignedLong = 5,
        String = 6,
        Font = 7,
        Double = 8,
        Color = 9,
        WideString = 10,
        MultiLangString = 11,
    };
    enum class VariableKind : int32_t {
        None = 0,
        Text = 1,
        WideText = 2,
        Int = 3,
        UInt = 4,
        Long = 5,
        ULong = 6,
        Float = 7,
        Double = 8,
        Color = 9,
    };
    using Converter = int32_t (*)(int32_t);
    static constexpr int kMaxDependents = 10;
    // Exchange modes.
    static constexpr int kLoad = 0;
    static constexpr int kCompare = 1;

    FieldBinding() = default;
    // Every member back to 0, as each description begins.
    void Clear() { *this = FieldBinding(); }

    void BindIOValue(DIOValue& field);
    void BindFieldKind1(DEnumerated& field);
    void BindFieldKind2(DInteger& field);
    void BindFieldKind3(DUnsigned& field);
    void BindFieldKind4(DBoolean& field);
    void BindFieldKind5(DUnsignedLong& field);
    void BindFieldKind6(DString& field);
    void BindFieldKind7(DFFont& field);
    void BindFieldKind8(DDouble& field);
    void BindFieldKind9(DFColor& field);
    void BindFieldKind10(DWString& field);
    void BindFieldKind11(DMultiLangString& field);

    void BindVariable(std::string& text) { bindVariable(VariableKind::Text, &text); }
    void BindVariable(std::u16string& text) { bindVariable(VariableKind::WideText, &text); }
    // Signed 32-bit word: Int (a check box, radio group or signed edit) or Long.
    void BindVariable(int32_t& value, VariableKind kind = VariableKind::Int);
    // Unsigned 32-bit word: UInt or ULong.
    void BindVariable(uint32_t& value, VariableKind kind = VariableKind::UInt);
    void BindVariable(float& value) { bindVariable(VariableKind::Float, &value); }
    void BindVariable(double& value) { bindVariable(VariableKind::Double, &value); }
    void BindVariable(DFColor& color) { bindVariable(VariableKind::Color, &color); }

    void SetControl(QWidget* control) { m_control = control; }
    void SetDialog(QWidget* owner) { m_owner = owner; }
    void SetCharFilter(CharFilter filter) { m_filter = filter; }
    void SetToFieldConverter(Converter converter) { m_toField = converter; }
    void SetFromFieldConverter(Converter converter) { m_fromField = converter; }
    void SetTextLimit(int32_t limit) { m_textLimit = limit; }
    // Into the first free of the ten slots; nothing when all are taken.
    void AddDependentControl(QWidget* control);
    void AddDependentItem(int32_t itemId);

    DDataField* GetField() const { return m_field; }
    void* GetVariable() const { return m_variable; }
    QWidget* GetControl() const { return m_control; }
    QWidget* GetDialog() const { return m_owner; }
    bool IsDialog(const QWidget* owner) const { return m_owner == owner; }
    FieldKind GetFieldKind() const { return m_fieldKind; }
    VariableKind GetVariableKind() const { return m_variableKind; }
    CharFilter GetCharFilter() const { return m_filter; }
    int32_t GetTextLimit() const { return m_textLimit; }
    const std::array<QWidget*, kMaxDependents>& GetDependentControls() const { return m_dependentControls; }
    const std::array<int32_t, kMaxDependents>& GetDependentItems() const { return m_dependentItems; }

    // Enables the control and its dependents with the field, installs the filter and the
    // text limit.
    void SetupControl() const;
    // Whether the variable may be stored into the field; true for a field the current
    // terminal does not support.
    bool Validate() const;
    // Writes the variable into the field; share reaches multi-language texts only.
    bool Store(bool share) const;
    // True when the field's value differs from the variable's; in load mode the variable
    // then takes the field's value.
    bool Exchange(int mode) const;
    // Moves the variable to the control (save false) or the control into the variable
    // (save true). A text the variable cannot take is refused with a message, the focus
    // goes to the control and the answer is false.
    bool ExchangeControl(bool save) const;

private:
    void bindField(FieldKind kind, DDataField* field, int32_t textLimit = 0);
    void bindVariable(VariableKind kind, void* variable);
    bool needsOem() const { return m_control && ControlNeedsOemConversion(m_control); }

    FieldKind m_fieldKind = FieldKind::IOValue;
    VariableKind m_variableKind = VariableKind::None;
    QWidget* m_owner = nullptr;
    DDataField* m_field = nullptr;
    void* m_variable = nullptr;
    QWidget* m_control = nullptr;
    Converter m_toField = nullptr;
    Converter m_fromField = nullptr;
    CharFilter m_filter = nullptr;
    int32_t m_textLimit = 0;
    std::array<QWidget*, kMaxDependents> m_dependentControls{};
    std::array<int32_t, kMaxDependents> m_dependentItems{};
};

} // namespace td
