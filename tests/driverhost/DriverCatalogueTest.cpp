// The driver catalogue over real plug-ins in temporary driver folders.

#include "HostPlugins.h"

#include "driverhost/CDriverSelection.h"
#include "driverhost/DriverCatalogue.h"
#include "platform/Files.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/TerminalCatalogue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>

namespace td::test {
namespace {

// Model ids: a small terminal of series "Q50 v1.0", one of "Q-series", and an id that
// names no model.
constexpr int32_t kTaviro5 = 87;
constexpr int32_t kTaviro10_200 = 88;
constexpr int32_t kNoModel = 4711;

const std::string kLoadFailureHint =
    ". Please check that the file is a valid driver and that DLL files needed by the driver are correctly installed.";

class DriverCatalogueTest : public DriverHostTest {
protected:
    std::vector<std::string> List(int32_t terminalModelId = 0)
    {
        // The list goes in with an entry of its own, so an expected list that matches also shows
        // that GetDriverList replaces the content and does not append.
        std::vector<std::string> list{"stale"};
        const int count = GetDriverList(list, terminalModelId);
        EXPECT_EQ(count, static_cast<int>(list.size()));
        return list;
    }
};

TEST_F(DriverCatalogueTest, ListsTheBoundLibrariesOfTheDriverFolder)
{
    const auto full = Install("drv_host_full.so");
    const auto lean = Install("drv_host_lean.so");
    // The text file is passed over without a message; further down, a text file named notes.so
    // counts as a driver that fails to load.
    std::ofstream(m_folder / "readme.txt") << "not a candidate\n";

    EXPECT_EQ(List(), (std::vector<std::string>{full.string(), lean.string()}));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(GetDriverFolder(), m_folder.string());
}

TEST_F(DriverCatalogueTest, DriverFolderDefaultsToDriversBesideTheProgram)
{
    SettingsStore::Instance().DeleteValue("HMI Drivers", "Dir");
    EXPECT_EQ(GetDriverFolder(), (ProgramDirectory() / "drivers").string());
}

TEST_F(DriverCatalogueTest, MissingDriverFolderGivesAnEmptyListWithoutMessages)
{
    SettingsStore::Instance().WriteProfileString("HMI Drivers", "Dir", (m_temp / "nowhere").string());
    EXPECT_TRUE(List().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DriverCatalogueTest, FileThatDoesNotLoadIsReportedOnceAndDropped)
{
    const auto full = Install("drv_host_full.so");
    const auto partial = Install("drv_host_partial.so");
    const auto notes = m_folder / "notes.so";
    std::ofstream(notes) << "not a library\n";

    EXPECT_EQ(List(), std::vector<std::string>{full.string()});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Failed to load driver " + partial.string() + kLoadFailureHint,
                                                    "Failed to load driver " + notes.string() + kLoadFailureHint}));

