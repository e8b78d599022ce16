#pragma once
// An alarm banner (type 29): one line of the terminal's alarm list, or of one alarm
// group's alarms, shown in a text strip with the parts of the alarm the user picks.

#include "compiler/graphics/TOGrAlarmBanner.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFPosition.h"
#include "core/fields/DFSecurityLevel.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynText.h"
#include "objects/lists/DFGroupName.h"

#include <vector>

namespace td {

class DBlockContainer;

class DGrAlarmBanner
    : public ConverterLeaf<DGrAlarmBanner, DGrDynText, TOGrAlarmBanner, &Terminal::GetTOGrAlarmBanner, 29, 14810> {
public:
    using Family = TOGrAlarmBanner;

    template <const char* Keyword>
    class Flag : public DBoolean {
    public:
        const char* GetKeyword() const override { return Keyword; }
    };
    template <const char* Keyword>
    class Number : public DUnsigned {
    public:
        const char* GetKeyword() const override { return Keyword; }
    };
    static constexpr char kListLineNo[] = "ListLineNo";
    static constexpr char kIndex[] = "Index";
    static constexpr char kShowSymbol[] = "ShowSymbol";
    static constexpr char kShowDayOfWeek[] = "ShowDayOfWeek";
    static constexpr char kShowDate[] = "ShowDate";
    static constexpr char kShowTime[] = "ShowTime";
    static constexpr char kAck[] = "Ack";
    static constexpr char kShowActiveOnly[] = "ShowActiveOnly";
    static constexpr char kShowRepeatCount[] = "ShowRepeatCount";
    static constexpr char kSortDescending[] = "SortDescending";

    using ListLineNoField = AskedNumber<Number<kListLineNo>, Family, 29, &Family::CheckListLineNo>;
    using IndexField = AskedNumber<Number<kIndex>, Family, 29, &Family::CheckIndex>;
    using PositionsField = AskedNumber<DFPosition, Family, 29, &Family::CheckPositions>;
    using ShowSymbolField = AskedField<Flag<kShowSymbol>, Family, 29>;
    using ShowDayOfWeekField = AskedField<Flag<kShowDayOfWeek>, Family, 29>;
    using ShowDateField = AskedField<Flag<kShowDate>, Family, 29>;
    using ShowTimeField = AskedField<Flag<kShowTime>, Family, 29>;
    using AckField = AskedField<Flag<kAck>, Family, 29>;
    using BgColorField = AskedNumber<DFBgColor, Family, 29, &Family::CheckBgColor, &Family::IsBgColorSupported>;
    using FrameField = AskedChoice<DFFrame, Family, 29, &Family::CheckFrame, &Family::IsFrameSupported>;
    using GroupNameField = AskedField<DFGroupName, Family, 29, &Family::IsGroupNameSupported>;
    using ShowActiveOnlyField = AskedField<Flag<kShowActiveOnly>, Family, 29, &Family::IsShowActiveOnlySupported>;
    using ShowRepeatCountField = AskedField<Flag<kShowRepeatCount>, Family, 29, &Family::IsShowRepeatCountSupported>;
    using SortDescendingField = AskedField<Flag<kSortDescending>, Family, 29, &Family::IsSortDescendingSupported>;

    DGrAlarmBanner();
    DGrAlarmBanner(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The group number last read from a terminal travels with copies.
    void CopyFrom(const DBase& other) override;
    // The group name is kept in upper case, as alarms and groups keep theirs.
    bool ImportField(TextArchive& archive) override;
    bool Check(DBase*) override { return CheckThroughConverter(nullptr); }
    bool SupportsSizeFunc() const override { return CurrentTerminalHas(&Terminal::GetTOSizeFunc); }
    // The common terminal change; a group name "ALL" is cleared, also when only testing.
    bool OnTerminalChange(bool apply) override;
    // One row "ALARM BANNER [x, y] line index positions", or the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // "Positions", at least 1.
    int32_t GetCharCount() const override;
    int32_t GetFrameStyle() const override { return frame.GetValue(); }
    bool GetBgColor(DFColor& color) const override;
    bool SetBgColor(const DFColor& color) override;

    FontField& Font() { return m_font; }

    // The number of the group the banner showed on the terminal it was read from (1 the
    // first group, 0 all alarms).
    uint32_t GetReceivedGroupNumber() const { return m_receivedGroup; }
    void SetReceivedGroupNumber(uint32_t number) { m_receivedGroup = number; }

    ListLineNoField listLineNo;
    IndexField index;
    PositionsField positions;
    ShowSymbolField showSymbol;
    ShowDayOfWeekField showDayOfWeek;
    ShowDateField showDate;
    ShowTimeField showTime;
    AckField ack;
    BgColorField bgColor;
    DFSecurityLevel securityLevel;
    FrameField frame;
    GroupNameField groupName;
    ShowActiveOnlyField showActiveOnly;
    ShowRepeatCountField showRepeatCount;
    SortDescendingField sortDescending;

private:
    uint32_t m_receivedGroup = 0;
};

// Every alarm banner of the graphic blocks, those inside groups included, in block order.
std::vector<DGrAlarmBanner*> CollectAlarmBanners(DBlockContainer* blocks);

} // namespace td
