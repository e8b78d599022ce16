#pragma once
// The pixels of two drawings together.

#include "support/MidpointEllipse.h"

namespace td::test {

inline Points JoinedPoints(Points a, const Points& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace td::test
