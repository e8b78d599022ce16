#include "objects/graphics/DGrAnaNumeric.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/graphics/DBlockObject.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kManText = 14428;
constexpr uint32_t kSignalLabel = 14681;
constexpr uint32_t kPositionsLabel = 14682;
constexpr uint32_t kMinValueLabel = 14683;
constexpr uint32_t kMaxValueLabel = 14684;
constexpr uint32_t kOffsetLabel = 14685;
constexpr uint32_t kGainLabel = 14686;
constexpr uint32_t kDecimalsLabel = 14687;
constexpr uint32_t kManLabel = 14688;
constexpr uint32_t kAdjustLabel = 14689;
constexpr uint32_t kFrameLabel = 14690;
constexpr uint32_t kZeroFillLabel = 14691;
constexpr uint32_t kFontLabel = 14692;
constexpr uint32_t kSecurityLevelLabel = 14693;

// A detail line of a field the model has.
bool printSupported(PrintContext& page, uint32_t labelId, const DDataField& field)
{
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
    DDataField* fields[] = {&self.io,     &self.positions, &self.minValue, &self.maxValue, &self.offset,
                            &self.gain,   &self.decimals,  &self.man,      &self.adjust,   &self.frame,
                            &self.zeroFill, &self.textColor, &self.bgColor, &self.securityLevel};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

int32_t DGrAnaNumeric::GetCharCount() const
{
    return static_cast<int32_t>(std::max<uint32_t>(positions.GetValue(), 1));
}

bool DGrAnaNumeric::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
        const std::string summary =
            DBlockObject::FormatNumberSummary(positions.GetValue(), decimals.GetValue(), minValue, maxValue,
                                              offset.GetValue(), gain.GetValue())
            + (man.GetValue() ? LoadResString(kManText) : std::string());
        return PrintRow(page, GetNameStringId(), signal, summary, std::string());
    }
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kSignalLabel, io, std::string())
           && printSupported(page, kPositionsLabel, positions) && printSupported(page, kDecimalsLabel, decimals)
           && printSupported(page, kMinValueLabel, minValue) && printSupported(page, kMaxValueLabel, maxValue)
           && printSupported(page, kOffsetLabel, offset) && printSupported(page, kGainLabel, gain)
           && PrintFontLine(page, kFontLabel, *this)
           && page.PrintLabelValue(LoadResString(kManLabel), FormatYesNo(man.GetValue()))
           && (!frame.IsSupported() || PrintFrameLine(page, kFrameLabel, frame))
           && page.PrintLabelValue(LoadResString(kZeroFillLabel), FormatYesNo(zeroFill.GetValue()))
           && PrintAdjustLine(page, kAdjustLabel, adjust) && printSupported(page, kSecurityLevelLabel, securityLevel);
}

} // namespace td
