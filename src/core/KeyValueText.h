#pragma once
// The key and value list through which dialogs exchange settings with outside naming
// components: entries "key=value", each ended by the character with code 5, numbers in
// decimal. Values carry no escaping, so a value must not hold the code 5 itself.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

inline constexpr char kKeyValueTerminator = '\x05';

// Each appends one entry and returns the list.
std::string& AppendKeyInt(std::string& list, std::string_view key, int32_t value);
std::string& AppendKeyLong(std::string& list, std::string_view key, int64_t value);
std::string& AppendKeyText(std::string& list, std::string_view key, std::string_view text);

// The value of the first entry with the key; the default when no entry has it. A key
// matches only at the start of an entry, never inside a longer key or a value. A number
// is read as far as it goes (leading blanks and a sign allowed): no digits give 0.
int32_t GetKeyInt(std::string_view list, std::string_view key, int32_t defaultValue);
int64_t GetKeyLong(std::string_view list, std::string_view key, int64_t defaultValue);
// The characters up to the entry's terminator, or to the end of a list whose last entry
// lacks it.
std::string GetKeyText(std::string_view list, std::string_view key, std::string_view defaultText);

} // namespace td
