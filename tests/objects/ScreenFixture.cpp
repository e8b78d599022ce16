/*
 * Moves an object to a rectangle's left and top, leaving its size alone, and accepts fonts of size
 * 8x16 only.
 */
#include "objects/ScreenFixture.h"

#include "core/fields/DFFont.h"
#include "objects/graphics/DGrObject.h"

namespace td::test {

void FixedSizeText::FitRect(DBase& object, const GrRect& rect)
{
    auto& graphic = static_cast<DGrObject&>(object);
    graphic.SetX(rect.Left());
    graphic.SetY(rect.Top());
}

int32_t FixedSizeText::CheckFont(DFFont& font)
{
    return font.GetSizeText() == "8x16" ? 0 : 1005;
}

} // namespace td::test
