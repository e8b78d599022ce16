#pragma once
// The parameter tables of the MOVILINK driver: the general table every drive model uses, and
// the MOVITRAC07 table that such a drive consults first.

#include <cstdint>
#include <optional>

namespace td {

struct MovilinkParameter {
    std::uint16_t number;
    std::uint16_t index;
};

// The MOVILINK index of the parameter number; empty when no table holds it.
std::optional<std::uint16_t> MovilinkParameterIndex(std::uint32_t number, bool movitrac);

} // namespace td
