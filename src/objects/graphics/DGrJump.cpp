/*
 * Asks the current model's converter which jump values are accepted and how long the text may be,
 * and hands the jump's own values to printing, diagram and sizing code. A value test never touches
 * a jump: the number travels to the converter in a throwaway field. The character count is worked
 * out afresh on each call from the text properties, the text and the positions, so it needs no
 * update when one of these changes. Without a converter the limits shown here fall back to 0 and
 * the colours count as unsupported.
 */
#include "objects/graphics/DGrJump.h"

#include "core/BlockReferenceSink.h"
#include "core/DFuncContainer.h"
#include "core/PrintContext.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/StringDatatype.h"
#include "objects/lists/KeyListSeams.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <vector>

namespace td {

namespace {

// The property that sets the shown text.
const char* const kTextProperty = "TEXT";
// The length of "JUMP".
constexpr int32_t kJumpWordLength = 4;

// Print-out strings.
constexpr uint32_t kJumpTo = 14741;
constexpr uint32_t kJumpPositionsLabel = 14742;
constexpr uint32_t kJumpAdjustLabel = 14743;
constexpr uint32_t kJumpFrameLabel = 14744;
constexpr uint32_t kJumpTextLabel = 14745;
constexpr uint32_t kJumpFontSizeLabel = 14746;

// The value is wrapped in a fresh field of the tested class because the check is handed a field,
// not a number. Thus a value can be tested before it is stored anywhere.
template <class Field, class Check>
bool accepted(Check check, int32_t value)
{
    Field candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOGrJump>(DGrJump::kTypeId, check, static_cast<DDataField&>(candidate));
}

// The predicates take a non-const field, hence the const_cast on behalf of the const IsSupported
// methods. A missing converter gives false.
template <class Field>
bool colorSupported(bool (TOGrJump::*predicate)(DDataField&), const Field& field)
{
    TOGrJump* family = DGrJump::Converter();
    return family && (family->*predicate)(const_cast<Field&>(field));
}

// The longest text the jump's text properties can show.
int32_t longestPropertyText(DFuncContainer& functions)
{
    size_t longest = 0;
    std::vector<DBase*> list;
    functions.CollectChildren(list);
    for (DBase* function : list) {
        // Either text may be on show, depending on the signal, so both count: "No" and "Stop" give
        // 4.
        if (auto* digital = dynamic_cast<DDigProp*>(function); digital && digital->propertyName.Get() == kTextProperty) {
            longest = std::max({longest, digital->offValue.Get().size(), digital->onValue.Get().size()});
        } else if (auto* analog = dynamic_cast<DAnaProp*>(function);
                   analog && analog->propertyName.Get() == kTextProperty && !analog->io.IsEmpty()
                   && analog->io.IsAnalog() && (analog->io.GetDatatype() & kStringDatatype)) {
            // An analog property has no fixed text, so its declared length stands in for it, and
            // then only with a signal that is set, analog and of a string type. With the 4 from
            // above and a length of 10 the result is 10.
            longest = std::max<size_t>(longest, analog->length.GetValue());
        }
    }
    // The cap comes before the cast, since a larger size would not fit the signed result.
    return static_cast<int32_t>(std::min<size_t>(longest, INT32_MAX));
}

} // namespace

bool DGrJump::PositionField::IsInRange(uint32_t value) const
{
    // Capped before the cast, or a value above INT32_MAX would reach the check as a negative
    // number: 3000000000 is tested as 2147483647.
    return accepted<PositionField>(&TOGrJump::CheckPositions, static_cast<int32_t>(std::min<uint32_t>(value, INT32_MAX)));
}

bool DGrJump::AdjustField::IsValueAllowed(int32_t value) const
{
    return accepted<AdjustField>(&TOGrJump::CheckAdjust, value);
}

bool DGrJump::FrameField::IsValueAllowed(int32_t value) const
{
    return accepted<FrameField>(&TOGrJump::CheckFrame, value);
}

size_t DGrJump::TextField::GetMaxLength() const
{
    TOGrJump* family = Converter();
    // The text may be as long as the highest number of positions; without a converter the limit is
    // 0.
    return family ? static_cast<size_t>(family->GetMaxPositions()) : 0;
}

bool DGrJump::TextColorField::IsSupported() const
{
    return colorSupported(&TOGrJump::IsTextColorSupported, *this);
}

bool DGrJump::TextColorField::IsInRange(uint32_t value) const
{
    // Unlike a number of positions, a colour is cast without a cap, so that its 32 bits reach the
    // check unaltered.
    return accepted<TextColorField>(&TOGrJump::CheckTextColor, static_cast<int32_t>(value));
}

bool DGrJump::BgColorField::IsSupported() const
{
    return colorSupported(&TOGrJump::IsBgColorSupported, *this);
}

bool DGrJump::BgColorField::IsInRange(uint32_t value) const
{
    return accepted<BgColorField>(&TOGrJump::CheckBgColor, static_cast<int32_t>(value));
}

DGrJump::DGrJump()
{
    // The FieldDefaultsOnly constructor leaves this step out and keeps the plain field defaults.
    ApplyConverterDefaults();
}

DGrJump::DGrJump(int32_t x, int32_t y) : ConverterLeaf(x, y)
{
    ApplyConverterDefaults();
}

// Callers can count n up from 0 until false comes back: 0 gives the block number, 6 the background
// colour, and 7 ends the list. The reference is cleared first, so a failed call leaves no field
// from an earlier one in it.
bool DGrJump::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrJump&>(object);
    DDataField* fields[] = {&self.m_blockNo, &self.m_positions, &self.m_adjust,  &self.m_frame,
                            &self.m_text,    &self.m_textColor, &self.m_bgColor};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DGrJump::Check(DBase*)
{
    return CheckThroughConverter(nullptr);
}

bool DGrJump::AddDiagramReferences(BlockReferenceSink& diagram)
{
    // The reference runs from the block that holds the jump to the target number, with the jump
    // itself passed along as its source object.
    diagram.AddReference(GetBlockNumber(), static_cast<int32_t>(m_blockNo.GetValue()), BlockReferenceSink::kBlockJump, this);
    return false;
}

// For a target block 5 named "Menu" the table row gets "Menu" and "->5", while the detailed form
// prints "5 Menu". The detailed lines are chained with &&, so the first one that fails ends the
// print-out and makes the result false.
bool DGrJump::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    const std::string blockNo = FormatC("%u", m_blockNo.GetValue());
    const std::string target = GetBlockName(static_cast<int32_t>(m_blockNo.GetValue()));
    if (page.IsTableMode())
        return PrintRow(page, GetNameStringId(), std::string(), target, "->" + blockNo);
    std::string adjust;
    m_adjust.GetText(adjust);
    return PrintHeading(page, GetNameStringId())
           && page.PrintLabelValue(LoadResString(kJumpTo), blockNo + " " + target)
           && page.PrintField(kJumpTextLabel, m_text) && page.PrintField(kJumpPositionsLabel, m_positions)
           && page.PrintLabelValue(LoadResString(kJumpFontSizeLabel), m_font.GetSizeText())
           && PrintFrameLine(page, kJumpFrameLabel, m_frame)
           && page.PrintLabelValue(LoadResString(kJumpAdjustLabel), adjust);
}

