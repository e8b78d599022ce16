/*
 * Holds the print helpers of the scale objects that do not depend on the template's parameters, so
 * they exist once and not per class.
 */
#include "objects/graphics/ScaleLeaf.h"

#include "core/PrintContext.h"
#include "objects/graphics/DBlockObject.h"

namespace td {

std::string FormatRangeSummary(const DDataField& minValue, const DDataField& maxValue, double offset, double gain)
{
    return minValue.GetTextValue() + " - " + maxValue.GetTextValue() + " " + DBlockObject::FormatScaling(offset, gain);
}

bool PrintSupportedField(PrintContext& page, uint32_t labelId, DDataField& field)
{
    // An unsupported field counts as success, so a chain of prints joined by && goes on.
    return !field.IsSupported() || page.PrintField(labelId, field);
}

} // namespace td
