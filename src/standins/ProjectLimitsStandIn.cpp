#include "standins/ProjectLimitsStandIn.h"

namespace td {

namespace {

ProjectLimitFigures g_figures;

} // namespace

ProjectLimitFigures GetProjectLimitFigures(const DProject*)
{
    return g_figures;
}

void SetStandInProjectLimitFigures(const ProjectLimitFigures& figures)
{
    g_figures = figures;
}

void ResetStandInProjectLimits()
{
    g_figures = ProjectLimitFigures{};
}

} // namespace td
