// The limit figures of a project: its compiled size and block count against its
// terminal's project memory and block limit.

#include "core/ProjectLimitsSeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"

namespace td {

ProjectLimitFigures GetProjectLimitFigures(const DProject* project)
{
    ProjectLimitFigures figures;
    if (!project)
        return figures;
    figures.projectSize = project->GetSize();
    if (Terminal* terminal = project->GetTerminal()) {
        figures.projectMemorySize = terminal->GetProjectMemorySize();
        figures.maxBlockCount = terminal->GetMaxBlockCount();
    }
    if (const auto* blocks = dynamic_cast<const DBlockContainer*>(project->GetPart(DProject::Part::Blocks)))
        figures.blockCount = blocks->GetCount();
    return figures;
}

} // namespace td
