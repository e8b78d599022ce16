#pragma once
// A multiple choice (type 51): one of eight texts, text n while a word signal of the
// controller holds n; each text has its own "Man" flag.

#include "compiler/graphics/TOGrMultipleChoice.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DFTextAdjust.h"
#include "core/fields/DFTextColor.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/TextLeaf.h"
#include "objects/lists/DMultiLangString.h"

#include <array>

namespace td {

class DGrMultipleChoice
    : public TextLeaf<DGrMultipleChoice, TOGrMultipleChoice, &Terminal::GetTOGrMultipleChoice, 51, 14700> {
public:
    static constexpr size_t kChoices = 8;

    using Family = TOGrMultipleChoice;
    using IOField = AskedIO<DIOValueSystem, Family, 51, &Family::CheckIOField>;
    using AdjustField = AskedChoice<DFTextAdjust, Family, 51, &Family::CheckAdjust>;
    using FrameField = AskedChoice<DFFrame, Family, 51, &Family::CheckFrame, &Family::IsFrameSupported>;
    using TextColorField = AskedNumber<DFTextColor, Family, 51, &Family::CheckTextColor, &Family::IsTextColorSupported>;
    using BgColorField = AskedNumber<DFBgColor, Family, 51, &Family::CheckBgColor, &Family::IsBgColorSupported>;
    using TextField = AskedText<DFMultiLangText, Family, 51, &Family::CheckText>;
    using ManField = AskedField<DFMan, Family, 51>;

    DGrMultipleChoice();
    DGrMultipleChoice(int32_t x, int32_t y);
    explicit DGrMultipleChoice(FieldDefaultsOnly) {}

    // The signal, the alignment, the frame, the colours, the security level, then
    // Text_0, Man_0 ... Text_7, Man_7.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsEvents() const override { return CurrentTerminalHas(&Terminal::GetTOEvent); }
    bool Check(DBase*) override { return CheckThroughConverter(&io); }
    // One row with the signal and a line per choice, or the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // The longest of the texts (and of the properties' texts where the model aligns
    // right), at most the converter's limit; 5 ("MULTX", drawn for empty texts) for 0.
    int32_t GetCharCount() const override;

    // The longest text of the properties "TEXT0" to "TEXT7".
    int32_t GetDynamicTextLength() const;
    // The character count where the model aligns right, else 0.
    int32_t GetReservedLength() const;

    IOField io;
    AdjustField adjust;
    FrameField frame;
    TextColorField textColor;
    BgColorField bgColor;
    DFSecurityLevel securityLevel;
    std::array<TextField, kChoices> texts;
    std::array<ManField, kChoices> mans;
};

} // namespace td
