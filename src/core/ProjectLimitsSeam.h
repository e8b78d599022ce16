#pragma once
// What the project-limit questions need of the project, its terminal and the main
// frame. The project answers the figures (project/ProjectLimitFigures.cpp); the main
// frame's state is answered by ProjectLimitsStandIn.cpp until the main frame is built.

#include <cstdint>

namespace td {

class DProject;

struct ProjectLimitFigures {
    int32_t projectSize = 0;        // the project's compiled size in bytes
    int32_t projectMemorySize = 0;  // the terminal's project memory in bytes
    int32_t blockCount = 0;         // blocks in the project
    int32_t maxBlockCount = -1;     // the terminal's block limit; negative = no limit
};

ProjectLimitFigures GetProjectLimitFigures(const DProject* project);
// True while the main frame is in its state that answers the limit questions itself.
bool IsMainFrameWithoutQuestions();

} // namespace td
