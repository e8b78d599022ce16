/*
 * Builds an analog numeric, hands its fields out by index and prints it. The constructor with a
 * position delegates to the default one, so the converter's defaults come first and the
 * coordinates last. EnumerateFields is static and reaches the members through a cast, giving one
 * pointer per call. PrintBody reads the same members and chooses between a single table row and a
 * run of labelled lines, where a line that fails ends the run.
 */
#include "objects/graphics/DGrAnaNumeric.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/ManText.h"
#include "objects/graphics/DBlockObject.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kAnaNumericSignalLabel = 14681;
constexpr uint32_t kAnaNumericPositionsLabel = 14682;
constexpr uint32_t kAnaNumericMinValueLabel = 14683;
constexpr uint32_t kAnaNumericMaxValueLabel = 14684;
constexpr uint32_t kAnaNumericOffsetLabel = 14685;
constexpr uint32_t kAnaNumericGainLabel = 14686;
constexpr uint32_t kAnaNumericDecimalsLabel = 14687;
constexpr uint32_t kAnaNumericManLabel = 14688;
constexpr uint32_t kAnaNumericAdjustLabel = 14689;
constexpr uint32_t kAnaNumericFrameLabel = 14690;
constexpr uint32_t kAnaNumericZeroFillLabel = 14691;
constexpr uint32_t kAnaNumericFontLabel = 14692;
constexpr uint32_t kAnaNumericSecurityLevelLabel = 14693;

// A detail line of a field the model has.
bool printSupported(PrintContext& page, uint32_t labelId, DDataField& field)
{
    // An unsupported field counts as printed, so the && chain in PrintBody moves on to the next
    // line; false comes only from a PrintField that failed.
    return !field.IsSupported() || page.PrintField(labelId, field);
}

} // namespace

DGrAnaNumeric::DGrAnaNumeric()
{
    ApplyConverterDefaults();
}

DGrAnaNumeric::DGrAnaNumeric(int32_t x, int32_t y) : DGrAnaNumeric()
{
    SetX(x);
    SetY(y);
}

bool DGrAnaNumeric::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrAnaNumeric&>(object);
    // The place in this array is the index a caller passes as n: 0 gives io and 13 gives
    // securityLevel. A member left out here cannot be reached by index.
    DDataField* fields[] = {&self.io,     &self.positions, &self.minValue, &self.maxValue, &self.offset,
                            &self.gain,   &self.decimals,  &self.man,      &self.adjust,   &self.frame,
                            &self.zeroFill, &self.textColor, &self.bgColor, &self.securityLevel};
    *ref = FieldRef();
    // The reference has been cleared by now, so a negative n, or one from 14 up, returns false and
    // leaves no stale field behind.
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

int32_t DGrAnaNumeric::GetCharCount() const
{
    // A count of 0 still gives one character; 5 stays 5.
    return static_cast<int32_t>(std::max<uint32_t>(positions.GetValue(), 1));
}

bool DGrAnaNumeric::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
        // The limits go in as field objects, the other numbers as plain values. The Man text is
        // added only when the flag is set.
        const std::string summary =
            DBlockObject::FormatNumberSummary(positions.GetValue(), decimals.GetValue(), minValue, maxValue,
                                              offset.GetValue(), gain.GetValue())
            + (man.GetValue() ? LoadResString(kManText) : std::string());
        return PrintRow(page, GetNameStringId(), signal, summary, std::string());
    }
    // The operands run left to right, so their order is the order on the page, and the first false
    // skips all later lines.
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kAnaNumericSignalLabel, io, std::string())
           && printSupported(page, kAnaNumericPositionsLabel, positions)
           && printSupported(page, kAnaNumericDecimalsLabel, decimals)
           && printSupported(page, kAnaNumericMinValueLabel, minValue)
           && printSupported(page, kAnaNumericMaxValueLabel, maxValue)
           && printSupported(page, kAnaNumericOffsetLabel, offset) && printSupported(page, kAnaNumericGainLabel, gain)
           && PrintFontLine(page, kAnaNumericFontLabel, *this)
           && page.PrintLabelValue(LoadResString(kAnaNumericManLabel), FormatYesNo(man.GetValue()))
           && (!frame.IsSupported() || PrintFrameLine(page, kAnaNumericFrameLabel, frame))
           && page.PrintLabelValue(LoadResString(kAnaNumericZeroFillLabel), FormatYesNo(zeroFill.GetValue()))
           && PrintAdjustLine(page, kAnaNumericAdjustLabel, adjust)
           && printSupported(page, kAnaNumericSecurityLevelLabel, securityLevel);
}

} // namespace td
