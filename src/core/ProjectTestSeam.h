#pragma once
// What the containers need of the project test (the project views): whether it is
// collecting test points, so that a check goes on past the first failure. The project
// test implements it; until then ProjectTestStandIn.cpp keeps a flag tests can set.

namespace td {

bool IsProjectTestActive();

} // namespace td
