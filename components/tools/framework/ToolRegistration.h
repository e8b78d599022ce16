#pragma once
// Registration of a tool class: its class key in both component categories of the host's
// tools, and the categories with their English names.

#include "ComponentRegistry.h"

namespace td {

// Registers server (its categories are set to the tools' two) with the calling library
// as its in-process server; REGDB_E_WRITEREGDB when the registry cannot be written.
HRESULT RegisterTool(ComponentRegistry::ServerClass server);
// Removes the class's keys; the categories stay, as the host's other tools share them.
HRESULT UnregisterTool(const ComponentRegistry::ServerClass& server);

} // namespace td
