/*
 * Implements the alarm banner's field list, its printing and its handling of the group name, and
 * finds or renames banners across the blocks. Import puts the group name in upper case, and a
 * terminal change clears it when it names all groups. CollectAlarmBanners walks the block
 * container, and RenameAlarmBannerGroups uses that list to write a new name into the banners that
 * show the old one.
 */
#include "objects/graphics/DGrAlarmBanner.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/TextLeaf.h"
#include "objects/lists/AlarmGroupSeams.h"
#include "objects/text/TextModes.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kListLineNoLabel = 14811;
constexpr uint32_t kPositionsLabel = 14812;
constexpr uint32_t kShowSymbolLabel = 14813;
constexpr uint32_t kShowDayOfWeekLabel = 14814;
constexpr uint32_t kShowDateLabel = 14815;
constexpr uint32_t kShowTimeLabel = 14816;
constexpr uint32_t kAckLabel = 14817;
constexpr uint32_t kGroupNameLabel = 14818;
constexpr uint32_t kFrameLabel = 14819;
constexpr uint32_t kSecurityLevelLabel = 14824;
constexpr uint32_t kFontLabel = 14692;

// The name that stands for every group on the older generations.
constexpr char kAllGroups[] = "ALL";

// The match is exact and covers the whole name: "ALL" counts, "ALL1" does not. The Unicode text
// mode decides whether the wide or the current text is compared.
bool namesAllGroups(const DFGroupName& name)
{
    if (IsUnicodeTextOn())
        return name.GetWideText() == u"ALL";
    return name.GetCurrentText() == kAllGroups;
}

bool printYesNo(PrintContext& page, uint32_t labelId, const DBoolean& flag)
{
    return page.PrintLabelValue(LoadResString(labelId), FormatYesNo(flag.GetValue()));
}

} // namespace

DGrAlarmBanner::DGrAlarmBanner()
{
    ApplyConverterDefaults();
}

// Delegates first, so the converter's defaults are in place before the position is set.
DGrAlarmBanner::DGrAlarmBanner(int32_t x, int32_t y) : DGrAlarmBanner()
{
    SetX(x);
    SetY(y);
}

// Maps n from 0 to 14 to a field in the order of the array, and returns false with an empty
// reference for any other n. The terminal change below walks the fields through this function, so
// it reaches only what stands in the array.
bool DGrAlarmBanner::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrAlarmBanner&>(object);
    DDataField* fields[] = {&self.listLineNo,    &self.index,          &self.positions,     &self.showSymbol,
                            &self.showDayOfWeek, &self.showDate,       &self.showTime,      &self.ack,
                            &self.bgColor,       &self.securityLevel,  &self.frame,         &self.groupName,
                            &self.showActiveOnly, &self.showRepeatCount, &self.sortDescending};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

void DGrAlarmBanner::CopyFrom(const DBase& other)
{
    ConverterLeaf::CopyFrom(other);
    // A source of another type leaves the received group number as it was.
    if (auto* banner = dynamic_cast<const DGrAlarmBanner*>(&other))
        m_receivedGroup = banner->m_receivedGroup;
}

bool DGrAlarmBanner::ImportField(TextArchive& archive)
{
    const bool imported = ConverterLeaf::ImportField(archive);
    // The result does not tell which field was read, so the name is upper-cased after each
    // successful import.
    if (imported)
        groupName.MakeUpperOem();
    return imported;
}

bool DGrAlarmBanner::OnTerminalChange(bool apply)
{
    const bool changed = DGrDynText::OnTerminalChange(apply);
    if (namesAllGroups(groupName))
        groupName.SetTextString("", false);
    // The call stands left of the || so that it runs even when the base has already reported a
    // change; the other way round it would be skipped. The name is cleared before it, so the
    // fields are handled with the cleared name.
    return TerminalChangeFields(apply, *this, &DGrAlarmBanner::EnumerateFields) || changed;
}

int32_t DGrAlarmBanner::GetCharCount() const
{
    // 0 positions give 1, and 40 give 40.
    return static_cast<int32_t>(std::max<uint32_t>(positions.GetValue(), 1));
}

bool DGrAlarmBanner::GetBgColor(DFColor& color) const
{
    color.SetValue(bgColor.GetValue());
    return true;
}

bool DGrAlarmBanner::SetBgColor(const DFColor& color)
{
    bgColor.SetValue(color.GetValue());
    return true;
}

bool DGrAlarmBanner::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string numbers =
            FormatC("%u %u %u", listLineNo.GetValue(), index.GetValue(), positions.GetValue());
        return PrintRow(page, GetNameStringId(), std::string(), std::string(), numbers);
    }
    // The chain stops at the first line that fails to print, and the result is then false.
    return PrintHeading(page, GetNameStringId())
           && page.PrintLabelValue(LoadResString(kGroupNameLabel), groupName.GetCurrentText())
           && page.PrintField(kListLineNoLabel, listLineNo) && page.PrintField(kPositionsLabel, positions)
           && PrintFontLine(page, kFontLabel, *this) && printYesNo(page, kShowSymbolLabel, showSymbol)
           && printYesNo(page, kShowDayOfWeekLabel, showDayOfWeek) && printYesNo(page, kShowDateLabel, showDate)
           && printYesNo(page, kShowTimeLabel, showTime) && printYesNo(page, kAckLabel, ack)
           && PrintFrameLine(page, kFrameLabel, frame) && page.PrintField(kSecurityLevelLabel, securityLevel);
}

std::vector<DGrAlarmBanner*> CollectAlarmBanners(DBlockContainer* blocks)
{
    std::vector<DGrAlarmBanner*> banners;
    DContainer::Position at;
    // A null container gives an empty list.
    for (DBase* child = blocks ? blocks->GetFirst(at) : nullptr; child; child = blocks->GetNext(at)) {
        auto* block = dynamic_cast<DBlock*>(child);
        if (!block)
            continue;
        // The inner walk needs its own position, since the outer one still marks the place among
        // the blocks.
        DContainer::Position inBlock;
        for (DBase* object = block->GetFirst(inBlock); object; object = block->GetNext(inBlock)) {
            if (auto* banner = dynamic_cast<DGrAlarmBanner*>(object)) {
                banners.push_back(banner);
            } else if (auto* group = dynamic_cast<DGrGroup*>(object)) {
                // A group is replaced by its leaves, so its banners land at the group's place in
                // the order.
                std::vector<DGrObject*> leaves;
                group->CollectLeaves(leaves);
                for (DGrObject* leaf : leaves)
                    if (auto* member = dynamic_cast<DGrAlarmBanner*>(leaf))
                        banners.push_back(member);
            }
        }
    }
    // The pointers are borrowed from the blocks, so the list must not be used after its objects
    // are deleted.
    return banners;
}

void RenameAlarmBannerGroups(const std::string& oldName, DMultiLangString& newName)
{
    // Banners whose group name the terminal does not support are left alone, even when their
    // stored text matches.
    for (DGrAlarmBanner* banner : CollectAlarmBanners(GetBlockContainer()))
        if (banner->groupName.IsSupported() && banner->groupName.GetCurrentText() == oldName)
            banner->groupName.SetFromField(newName, true);
}

} // namespace td
