/*
 * Ties the fields of the analog number to the converter of the current model, orders such objects
 * and prints them. Questions of support and of valid values go through TxConverterQuestions to
 * TOTxAnaNumeric. IsLess and IsGreater share one comparison, first by signal and then by the
 * values gathered in orderKey. PrintBody writes either one summary row or every field on its own.
 */
#include "objects/text/DTxAnaNumeric.h"

#include "compiler/blocks/TOTxAnaNumeric.h"
#include "core/IOFieldWalkers.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/ManText.h"
#include "objects/text/TxConverterQuestions.h"
#include "objects/text/TxFieldObjectImpl.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

#include <tuple>

namespace td {

// Generates the base template's members in this source, which sees both the implementation header
// and the complete converter class.
template class TxFieldObject<DTxAnaNumeric, TOTxAnaNumeric>;

namespace {

using AnaNumericQuestions = TxConverterQuestions<TOTxAnaNumeric, DTxAnaNumeric::kTypeId>;

// Print-out strings.
constexpr uint32_t kAnaNumericTitle = 15320;
constexpr uint32_t kAnaNumericSignal = 15321;
constexpr uint32_t kAnaNumericPositions = 15322;
constexpr uint32_t kAnaNumericMinValue = 15323;
constexpr uint32_t kAnaNumericMaxValue = 15324;
constexpr uint32_t kAnaNumericOffset = 15325;
constexpr uint32_t kAnaNumericGain = 15326;
constexpr uint32_t kAnaNumericDecimals = 15327;
constexpr uint32_t kAnaNumericMan = 15328;
constexpr uint32_t kAnaNumericSecurityLevel = 15329;
constexpr uint32_t kAnaNumericRowLabel = 15330;
constexpr uint32_t kAnaNumericZeroFill = 21073;

} // namespace

// Every IsSupported below has this form: it names the converter's method for the field and passes
// the field itself along.
bool DTxAnaNumeric::IOField::IsSupported() const
{
    return AnaNumericQuestions::Supports(&TOTxAnaNumeric::IsIOSupported, *this);
}
bool DTxAnaNumeric::IOField::IsValidIO(const DIOValue& candidate) const
{
    return AnaNumericQuestions::AcceptsIO<IOField>(candidate);
}
bool DTxAnaNumeric::PositionField::IsSupported() const
{
    return AnaNumericQuestions::Supports(&TOTxAnaNumeric::IsPositionsSupported, *this);
}
bool DTxAnaNumeric::PositionField::IsInRange(uint32_t value) const
{
    // The base range is tested first, so the converter sees only values the plain field type
    // accepts. The other numeric fields do the same.
    return DUnsigned::IsInRange(value)
           && AnaNumericQuestions::AcceptsValue<PositionField>(&TOTxAnaNumeric::CheckPositions, value);
}
bool DTxAnaNumeric::MinValueField::IsSupported() const
{
    return AnaNumericQuestions::Supports(&TOTxAnaNumeric::IsMinValueSupported, *this);
}
bool DTxAnaNumeric::MinValueField::IsInRange(double value) const
{
    return DDouble::IsInRange(value)
           && AnaNumericQuestions::AcceptsValue<MinValueField>(&TOTxAnaNumeric::CheckMinValue, value);
}
bool DTxAnaNumeric::MaxValueField::IsSupported() const
{
    return AnaNumericQuestions::Supports(&TOTxAnaNumeric::IsMaxValueSupported, *this);
}
bool DTxAnaNumeric::MaxValueField::IsInRange(double value) const
{
    return DDouble::IsInRange(value)
           && AnaNumericQuestions::AcceptsValue<MaxValueField>(&TOTxAnaNumeric::CheckMaxValue, value);
}
bool DTxAnaNumeric::OffsetField::IsSupported() const
{
    return AnaNumericQuestions::Supports(&TOTxAnaNumeric::IsOffsetSupported, *this);
}
bool DTxAnaNumeric::OffsetField::IsInRange(double value) const
{
    return DDouble::IsInRange(value)
           && AnaNumericQuestions::AcceptsValue<OffsetField>(&TOTxAnaNumeric::CheckOffset, value);
}
bool DTxAnaNumeric::GainField::IsSupported() const
{
    return AnaNumericQuestions::Supports(&TOTxAnaNumeric::IsGainSupported, *this);
}
bool DTxAnaNumeric::GainField::IsInRange(double value) const
{
    return DDouble::IsInRange(value) && AnaNumericQuestions::AcceptsValue<GainField>(&TOTxAnaNumeric::CheckGain, value);
}
bool DTxAnaNumeric::DecimalField::IsSupported() const
{
    return AnaNumericQuestions::Supports(&TOTxAnaNumeric::IsDecimalsSupported, *this);
}
bool DTxAnaNumeric::DecimalField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value)
           && AnaNumericQuestions::AcceptsValue<DecimalField>(&TOTxAnaNumeric::CheckDecimals, value);
}
bool DTxAnaNumeric::ManField::IsSupported() const
{
    return AnaNumericQuestions::Supports(&TOTxAnaNumeric::IsManSupported, *this);
}
// The check works on the text form of the value, and unlike the numeric fields it asks no base
// class first.
bool DTxAnaNumeric::ManField::IsValidText(std::string_view text) const
{
    return AnaNumericQuestions::AcceptsText<ManField>(&TOTxAnaNumeric::CheckMan, text);
}
// Only the support question goes to the converter here; which levels are valid is left to the base
// class. ZeroFill below is treated likewise.
bool DTxAnaNumeric::SecurityLevelField::IsSupported() const
{
    return AnaNumericQuestions::Supports(&TOTxAnaNumeric::IsSecurityLevelSupported, *this);
}
bool DTxAnaNumeric::ZeroFillField::IsSupported() const
{
    return AnaNumericQuestions::Supports(&TOTxAnaNumeric::IsZeroFillSupported, *this);
}

