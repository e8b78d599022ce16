#pragma once
// Stand-in for the project test until the project views are built.

namespace td {

void SetStandInProjectTestActive(bool active);

} // namespace td
