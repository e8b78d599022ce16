#pragma once
// The launchers of the screen objects' property sheets, registered once at program start
// with the object sheet registry that the objects' EditProperties reach.

namespace td {

void RegisterObjectSheets();

} // namespace td
