#include "standins/ProjectLimitsStandIn.h"

namespace td {

namespace {

ProjectLimitFigures g_figures;
bool g_withoutQuestions = false;

} // namespace

ProjectLimitFigures GetProjectLimitFigures(const DProject*)
{
    return g_figures;
}

bool IsMainFrameWithoutQuestions()
{
    return g_withoutQuestions;
}

void SetStandInProjectLimitFigures(const ProjectLimitFigures& figures)
{
    g_figures = figures;
}

void SetStandInMainFrameWithoutQuestions(bool withoutQuestions)
{
    g_withoutQuestions = withoutQuestions;
}

void ResetStandInProjectLimits()
{
    g_figures = ProjectLimitFigures{};
    g_withoutQuestions = false;
}

} // namespace td
