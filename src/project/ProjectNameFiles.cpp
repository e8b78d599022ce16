// The IO namings of the project's controllers as project files see them: their name files,
// attached after the project is read and stored back into the project's fields before it
// is written, and their "Tagbridge" sections.

#include "core/IONamingSeam.h"
#include "core/ProjectAccessors.h"
#include "driverhost/IONamingDrvInt.h"
#include "project/DProject.h"
#include "project/ProjectFileSeam.h"

namespace td {

bool ImportIONaming(DProject& project, int32_t controller, TextArchive& archive)
{
    IONamingDrvInt* naming = project.GetControllerIONaming(controller);
    CurrentProjectScope current(&project);
    return naming->ImportText(archive);
}

bool ExportIONaming(const DProject& project, int32_t controller, TextArchive& archive)
{
    return project.GetControllerIONaming(controller)->ExportText(archive);
}

void AttachIONamingNameFile(DProject& project, int32_t controller, const std::string& nameFile)
{
    if (IONamingDrvInt* naming = project.GetControllerIONaming(controller)) {
        CurrentProjectScope current(&project);
        naming->AttachNameFile(nameFile);
    }
}

std::string GetIONamingNameFile(const DProject& project, int32_t controller)
{
    const IONamingDrvInt* naming = project.GetControllerIONaming(controller);
    return naming ? naming->GetNameFile() : std::string();
}

IONaming* GetControllerIONaming(int32_t controller)
{
    const DProject* project = GetCurrentProject();
    return project ? project->GetControllerIONaming(controller) : nullptr;
}

} // namespace td
