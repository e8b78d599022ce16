/*
 * Answers yes-or-no settings in two ways: IsYES asks the settings store each time, while the two
 * T30 queries keep their first answer in a shared static until Reset.
 */
#include "terminal/ConverterSettings.h"

#include "platform/SettingsStore.h"

#include <optional>

namespace td {

namespace {

std::string readGeneral(const std::string& name)
{
    return SettingsStore::Instance().GetProfileString("General", name);
}

struct OncePerRunReads {
    std::optional<bool> historicalTrend;
    std::optional<bool> historicalLogger;
};

OncePerRunReads& oncePerRunReads()
{
    static OncePerRunReads reads;
    return reads;
}

bool readOnce(std::optional<bool>& flag, const std::string& name)
{
    // An empty optional means not read yet; a stored false counts as read, so a missing setting is
    // not looked up again.
    if (!flag)
        flag = readGeneral(name) == "Yes";
    return *flag;
}

} // namespace

bool ConverterSettings::IsYES(const std::string& name)
{
    return readGeneral(name) == "YES";
}

bool ConverterSettings::IsT30HistoricalTrend()
{
    return readOnce(oncePerRunReads().historicalTrend, "T30HistoricalTrend");
}

bool ConverterSettings::IsT30HistoricalLogger()
{
    return readOnce(oncePerRunReads().historicalLogger, "T30HistoricalLogger");
}

void ConverterSettings::Reset()
{
    oncePerRunReads() = {};
}

} // namespace td
