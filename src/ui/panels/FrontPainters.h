#pragma once
// The front a front panel dialog works on: an expansion keyboard's own front when a
// keyboard is edited, else the current terminal's.

namespace td {

class DQkey;
class TerminalPainter;

// Null when the model has no such front.
TerminalPainter* GetFrontPainter(DQkey* keyboard);

} // namespace td
