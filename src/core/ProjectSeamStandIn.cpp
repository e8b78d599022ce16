// Stand-in for the current project's function counter until the project is built: one
// process-wide counter. Delete this file when the project defines NextProjectFunctionNumber.

#include "core/ProjectSeam.h"

namespace td {

namespace {
uint16_t g_functionCounter = 0;
}

uint16_t NextProjectFunctionNumber()
{
    return ++g_functionCounter;
}

} // namespace td
