#pragma once
// The Tagbridge connections of the IO naming of the current project's controllers, as
// the main frame reaches them: it polls controllers 1, 2 and 8 of every open project once
// a second. The IO naming's tag-server link implements it; until then
// standins/TagbridgeStandIn.cpp records the polls.

#include <cstdint>

namespace td {

// Polls the Tagbridge connection of controller 1, 2 or 8 of the current project.
void PollTagbridge(int32_t controller);

} // namespace td
