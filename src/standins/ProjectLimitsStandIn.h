#pragma once
// Stand-in for the main frame's state that answers the limit questions itself, until the
// main frame is built.

#include "core/ProjectLimitsSeam.h"

namespace td {

void SetStandInMainFrameWithoutQuestions(bool withoutQuestions);
void ResetStandInProjectLimits();

} // namespace td
