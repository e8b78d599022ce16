#pragma once
// The error texts the drivers give for an address they refuse although it is written right:
// most check the address and the station together, some only the address.

inline constexpr char kOutOfRange[] = "Invalid address or station";
inline constexpr char kInvalidAddress[] = "Invalid address";
