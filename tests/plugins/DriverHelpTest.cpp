// The help of a driver library: its help file beside the library, replaced by a delivered
// update on first use (unless the library keeps an existing one), and a message when no help
// can be shown. These tests run without a window system, so no viewer is ever started.
#include "support/PluginLibrary.h"
#include "support/TempDir.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

using td::test::DriverPath;
using td::test::PluginLibrary;
using td::test::ShownMessages;

namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The driver libraries of the driver folder.
std::vector<std::filesystem::path> driverLibraries()
{
    std::vector<std::filesystem::path> libraries;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DriverPath("Intern")).parent_path()))
        if (entry.path().extension() == ".so")
            libraries.push_back(entry.path());
    return libraries;
}

// The text of a page's element, its character references turned back into characters.
std::string unescape(std::string text)
{
    const std::pair<const char*, const char*> references[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [reference, character] : references)
        for (size_t at = text.find(reference); at != std::string::npos; at = text.find(reference, at + 1))
            text.replace(at, std::strlen(reference), character);
    return text;
}

// The example addresses of a page's address section.
std::vector<std::string> exampleAddresses(const std::string& page)
{
    const std::string open = "<code class=\"address\">";
    std::vector<std::string> addresses;
    for (size_t at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
        at += open.size();
        const size_t end = page.find("</code>", at);
        if (end == std::string::npos)
            break;
        addresses.push_back(unescape(page.substr(at, end - at)));
    }
    return addresses;
}

} // namespace

// The box says "Could not initialize help system!" and no more; which driver's help failed
// and which file is missing goes to the log. The box had the driver and the file appended.
TEST(DriverHelp, MissingHelpFileShowsTheHelpSystemMessage)
{
    td::test::TempDir folder;
    std::filesystem::copy_file(DriverPath("drv_modbus_responder"), folder / "drv_modbus_responder.so");
    const std::string help = (folder / "drv_modbus_responder.chm").string();
    PluginLibrary library((folder / "drv_modbus_responder.so").string());
    ASSERT_TRUE(library.Loaded()) << library.Error();
    td::test::HookMessages(library);

    for (int context : {0, 0x20001}) {
        ShownMessages().clear();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(LD_OF(library, ld_ShowHelp)(0, context), 1);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "The help file of the driver MODBUS Slave (drv_modbus_responder) is missing: " + help + "\n");
        ASSERT_EQ(ShownMessages().size(), 1u);
        EXPECT_EQ(ShownMessages()[0].text, "Could not initialize help system!");
        EXPECT_EQ(ShownMessages()[0].caption, "Error");
        EXPECT_EQ(ShownMessages()[0].icon, 0);
    }
}

// No driver shipped a help file, so its help failed for every driver.
TEST(DriverHelp, EveryDriverHasAHelpPageOfItsOwnBesideIt)
{
    const std::vector<std::filesystem::path> libraries = driverLibraries();
    for (const std::filesystem::path& library : libraries) {
        const std::filesystem::path help = std::filesystem::path(library).replace_extension("chm");
        const std::string page = readFile(help);
        ASSERT_TRUE(page.starts_with("<!DOCTYPE html>")) << help;
        EXPECT_NE(page.find("<h2>Protocols and controllers</h2>"), std::string::npos) << help;
        EXPECT_EQ(page.find("<title></title>"), std::string::npos) << help;
    }
    EXPECT_FALSE(libraries.empty());
}

// The pages named the protocols only: nothing told how an address is written for the driver
// nor what its settings mean. Each page shows address forms the driver takes, in its
// selection at creation, and names every setting the driver keeps in the project.
TEST(DriverHelp, EveryPageShowsAddressesTheDriverTakesAndNamesEachSetting)
{
    const std::vector<std::filesystem::path> libraries = driverLibraries();
    for (const std::filesystem::path& path : libraries) {
        SCOPED_TRACE(path.filename().string());
        const std::string page = readFile(std::filesystem::path(path).replace_extension("chm"));
        const size_t forms = page.find("<h2>Address forms</h2>");
        const size_t settings = page.find("<h2>Configuration</h2>");
        ASSERT_NE(forms, std::string::npos);
        ASSERT_NE(settings, std::string::npos);
        EXPECT_LT(forms, settings);

        PluginLibrary library(path.string());
        ASSERT_TRUE(library.Loaded()) << library.Error();
        td::test::DriverSession driver(library);
        ASSERT_NE(driver.Handle(), 0);
        const std::vector<std::string> addresses = exampleAddresses(page.substr(forms, settings - forms));
        EXPECT_GE(addresses.size(), 3u);
        for (const std::string& address : addresses)
            EXPECT_TRUE(driver.Valid(address.c_str())) << address << ": " << driver.LastErrorText();

        LD_OF(library, ld_SetDefaultConfiguration)(driver.Handle());
        const short keys = LD_OF(library, ld_GetNoOfConfigurationStrings)(driver.Handle());
        for (short index = 0; index < keys; ++index) {
            char key[256] = "";
            char value[1024] = "";
            ASSERT_EQ(LD_OF(library, ld_GetConfigurationString)(driver.Handle(), index, key, sizeof key, value,
                                                                sizeof value),
                      1);
            EXPECT_NE(page.find("<code>" + std::string(key) + "</code>", settings), std::string::npos) << key;
        }
    }
    EXPECT_FALSE(libraries.empty());
}

