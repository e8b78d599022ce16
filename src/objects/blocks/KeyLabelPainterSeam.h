#pragma once
// How a key field reaches the painter that draws its labels on the emulated display: the
// painter's class lies above the objects (project/DisplayKeyLabelPainter.cpp defines it).

namespace td {

class KeyLabelPainter;

KeyLabelPainter& GetDisplayKeyLabelPainter();

} // namespace td