bool DGrJump::GetBgColor(DFColor& color) const
{
    color.SetValue(m_bgColor.GetValue());
    return true;
}

bool DGrJump::SetBgColor(const DFColor& color)
{
    m_bgColor.SetValue(color.GetValue());
    // The object is marked as modified even if the new colour equals the old one.
    SetModified(true);
    return true;
}

bool DGrJump::GetFgColor(DFColor& color) const
{
    color.SetValue(m_textColor.GetValue());
    return true;
}

bool DGrJump::SetFgColor(const DFColor& color)
{
    m_textColor.SetValue(color.GetValue());
    SetModified(true);
    return true;
}

// Takes the largest candidate first and applies the converter's limit last. With a property text
// of 12, a text of 5 and 8 positions the count is 12, and a limit of 10 brings it down to 10.
int32_t DGrJump::GetCharCount() const
{
    int32_t count = 0;
    if (DFuncContainer* functions = GetFunctions())
        count = longestPropertyText(*functions);
    count = std::max(count, m_text.GetValue().GetLength());
    const int32_t positions = static_cast<int32_t>(std::min<uint32_t>(m_positions.GetValue(), INT32_MAX));
    // Zero positions count as 1, so before the limit is applied the count is at least 1; it can be
    // 0 afterwards only if the limit itself is 0.
    count = std::max(count, std::max(positions, 1));
    if (TOGrJump* family = Converter())
        count = std::min(count, family->GetMaxPositions());
    // A jump without any length would show the word "JUMP".
    return count == 0 ? kJumpWordLength : count;
}

int32_t DGrJump::GetReservedLength() const
{
    TOGrJump* family = Converter();
    // Without right alignment no room is reserved, however long the text is.
    return family && family->SupportsRightAlign() ? GetCharCount() : 0;
}

int32_t DGrJump::GetBlockNoDigits() const
{
    TOGrJump* family = Converter();
    return family ? family->GetBlockNoDigits() : 0;
}

} // namespace td
