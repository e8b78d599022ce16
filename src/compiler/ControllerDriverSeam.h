#pragma once
// What the settings records need of the current project's controller drivers: the
// selection (file title, protocol, model) of the driver bound to a controller, and binding
// another driver to one. The project defines these (project/ControllerDriverSelection.cpp).

#include <cstdint>

namespace td {

class CDriverSelection;

// The selection of the driver of controller 1, 2 or 8; false, and an empty selection,
// without a project or without that driver.
bool GetProjectDriverSelection(int32_t controller, CDriverSelection& selection);
// Binds the selected driver to controller 1, 2 or 8 of the current project (a driver that
// cannot be opened is replaced by the model's default after a message); true when a
// driver was bound to controller 1.
bool SelectProjectDriver(const CDriverSelection& selection, int32_t controller);

} // namespace td
