#pragma once
// Stand-in for the IO naming's Tagbridge connections until the tag-server link is built:
// it records every poll with the project that was current, for tests to read.

#include <cstdint>
#include <utility>
#include <vector>

namespace td {

class DProject;

const std::vector<std::pair<const DProject*, int32_t>>& GetStandInTagbridgePolls();
void ClearStandInTagbridgePolls();

} // namespace td
