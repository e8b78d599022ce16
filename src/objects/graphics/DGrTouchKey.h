#pragma once
// A touch key (type 58): a rectangle of a graphic block that the operator of a
// touch-screen terminal presses to start one function: drive a signal, jump to a block,
// run a macro or one of the terminal's commands. It shows up to five lines of text and a
// symbol. Which functions, events and fields a model offers is its converter's matter; on
// a model with key boxes and no touch keys the key becomes a key box of one position.
//
// The fields after "Font" depend on the function: "IO" for an I/O key (then "EventValue"
// for the grouped and analog events 5 to 8, or the analog input's four reals for event 9),
// "BlockNo" for a block jump and "Value" (the macro number) for a macro key. A field the
// function does not list is neither written, read, copied nor compared.

#include "compiler/graphics/TOGrTouchKey.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFont.h"
#include "core/fields/DFGain.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFOffset.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DFSymbol.h"
#include "core/fields/DFTextAdjust.h"
#include "core/fields/DFTextColor.h"
#include "core/fields/DIOValue.h"
#include "core/fields/SharedFields.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynFreeSize.h"
#include "objects/lists/DMultiLangString.h"

#include <array>

namespace td {

// The functions of a touch key ("Type").
namespace TouchKeyFunction {
inline constexpr int32_t IO = 1;
inline constexpr int32_t AlarmList = 6;
inline constexpr int32_t Main = 8;
inline constexpr int32_t BlockJump = 11;
inline constexpr int32_t Macro = 32;
} // namespace TouchKeyFunction

// The signal events of an I/O key ("IOEvent"): 1 to 5 digital, 6 to 9 analog.
namespace TouchKeyEvent {
inline constexpr int32_t Momentary = 1;
inline constexpr int32_t Grouped = 5;
inline constexpr int32_t SetAnalog = 6;
inline constexpr int32_t DecAnalog = 8;
inline constexpr int32_t InpAnalog = 9;
} // namespace TouchKeyEvent

class DGrTouchKey : public ConverterLeaf<DGrTouchKey, DGrDynFreeSize, TOGrTouchKey, &Terminal::GetTOGrTouchKey, 58, 15425> {
public:
    static constexpr int32_t kTextCount = 5;
    static constexpr size_t kLongestText = 40;
    // The "Fill" position: symbol or text stretched over the key.
    static constexpr int32_t kFill = 10;

