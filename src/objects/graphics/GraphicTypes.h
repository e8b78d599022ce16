#pragma once
// Fills the type registry's factory slots of the graphic object classes built here.

namespace td {

void RegisterGraphicTypes();

} // namespace td
