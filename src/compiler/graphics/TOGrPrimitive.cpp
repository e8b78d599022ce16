/*
 * Answers the Q700 colour questions by asking the terminal, so the result follows its display.
 */
#include "compiler/graphics/TOGrPrimitive.h"

#include "terminal/Terminal.h"

namespace td {

bool TOGrPrimitive_Q700::IsFgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrPrimitive_Q700::CheckFgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

} // namespace td
