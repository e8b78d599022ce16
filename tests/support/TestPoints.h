#pragma once
// The project test list as tests drive and read it.

#include "driverhost/ProjectTest.h"

#include <string>
#include <vector>

namespace td::test {

// Starts the project test with a fresh empty list; with active false the flag is switched
// off again and the list stays, collecting what checks add.
inline void RestartTestPoints(bool active = true)
{
    StartProjectTest(true, false);
    if (!active)
        StartProjectTest(false, true);
}

// Switches the project test off and deletes its list.
inline void EndTestPoints()
{
    StartProjectTest(false, true);
    ClearTestPoints();
}

// The points collected so far, in order.
inline std::vector<CTestPoint> TestPoints()
{
    const CTestPointArray* list = GetTestPointList();
    return list ? *list : std::vector<CTestPoint>();
}

// The two halves of a point's line "text - message".
inline std::string TextOf(const CTestPoint& point)
{
    return point.text.substr(0, point.text.find(" - "));
}
inline std::string MessageOf(const CTestPoint& point)
{
    const size_t mark = point.text.find(" - ");
    return mark == std::string::npos ? std::string() : point.text.substr(mark + 3);
}

} // namespace td::test
