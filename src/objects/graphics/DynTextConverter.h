#pragma once
// The current terminal's converter of dynamic texts, which both dynamic text objects
// consult; null without a terminal or where the model has none.

#include "compiler/graphics/TOGrDynText.h"
#include "objects/graphics/CurrentConverter.h"

namespace td {

inline TOGrDynText* CurrentDynTextConverter()
{
    return CurrentConverter<TOGrDynText>(&Terminal::GetTOGrDynText);
}

} // namespace td
