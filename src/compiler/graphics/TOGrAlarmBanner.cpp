/*
 * Checks, sizes, writes and reads alarm banner records for several terminal generations. The
 * root's record is a head of common fields; the Q700 line sends the same head and adds frame,
 * colour, group, security level, font block and flags behind it. Virtual support tests, limits and
 * index codings let the derived versions share one Write and one Read. Those two must ask the same
 * tests in the same order, because a field left out on one side shifts the ones after it. Read
 * collects the values in locals and touches the banner only once the reader has accepted the
 * record.
 */
#include "compiler/graphics/TOGrAlarmBanner.h"

#include "compiler/SharedConversions.h"
#include "compiler/graphics/BooleanFlag.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DFGroupName.h"
#include "setup/DSetupAlarm.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <initializer_list>

namespace td {

namespace {

constexpr int32_t kRootSize = 13;
constexpr int32_t kAlarmBannerNotApplicable = 1001;
constexpr int32_t kOutOfRange = 1002;
constexpr int32_t kAlarmBannerTooSmall = 1003;
constexpr int32_t kTooLarge = 1004;
constexpr int32_t kInvalidCharacter = 1043;
constexpr int32_t kUndefinedLine = 1056;
constexpr int32_t kUndefinedGroup = 1065;
// Displays at least this wide show 70 positions on a new banner, narrower ones 30.
constexpr int32_t kWideDisplay = 601;

DGrAlarmBanner& bannerOf(DBase& object)
{
    // The cast is not verified, so the object must already be known to be a banner: Put and Get
    // test it before they call on, while CheckAll and SetDefaults rely on their callers.
    return static_cast<DGrAlarmBanner&>(object);
}

uint32_t listLength()
{
    // Without an alarm setup the list counts as having no lines, which makes the line checks of
    // both the root and the Q700 line answer 1056.
    DSetupAlarm* alarms = GetSetupAlarm();
    return alarms ? alarms->listLength.GetValue() : 0;
}

// The group's 1-based place in the project's list: the group of the same wording, else
// one whose name differs only in case; 0 for an empty name or one no group has.
int32_t groupNumberOf(DGrAlarmBanner& banner)
{
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    if (!groups || WideTextOf(banner.groupName).empty())
        return 0;
    DAlarmGroup* group = groups->FindGroupExact(banner.groupName);
    if (!group)
        group = groups->FindGroup(banner.groupName.GetCurrentText());
    if (!group)
        return 0;
    DContainer::Position at;
    // The added 1 keeps 0 free for "no group": the first group in the container travels as 1.
    return groups->IndexOf(group, at) + 1;
}

// The record every generation starts with, in the order the fields travel.
struct HeadField {
    int64_t x;
    int64_t y;
    int64_t positions;
    int64_t listLineNo;
    // Does not start from the banner's index, so an empty index field in a record yields 0 instead
    // of keeping the old value.
    int64_t index = 0;
    int64_t flags[5];
    int64_t fontIndex;

