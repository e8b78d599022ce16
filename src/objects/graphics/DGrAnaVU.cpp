/*
 * Builds a VU meter, hands out its fields by index and prints it. Both constructors start from the
 * converter's defaults, and a given position is set after them. PrintBody writes one row with the
 * signal and range in table mode, and otherwise a heading and labelled lines, stopping at the
 * first that fails.
 */
#include "objects/graphics/DGrAnaVU.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"

namespace td {

namespace {

constexpr uint32_t kVUSignalLabel = 14521;
constexpr uint32_t kVUMinValueLabel = 14522;
constexpr uint32_t kVUMaxValueLabel = 14523;
constexpr uint32_t kVUScaleDivLabel = 14524;
constexpr uint32_t kVUScaleTicLabel = 14525;
constexpr uint32_t kVUOffsetLabel = 14527;
constexpr uint32_t kVUGainLabel = 14528;

} // namespace

DGrAnaVU::DGrAnaVU()
{
    ApplyConverterDefaults();
}

DGrAnaVU::DGrAnaVU(int32_t x, int32_t y) : DGrAnaVU()
{
    SetX(x);
    SetY(y);
}

bool DGrAnaVU::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrAnaVU&>(object);
    // The index follows this order, from io at 0 to needleColor at 11; inserting a field shifts
    // all those after it.
    DDataField* fields[] = {&self.io,     &self.minValue, &self.maxValue, &self.scaleDiv,   &self.scaleTic,
                            &self.valueForm, &self.offset, &self.gain,   &self.frame,      &self.bgColor,
                            &self.scaleColor, &self.needleColor};
    *ref = FieldRef();
    // Outside 0 to 11 the caller gets false and a cleared reference.
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DGrAnaVU::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        // The page's full printable width is passed as the limit for the signal text.
        const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
        return PrintRow(page, GetNameStringId(), signal, RangeSummary(), std::string());
    }
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kVUSignalLabel, io, std::string())
           && PrintSupportedField(page, kVUScaleDivLabel, scaleDiv)
           && PrintSupportedField(page, kVUScaleTicLabel, scaleTic)
           && PrintSupportedField(page, kVUMinValueLabel, minValue)
           && PrintSupportedField(page, kVUMaxValueLabel, maxValue) && PrintSupportedField(page, kVUOffsetLabel, offset)
           && PrintSupportedField(page, kVUGainLabel, gain);
}

} // namespace td
