/*
 * Turns scheme names into files in the colour folder, reads and writes those files through
 * SettingsStore, and loads a chosen scheme into the project. DProject::LoadColorScheme fills a
 * fresh scheme and hands it to the project only after the read has succeeded, so a failed load
 * leaves the project with no scheme. The free functions at the end read that result for callers
 * that hold only a project.
 */
#include "project/ColorSchemeFile.h"

#include "core/ColorSchemeSeam.h"
#include "core/ProjectAccessors.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "project/DColorScheme.h"
#include "project/DProject.h"
#include "project/LibraryFolderPath.h"
#include "project/ProjectFileSeam.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <utility>

namespace td {

namespace {

// "[Current default]": the terminal's own colours, no scheme file.
constexpr uint32_t kCurrentDefault = 18075;
constexpr const char* kSection = "ColorScheme";

// The resource text is converted first because scheme names are held as OEM text; the comparison
// is exact, case included.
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
    // The content is read only to prove that the file is readable, and is then dropped.
    if (!ReadWholeFile(file))
        return std::nullopt;
    return file;
}

// A colour as the file holds it: unsigned decimal, as the files are written, or a negative
// number of older files, which stands for the same 32 bits.
std::optional<uint32_t> parseColor(const std::string& text)
{
    if (const std::optional<uint32_t> color = ParseUInt32Strict(text))
        return color;
    // The cast keeps the bits: -1 becomes 4294967295.
    if (const std::optional<int32_t> color = ParseInt32Strict(text))
        return uint32_t(*color);
    return std::nullopt;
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

bool ReadColorSchemeFile(const std::filesystem::path& file, DColorScheme& scheme)
{
    // Tells an unreadable file from one that merely lacks keys; the lookups below would treat both
    // alike and keep the scheme's values.
    if (!ReadWholeFile(file))
        return false;
    const SettingsStore store(file);
    scheme.SetNumberOfColors(
        store.GetProfileInt(kSection, DColorScheme::GetNumberOfColorsKey(), scheme.GetNumberOfColors()));
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n) {
        if (const std::optional<uint32_t> color =
                parseColor(store.GetProfileString(kSection, DColorScheme::GetSchemeEntryName(n))))
            scheme.SetColor(n, *color);
    }
    return true;
}

bool WriteColorSchemeFile(const std::filesystem::path& file, const DColorScheme& scheme)
{
    // All pairs are collected first so that a single store call writes them together.
    std::vector<std::pair<std::string, std::string>> values;
    values.emplace_back(DColorScheme::GetNumberOfColorsKey(), std::to_string(scheme.GetNumberOfColors()));
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n)
        values.emplace_back(DColorScheme::GetSchemeEntryName(n), std::to_string(scheme.GetColor(n)));
    return SettingsStore(file).WriteProfileStrings(kSection, values);
}

std::optional<std::vector<std::string>> ListColorSchemes(Terminal& terminal)
{
    constexpr std::string_view kExtension = ".clr";
    const std::filesystem::path folder = BuildColorFolderPath(terminal);
    // The pattern adds 6 characters, so with a limit of 260 a folder path of 253 is accepted and
    // one of 254 is refused.
    if (folder.string().size() + std::string_view("/*.clr").size() >= LibraryFolderPath::kMaxPath)
        return std::nullopt;
    std::vector<std::string> names;
    std::error_code error;
    // The error-code forms do not throw: a missing folder skips the loop, and an error on the way
    // ends it with the names found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string file = it->path().filename().string();
        std::error_code ignored;
        // The length test comes before substr, whose start would wrap around for a name shorter
        // than the extension.
        if (file.empty() || file.front() == '.' || !it->is_regular_file(ignored) || file.size() <= kExtension.size() ||
            !EqualsNoCase(std::string_view(file).substr(file.size() - kExtension.size()), kExtension))
            continue;
        const std::string utf8 = file.substr(0, file.size() - kExtension.size());
        std::string oem = Utf8ToOem(utf8);
        // A name that changes on the way to OEM and back would no longer lead to its file when
        // chosen from the list.
        if (OemToUtf8(oem) == utf8)
            names.push_back(std::move(oem));
    }
    std::sort(names.begin(), names.end(), SortedListLess);
    return names;
}

// The name is taken by value: the caller may pass the ColorScheme field itself, which is
// emptied first.
bool DProject::LoadColorScheme(std::string name)
{
    // The old scheme goes first, so each early return below leaves the project without one.
    m_colorScheme.reset();
    colorScheme.SetText("");
    if (isCurrentDefault(name) || !ColorSchemeFileName(name))
        return false;
    // A scheme whose file is missing here keeps its name, so that saving the project does
    // not drop it.
    colorScheme.SetText(name);
    Terminal* terminal = GetTerminal();
    // Without a colour display the name stays in the field although no scheme is loaded.
    if (!terminal || !terminal->IsColorDisplay())
        return false;
    const std::optional<std::filesystem::path> file = schemeFile(terminal, name);
    if (!file)
        return false;
    CurrentProjectScope current(this);
    auto scheme = std::make_unique<DColorScheme>();
    if (!ReadColorSchemeFile(*file, *scheme))
        return false;
    // A colour the model's palette lacks would draw as black; the entry keeps its default.
    if (const TDisplay* display = terminal->GetDisplay())
        scheme->RefuseColorsOutsidePalette(display->GetColorCount());
    m_colorScheme = std::move(scheme);
    return true;
}

bool DProject::SetColorScheme(const std::string& name)
{
    // Unlike LoadColorScheme alone, a failed choice also clears the name, so a scheme that did not
    // load is not kept in the project.
    if (LoadColorScheme(name))
        return true;
    colorScheme.SetText("");
    return false;
}

bool DProject::ColorSchemeFileExists(const std::string& name) const
{
    // The default counts as existing although it has no file.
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

std::optional<uint32_t> GetSchemeColor(const DProject& project, int32_t typeId, std::string_view keyword,
                                       int32_t element)
{
    const DColorScheme* scheme = project.GetColorScheme();
    const int32_t index = DColorScheme::GetIndex(typeId, keyword, element);
    if (!scheme || index == DColorScheme::kNoEntry)
        return std::nullopt;
    return scheme->GetColor(index);
}

} // namespace td