TEST(DriverHelp, DeliveredHelpFileReplacesTheOldOne)
{
    td::test::TempDir folder;
    std::filesystem::copy_file(DriverPath("Intern"), folder / "Intern.so");
    writeFile(folder / "Intern.chm", "old help");
    writeFile(folder / "Intern.chm.hlp", "new help");

    PluginLibrary library((folder / "Intern.so").string());
    ASSERT_TRUE(library.Loaded()) << library.Error();
    td::test::HookMessages(library);
    EXPECT_EQ(LD_OF(library, ld_ShowHelp)(0, 0x20001), 1);

    EXPECT_EQ(readFile(folder / "Intern.chm"), "new help");
    EXPECT_FALSE(std::filesystem::exists(folder / "Intern.chm.hlp"));
    // Without a desktop the file cannot be shown.
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text, "Could not initialize help system!");
}

TEST(DriverHelp, LibraryThatKeepsItsHelpTakesADeliveredFileOnlyWhenThereIsNone)
{
    // The sensor driver over TCP/IP replaced the help file that was there.
    for (const std::string title : {"drv_danfoss_fc", "drv_iai_serial", "drv_hostlink_c_cs1", "drv_anybus_card",
                                    "drv_pic_mmc_tcp", "drv_pic_serial", "drv_ascii_data_eth"}) {
        SCOPED_TRACE(title);
        td::test::TempDir folder;
        const std::filesystem::path help = folder / (title + ".chm");
        const std::filesystem::path delivered = folder / (title + ".chm.hlp");
        std::filesystem::copy_file(DriverPath(title), folder / (title + ".so"));
        writeFile(help, "old help");
        writeFile(delivered, "new help");

        PluginLibrary library((folder / (title + ".so")).string());
        ASSERT_TRUE(library.Loaded()) << library.Error();
        td::test::HookMessages(library);
        EXPECT_EQ(LD_OF(library, ld_ShowHelp)(0, 0), 1);
        EXPECT_EQ(readFile(help), "old help");
        EXPECT_EQ(readFile(delivered), "new help");

        std::filesystem::remove(help);
        EXPECT_EQ(LD_OF(library, ld_ShowHelp)(0, 0), 1);
        EXPECT_EQ(readFile(help), "new help");
        EXPECT_FALSE(std::filesystem::exists(delivered));
    }
}

// The handle was passed where the help command belongs: only handle 1 opened the help at
// its context.
TEST(DriverHelp, EveryHandleOpensTheHelpAtItsContext)
{
    td::test::TempDir folder;
    std::filesystem::copy_file(DriverPath("drv_idec_plc"), folder / "drv_idec_plc.so");
    writeFile(folder / "drv_idec_plc.chm.hlp", "new help");

    PluginLibrary library((folder / "drv_idec_plc.so").string());
    ASSERT_TRUE(library.Loaded()) << library.Error();
    td::test::HookMessages(library);
    for (int handle : {1, 2, 7}) {
        ShownMessages().clear();
        EXPECT_EQ(LD_OF(library, ld_ShowHelp)(handle, 0x20001), 1) << handle;
        EXPECT_EQ(readFile(folder / "drv_idec_plc.chm"), "new help");
        // Without a desktop the file cannot be shown, whatever the handle.
        ASSERT_EQ(ShownMessages().size(), 1u) << handle;
        EXPECT_EQ(ShownMessages()[0].text, "Could not initialize help system!");
    }
}
