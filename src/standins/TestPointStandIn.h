#pragma once
// Stand-in for the project test's list of test points until the project views are built.

#include <string>
#include <vector>

namespace td {

class DBase;

struct StandInTestPoint {
    std::string text;
    const DBase* object = nullptr;
    std::string message;
};

const std::vector<StandInTestPoint>& GetStandInTestPoints();
void ClearStandInTestPoints();

} // namespace td
