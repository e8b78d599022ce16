#pragma once
// Stand-in for the project's and terminal's limit figures until the project and the
// terminal model are built: one set of figures for every project.

#include "core/ProjectLimitsSeam.h"

namespace td {

void SetStandInProjectLimitFigures(const ProjectLimitFigures& figures);
void ResetStandInProjectLimits();

} // namespace td
