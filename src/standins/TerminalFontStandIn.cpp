#include "standins/TerminalFontStandIn.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace td {

namespace {

std::optional<int32_t> g_legacyTables;
int32_t g_patternResets = 0;

std::vector<std::unique_ptr<CTextFont>>& textFonts()
{
    static std::vector<std::unique_ptr<CTextFont>> fonts;
    return fonts;
}

std::vector<std::unique_ptr<CCachedFont>>& terminalFonts()
{
    static std::vector<std::unique_ptr<CCachedFont>> fonts;
    return fonts;
}

// The cached font made for the request, made now when there is none.
template <class Font, class Request>
Font* cached(std::vector<std::unique_ptr<Font>>& fonts, const Request& request)
{
    auto found = std::find_if(fonts.begin(), fonts.end(), [&](const auto& font) { return font->request == request; });
    if (found != fonts.end())
        return found->get();
    fonts.push_back(std::make_unique<Font>(request));
    return fonts.back().get();
}

} // namespace

void SelectLegacyTables(int32_t codePage)
{
    g_legacyTables = codePage;
}

void ResetRasterPattern()
{
    ++g_patternResets;
}

CTextFont* GetCachedTextFont(const TextFontRequest& request)
{
    return cached(textFonts(), request);
}

bool TextFontCacheHolds(const CTextFont* font)
{
    const auto& fonts = textFonts();
    return font && std::any_of(fonts.begin(), fonts.end(), [&](const auto& held) { return held.get() == font; });
}

CCachedFont* GetCachedTerminalFont(const TerminalFontRequest& request)
{
    return cached(terminalFonts(), request);
}

std::optional<int32_t> GetSelectedLegacyTables()
{
    return g_legacyTables;
}

int32_t GetRasterPatternResets()
{
    return g_patternResets;
}

void ForgetLegacyTables()
{
    g_legacyTables.reset();
    g_patternResets = 0;
}

} // namespace td
