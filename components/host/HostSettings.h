#pragma once
// The component host's settings: the section "Host" of component_host.ini in the user's
// configuration folder. What the file does not hold takes the compiled-in default, so a
// first start already shows the help tool.

#include "platform/SettingsStore.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace td::host {

class HostSettings {
public:
    static constexpr const char* kSection = "Host";

    explicit HostSettings(std::filesystem::path file);
    // UserConfigDirectory()/component_host.ini.
    static std::filesystem::path DefaultFile();

    // The ProgIDs of the tools and of the controls to create, comma-separated in the file.
    std::vector<std::u16string> Tools() const;
    std::vector<std::u16string> Controls() const;
    // "HelpDir", "LibrariesDir" and "ProductName"; folders end with a '/'. Null for any other
    // name.
    std::optional<std::string> Setting(std::string_view name) const;
    // Where a control keeps its state: a file of its own beside the settings.
    std::filesystem::path StateFile(const std::u16string& progId) const;

    SettingsStore& Store() { return m_store; }

private:
    std::vector<std::u16string> list(const char* name, const char* defaultValue) const;

    SettingsStore m_store;
};

} // namespace td::host