// The fields are members of this class, so defaults can be set only once the base constructor has
// finished.
DTxAnaNumeric::DTxAnaNumeric()
{
    ApplyDefaults();
}

DTxAnaNumeric::DTxAnaNumeric(int32_t row, int32_t column) : TxFieldObject(row, column)
{
    ApplyDefaults();
}

// Index 0 is io and index 9 is zeroFill. Outside that range the reference is left empty and the
// result is false, which ends a walk over the fields. The cast needs an object of exactly this
// kind or one derived from it.
bool DTxAnaNumeric::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DTxAnaNumeric&>(object);
    DDataField* fields[] = {&self.io,     &self.positions, &self.minValue, &self.maxValue,      &self.offset,
                            &self.gain,   &self.decimals,  &self.man,      &self.securityLevel, &self.zeroFill};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DTxAnaNumeric::CheckSignal() { return CheckIONotEmpty(*this, io); }

namespace {

// Tuples compare element by element from the left, so the order of the entries is the sort order
// and must not be changed lightly. ZeroFill is not among them: two objects that differ only there
// count as equal.
auto orderKey(const DTxAnaNumeric& object)
{
    return std::make_tuple(object.positions.GetValue(), object.minValue.GetValue(), object.maxValue.GetValue(),
                           object.offset.GetValue(), object.gain.GetValue(), object.decimals.GetValue(),
                           object.man.GetValue(), object.securityLevel.GetValue());
}

} // namespace

// The signal decides alone unless both are equal. For equal signals, 5 positions sort before 6
// whatever the other values are; with equal positions the minimum decides, and so on.
bool DTxAnaNumeric::IsLess(const DTxAnaNumeric& other) const
{
    const int byIO = io.Compare(other.io);
    if (byIO != 0)
        return byIO < 0;
    return orderKey(*this) < orderKey(other);
}

bool DTxAnaNumeric::IsGreater(const DTxAnaNumeric& other) const
{
    // Equality is tested with the same signal comparison and the same key as IsLess, so the two
    // methods must be changed together. Two objects with equal signals and keys are neither less
    // nor greater, which a sort needs for equal entries.
    return !IsLess(other) && !(io.Compare(other.io) == 0 && orderKey(*this) == orderKey(other));
}

// The mode of the page decides the form: a table gets a single row, any other page a heading and
// one entry for each field.
bool DTxAnaNumeric::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        // The text for manual entry is appended only when man is set; otherwise the summary ends
        // with the number format, limits and scaling.
        const std::string summary = FormatNumberSummary(positions.GetValue(), decimals.GetValue(), minValue, maxValue,
                                                        offset.GetValue(), gain.GetValue())
                                    + (man.GetValue() ? LoadResString(kManText) : std::string());
        // The row carries its own label, not the title used as heading in the listing below.
        return PrintRow(page, kAnaNumericRowLabel, PrintedIO(page, io), {}, summary);
    }
    // Printing ends at the first call that returns false, and that is the result. The two flags
    // man and zeroFill are printed through PrintYesNo, the others as field values.
    return PrintHeading(page, kAnaNumericTitle) && PrintIOFieldRes(page, kAnaNumericSignal, io, {})
           && page.PrintField(kAnaNumericPositions, positions) && page.PrintField(kAnaNumericDecimals, decimals)
           && PrintYesNo(page, kAnaNumericMan, man) && page.PrintField(kAnaNumericMinValue, minValue)
           && page.PrintField(kAnaNumericMaxValue, maxValue) && page.PrintField(kAnaNumericOffset, offset)
           && page.PrintField(kAnaNumericGain, gain) && page.PrintField(kAnaNumericSecurityLevel, securityLevel)
           && PrintYesNo(page, kAnaNumericZeroFill, zeroFill);
}

} // namespace td
