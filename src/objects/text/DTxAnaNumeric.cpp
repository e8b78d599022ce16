#include "objects/text/DTxAnaNumeric.h"

#include "compiler/blocks/TOTxAnaNumeric.h"
#include "core/IOFieldWalkers.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/text/TxConverterQuestions.h"
#include "objects/text/TxFieldObjectImpl.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

#include <tuple>

namespace td {

template class TxFieldObject<DTxAnaNumeric, TOTxAnaNumeric>;

namespace {

using Ask = TxConverterQuestions<TOTxAnaNumeric, DTxAnaNumeric::kTypeId>;
using Self = DTxAnaNumeric;

// Print-out strings.
constexpr uint32_t kTitle = 15320;
constexpr uint32_t kSignal = 15321;
constexpr uint32_t kPositions = 15322;
constexpr uint32_t kMinValue = 15323;
constexpr uint32_t kMaxValue = 15324;
constexpr uint32_t kOffset = 15325;
constexpr uint32_t kGain = 15326;
constexpr uint32_t kDecimals = 15327;
constexpr uint32_t kMan = 15328;
constexpr uint32_t kSecurityLevel = 15329;
constexpr uint32_t kRowLabel = 15330;
constexpr uint32_t kZeroFill = 21073;
constexpr uint32_t kManText = 14428;

} // namespace

bool Self::IOField::IsSupported() const { return Ask::Supports(&TOTxAnaNumeric::IsIOSupported, *this); }
bool Self::IOField::IsValidIO(const DIOValue& candidate) const { return Ask::AcceptsIO<IOField>(candidate); }
bool Self::PositionField::IsSupported() const { return Ask::Supports(&TOTxAnaNumeric::IsPositionsSupported, *this); }
bool Self::PositionField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value) && Ask::AcceptsValue<PositionField>(&TOTxAnaNumeric::CheckPositions, value);
}
bool Self::MinValueField::IsSupported() const { return Ask::Supports(&TOTxAnaNumeric::IsMinValueSupported, *this); }
bool Self::MinValueField::IsInRange(double value) const
{
    return DDouble::IsInRange(value) && Ask::AcceptsValue<MinValueField>(&TOTxAnaNumeric::CheckMinValue, value);
}
bool Self::MaxValueField::IsSupported() const { return Ask::Supports(&TOTxAnaNumeric::IsMaxValueSupported, *this); }
bool Self::MaxValueField::IsInRange(double value) const
{
    return DDouble::IsInRange(value) && Ask::AcceptsValue<MaxValueField>(&TOTxAnaNumeric::CheckMaxValue, value);
}
bool Self::OffsetField::IsSupported() const { return Ask::Supports(&TOTxAnaNumeric::IsOffsetSupported, *this); }
bool Self::OffsetField::IsInRange(double value) const
{
    return DDouble::IsInRange(value) && Ask::AcceptsValue<OffsetField>(&TOTxAnaNumeric::CheckOffset, value);
}
bool Self::GainField::IsSupported() const { return Ask::Supports(&TOTxAnaNumeric::IsGainSupported, *this); }
bool Self::GainField::IsInRange(double value) const
{
    return DDouble::IsInRange(value) && Ask::AcceptsValue<GainField>(&TOTxAnaNumeric::CheckGain, value);
}
bool Self::DecimalField::IsSupported() const { return Ask::Supports(&TOTxAnaNumeric::IsDecimalsSupported, *this); }
bool Self::DecimalField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value) && Ask::AcceptsValue<DecimalField>(&TOTxAnaNumeric::CheckDecimals, value);
}
bool Self::ManField::IsSupported() const { return Ask::Supports(&TOTxAnaNumeric::IsManSupported, *this); }
bool Self::ManField::IsValidText(std::string_view text) const
{
    return Ask::AcceptsText<ManField>(&TOTxAnaNumeric::CheckMan, text);
}
bool Self::SecurityLevelField::IsSupported() const
{
    return Ask::Supports(&TOTxAnaNumeric::IsSecurityLevelSupported, *this);
}
bool Self::ZeroFillField::IsSupported() const { return Ask::Supports(&TOTxAnaNumeric::IsZeroFillSupported, *this); }

DTxAnaNumeric::DTxAnaNumeric()
{
    ApplyDefaults();
}

DTxAnaNumeric::DTxAnaNumeric(int32_t row, int32_t column) : TxFieldObject(row, column)
{
    ApplyDefaults();
}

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

auto orderKey(const DTxAnaNumeric& object)
{
    return std::make_tuple(object.positions.GetValue(), object.minValue.GetValue(), object.maxValue.GetValue(),
                           object.offset.GetValue(), object.gain.GetValue(), object.decimals.GetValue(),
                           object.man.GetValue(), object.securityLevel.GetValue());
}

} // namespace

bool DTxAnaNumeric::IsLess(const DTxAnaNumeric& other) const
{
    const int byIO = io.Compare(other.io);
    if (byIO != 0)
        return byIO < 0;
    return orderKey(*this) < orderKey(other);
}

bool DTxAnaNumeric::IsGreater(const DTxAnaNumeric& other) const
{
    return !IsLess(other) && !(io.Compare(other.io) == 0 && orderKey(*this) == orderKey(other));
}

bool DTxAnaNumeric::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string summary = FormatNumberSummary(positions.GetValue(), decimals.GetValue(), minValue, maxValue,
                                                        offset.GetValue(), gain.GetValue())
                                    + (man.GetValue() ? LoadResString(kManText) : std::string());
        return PrintRow(page, kRowLabel, PrintedIO(page, io), {}, summary);
    }
    return PrintHeading(page, kTitle) && PrintIOFieldRes(page, kSignal, io, {})
           && page.PrintField(kPositions, positions) && page.PrintField(kDecimals, decimals)
           && PrintYesNo(page, kMan, man) && page.PrintField(kMinValue, minValue)
           && page.PrintField(kMaxValue, maxValue) && page.PrintField(kOffset, offset) && page.PrintField(kGain, gain)
           && page.PrintField(kSecurityLevel, securityLevel) && PrintYesNo(page, kZeroFill, zeroFill);
}

} // namespace td
