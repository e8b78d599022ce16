#pragma once
// What the containers need of the project test: whether it is collecting test points, so
// that a check goes on past the first failure. The project test list of the driver host
// defines it (driverhost/ProjectTest.cpp).

namespace td {

bool IsProjectTestActive();

} // namespace td
