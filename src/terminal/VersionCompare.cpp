/*
 * Ranks a reported version against the model's own by scanning both with one format, after a
 * prefix test that settles equality first.
 */
#include "terminal/VersionCompare.h"

#include "platform/Numbers.h"
#include "platform/TextCompare.h"

#include <cctype>

namespace td {

#pragma GCC diagnostic push
// The formats are the edition's version formats, fixed texts of this program.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

int32_t CompareVersionTexts(const char* ownText, const char* reported,
                            const std::string& longFormat, const std::string& shortFormat)
{
    if (!reported)
        reported = "";
    while (*reported && std::isspace(static_cast<unsigned char>(*reported)))
        ++reported;

    std::string own = ownText ? ownText : "";
    // Literal letters in a scan format match case-sensitively, so the own text is put in capitals;
    // the reported text is scanned as it came.
    for (char& c : own)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    int model = 0, major = 0, minor = 0, second = 0;
    if (ScanC(own.c_str(), longFormat.c_str(), &model, &major, &minor, &second) < 4)
        return 0;

    // An own text of TAVIRO 70 V4.21 gives TAVIRO 70 V4.2 here, so a reported TAVIRO 70 V4.29
    // begins with it and counts as the same version.
    const std::string shortText = FormatC(shortFormat.c_str(), model, major, minor);
    if (StartsWithNoCase(reported, shortText))
        return 0;

    int reportedModel = 0, reportedMajor = 0, reportedMinor = 0, reportedSecond = 0;
    if (ScanC(reported, longFormat.c_str(), &reportedModel, &reportedMajor, &reportedMinor,
              &reportedSecond) < 4 ||
        reportedModel != model)
        return -1;
    if (reportedMajor > major || (reportedMajor == major && reportedMinor >= minor))
        return 1;
    return -1;
}

#pragma GCC diagnostic pop

} // namespace td
