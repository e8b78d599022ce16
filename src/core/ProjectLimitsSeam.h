#pragma once
// What the project-limit questions need of the project, its terminal and the main
// frame. The project answers the figures (project/ProjectLimitFigures.cpp); the main frame
// installs its answer to the question whether size warnings are wanted.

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
// True while the main frame is in its state that answers the limit questions itself (the
// user turned the size warnings off); false while no main frame has installed its answer.
bool IsMainFrameWithoutQuestions();
// Installs the main frame's answer (null removes it). Returns the previous one.
using WithoutQuestionsAnswer = bool (*)();
WithoutQuestionsAnswer SetMainFrameWithoutQuestions(WithoutQuestionsAnswer answer);

} // namespace td
