/*
 * Answers colour queries from one lookup shared by the whole program. The project argument is
 * ignored, so an installed lookup applies to every project.
 */
#include "core/ColorSchemeSeam.h"
#include "standins/ColorSchemeStandIn.h"

namespace td {

namespace {

std::function<int32_t(int32_t, std::string_view)>& scheme()
{
    static std::function<int32_t(int32_t, std::string_view)> lookup;
    return lookup;
}

} // namespace

void SetStandInColorScheme(std::function<int32_t(int32_t, std::string_view)> lookup)
{
    scheme() = std::move(lookup);
}

bool HasColorScheme(const DProject&)
{
    return static_cast<bool>(scheme());
}

int32_t GetSchemeColor(const DProject&, int32_t typeId, std::string_view keyword)
{
    // Calling an empty std::function would throw, so the test comes first.
    return scheme() ? scheme()(typeId, keyword) : kNoSchemeColor;
}

} // namespace td
