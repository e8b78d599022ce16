#pragma once
// Compares the version text a connected terminal reports with a model's own version text.

#include <cstdint>
#include <string>

namespace td {

// longFormat reads model number, major, minor and a second minor digit ("TAVIRO %d
// V%1d.%1d%1d"); shortFormat writes model number, major and minor ("TAVIRO %d V%d.%d").
// 0 for the same version, and also when the own text does not read; 1 when the reported
// firmware is newer; -1 when it is older, of another model or unreadable. Leading white
// space of the reported text is skipped; the second minor digit never counts.
int32_t CompareVersionTexts(const char* ownText, const char* reported,
                            const std::string& longFormat, const std::string& shortFormat);

} // namespace td
