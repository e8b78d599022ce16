#pragma once
// The settings of section "General" by which some models choose their converters. Each
// value is compared exactly with the text its model asks for ("YES" is not "Yes"); a
// missing value reads as an empty text.

#include <string>

namespace td {

class ConverterSettings {
public:
    // Read again on every call, so a changed setting shows at the next request.
    static bool IsYES(const std::string& name);

    // Read once per run of the program, at the first call, for every terminal alike.
    static bool IsT30HistoricalTrend();
    static bool IsT30HistoricalLogger();

    // Forgets the values read once, as at program start (tests).
    static void Reset();
};

} // namespace td
