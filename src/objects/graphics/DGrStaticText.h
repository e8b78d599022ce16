#pragma once
// A static text (type 57): a fixed text, one wording per language or a reference to the
// text library, at a pixel position of a graphic block.

#include "compiler/graphics/TOGrStaticText.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFTextAdjust.h"
#include "core/fields/DFTextColor.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/TextLeaf.h"
#include "objects/lists/DMultiLangString.h"

namespace td {

class DGrStaticText : public TextLeaf<DGrStaticText, TOGrStaticText, &Terminal::GetTOGrStaticText, 57, 14640> {
public:
    using Family = TOGrStaticText;
    using TextField = AskedText<DFMultiLangText, Family, 57, &Family::CheckText>;
    using TextColorField = AskedNumber<DFTextColor, Family, 57, &Family::CheckTextColor, &Family::IsTextColorSupported>;
    using AdjustField = AskedChoice<DFTextAdjust, Family, 57, &Family::CheckAdjust, &Family::IsAdjustSupported>;
    using FrameField = AskedChoice<DFFrame, Family, 57, &Family::CheckFrame, &Family::IsFrameSupported>;
    using BgColorField = AskedNumber<DFBgColor, Family, 57, &Family::CheckBgColor, &Family::IsBgColorSupported>;

    DGrStaticText();
    DGrStaticText(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool Check(DBase*) override { return CheckThroughConverter(nullptr); }
    // A static text prints no lines of its own.
    bool PrintBody(PrintContext&, CPageData&, const PrintRange&) override { return true; }
    bool IsBackgroundObject() const override { return true; }
    // The longest text of the properties and the text, at most the converter's limit and,
    // framed, the display's width in pixels / 5 - 2; 0 for an empty text without
    // properties.
    int32_t GetCharCount() const override;
    // The next text of a series of two static texts: placed as far from the second as the
    // second is from the first, kept on the display (clamped tells), its text the common
    // prefix continued by the trailing numbers' step. Null when the texts' prefixes
    // differ, the project's memory refuses it or the next number does not fit 64 bits.
    std::unique_ptr<DGrObject> CreateSeriesObject(const DGrObject* prev, const DGrObject* cur, int32_t& emptyIO,
                                                  int32_t& clamped) const override;

    // The longest text of the "TEXT" properties.
    int32_t GetDynamicTextLength() const;
    // The room the terminal keeps for the text: the character count where the model
    // aligns static texts, else 0.
    int32_t GetReservedLength() const;
    // The most characters of one line in the object's font: the converter's limit for the
    // resizable font, else the display's width over the font's, at most that limit.
    int32_t GetMaxLineLength() const;

    TextField text;
    TextColorField textColor;
    AdjustField adjust;
    FrameField frame;
    BgColorField bgColor;
};

} // namespace td
