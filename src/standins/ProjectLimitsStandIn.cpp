/*
 * Keeps the main frame's no-questions state in one flag, which stays set until changed or reset to
 * false.
 */
#include "standins/ProjectLimitsStandIn.h"

namespace td {

namespace {

bool g_withoutQuestions = false;

} // namespace

bool IsMainFrameWithoutQuestions()
{
    return g_withoutQuestions;
}

void SetStandInMainFrameWithoutQuestions(bool withoutQuestions)
{
    g_withoutQuestions = withoutQuestions;
}

void ResetStandInProjectLimits()
{
    g_withoutQuestions = false;
}

} // namespace td
