#pragma once
// The current terminal's converter of a family that graphic objects consult for their
// sizes, defaults and field checks; null without a terminal or where the model has none.

#include "compiler/TObject.h"
#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"

namespace td {

template <class Family>
Family* CurrentConverter(TObject* (Terminal::*getter)())
{
    Terminal* terminal = GetCurrentTerminal();
    return CastToFamily<Family>(terminal ? (terminal->*getter)() : nullptr);
}

} // namespace td
