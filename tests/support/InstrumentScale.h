#pragma once
// Sets the scale of an instrument object (a meter, a bar or a scale): its range, the
// distance of its marks, their division and the frame.

#include <cstdint>

namespace td::test {

template <class Object>
void SetScale(Object& object, double minimum, double maximum, double tic, double division, int32_t frame)
{
    object.minValue.SetValue(minimum);
    object.maxValue.SetValue(maximum);
    object.scaleTic.SetValue(tic);
    object.scaleDiv.SetValue(division);
    object.frame.SetValue(frame);
}

} // namespace td::test
