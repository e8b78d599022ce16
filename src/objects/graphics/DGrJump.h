#pragma once
// A jump (type 46): a text field on a graphic block that shows block "BlockNo" when the
// operator selects it. It is sized as a dynamic text of its character count.

#include "compiler/graphics/TOGrJump.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFPosition.h"
#include "core/fields/DFTextAdjust.h"
#include "core/fields/DFTextColor.h"
#include "core/fields/SharedFields.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynText.h"
#include "objects/graphics/TextLeaf.h"
#include "objects/lists/DMultiLangString.h"

namespace td {

class DGrJump : public ConverterLeaf<DGrJump, DGrDynText, TOGrJump, &Terminal::GetTOGrJump, 46, 14740> {
public:
    // Every field below exists where the model has jumps; the value tests are the
    // converter's.
    class BlockNoField : public RangeCheckedImport<SharedBlockNoField> {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
    };
    class PositionField : public RangeCheckedImport<DFPosition> {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsInRange(uint32_t value) const override;
    };
    class AdjustField : public DFTextAdjust {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValueAllowed(int32_t value) const override;
    };
    class FrameField : public DFFrame {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValueAllowed(int32_t value) const override;
    };
    class TextField : public DFMultiLangText {
    public:
        using DFMultiLangText::operator=;
        bool IsSupported() const override { return Converter() != nullptr; }
        // The converter's text-length limit.
        size_t GetMaxLength() const override;
    };
    // The colours exist where the converter has them (colour displays).
    class TextColorField : public DFTextColor {
    public:
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class BgColorField : public DFBgColor {
    public:
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    DGrJump();
    DGrJump(int32_t x, int32_t y);
    explicit DGrJump(FieldDefaultsOnly) {}

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsSizeFunc() const override { return CurrentTerminalHas(&Terminal::GetTOSizeFunc); }
    bool Check(DBase* context) override;
    bool OnTerminalChange(bool apply) override { return CommonTerminalChange(apply); }
    // One "block jump" from the block that holds the jump to "BlockNo".
    bool AddDiagramReferences(BlockReferenceSink& diagram) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    bool GetBgColor(DFColor& color) const override;
    bool SetBgColor(const DFColor& color) override;
    bool GetFgColor(DFColor& color) const override;
    bool SetFgColor(const DFColor& color) override;

    // The longest of the text properties' texts, the text and the positions, at most the
    // converter's limit and at least 1.
    int32_t GetCharCount() const override;
    int32_t GetFrameStyle() const override { return m_frame.GetValue(); }
    // The character count where the converter aligns to the right, else 0.
    int32_t GetReservedLength() const;
    // Digits of the block number entry; 0 without the converter.
    int32_t GetBlockNoDigits() const;

    BlockNoField& BlockNo() { return m_blockNo; }
    PositionField& Positions() { return m_positions; }
    AdjustField& Adjust() { return m_adjust; }
    FrameField& Frame() { return m_frame; }
    TextField& Text() { return m_text; }
    TextColorField& TextColor() { return m_textColor; }
    BgColorField& BgColor() { return m_bgColor; }
    DFFont& Font() { return m_font; }

private:
    BlockNoField m_blockNo;
    PositionField m_positions;
    AdjustField m_adjust;
    FrameField m_frame;
    TextField m_text;
    TextColorField m_textColor;
    BgColorField m_bgColor;
};

} // namespace td
