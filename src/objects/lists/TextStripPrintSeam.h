#pragma once
// How a text strip list prints its strips as sheets to cut out: the front painter that
// knows where each strip lies on paper sits above the objects
// (render/front/FrontPrint.cpp defines it).

namespace td {

class DQkey;
class PrintContext;

// The strips of the expansion keyboard's front (null: the current terminal's) on the
// page, the set repeated while the page has room when the page's print options ask for
// it. True also when the model has no front to print.
bool PrintTextStripsOnPage(PrintContext& page, DQkey* keyboard);

} // namespace td
