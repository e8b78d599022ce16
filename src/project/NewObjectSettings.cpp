/*
 * Hands the current project's defaults to new objects and stores new default colours in it. The
 * project is looked up at each call; without one, arguments and defaults stay as they are and the
 * version is an empty string.
 */
#include "core/NewObjectSettingsSeam.h"

#include "core/ProjectAccessors.h"
#include "project/DProject.h"

namespace td {

void TakeNewObjectFont(DFFont& font)
{
    if (DProject* project = GetCurrentProject())
        font.CopyFrom(project->font);
}

void TakeNewObjectPattern(DEnumerated& pattern)
{
    if (DProject* project = GetCurrentProject())
        pattern.SetValue(project->pattern.GetValue());
}

void TakeNewObjectLineWidth(DUnsigned& lineWidth)
{
    if (DProject* project = GetCurrentProject())
        lineWidth.SetValue(project->lineWidth.GetValue());
}

void SetNewObjectColors(const DFColor* bg, const DFColor* fg)
{
    // The colours are independent: a null pointer leaves that default alone.
    DProject* project = GetCurrentProject();
    if (project && bg)
        project->defaultObjectBgColor.SetValue(bg->GetValue());
    if (project && fg)
        project->defaultObjectFgColor.SetValue(fg->GetValue());
}

std::string GetProjectProductVersion()
{
    DProject* project = GetCurrentProject();
    return project ? project->productVersion.Get() : std::string();
}

} // namespace td
