#include "project/ColorSchemeFile.h"

#include "core/ColorSchemeSeam.h"
#include "core/ProjectAccessors.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "project/DColorScheme.h"
#include "project/DProject.h"
#include "project/LibraryFolderPath.h"
#include "project/ProjectFileSeam.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// "[Current default]": the terminal's own colours, no scheme file.
constexpr uint32_t kCurrentDefault = 18075;
constexpr const char* kSection = "ColorScheme";

bool isCurrentDefault(const std::string& oemName)
{
    return oemName == Utf8ToOem(LoadResString(kCurrentDefault));
}

// The readable scheme file of the name; empty when there is none.
std::optional<std::filesystem::path> schemeFile(Terminal* terminal, const std::string& oemName)
{
    const std::optional<std::string> name = ColorSchemeFileName(oemName);
    if (!terminal || !name)
        return std::nullopt;
    std::filesystem::path file = BuildColorFolderPath(*terminal) / *name;
    if (!ReadWholeFile(file))
        return std::nullopt;
    return file;
}

} // namespace

std::filesystem::path BuildColorFolderPath(Terminal& terminal)
{
    return BuildLibraryFolder(terminal, {"COLOR"});
}

std::optional<std::string> ColorSchemeFileName(std::string_view oemName)
{
    if (oemName.empty() || oemName.find('/') != std::string_view::npos ||
        oemName.find("..") != std::string_view::npos)
        return std::nullopt;
    return OemToUtf8(oemName) + ".clr";
}

// The name is taken by value: the caller may pass the ColorScheme field itself, which is
// emptied first.
bool DProject::LoadColorScheme(std::string name)
{
    m_colorScheme.reset();
    colorScheme.SetText("");
    if (isCurrentDefault(name) || !ColorSchemeFileName(name))
        return false;
    // A scheme whose file is missing here keeps its name, so that saving the project does
    // not drop it.
    colorScheme.SetText(name);
    Terminal* terminal = GetTerminal();
    if (!terminal || !terminal->IsColorDisplay())
        return false;
    const std::optional<std::filesystem::path> file = schemeFile(terminal, name);
    if (!file)
        return false;
    CurrentProjectScope current(this);
    m_colorScheme = std::make_unique<DColorScheme>();
    const SettingsStore store(*file);
    m_colorScheme->SetNumberOfColors(
        store.GetProfileInt(kSection, DColorScheme::GetNumberOfColorsKey(), m_colorScheme->GetNumberOfColors()));
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n) {
        const int32_t color = store.GetProfileInt(kSection, DColorScheme::GetSchemeEntryName(n),
                                                  int32_t(m_colorScheme->GetColor(n)));
        m_colorScheme->SetColor(n, uint32_t(color));
    }
    return true;
}

bool DProject::ColorSchemeFileExists(const std::string& name) const
{
    return isCurrentDefault(name) || schemeFile(GetTerminal(), name).has_value();
}

void LoadColorScheme(DProject& project, const std::string& name)
{
    project.LoadColorScheme(name);
}

bool HasColorScheme(const DProject& project)
{
    return project.GetColorScheme() != nullptr;
}

std::optional<uint32_t> GetSchemeColor(const DProject& project, int32_t typeId, std::string_view keyword)
{
    const DColorScheme* scheme = project.GetColorScheme();
    const int32_t index = DColorScheme::GetIndex(typeId, keyword);
    if (!scheme || index == DColorScheme::kNoEntry)
        return std::nullopt;
    return scheme->GetColor(index);
}

} // namespace td
