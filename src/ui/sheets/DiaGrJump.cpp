/*
 * Raises the copy's positions to the text length, counted in the text mode in force.
 */
#include "ui/sheets/DiaGrJump.h"

#include "objects/text/TextModes.h"

namespace td {

void DiaGrJump::PrepareApply()
{
    DGrJump& copy = Copy();
    const size_t length = IsUnicodeTextOn() ? copy.Text().GetWideText().size() : copy.Text().GetCurrentText().size();
    // Positions never shrink here: length 12 raises 8 to 12, length 5 keeps 8.
    if (length > copy.Positions().GetValue())
        copy.Positions().SetValue(static_cast<uint32_t>(length));
}

} // namespace td