    // Later builds drop the same files silently.
    EXPECT_EQ(List(), std::vector<std::string>{full.string()});
    // Messages gathers over the whole test, so a size of 2 after the second build means that it
    // added none.
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(DriverCatalogueTest, DanglingRegisteredPathIsReportedOnce)
{
    const auto ghost = m_temp / "elsewhere" / "ghost.so";
    Register("Ghost driver", ghost);

    EXPECT_TRUE(List().empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Failed to find registered driver " + ghost.string()});
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(DriverCatalogueTest, InvalidatedListIsRebuiltWithoutMessages)
{
    Register("Ghost driver", m_temp / "ghost.so");
    // The same kind of missing path is reported in the test above on the first build; invalidating
    // before it makes that build a silent one.
    InvalidateDriverList();
    EXPECT_TRUE(List().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DriverCatalogueTest, RegisteredLibrariesFollowTheFolderFiles)
{
    const auto registered = Install("drv_host_lean.so", {}, m_temp / "registered");
    Register("Lean", registered);
    const auto full = Install("drv_host_full.so");

    EXPECT_EQ(List(), (std::vector<std::string>{full.string(), registered.string()}));
}

TEST_F(DriverCatalogueTest, TerminalSeriesDecidesWhichDriversAreListed)
{
    // drv_host_full serves "Q-series" and, unless told to refuse it, the small terminals'
    // "Q50 v1.0"; drv_host_lean cannot be asked.
    const auto full = Install("drv_host_full.so").string();
    const auto lean = Install("drv_host_lean.so").string();
    struct Case {
        const char* what;
        int32_t modelId;
        bool refuseSmallSeries;
        std::vector<std::string> listed;
    };
    // Without a model or a project nothing is filtered. The lean driver, which gives no answer,
    // counts as serving "Q-series" but not "Q50 v1.0". The last two rows ask the same file about
    // the same series and get different answers, which works because a file installed just now is
    // asked again.
    const Case cases[] = {
        {"no model and no project", kNoModel, false, {full, lean}},
        {"Q-series", kTaviro10_200, false, {full, lean}},
        {"Q50 v1.0", kTaviro5, false, {full}},
        {"Q50 v1.0 refused", kTaviro5, true, {}},
    };
    for (const Case& c : cases) {
        // The plug-in takes its answer from the environment, so each row sets or clears the
        // variable and inherits nothing from the row before.
        if (c.refuseSmallSeries)
            ::setenv(kRefuseSmallSeries, "1", 1);
        else
            ::unsetenv(kRefuseSmallSeries);
        EXPECT_EQ(List(c.modelId), c.listed) << c.what;
    }
    ::unsetenv(kRefuseSmallSeries);

    // Model id 0, or any id without a model, is the current project's terminal.
    ProjectWithTerminal current(TerminalCatalogue::CreateTerminal(kTaviro5));
    // The project above is the current one as long as it lives, and its terminal belongs to the
    // small series. The unknown id, which listed both drivers in the first row, now gives the full
    // driver alone.
    EXPECT_EQ(List(0), std::vector<std::string>{full});
    EXPECT_EQ(List(kNoModel), std::vector<std::string>{full});
}

TEST_F(DriverCatalogueTest, NewestVersionOfATitleIsListed)
{
    // The folder file is 2.0.1.0 unless the row says otherwise.
    struct Case {
        const char* folderPlugin;
        const char* registeredPlugin;
        bool folderStays;
    };
    const Case cases[] = {
        {"drv_host_full.so", "newer/drv_host_full.so", false}, // 3.0.0.0
        {"drv_host_full.so", "equal/drv_host_full.so", true},
        // Comparing the two numbers one by one let 1.0.9.0 win over 2.0.1.0, because its
        // build number is the greater.
        {"drv_host_full.so", "older/drv_host_full.so", true},
        {"older/drv_host_full.so", "drv_host_full.so", false},
    };
    for (const Case& c : cases) {
        const auto inFolder = Install(c.folderPlugin);
        const auto registered = Install(c.registeredPlugin, {}, m_temp / "registered");
        Register("Same title", registered);
        const auto lean = Install("drv_host_lean.so");

        // The lean driver has another title and stays in any case. If the registered file wins, it
        // is listed behind the folder files and not in the place of the file it replaced.
        const auto expected = c.folderStays ? std::vector<std::string>{inFolder.string(), lean.string()}
                                            : std::vector<std::string>{lean.string(), registered.string()};
        EXPECT_EQ(List(), expected)
            << c.folderPlugin << " against " << c.registeredPlugin;
    }
}

TEST_F(DriverCatalogueTest, EachStateOfADriverFileIsLoadedOnce)
{
    // A file modified just now may change again unseen within the file system's timestamp
    // granularity, so what the catalogue learns of it is kept only once it is older.
    const auto settle = [](const std::filesystem::path& path, int hoursAgo) {
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() -
                                                   std::chrono::hours(hoursAgo));
    };
    const auto loads = [this] {
        const auto lines = LogLines();
        // A plug-in writes "init" to the log when it is loaded, so the count of these lines is the
        // number of loads so far.
        return std::count(lines.begin(), lines.end(), "init");
    };
    const auto full = Install("drv_host_full.so");
    const auto lean = Install("drv_host_lean.so");
    // An hour is old enough for the catalogue to keep what it learns; without this the counts
    // below would grow with repeated builds.
    settle(full, 1);
    settle(lean, 1);

    EXPECT_EQ(List(), (std::vector<std::string>{full.string(), lean.string()}));
    // Two files make two loads, and the repeated build adds none. A new series costs two more: 4
    // after "Q-series", 6 after "Q50 v1.0", where the lean driver is loaded as well although it is
    // not listed.
    EXPECT_EQ(loads(), 2);
    EXPECT_EQ(List(), (std::vector<std::string>{full.string(), lean.string()}));
    EXPECT_EQ(List(kTaviro10_200), (std::vector<std::string>{full.string(), lean.string()}));
    EXPECT_EQ(loads(), 4) << "a series asked for the first time loads each file once more";
    EXPECT_EQ(List(kTaviro10_200), (std::vector<std::string>{full.string(), lean.string()}));
    EXPECT_EQ(List(kTaviro5), std::vector<std::string>{full.string()});
    EXPECT_EQ(List(kTaviro5), std::vector<std::string>{full.string()});
    EXPECT_EQ(loads(), 6);

    // Replaced in place by a driver that does not serve the small terminals, first with
    // an old modification time, then with the time of the copy.
    Install("drv_host_lean.so", "drv_host_full.so");
    // The time goes back from one hour ago to two. The file must count as changed although it now
    // looks older than the state remembered; with the old answer it would still be listed.
    settle(full, 2);
    EXPECT_TRUE(List(kTaviro5).empty());
    Install("drv_host_full.so");
    EXPECT_EQ(List(kTaviro5), std::vector<std::string>{full.string()});
    EXPECT_EQ(List(kTaviro5), std::vector<std::string>{full.string()});

    // Removed, and another copied in under a new name with an old modification time.
    std::filesystem::remove(full);
    EXPECT_EQ(List(), std::vector<std::string>{lean.string()});
    const auto copy = Install("drv_host_full.so", "drv_host_copy.so");
    settle(copy, 3);
    EXPECT_EQ(List(kTaviro5), std::vector<std::string>{copy.string()});

    // Emptying the catalogue forgets what was learnt: the next build loads every file.
    const auto before = loads();
    InvalidateDriverList();
    EXPECT_EQ(List(kTaviro5), std::vector<std::string>{copy.string()});
    // The folder holds two files now, the lean driver and the copy, hence two loads.
    EXPECT_EQ(loads(), before + 2);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DriverCatalogueTest, OpenDriverSelectsProtocolAndModel)
{
    Install("drv_host_full.so");
    Install("drv_host_lean.so");

    // The driver name is found regardless of case; GetFileTitle gives the spelling of the file.
    const auto driver = OpenDriver(CDriverSelection("DRV_HOST_LEAN", "HOSTNET", "N1"), 0);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetFileTitle(), "drv_host_lean");
    std::string protocol, model;
    ASSERT_EQ(driver->GetSelectedPLCModel(protocol, model), 1);
    EXPECT_EQ(protocol, "HOSTNET");
    EXPECT_EQ(model, "N1");
}

TEST_F(DriverCatalogueTest, OpeningAnUnknownModelGivesNothingAndLeavesNoLibraryLoaded)
{
    const auto full = Install("drv_host_full.so");

    // The first selection names a driver that is present with a model it lacks, the second a
    // driver that is not in the folder.
    EXPECT_EQ(OpenDriver(CDriverSelection("drv_host_full", "HOSTLINK", "H999"), 0), nullptr);
    EXPECT_EQ(OpenDriver(CDriverSelection("drv_unknown", "HOSTLINK", "H100"), 0), nullptr);
    EXPECT_FALSE(IsLibraryLoaded(full));
    const auto lines = LogLines();
    // Equal numbers of "init" and "exit" show that whatever was loaded during the search was
    // released again, although both calls failed.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "init"), std::count(lines.begin(), lines.end(), "exit"));
}

TEST_F(DriverCatalogueTest, OpenDriverFindsOnlyDriversThatServeTheTerminal)
{
    Install("drv_host_lean.so");
    const CDriverSelection selection("drv_host_lean", "HOSTLINK", "H100");
    // The lean driver is not listed for "Q50 v1.0", so the same selection that opens below finds
    // no driver here. With no model and no project the series does not count.
    EXPECT_EQ(OpenDriver(selection, kTaviro5), nullptr);
    EXPECT_NE(OpenDriver(selection, kTaviro10_200), nullptr);
    EXPECT_NE(OpenDriver(selection, kNoModel), nullptr);
}

TEST_F(DriverCatalogueTest, SelectionIsAvailableWhenADriverAcceptsIt)
{
    Install("drv_host_full.so");
    EXPECT_TRUE(CDriverSelection("drv_host_full", "HOSTLINK", "H200").IsAvailable());
    // N1 is a model of HOSTNET, not of HOSTLINK: protocol and model must match as a pair. An empty
    // model is not taken to mean any model.
    EXPECT_FALSE(CDriverSelection("drv_host_full", "HOSTLINK", "N1").IsAvailable());
    EXPECT_FALSE(CDriverSelection("drv_host_full", "HOSTLINK", "").IsAvailable());
}

TEST_F(DriverCatalogueTest, DriverIdFindsTheProtocolThatCarriesIt)
{
    Install("drv_host_full.so");

    // The driver comes back with a protocol and model already selected: the id leads to HOSTNET
    // and its model N1 without a selection by the caller.
    const auto driver = FindDriverByDriverId(0x0502);
    ASSERT_NE(driver, nullptr);
    std::string protocol, model;
    ASSERT_EQ(driver->GetSelectedPLCModel(protocol, model), 1);
    EXPECT_EQ(protocol, "HOSTNET");
    EXPECT_EQ(model, "N1");

    EXPECT_EQ(FindDriverByDriverId(0x0999), nullptr);
}

TEST_F(DriverCatalogueTest, FirstDriverIsTheFirstOfTheList)
{
    EXPECT_EQ(OpenFirstDriver(0), nullptr);
    // The lean driver is installed first, but the list puts the full one ahead of it, so the order
    // of installing does not decide.
    Install("drv_host_lean.so");
    Install("drv_host_full.so");
    const auto driver = OpenFirstDriver(0);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetFileTitle(), "drv_host_full");
}

TEST_F(DriverCatalogueTest, FallbackOpensTheInternalDriver)
{
    EXPECT_EQ(OpenFallbackDriver(), nullptr) << "no internal driver in an empty folder";

    const std::filesystem::path drivers = TD_DRIVER_DIR;
    ASSERT_TRUE(std::filesystem::exists(drivers / "Intern.so")) << "the internal driver is built with the program";
    // The fixture's own folder is empty, so the setting is pointed at the drivers built with the
    // program before the fallback is tried again.
    SettingsStore::Instance().WriteProfileString("HMI Drivers", "Dir", drivers.string());
    const auto driver = OpenFallbackDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetFileTitle(), "Intern");
    std::string vendor;
    ASSERT_EQ(driver->GetVendor(vendor), 1);
    EXPECT_EQ(vendor, "Intern");
}

TEST_F(DriverCatalogueTest, DefaultSelectionIsConvertedWhenRead)
{
    // The round trip leaves H200 as the stored model. Below, driver and protocol alone are
    // overwritten; LoadDefault converts the driver name, and the model from this save is still
    // there.
    CDriverSelection("drv_host_full", "HOSTLINK", "H200").SaveAsDefault();
    CDriverSelection loaded;
    loaded.LoadDefault();
    EXPECT_EQ(loaded, CDriverSelection("drv_host_full", "HOSTLINK", "H200"));

    SettingsStore::Instance().WriteProfileString("General", "DefaultPLCDriverName", "drv_simatic_old");
    SettingsStore::Instance().WriteProfileString("General", "DefaultPLCProtocol", "SIS5DP");
    loaded.LoadDefault();
    EXPECT_EQ(loaded.GetDriver(), "drv_simatic5_profibus");
    EXPECT_EQ(loaded.GetModel(), "H200");
}

} // namespace
} // namespace td::test
