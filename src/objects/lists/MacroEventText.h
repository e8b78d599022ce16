#pragma once
// The one-line text of a macro step as the macro dialog lists it and the compact macro
// print-out shows it: the key function (with the IO event and its value for I/O steps),
// then what the step acts on.

#include <string>

namespace td {

class DMacroKey;

std::string GetEventText(DMacroKey& step);

} // namespace td
