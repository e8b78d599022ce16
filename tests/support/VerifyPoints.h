#pragma once
// The verification list as tests drive and read it.

#include "driverhost/VerifyList.h"

#include <string>
#include <vector>

namespace td::test {

// A fresh verification list and validate-all mode for the life of a scope; the list is
// deleted and the mode restored on every way out.
class VerifyScope {
public:
    explicit VerifyScope(bool validateAll) : m_previous(IsValidateAll())
    {
        StartVerifyList();
        SetValidateAll(validateAll);
    }
    ~VerifyScope()
    {
        ClearVerifyList();
        SetValidateAll(m_previous);
    }
    VerifyScope(const VerifyScope&) = delete;
    VerifyScope& operator=(const VerifyScope&) = delete;

private:
    bool m_previous;
};

// The points of the list in order.
inline std::vector<CVerifyPoint> VerifyPoints()
{
    std::vector<CVerifyPoint> points;
    CVerifyPoint point;
    for (size_t i = 0; GetVerifyPoint(i, point.typeName, point.message, point.object); ++i)
        points.push_back(point);
    return points;
}

inline std::vector<std::string> VerifyMessages()
{
    std::vector<std::string> messages;
    for (const CVerifyPoint& point : VerifyPoints())
        messages.push_back(point.message);
    return messages;
}

// "type: message; " for every point, for failure output.
inline std::string VerifyReport()
{
    std::string report;
    for (const CVerifyPoint& point : VerifyPoints())
        report += point.typeName + ": " + point.message + "; ";
    return report;
}

} // namespace td::test
