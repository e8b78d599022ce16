// Loading the real plug-ins: file names, the exports the host binds, and loading and
// unloading many times (the sanitizers report anything left behind).
#include "support/PluginLibrary.h"

#include <filesystem>

using td::test::DriverPath;
using td::test::DriverSession;
using td::test::PluginLibrary;

TEST(PluginLoading, PluginsAreNamedAfterTheirTitleWithoutPrefix)
{
    for (const char* title : {"drv_kollmorgen_drive", "Intern"}) {
        SCOPED_TRACE(title);
        EXPECT_TRUE(std::filesystem::exists(DriverPath(title)));
        EXPECT_FALSE(std::filesystem::exists(std::string(TD_DRIVER_DIR) + "/lib" + title + ".so"));
    }
}

TEST(PluginLoading, OnlyThePlainInterfaceIsExported)
{
    PluginLibrary library(DriverPath("drv_kollmorgen_drive"));
    ASSERT_TRUE(library.Loaded()) << library.Error();
    for (const char* name : {"ld_Init", "ld_Exit", "ld_Configure", "ld_ShowHelp", "ld_GetBrandName", "ld_SplitIO"})
        EXPECT_NE(library.Symbol(name), nullptr) << name;
    // The host falls back to its own answers for these.
    for (const char* name : {"ld_SupportsTagbridge", "ld_TerminalSupportsLoadableDrivers", "LdCreateDriver",
                             "LdGetDriverTables", "LdConfigureCanonical"})
        EXPECT_EQ(library.Symbol(name), nullptr) << name;
}

TEST(PluginLoading, DriversOfOneLibraryKeepTheirOwnConfiguration)
{
    PluginLibrary library(DriverPath("Intern"));
    ASSERT_TRUE(library.Loaded()) << library.Error();
    DriverSession first(library), second(library);
    EXPECT_EQ(first.Handle(), 1);
    EXPECT_EQ(second.Handle(), 2);
    ASSERT_EQ(first.SetConfiguration("InternalMDevices", "5"), 1);
    EXPECT_TRUE(first.Valid("M4"));
    EXPECT_FALSE(second.Valid("M4"));
}

TEST(PluginLoading, LoadingAndUnloadingManyTimesLeavesNothingBehind)
{
    // The test program does not use Qt itself, so the drivers take Qt with them when they
    // are unloaded: whatever they leave registered with it shows as well.
    for (int round = 0; round < 25; ++round) {
        for (const char* title : {"drv_kollmorgen_drive", "Intern"}) {
            PluginLibrary library(DriverPath(title));
            ASSERT_TRUE(library.Loaded()) << library.Error();
            td::test::HookMessages(library);
            DriverSession a(library), b(library), c(library);
            ASSERT_EQ(c.Handle(), 3);
            a.Valid("M8192");
            b.Valid("MOVE1");
            b.SetConfiguration("Timeout", "500");
            c.Transaction();
            LD_OF(library, ld_ShowHelp)(0, 0);
            LD_OF(library, ld_Configure)(a.Handle(), 0, nullptr, nullptr);
            EXPECT_EQ(LD_OF(library, ld_GetLastError)(0), LD_ERR_NOT_SUPPORTED);
        }
    }
    // Each round really unloaded the libraries, so each load started afresh (a library
    // that stays pinned in memory would hide what its unloading leaves behind).
    for (const char* title : {"drv_kollmorgen_drive", "Intern"})
        EXPECT_EQ(dlopen(DriverPath(title).c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << title;
}
