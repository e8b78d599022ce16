/*
 * Reports the project test as active according to one flag, false until the setter changes it.
 */
#include "standins/ProjectTestStandIn.h"

#include "core/ProjectTestSeam.h"

namespace td {

namespace {

bool g_projectTestActive = false;

} // namespace

bool IsProjectTestActive()
{
    return g_projectTestActive;
}

void SetStandInProjectTestActive(bool active)
{
    g_projectTestActive = active;
}

} // namespace td
