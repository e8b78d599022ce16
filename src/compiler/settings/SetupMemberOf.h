#pragma once
// A member of the terminal settings by its number, as the class the caller expects.

#include "setup/DSetup.h"

#include <cstdint>

namespace td {

// Null when the settings have no such member or it is of another class.
template <class Member>
Member* SetupMemberOf(DSetup& settings, int32_t number)
{
    return dynamic_cast<Member*>(settings.GetMember(number));
}

} // namespace td
