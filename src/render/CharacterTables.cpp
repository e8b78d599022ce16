// The character tables a terminal model selects for its code page: the colour set's on
// graphic displays, the two-colour set's on character displays, the legacy renderer's on
// the oldest models.

#include "render/LegacyRasterRenderer.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "terminal/TerminalFontSeam.h"

namespace td {

void SelectCharacterTables(CharacterTables tables, int32_t codePage)
{
    switch (tables) {
    case CharacterTables::Graphic: RasterQ700::SetCodePage(codePage); return;
    case CharacterTables::CharacterDisplay: RasterQ300::SetCodePage(codePage); return;
    case CharacterTables::Legacy: SelectLegacyTables(codePage); return;
    }
}

void SelectLegacyTables(int32_t codePage)
{
    LegacyRasterRenderer::SetCodePage(codePage);
}

void ResetRasterPattern()
{
    SetRasterPattern(0);
}

} // namespace td
