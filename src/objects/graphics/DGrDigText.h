#pragma once
// A digital text (type 43): "TextOff" while a bit signal of the controller is 0, "TextOn"
// while it is 1.

#include "compiler/graphics/TOGrDigText.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DFTextAdjust.h"
#include "core/fields/DFTextColor.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/TextLeaf.h"
#include "objects/lists/DMultiLangString.h"

namespace td {

// The texts of the two states of a digital text.
class DFMultiTextOff : public DMultiLangString {
public:
    using DMultiLangString::operator=;
    const char* GetKeyword() const override { return "TextOff"; }
    bool IsFieldKind(int kind) const override;
};
class DFMultiTextOn : public DMultiLangString {
public:
    using DMultiLangString::operator=;
    const char* GetKeyword() const override { return "TextOn"; }
    bool IsFieldKind(int kind) const override;
};

class DGrDigText : public TextLeaf<DGrDigText, TOGrDigText, &Terminal::GetTOGrDigText, 43, 14500> {
public:
    using Family = TOGrDigText;
    using IOField = AskedIO<DIOValue, Family, 43, &Family::CheckIOField>;
    using TextOffField = AskedText<DFMultiTextOff, Family, 43, &Family::CheckTextOff>;
    using TextOnField = AskedText<DFMultiTextOn, Family, 43, &Family::CheckTextOn>;
    using ManField = AskedField<DFMan, Family, 43>;
    using FrameField = AskedChoice<DFFrame, Family, 43, &Family::CheckFrame>;
    using AdjustField = AskedChoice<DFTextAdjust, Family, 43, &Family::CheckAdjust>;
    using TextColorField = AskedNumber<DFTextColor, Family, 43, &Family::CheckTextColor, &Family::IsTextColorSupported>;
    using BgColorField = AskedNumber<DFBgColor, Family, 43, &Family::CheckBgColor, &Family::IsBgColorSupported>;

    DGrDigText();
    DGrDigText(int32_t x, int32_t y);
    explicit DGrDigText(FieldDefaultsOnly) {}

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsEvents() const override { return CurrentTerminalHas(&Terminal::GetTOEvent); }
    bool Check(DBase*) override { return CheckThroughConverter(&io); }
    // One row "DIGITAL TEXT [x, y] signal 0[off] 1[on] MAN", or the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // The longest of the texts and the properties' texts, at most the converter's limit;
    // 5 ("DIGTX", drawn for two empty texts) instead of 0.
    int32_t GetCharCount() const override;

    // The longest text of the "TEXT_OFF" and "TEXT_ON" properties.
    int32_t GetDynamicTextLength() const;
    // The character count where the model aligns right, else 0.
    int32_t GetReservedLength() const;

    IOField io;
    TextOffField textOff;
    TextOnField textOn;
    ManField man;
    FrameField frame;
    AdjustField adjust;
    TextColorField textColor;
    BgColorField bgColor;
    DFSecurityLevel securityLevel;
};

} // namespace td
