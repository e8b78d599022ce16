#include "LdHelp.h"

#include "LdLibrary.h"
#include "LdMessageBox.h"
#include "LdProtocolTable.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

std::string LdHelpFileName()
{
    const std::string library = LdLibraryPath();
    if (library.empty())
        return {};
    return std::filesystem::path(library).replace_extension("chm").string();
}

void LdShowHelp(int context)
{
    const std::string file = LdHelpFileName();
    if (!file.empty()) {
        // An update installs the new help file beside the old one; it takes the old one's
        // place on first use. rename replaces the old file in one step; failures leave
        // things as they are.
        std::error_code error;
        const std::filesystem::path delivered = file + ".hlp";
        const bool keep = LdGetDriverTables().helpUpdate == LdHelpUpdate::KeepExisting &&
                          std::filesystem::exists(file, error);
        if (!keep && std::filesystem::exists(delivered, error))
            std::filesystem::rename(delivered, file, error);
    }
    std::error_code error;
    const bool present = !file.empty() && std::filesystem::is_regular_file(file, error);
    const LdUserInterface* ui = LdGetUserInterface();
    if (present && ui && ui->openHelp && ui->openHelp(file, context))
        return;
    // The log tells which driver's help failed and which file to install or look at.
    if (!file.empty()) {
        // The driver by the name its protocols report, with the library that carries it.
        const std::string library = std::filesystem::path(file).stem().string();
        const auto protocols = LdGetDriverTables().protocols;
        const std::string name = !protocols.empty() && protocols.front().driverName ? protocols.front().driverName : "";
        const std::string driver = name.empty() || name == library ? library : name + " (" + library + ")";
        std::fprintf(stderr, "The help file of the driver %s %s %s\n", driver.c_str(),
                     present ? "could not be opened:" : "is missing:", file.c_str());
    }
    LdMessageBox("Could not initialize help system!", LdMessageIcon::Stop, "Error");
}
