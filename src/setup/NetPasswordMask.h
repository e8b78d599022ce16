#pragma once
// Passwords of the network settings stay in the project file and go to the terminal as
// stored, but a print-out shows only whether one is set.

#include <string>

namespace td {

// Eight asterisks for any password, so that not even its length shows; empty for none.
inline std::string MaskedPassword(const std::string& password)
{
    return password.empty() ? std::string() : std::string(8, '*');
}

} // namespace td
