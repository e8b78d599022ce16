#pragma once
// How an expansion keyboard hands itself to its front painter, whose class lies above
// the objects (render/front/PainterCache.cpp defines it).

namespace td {

class DQkey;
class TerminalPainter;

// Numbers on the painter refer to the keyboard's own keys, LEDs and strips from now on;
// nothing for a null painter.
void LinkPainterToKeyboard(TerminalPainter* painter, DQkey* keyboard);

} // namespace td