    // The other fields start from the given banner; in the Q700 line these are the values that an
    // empty record field falls back to.
    HeadField(Terminal& terminal, const DGrAlarmBanner& banner)
        : x(banner.GetX()), y(banner.GetY()), positions(banner.positions.GetValue()),
          listLineNo(banner.listLineNo.GetValue()),
          flags {FlagOf(banner.showSymbol), FlagOf(banner.showDayOfWeek), FlagOf(banner.showDate), FlagOf(banner.showTime),
                 FlagOf(banner.ack)},
          fontIndex(FontIndexOf(terminal, banner))
    {
    }
    void Read(ShapeRecordReader& reader)
    {
        // This order has to match writeHead field by field.
        reader.Short(x).Short(y).Word(positions).Word(listLineNo).Short(index);
        for (int64_t& value : flags)
            reader.Short(value);
        reader.Short(fontIndex);
        // The five flags need no range check, since Apply only asks whether they are zero.
        reader.RequireInteger(x);
        reader.RequireInteger(y);
        reader.RequireUnsigned(positions);
        reader.RequireUnsigned(listLineNo);
        reader.RequireInteger(index);
        reader.RequireInteger(fontIndex);
    }
    void Apply(Terminal& terminal, TOGrAlarmBanner& family, DGrAlarmBanner& banner) const
    {
        banner.SetX(static_cast<int32_t>(x));
        banner.SetY(static_cast<int32_t>(y));
        banner.positions.SetValue(static_cast<uint32_t>(positions));
        banner.listLineNo.SetValue(static_cast<uint32_t>(listLineNo));
        // Decoding belongs to the version: a received 64 means index 2 in the root but 4 in the
        // Q700 line.
        banner.index.SetValue(family.DecodeIndex(index));
        // Must list the fields in the order of the constructor's flags, because the two are paired
        // by position alone.
        DBoolean* fields[] = {&banner.showSymbol, &banner.showDayOfWeek, &banner.showDate, &banner.showTime,
                              &banner.ack};
        for (size_t i = 0; i < std::size(fields); ++i)
            fields[i]->SetValue(flags[i] != 0);
        SetFontOfIndex(terminal, banner, fontIndex);
    }
};

bool writeHead(TransferMessage& message, Terminal& terminal, TOGrAlarmBanner& family, DGrAlarmBanner& banner)
{
    bool written = message.AddShort(banner.GetX()) && message.AddShort(banner.GetY())
                   && message.AddWord(banner.positions.GetValue()) && message.AddWord(banner.listLineNo.GetValue())
                   && message.AddShort(family.EncodeIndex(banner.index.GetValue()));
    // After a failed add, written stays false and the remaining flags are skipped, so the message
    // gets no field beyond the gap.
    for (const DBoolean* field : {static_cast<const DBoolean*>(&banner.showSymbol), static_cast<const DBoolean*>(&banner.showDayOfWeek),
                                  static_cast<const DBoolean*>(&banner.showDate), static_cast<const DBoolean*>(&banner.showTime),
                                  static_cast<const DBoolean*>(&banner.ack)})
        written = written && message.AddShort(FlagOf(*field));
    return written && message.AddShort(FontIndexOf(terminal, banner));
}

} // namespace

int32_t TOGrAlarmBanner::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAlarmBanner*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrAlarmBanner::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAlarmBanner*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrAlarmBanner::GetCompiledSize(DBase&)
{
    return kRootSize;
}

int32_t TOGrAlarmBanner::CheckFont(DDataField& font)
{
    // A field that is not a font passes with 0.
    auto* fontField = dynamic_cast<DFFont*>(&font);
    return fontField ? GetTerminal()->CheckFont(*fontField) : 0;
}

int32_t TOGrAlarmBanner::CheckAll(DBase& object, DDataField*& failing)
{
    DGrAlarmBanner& banner = bannerOf(object);
    int32_t code = 0;
    // The first failing check ends the method, so a banner with several wrong fields reports only
    // the earliest in this order.
    if (FailsWith(code = CheckListLineNo(banner.listLineNo), banner.listLineNo, failing)
        || FailsWith(code = CheckPositions(banner.positions), banner.positions, failing))
        return code;
    if (FailsWith(code = CheckFont(banner.Font()), banner.Font(), failing))
        return code;
    // Colour, frame and group name are checked only where the version supports them, so the 1001
    // answers of the root's own checks do not come up through this method.
    if (IsBgColorSupported(banner.bgColor) && FailsWith(code = CheckBgColor(banner.bgColor), banner.bgColor, failing))
        return code;
    if (FailsWith(code = CheckSecurityLevelOf(*GetTerminal(), banner.securityLevel), banner.securityLevel, failing))
        return code;
    if (IsFrameSupported(banner.frame) && FailsWith(code = CheckFrame(banner.frame), banner.frame, failing))
        return code;
    if (IsGroupNameSupported(banner.groupName)
        && FailsWith(code = CheckGroupName(banner.groupName), banner.groupName, failing))
        return code;
    return 0;
}

int32_t TOGrAlarmBanner::CheckGroupName(DDataField&)
{
    return kAlarmBannerNotApplicable;
}

int32_t TOGrAlarmBanner::CheckFrame(DDataField&)
{
    return kAlarmBannerNotApplicable;
}

int32_t TOGrAlarmBanner::CheckBgColor(DDataField&)
{
    return kAlarmBannerNotApplicable;
}

int32_t TOGrAlarmBanner::CheckPositions(DDataField& positions)
{
    const uint32_t value = UnsignedOf(positions);
    if (value == 0)
        return kAlarmBannerTooSmall;
    // The limit comes from the version: 63 positions give 1004 on the Q700 but pass on the Q900,
    // which takes up to 101.
    return value > MostPositions() ? kTooLarge : 0;
}

int32_t TOGrAlarmBanner::CheckIndex(DDataField& index)
{
    // An index of 0 passes. The limit is the version's, so 4 gives 1002 in the root, where 3 is
    // the highest, and passes in the Q700 line, which allows 8.
    return UnsignedOf(index) > HighestIndex() ? kOutOfRange : 0;
}

int32_t TOGrAlarmBanner::CheckListLineNo(DDataField& line)
{
    const uint32_t value = UnsignedOf(line);
    // With a list of 10 lines, 1 to 10 pass, while 0 and 11 give 1056.
    return value > 0 && value <= listLength() ? 0 : kUndefinedLine;
}

void TOGrAlarmBanner::SetDefaults(DBase& object)
{
    DGrAlarmBanner& banner = bannerOf(object);
    // Position, font, index and the fields that only later versions send are left as they are; the
    // Q700 override sets several of them.
    banner.listLineNo.SetValue(1);
    banner.positions.SetValue(30);
    banner.showSymbol.SetValue(false);
    banner.showDayOfWeek.SetValue(false);
    banner.showDate.SetValue(false);
    banner.showTime.SetValue(false);
    banner.ack.SetValue(true);
}

int32_t TOGrAlarmBanner::Write(TransferMessage& message, DBase& object)
{
    return writeHead(message, *GetTerminal(), *this, bannerOf(object)) ? 1 : 0;
}

int32_t TOGrAlarmBanner::Read(TransferMessage& message, DBase& object)
{
    DGrAlarmBanner& banner = bannerOf(object);
    Terminal& terminal = *GetTerminal();
    ShapeRecordReader reader(message, false);
    HeadField head(terminal, banner);
    head.Read(reader);
    // Nothing has been stored yet at this point, so a refused record leaves the banner unchanged.
    if (!reader.Accept())
        return 0;
    head.Apply(terminal, *this, banner);
    return 1;
}

int32_t TOGrAlarmBanner::EncodeIndex(uint32_t index)
{
    // Index 2 becomes 64; an index of 0 or one above 3 becomes 0 and cannot be recovered by
    // DecodeIndex.
    return index >= 1 && index <= 3 ? static_cast<int32_t>(index) * 32 : 0;
}

uint32_t TOGrAlarmBanner::DecodeIndex(int64_t code)
{
    // Only the three exact codes count: 33 gives 0, although the division alone would give 1.
    return code == 32 || code == 64 || code == 96 ? static_cast<uint32_t>(code / 32) : 0;
}

// ---- Q700 and the later versions --------------------------------------------------------

int32_t TOGrAlarmBanner_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    auto* banner = dynamic_cast<DGrAlarmBanner*>(&object);
    // Each field is sized beside its counterpart in a newly constructed banner, which holds the
    // constructor's values and not those of SetDefaults.
    const DGrAlarmBanner fresh;
    // An object that is no banner still gets a size here, made of two terminal parts plus 2, where
    // Put and Get would answer 0.
    if (!banner)
        return 1 + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
    TextObjectSize size(terminal, *banner, fresh);
    size.Field(banner->positions, fresh.positions, 2);
    size.Field(banner->listLineNo, fresh.listLineNo, 3);
    size.Field(banner->index, fresh.index, 2);
    size.Field(banner->frame, fresh.frame, 2);
    for (const auto& [field, reference] :
         {std::pair<const DDataField*, const DDataField*> {&banner->showSymbol, &fresh.showSymbol},
          {&banner->showDayOfWeek, &fresh.showDayOfWeek}, {&banner->showDate, &fresh.showDate},
          {&banner->showTime, &fresh.showTime}, {&banner->ack, &fresh.ack}, {&banner->groupName, &fresh.groupName}})
        size.Field(*field, *reference, 2);
    if (IsBgColorSupported(banner->bgColor))
        size.Field(banner->bgColor, fresh.bgColor, terminal.GetRecordExtraSize() + 1);
    if (terminal.GetSecurityLevelField())
        size.Field(banner->securityLevel, fresh.securityLevel, 3);
    if (IsShowActiveOnlySupported(banner->showActiveOnly))
        size.Field(banner->showActiveOnly, fresh.showActiveOnly, 2);
    if (IsShowRepeatCountSupported(banner->showRepeatCount))
        size.Field(banner->showRepeatCount, fresh.showRepeatCount, 2);
    return size.Total(0);
}

