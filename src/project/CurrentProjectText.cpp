#include "project/CurrentProjectText.h"

#include "core/ProjectAccessors.h"
#include "project/ProjectTextSeam.h"

#include <algorithm>
#include <iterator>

namespace td {

int GetCurrentProjectGlyph(uint16_t code, uint8_t (&glyph)[32])
{
    DProject* project = GetCurrentProject();
    if (!project || !GetProjectGlyph(*project, code, glyph))
        std::fill(std::begin(glyph), std::end(glyph), uint8_t{0xff});
    return 1;
}

bool IsCurrentProjectUnicodeText()
{
    const DProject* project = GetCurrentProject();
    return project && IsProjectUnicodeTextMode(*project);
}

int32_t GetCurrentLanguageFont()
{
    const DProject* project = GetCurrentProject();
    return project ? GetProjectLanguageFont(*project) : -1;
}

} // namespace td
