#pragma once
// A message (type 103): the text of the message library "No" whose number a word signal
// of the controller holds; the operator may choose a text from "StartIndex" to "EndIndex".

#include "compiler/graphics/TOGrLibText.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFPosition.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DFTextAdjust.h"
#include "core/fields/DFTextColor.h"
#include "core/fields/SharedFields.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/TextLeaf.h"

namespace td {

// The lowest and highest text number the operator may choose.
class DFStartIndex : public DUnsigned {
public:
    const char* GetKeyword() const override { return "StartIndex"; }
};
class DFEndIndex : public DUnsigned {
public:
    const char* GetKeyword() const override { return "EndIndex"; }
};

class DGrLibText : public TextLeaf<DGrLibText, TOGrLibText, &Terminal::GetTOGrLibText, 103, 15450> {
public:
    using Family = TOGrLibText;
    using IOField = AskedIO<DIOValueSystem, Family, 103, &Family::CheckIOField>;
    using AdjustField = AskedChoice<DFTextAdjust, Family, 103, &Family::CheckAdjust>;
    using FrameField = AskedChoice<DFFrame, Family, 103, &Family::CheckFrame, &Family::IsFrameSupported>;
    using TextColorField = AskedNumber<DFTextColor, Family, 103, &Family::CheckTextColor, &Family::IsTextColorSupported>;
    using BgColorField = AskedNumber<DFBgColor, Family, 103, &Family::CheckBgColor, &Family::IsBgColorSupported>;
    using NoField = AskedNumber<SharedNoField, Family, 103, &Family::CheckTableNo>;
    using PositionsField = AskedNumber<DFPosition, Family, 103, &Family::CheckPositions, &Family::IsPositionsSupported>;
    using SecurityLevelField = AskedField<DFSecurityLevel, Family, 103, &Family::IsSecurityLevelSupported>;
    using StartIndexField = AskedNumber<DFStartIndex, Family, 103, &Family::CheckIndex, &Family::IsStartIndexSupported>;
    using EndIndexField = AskedNumber<DFEndIndex, Family, 103, &Family::CheckIndex, &Family::IsEndIndexSupported>;

    DGrLibText();
    DGrLibText(int32_t x, int32_t y);
    explicit DGrLibText(FieldDefaultsOnly) {}

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsEvents() const override { return CurrentTerminalHas(&Terminal::GetTOEvent); }
    bool Check(DBase*) override { return CheckThroughConverter(&io); }
    // One row "MESSAGE [x, y] signal  library", or the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // "Positions", or with 0 the longest text of the message library "No"; 1 without
    // such a library or when its texts are empty.
    int32_t GetCharCount() const override;

    IOField io;
    AdjustField adjust;
    FrameField frame;
    TextColorField textColor;
    BgColorField bgColor;
    NoField no;
    PositionsField positions;
    SecurityLevelField securityLevel;
    StartIndexField startIndex;
    EndIndexField endIndex;
};

} // namespace td
