/*
 * Appends each test point to one process-wide list, together with the validation message that
 * stands at the moment of the call, until the list is cleared.
 */
#include "core/TestPointSeam.h"
#include "standins/TestPointStandIn.h"

#include "core/Validation.h"

namespace td {

namespace {

std::vector<StandInTestPoint>& points()
{
    static std::vector<StandInTestPoint> list;
    return list;
}

} // namespace

void AddTestPoint(const std::string& text, const DBase* object)
{
    points().push_back({text, object, GetValidationMessage()});
}

const std::vector<StandInTestPoint>& GetStandInTestPoints()
{
    return points();
}

void ClearStandInTestPoints()
{
    points().clear();
}

} // namespace td
