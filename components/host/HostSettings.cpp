/*
 * Turns the host's stored profile strings into the values the host works with, putting a default
 * in place of what the store lacks. Both component lists go through one comma splitter, while
 * single settings are matched by name and read one at a time. Each call asks the store again, so
 * nothing parsed is kept here.
 */
#include "HostSettings.h"

#include "platform/CodePage.h"
#include "platform/Files.h"

#include <QStandardPaths>

#include <cctype>
#include <strings.h>

namespace td::host {

namespace {

constexpr const char* kDefaultTools = "docs_viewer_addin.JQHelpTool, pkg_download_addin.JQUpdateDriverTool";
constexpr const char* kDefaultProductName = "Component Host";
// The controls the host shows unless its settings name others.
constexpr const char* kDefaultControls = "objshelf_addin.JQCatalogue";

// Appending an empty path component adds the closing separator: "/a/help" gives "/a/help/", and a
// path that already ends with one stays as it is.
std::string folderText(const std::filesystem::path& folder) { return (folder / "").string(); }

std::string defaultLibrariesDir()
{
    const std::filesystem::path data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    return folderText(data / ApplicationProfileName() / "Libraries");
}

std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

HostSettings::HostSettings(std::filesystem::path file) : m_store(std::move(file)) {}

std::filesystem::path HostSettings::DefaultFile() { return UserConfigDirectory() / "component_host.ini"; }

std::vector<std::u16string> HostSettings::Tools() const { return list("Tools", kDefaultTools); }

std::vector<std::u16string> HostSettings::Controls() const { return list("Controls", kDefaultControls); }

// Pieces keep their order and duplicates; blank ones are dropped, so "A, ,B" gives A and B, and an
// empty text gives an empty list.
std::vector<std::u16string> HostSettings::list(const char* name, const char* defaultValue) const
{
    const std::string text = m_store.GetProfileString(kSection, name, defaultValue);
    std::vector<std::u16string> progIds;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further comma find returns npos, which min cuts to the text's size; otherwise
        // end + 1 would wrap to 0 and the loop would never finish.
        const size_t end = std::min(text.find(',', start), text.size());
        if (const std::string progId = trim(text.substr(start, end - start)); !progId.empty())
            progIds.push_back(Utf8ToWide(progId));
        start = end + 1;
    }
    return progIds;
}

std::optional<std::string> HostSettings::Setting(std::string_view name) const
{
    // strcasecmp needs a terminated string, which a string_view does not promise.
    const std::string key(name);
    if (strcasecmp(key.c_str(), "HelpDir") == 0)
        return m_store.GetProfileString(kSection, "HelpDir", folderText(ProgramDirectory() / "help"));
    if (strcasecmp(key.c_str(), "LibrariesDir") == 0)
        return m_store.GetProfileString(kSection, "LibrariesDir", defaultLibrariesDir());
    if (strcasecmp(key.c_str(), "ProductName") == 0)
        return m_store.GetProfileString(kSection, "ProductName", kDefaultProductName);
    return std::nullopt;
}

// Characters a ProgID should not hold, a path separator above all, become '_'.
std::filesystem::path HostSettings::StateFile(const std::u16string& progId) const
{
    std::string name = WideToUtf8(progId);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
            c = '_';
    // Taking the folder from the store's own file makes the state follow a settings file named
    // elsewhere.
    return m_store.File().parent_path() / "component_host" / (name + ".state");
}

} // namespace td::host
