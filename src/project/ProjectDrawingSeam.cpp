// The project's answers to the drawing context of the editors (render/ProjectDrawingSeam.h).

#include "render/ProjectDrawingSeam.h"

#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/CLangTool.h"
#include "project/DProject.h"

namespace td {

Terminal* GetProjectTerminal(const DProject& project)
{
    return project.GetTerminal();
}

int32_t GetProjectEditCharSet(DProject& project)
{
    int32_t unicodeFont = -1;
    return project.GetLangTool().GetEditCharSet(unicodeFont);
}

DBlockContainer* GetProjectBlocks(const DProject& project)
{
    return dynamic_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
}

} // namespace td
