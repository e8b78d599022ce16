#pragma once
// Registers the graphic editor's dialogs that the frame's commands run by class name.

namespace td {

void RegisterGraphicDialogs();

} // namespace td
