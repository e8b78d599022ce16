#pragma once
// The current project's language modes as the text objects and the text block read them;
// both false without a project.

#include "objects/lists/LanguageProject.h"

namespace td {

inline bool IsMultiLanguageTextOn()
{
    LanguageProject* project = GetCurrentLanguageProject();
    return project && project->IsMultiLanguageOn();
}

inline bool IsUnicodeTextOn()
{
    LanguageProject* project = GetCurrentLanguageProject();
    return project && project->IsUnicodeTextMode();
}

} // namespace td
