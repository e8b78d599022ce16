#pragma once
// An ASCII text (type 37): a string of "Positions" characters held two a word in
// consecutive words of the controller, from "IO" on.

#include "compiler/graphics/TOGrAscii.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFPosition.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DFTextAdjust.h"
#include "core/fields/DFTextColor.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/TextLeaf.h"

namespace td {

class DGrAscii : public TextLeaf<DGrAscii, TOGrAscii, &Terminal::GetTOGrAscii, 37, 14660> {
public:
    using Family = TOGrAscii;
    using IOField = AskedIO<DIOValue, Family, 37, &Family::CheckIOField>;
    using PositionsField = AskedNumber<DFPosition, Family, 37, &Family::CheckPositions>;
    using ManField = AskedField<DFMan, Family, 37>;
    using FrameField = AskedChoice<DFFrame, Family, 37, &Family::CheckFrame>;
    using AdjustField = AskedChoice<DFTextAdjust, Family, 37, &Family::CheckAdjust>;
    using TextColorField = AskedNumber<DFTextColor, Family, 37, &Family::CheckTextColor, &Family::IsTextColorSupported>;
    using BgColorField = AskedNumber<DFBgColor, Family, 37, &Family::CheckBgColor, &Family::IsBgColorSupported>;

    DGrAscii();
    DGrAscii(int32_t x, int32_t y);
    explicit DGrAscii(FieldDefaultsOnly) {}

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsEvents() const override { return CurrentTerminalHas(&Terminal::GetTOEvent); }
    bool Check(DBase*) override { return CheckThroughConverter(&io); }
    // The generic collection, then the words the string occupies after the first, up to
    // the first that is no valid address or that the table refuses.
    bool CollectIOReferences(CRefIOTable& table) override;
    // One row "ASCII [x, y] signal MAN", or the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // "Positions", at least 1.
    int32_t GetCharCount() const override;

    // The words the string occupies after the first: (Positions - 1) / 2, none for 0 or 1.
    int32_t GetExtraWords() const;
    // Moves the address on by words through its driver, each a valid address; false at
    // the first step the driver refuses.
    static bool AdvanceWords(DIOValue& io, int32_t words);

    IOField io;
    PositionsField positions;
    ManField man;
    FrameField frame;
    AdjustField adjust;
    TextColorField textColor;
    BgColorField bgColor;
    DFSecurityLevel securityLevel;
};

} // namespace td
