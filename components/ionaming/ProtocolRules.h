#pragma once
// The protocol name of the controller chooses the address rules of a name file: MEWTOCOL
// for "MEWTOCOL-COM...", MELSEC for any other; "Melsec FX CPU..." numbers X and Y in octal.

#include <string_view>

namespace td::ionaming {

inline bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (fold(text[i]) != fold(prefix[i]))
            return false;
    return true;
}

inline bool IsMewtocol(std::string_view protocol)
{
    return StartsWithNoCase(protocol, "MEWTOCOL-COM");
}

inline bool IsMelsecFx(std::string_view protocol)
{
    return StartsWithNoCase(protocol, "Melsec FX CPU");
}

} // namespace td::ionaming
