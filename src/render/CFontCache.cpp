/*
 * Hands out terminal fonts by face name, making each on its first request and owning it from then
 * on. On a miss GetFont joins the file name to the settings folder, constructs the font, which
 * registers the file, and warns if the face is not among those answered.
 */
#include "render/CFontCache.h"

#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"

#include <filesystem>

namespace td {

namespace {

constexpr char kFontSection[] = "Terminal Fonts";
constexpr char kFolderValue[] = "Dir";
constexpr uint32_t kCouldNotLoadFont = 479;
constexpr uint32_t kFromFontFile = 480;

} // namespace

CCachedFont* CFontCache::GetFont(const std::string& fileName, const std::string& faceName, uint8_t charSet)
{
    // The file name and character set are not compared: a later request for the same face with
    // another file gets the first font.
    for (const auto& font : m_fonts) {
        if (font->GetFaceName() == faceName)
            return font.get();
    }
    const std::string path = (std::filesystem::path(GetFontFolder()) / fileName).string();
    m_fonts.push_back(std::make_unique<CCachedFont>(path, faceName, charSet));
    const CCachedFont& font = *m_fonts.back();
    // Without a registrar no face could be found, so there is no warning. The font stays cached
    // even when the face is lacking, which keeps the message from repeating.
    if (font.IsRegistered() && !font.HasFace()) {
        GetUserPrompt().ShowMessage(LoadResString(kCouldNotLoadFont) + " " + faceName + " " +
                                        LoadResString(kFromFontFile) + " " + path,
                                    {}, UserPrompt::Icon::Warning);
    }
    return m_fonts.back().get();
}

void CFontCache::RemoveAll()
{
    // Pointers handed out by GetFont dangle after this.
    m_fonts.clear();
}

std::string CFontCache::GetFontFolder()
{
    return SettingsStore::Instance().GetProfileString(kFontSection, kFolderValue,
                                                      (ProgramDirectory() / "fonts").string());
}

} // namespace td