bool TOGrAlarmBanner_Q700::IsBgColorSupported(DDataField&)
{
    // This depends on the terminal's display, whereas the place of the colour in the record
    // depends on IsMonochromeLine.
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrAlarmBanner_Q700::CheckGroupName(DDataField& name)
{
    auto* text = dynamic_cast<DMultiLangString*>(&name);
    if (!text)
        return 0;
    const std::u16string wording = WideTextOf(*text);
    // An empty name is valid and travels as group number 0.
    if (wording.empty())
        return 0;
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    // Only the exact wording passes here, while groupNumberOf also finds a group whose name
    // differs in case.
    if (!groups || !groups->FindGroupExact(*text))
        return kUndefinedGroup;
    for (char16_t c : wording)
        if (c <= u' ')
            return kInvalidCharacter;
    return 0;
}

int32_t TOGrAlarmBanner_Q700::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrAlarmBanner_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAlarmBanner_Q700::CheckListLineNo(DDataField&)
{
    return listLength() == 0 ? kUndefinedLine : 0;
}

void TOGrAlarmBanner_Q700::SetDefaults(DBase& object)
{
    // The root's defaults must come first, because the positions they set are replaced below.
    TOGrAlarmBanner::SetDefaults(object);
    DGrAlarmBanner& banner = bannerOf(object);
    Terminal& terminal = *GetTerminal();
    banner.frame.SetValue(1);
    banner.bgColor.SetValue(15);
    banner.groupName.SetTextString("", false);
    banner.securityLevel.SetValue(0);
    SetDefaultFont(terminal, banner);
    banner.SetX(0);
    banner.SetY(0);
    const TDisplay* display = terminal.GetDisplay();
    // A missing display counts as narrow. A width of 600 gives 30 positions and 601 gives 70.
    banner.positions.SetValue(display && display->GetWidth() >= kWideDisplay ? 70 : 30);
}

void TOGrAlarmBanner_Q300::SetDefaults(DBase& object)
{
    TOGrAlarmBanner_Q700::SetDefaults(object);
    // Has to follow the Q700 defaults, which set the frame to 1.
    bannerOf(object).frame.SetValue(0);
}

int32_t TOGrAlarmBanner_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrAlarmBanner& banner = bannerOf(object);
    Terminal& terminal = *GetTerminal();
    const bool mono = IsMonochromeLine();
    // An unsupported flag counts as written, so the chain below goes on without adding a field for
    // it.
    const auto optional = [&message](bool supported, const DBoolean& field) {
        return !supported || message.AddShort(FlagOf(field));
    };
    // The flag has two places in the chain: the monochrome line sends it before the font block,
    // the other versions after the object id. The tests on mono let at most one of them add a
    // field.
    const bool activeOnly = IsShowActiveOnlySupported(banner.showActiveOnly);
    return writeHead(message, terminal, *this, banner) && message.AddShort(banner.frame.GetValue())
                   && (mono || message.AddWord(banner.bgColor.GetValue()))
                   && message.AddShort(groupNumberOf(banner)) && message.AddWord(banner.securityLevel.GetValue())
                   && (!mono || optional(activeOnly, banner.showActiveOnly))
                   && (!terminal.SupportsResizableFonts() || WriteFontBlock(message, banner, false))
                   && message.AddWord(banner.GetObjectId().GetValue())
                   && (mono || optional(activeOnly, banner.showActiveOnly))
                   && optional(IsShowRepeatCountSupported(banner.showRepeatCount), banner.showRepeatCount)
                   && optional(IsSortDescendingSupported(banner.sortDescending), banner.sortDescending)
               ? 1
               : 0;
}

