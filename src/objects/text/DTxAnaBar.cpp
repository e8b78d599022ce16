/*
 * Ties the fields of the analog bar to the converter of the current model and prints the object.
 * Each field passes its support question to a TOTxAnaBar method through TxConverterQuestions, and
 * most pass candidate values on as well. EnumerateFields gives generic code access to the fields
 * by index, and PrintBody chooses between a table row and a full listing.
 */
#include "objects/text/DTxAnaBar.h"

#include "compiler/blocks/TOTxAnaBar.h"
#include "core/IOFieldWalkers.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/text/TxConverterQuestions.h"
#include "objects/text/TxFieldObjectImpl.h"
#include "platform/Numbers.h"

namespace td {

// Instantiates the base template here, where its implementation header and the full converter type
// are included; the class header only declares the converter.
template class TxFieldObject<DTxAnaBar, TOTxAnaBar>;

namespace {

using Ask = TxConverterQuestions<TOTxAnaBar, DTxAnaBar::kTypeId>;
using Self = DTxAnaBar;

// The numbers 1 and 2 are the values DirectionField holds, and "Left" and "Right" their keywords.
EnumEntry g_directionRows[] = {
    {DTxAnaBar::kLeft, {}, "Left", 11850, 0},
    {DTxAnaBar::kRight, {}, "Right", 11851, 0},
};
// The count must agree with the rows above and with DirectionField::GetEnumCount.
EnumArray g_directions(g_directionRows, 2);

// Print-out strings.
constexpr uint32_t kTitle = 15340;
constexpr uint32_t kSignal = 15341;
constexpr uint32_t kPositions = 15342;
constexpr uint32_t kMinValue = 15343;
constexpr uint32_t kMaxValue = 15344;
constexpr uint32_t kOffset = 15345;
constexpr uint32_t kGain = 15346;
constexpr uint32_t kDirection = 15347;

} // namespace

bool Self::IOField::IsSupported() const { return Ask::Supports(&TOTxAnaBar::IsIOSupported, *this); }
bool Self::IOField::IsValidIO(const DIOValue& candidate) const { return Ask::AcceptsIO<IOField>(candidate); }
bool Self::PositionField::IsSupported() const { return Ask::Supports(&TOTxAnaBar::IsPositionsSupported, *this); }
// The numeric fields share this pattern: the base class's own range comes first, and the converter
// is asked only about values that pass it.
bool Self::PositionField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value) && Ask::AcceptsValue<PositionField>(&TOTxAnaBar::CheckPositions, value);
}
bool Self::MinValueField::IsSupported() const { return Ask::Supports(&TOTxAnaBar::IsMinValueSupported, *this); }
bool Self::MinValueField::IsInRange(double value) const
{
    return DDouble::IsInRange(value) && Ask::AcceptsValue<MinValueField>(&TOTxAnaBar::CheckMinValue, value);
}
bool Self::MaxValueField::IsSupported() const { return Ask::Supports(&TOTxAnaBar::IsMaxValueSupported, *this); }
bool Self::MaxValueField::IsInRange(double value) const
{
    return DDouble::IsInRange(value) && Ask::AcceptsValue<MaxValueField>(&TOTxAnaBar::CheckMaxValue, value);
}
bool Self::OffsetField::IsSupported() const { return Ask::Supports(&TOTxAnaBar::IsOffsetSupported, *this); }
bool Self::OffsetField::IsInRange(double value) const
{
    return DDouble::IsInRange(value) && Ask::AcceptsValue<OffsetField>(&TOTxAnaBar::CheckOffset, value);
}
bool Self::GainField::IsSupported() const { return Ask::Supports(&TOTxAnaBar::IsGainSupported, *this); }
bool Self::GainField::IsInRange(double value) const
{
    return DDouble::IsInRange(value) && Ask::AcceptsValue<GainField>(&TOTxAnaBar::CheckGain, value);
}
bool Self::DirectionField::IsSupported() const { return Ask::Supports(&TOTxAnaBar::IsDirectionSupported, *this); }
// Every direction field shares this one table, and its texts are requested on each access.
EnumArray& Self::DirectionField::GetEnumArray() const { return g_directions.LoadTexts(); }

// Defaults are applied in the constructor body because the fields do not exist yet while the base
// class is being constructed.
DTxAnaBar::DTxAnaBar()
{
    ApplyDefaults();
}

DTxAnaBar::DTxAnaBar(int32_t row, int32_t column) : TxFieldObject(row, column)
{
    ApplyDefaults();
}

// The object must really be a DTxAnaBar, as the cast is unchecked. Indexes run from 0 (io) to 6
// (direction); any other returns false with an empty reference, so a caller can count up until it
// fails.
bool DTxAnaBar::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DTxAnaBar&>(object);
    DDataField* fields[] = {&self.io,     &self.positions, &self.minValue, &self.maxValue,
                            &self.offset, &self.gain,      &self.direction};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DTxAnaBar::CheckSignal() { return CheckIONotEmpty(*this, io); }

bool DTxAnaBar::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        // With the limits' texts "0" and "100" the summary starts with "0 - 100 ", followed by the
        // scaling.
        const std::string summary = minValue.GetTextValue() + " - " + maxValue.GetTextValue() + " "
                                    + FormatScaling(offset.GetValue(), gain.GetValue());
        return PrintRow(page, kTitle, PrintedIO(page, io), {}, summary);
    }
    // The chain stops at the first print call that returns false and passes that result on. The
    // printed order is its own and differs from EnumerateFields: the direction comes before the
    // limits.
    return PrintHeading(page, kTitle) && PrintIOFieldRes(page, kSignal, io, {})
           && page.PrintField(kPositions, positions) && page.PrintField(kDirection, direction)
           && page.PrintField(kMinValue, minValue) && page.PrintField(kMaxValue, maxValue)
           && page.PrintField(kOffset, offset) && page.PrintField(kGain, gain);
}

} // namespace td
