#pragma once
// The current terminal's converter of a family that graphic objects consult for their
// sizes, defaults and field checks; null without a terminal or where the model has none.

#include "compiler/TObject.h"
#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"

#include <cstddef>
#include <typeinfo>

namespace td {

template <class Family>
Family* CurrentConverter(TObject* (Terminal::*getter)())
{
    Terminal* terminal = GetCurrentTerminal();
    TObject* converter = terminal ? (terminal->*getter)() : nullptr;
    if (!converter)
        return nullptr;
    // Every field of every object read or saved asks its converter: the cast from a
    // converter class to the family is made once, and its outcome (whether an object of
    // that class is one of the family, and where the family lies within it) is kept for
    // the next converter of the same class.
    struct Cast {
        const std::type_info* type = nullptr;
        bool isFamily = false;
        std::ptrdiff_t offset = 0;
    };
    thread_local Cast last;
    const std::type_info& type = typeid(*converter);
    if (last.type != &type) {
        Family* family = dynamic_cast<Family*>(converter);
        last.type = &type;
        last.isFamily = family != nullptr;
        last.offset = family ? reinterpret_cast<char*>(family) - reinterpret_cast<char*>(converter) : 0;
    }
    return last.isFamily ? reinterpret_cast<Family*>(reinterpret_cast<char*>(converter) + last.offset) : nullptr;
}

} // namespace td