int32_t TOGrAlarmBanner_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrAlarmBanner& banner = bannerOf(object);
    Terminal& terminal = *GetTerminal();
    const bool mono = IsMonochromeLine();
    DGrAlarmBanner defaults;
    // Defaults are worked out on a copy to keep the banner intact if the record is refused.
    // Copying first lets fields that SetDefaults leaves alone, such as the object id, fall back to
    // the banner's own values.
    defaults.CopyFrom(banner);
    SetDefaults(defaults);
    ShapeRecordReader reader(message, true);
    HeadField head(terminal, defaults);
    int64_t frame = defaults.frame.GetValue();
    int64_t bgColor = defaults.bgColor.GetValue();
    // An empty group field therefore means no group, whatever the banner named before.
    int64_t groupNumber = 0;
    int64_t securityLevel = defaults.securityLevel.GetValue();
    int64_t objectId = defaults.GetObjectId().GetValue();
    int64_t activeOnly = FlagOf(defaults.showActiveOnly);
    int64_t repeatCount = FlagOf(defaults.showRepeatCount);
    int64_t descending = FlagOf(defaults.sortDescending);
    FontBlockField fontBlock(defaults);
    const bool resizable = terminal.SupportsResizableFonts();
    const bool withActiveOnly = IsShowActiveOnlySupported(banner.showActiveOnly);
    head.Read(reader);
    reader.Short(frame);
    // The monochrome record has no colour field; bgColor then keeps the default 15, which is still
    // checked and stored below.
    if (!mono)
        reader.Word(bgColor);
    reader.Short(groupNumber).Word(securityLevel);
    // The first of the flag's two places, matching the order in Write; the second follows the
    // object id.
    if (mono && withActiveOnly)
        reader.Short(activeOnly);
    if (resizable)
        fontBlock.Read(reader, false);
    reader.Word(objectId);
    if (!mono && withActiveOnly)
        reader.Short(activeOnly);
    if (IsShowRepeatCountSupported(banner.showRepeatCount))
        reader.Short(repeatCount);
    if (IsSortDescendingSupported(banner.sortDescending))
        reader.Short(descending);
    reader.RequireUnsigned(frame);
    reader.RequireUnsigned(bgColor);
    reader.RequireUnsigned(groupNumber);
    reader.RequireUnsigned(securityLevel);
    reader.RequireUnsigned(objectId);
    // The font block is checked against the position and font index from the head, so this must
    // wait until the head has been read.
    if (resizable)
        fontBlock.Require(reader, head.x, head.y, IsResizableFontIndex(terminal, banner, head.fontIndex));
    if (!reader.Accept())
        return 0;
    // From here on the record is accepted and the banner may change. The defaults go in first, so
    // the received values stored afterwards replace them.
    SetDefaults(banner);
    head.Apply(terminal, *this, banner);
    banner.frame.SetValue(static_cast<int32_t>(frame));
    banner.bgColor.SetValue(static_cast<uint32_t>(bgColor));
    // Only the number is handed over; no group name is looked up here, and SetDefaults has just
    // emptied the old one.
    banner.SetReceivedGroupNumber(static_cast<uint32_t>(groupNumber));
    banner.securityLevel.SetValue(static_cast<uint32_t>(securityLevel));
    banner.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    // Where the version does not support one of these three flags, its local still holds the
    // banner's own value, so storing it changes nothing.
    banner.showActiveOnly.SetValue(activeOnly != 0);
    banner.showRepeatCount.SetValue(repeatCount != 0);
    banner.sortDescending.SetValue(descending != 0);
    if (resizable)
        fontBlock.Apply(banner);
    return 1;
}

int32_t TOGrAlarmBanner_Q700::EncodeIndex(uint32_t index)
{
    // Index 3 becomes 48. Unlike the root's coding, this one does not turn high indexes into 0.
    return static_cast<int32_t>(index << 4);
}

uint32_t TOGrAlarmBanner_Q700::DecodeIndex(int64_t code)
{
    // Drops the low four bits, so 48 and 50 both give 3.
    return static_cast<uint32_t>(code >> 4);
}

} // namespace td