    class TextField : public DMultiLangString {
    public:
        using DMultiLangString::operator=;
        const char* GetKeyword() const override { return "Text"; }
        bool IsSupported() const override;
        size_t GetMaxLength() const override { return kLongestText; }
    };
    class TypeField : public SharedTypeField {
    public:
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override;
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = TouchKeyFunction::IO;
    };
    class BgColorField : public DFBgColor {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsInRange(uint32_t value) const override;
    };
    class ButtonTypeField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "ButtonType"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override;
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = 2;
    };
    class IOEventTypeField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "IOEvent"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override;
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = TouchKeyEvent::Momentary;
    };
    class SymbolField : public DFSymbol {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    // The symbol's and the text's place on the key.
    class PositionField : public DEnumerated {
    public:
        explicit PositionField(const char* keyword) : m_keyword(keyword) {}
        const char* GetKeyword() const override { return m_keyword; }
        bool IsFieldKind(int kind) const override
        {
            return kind == FieldKind::Position || DEnumerated::IsFieldKind(kind);
        }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override;
        bool IsSupported() const override;

    private:
        const char* m_keyword;
        int32_t m_value = 5;
    };
    class TextColorField : public DFTextColor {
    public:
        bool IsSupported() const override;
    };
    class AdjustField : public DFTextAdjust {
    public:
        bool IsSupported() const override;
    };
    // Every touch key has a font, also where the model sends it only with the texts.
    class FontField : public DFFont {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
    };
    class IOField : public DIOValue {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class BlockNoField : public SharedBlockNoField {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsInRange(uint32_t value) const override;
    };
    class ValueField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Value"; }
        bool IsSupported() const override;
    };
    class EventValueField : public DString {
    public:
        EventValueField() : DString("0") {}
        const char* GetKeyword() const override { return "EventValue"; }
        bool IsSupported() const override;
    };
    // The analog input's limits and scaling: where the model has texts. The converter
    // refuses a gain of 0 and values beyond the reals the terminal holds.
    template <class Base>
    class ScalingField : public Base {
    public:
        using Base::Base;
        bool IsSupported() const override { return TextsSupported(); }
        bool IsInRange(double value) const override { return Base::IsInRange(value) && AcceptsScaling(*this, value); }
    };

    // The converter's defaults where the model has touch keys.
    DGrTouchKey();

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);
    // Whether the current model's touch keys have texts, symbols and their settings.
    static bool TextsSupported();
    // The converter's check of a limit or scaling value: the gain's for a gain field.
    static bool AcceptsScaling(const DDataField& field, double value);

    bool SupportsSizeFunc() const override { return CurrentTerminalHas(&Terminal::GetTOSizeFunc); }
    bool SupportsEvents() const override { return CurrentTerminalHas(&Terminal::GetTOEvent); }
    bool Check(DBase* context) override;
    // On a model with key boxes and no touch keys the key becomes a key box of one
    // position in its place; without a parent on a model without touch keys nothing
    // changes; else the common change.
    bool OnTerminalChange(bool apply) override;
    bool AddDiagramReferences(BlockReferenceSink& diagram) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    bool IsBackgroundObject() const override { return true; }
    // The converter enlarges the rectangle to what the texts and the symbol need.
    void SetRect(const GrRect& rect) override;
    bool GetBgColor(DFColor& color) const override;
    bool SetBgColor(const DFColor& color) override;

    // The 1-based number of the last non-empty text; 0 when all are empty.
    virtual int32_t GetTextLineCount() const;
    // The longest of the texts and of the text properties "TEXT0" to "TEXT4", at most the
    // converter's limit (0 without texts).
    int32_t GetMaxTextLength() const;

    TextField& Text(int32_t n) { return m_texts.at(static_cast<size_t>(n)); }
    TypeField& Type() { return m_type; }
    DFSecurityLevel& SecurityLevel() { return m_securityLevel; }
    BgColorField& BgColor() { return m_bgColor; }
    ButtonTypeField& ButtonType() { return m_buttonType; }
    IOEventTypeField& IOEventType() { return m_ioEvent; }
    SymbolField& Symbol() { return m_symbol; }
    PositionField& SymbolPosition() { return m_symbolPosition; }
    PositionField& TextPosition() { return m_textPosition; }
    TextColorField& TextColor() { return m_textColor; }
    AdjustField& Adjust() { return m_adjust; }
    FontField& Font() { return m_font; }
    IOField& IO() { return m_io; }
    BlockNoField& BlockNo() { return m_blockNo; }
    ValueField& Value() { return m_value; }
    EventValueField& EventValue() { return m_eventValue; }
    ScalingField<DFMinValue>& MinValue() { return m_minValue; }
    ScalingField<DFMaxValue>& MaxValue() { return m_maxValue; }
    ScalingField<DFOffset>& Offset() { return m_offset; }
    ScalingField<DFGain>& Gain() { return m_gain; }

private:
    // Replaces the key in its block or group by a key box of one position; false (nothing
    // changed) where the key box cannot be placed.
    bool ReplaceByKeyBox();

    std::array<TextField, kTextCount> m_texts;
    TypeField m_type;
    DFSecurityLevel m_securityLevel;
    BgColorField m_bgColor;
    ButtonTypeField m_buttonType;
    IOEventTypeField m_ioEvent;
    SymbolField m_symbol;
    PositionField m_symbolPosition {"SymbolPosition"};
    PositionField m_textPosition {"TextPosition"};
    TextColorField m_textColor;
    AdjustField m_adjust;
    FontField m_font;
    IOField m_io;
    BlockNoField m_blockNo;
    ValueField m_value;
    EventValueField m_eventValue;
    ScalingField<DFMinValue> m_minValue {-32768.0};
    ScalingField<DFMaxValue> m_maxValue {32767.0};
    ScalingField<DFOffset> m_offset {0.0};
    ScalingField<DFGain> m_gain {1.0};
};

} // namespace td
