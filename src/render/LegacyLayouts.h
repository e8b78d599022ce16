#pragma once
// The layouts of the oldest generation's slider and the label width its bars and sliders
// keep room for; every label is drawn in the 5 x 5 font kind.

#include <cstdint>

namespace td::LegacyRasterRenderer {

// The firmware's scaled sine and cosine of an angle in 1080 units a turn: r times the
// table's value shifted right by 15, one more where the value is negative.
int32_t Sin(int32_t r, int32_t angle);
int32_t Cos(int32_t r, int32_t angle);

// The longest "%g" text of the three numbers.
int32_t LabelWidth(double a, double b, double c);

// The rectangle the slider's knob travels in, inside the object (x1, y1)-(x2, y2): room
// for the labels of a major step, 7 pixels for the knob at each end and the frame.
void SliderLayout(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t& sx1, int32_t& sy1, int32_t& sx2,
                  int32_t& sy2, double minimum, double maximum, bool horizontal, double majorStep, bool framed);

} // namespace td::LegacyRasterRenderer
