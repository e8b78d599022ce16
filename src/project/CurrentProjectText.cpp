/*
 * Answers three text questions for the current project, looking the project up on every call, with
 * a fixed fallback when none is current.
 */
#include "project/CurrentProjectText.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "project/DProject.h"

#include <algorithm>

namespace td {

int GetCurrentProjectGlyph(uint16_t code, uint8_t (&glyph)[32])
{
    UnicodeGlyph found;
    // The copy below runs either way, so this fill is what a caller gets without a project.
    found.fill(0xff);
    if (GetCurrentProject())
        found = DUnicodeCharacters::GetGlyph(char16_t(code));
    std::copy(found.begin(), found.end(), glyph);
    return 1;
}

bool IsCurrentProjectUnicodeText()
{
    DProject* project = GetCurrentProject();
    return project && project->IsUnicodeTextMode();
}

int32_t GetCurrentLanguageFont()
{
    DProject* project = GetCurrentProject();
    return project ? project->GetLangTool().GetLanguageFont() : -1;
}

} // namespace td
