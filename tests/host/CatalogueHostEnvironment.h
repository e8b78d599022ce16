#pragma once
// The host as it starts by default, with the help tool and the catalogue control, and the
// libraries folder its catalogues are made in.

#include "HostEnvironment.h"

#include <filesystem>

namespace td::testing {

class CatalogueHostEnvironment : public HostEnvironment {
protected:
    void SetUp() override
    {
        HostEnvironment::SetUp();
        // The host's defaults: the help tool and the catalogue control.
        SettingsStore(m_dir / "component_host.ini").DeleteValue(host::HostSettings::kSection, "Controls");
        setHostValue("Tools", "docs_viewer_addin.JQHelpTool");
        std::filesystem::create_directories(libraries());
    }

    std::filesystem::path libraries() const { return m_dir / "Libraries"; }
};

} // namespace td::testing
