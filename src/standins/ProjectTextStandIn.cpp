// Stand-in for the project's multi-language texts and Unicode character table until they
// are built: no project has glyphs, Unicode texts or language fonts.
#include "project/ProjectTextSeam.h"

namespace td {

bool GetProjectGlyph(DProject&, uint16_t, uint8_t (&)[32])
{
    return false;
}

bool IsProjectUnicodeTextMode(const DProject&)
{
    return false;
}

int32_t GetProjectLanguageFont(const DProject&)
{
    return -1;
}

} // namespace td
