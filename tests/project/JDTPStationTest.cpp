// The JDTP station prefix of IO addresses against a real project's network services and
// port assignment: splitting, the station rules per controller, building an address with a
// station and the project's default station, and hostile station texts.

#include "ProjectFileFixture.h"

#include "project/JDTPStation.h"
#include "setup/DPortSel.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

constexpr int32_t kNetworkModel = 98; // TAVIRO70_200: has the JDTP services

// Each test gets a fresh project that is made current, because the accessors such as
// GetSetupNetServices() take no project argument. The static helpers below go through those
// accessors too, so they can only be used between SetUp and TearDown.
class JDTPStation : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        m_project = std::make_unique<DProject>(kNetworkModel, &kSample);
        // The project has to be current before its parts are created and the accessors below are
        // asked for them.
        m_current = std::make_unique<CurrentProjectScope>(m_project.get());
        ASSERT_TRUE(m_project->CreateParts(0));
        ASSERT_NE(GetSetupNetServices(), nullptr);
        GetSetupNetServices()->Init();
        ASSERT_NE(client(), nullptr);
        ASSERT_NE(GetSetupPortSel(), nullptr);
    }
    void TearDown() override
    {
        // The scope was given a raw pointer to the project, so it ends before the project is
        // destroyed.
        m_current.reset();
        m_project.reset();
        ProjectFile::TearDown();
    }
    static DSetupNetServiceJDTPClient* client()
    {
        // The cast gives null when service 122 is absent or of another type. SetUp asserts that it
        // is not null, so the tests use the result unchecked.
        return dynamic_cast<DSetupNetServiceJDTPClient*>(GetSetupNetServices()->FindService(122));
    }
    // Controller ports: PortNone is "not connected".
    static void connect(int32_t plcPort, int32_t plc2Port)
    {
        // Both ports are set on each call, so nothing of an earlier connect() remains.
        GetSetupPortSel()->plcPort.SetPortValue(plcPort);
        GetSetupPortSel()->plc2Port.SetPortValue(plc2Port);
    }

    std::unique_ptr<DProject> m_project;
    // Declared after m_project so that it is also destroyed first if TearDown has not reset it.
    std::unique_ptr<CurrentProjectScope> m_current;
};

TEST(JDTPStationSplit, SplitsAtTheFirstGreaterThanOnly)
{
    struct Case {
        const char* text;
        bool split;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"12>D100", true, "12", "D100"},
        {"D100", false, "-", "D100"},
        {">D100", true, "", "D100"},
        {"3>", true, "3", ""},
        {"1>2>D5", true, "1", "2>D5"},
        {"", false, "-", ""},
    };
    for (const Case& c : cases) {
        // The "-" marks an output that was not written: without a ">" the text before stays "-",
        // while the text after still receives the whole input.
        std::string before = "-", after = "-";
        EXPECT_EQ(SplitAtGreaterThan(c.text, &after, &before), c.split) << c.text;
        EXPECT_EQ(before, c.before) << c.text;
        EXPECT_EQ(after, c.after) << c.text;
    }
    // The caller may pass null for the part it does not need.
    std::string after;
    EXPECT_TRUE(SplitAtGreaterThan("4>M1", &after, nullptr));
    EXPECT_EQ(after, "M1");
}

TEST_F(JDTPStation, StationTextsFollowTheClientsServersAndTheControllerPorts)
{
    // Entries count from 0 and stations from 1, so servers[n] belongs to station n + 1.
    client()->servers[2].SetText("10.0.0.3"); // server 3
    connect(DPortSel::PortRS232, DPortSel::PortNone);
    struct Case {
        const char* station;
        int driverIndex;
        bool valid;
    };
    // "3abc" and " 3" pass because both read as 3, the one server defined above; "4" is in range
    // but has no entry.
    const Case cases[] = {
        {"3", 1, true},          // a defined server
        {"4", 1, false},         // an empty server entry
        {"17", 1, false},        // beyond the 16 servers
        {"0", 1, true},          // the local controller 1 is connected
        {"0", 2, false},         // controller 2 is not
        {"0", 8, true},          // the internal variables have no port
        {"-2", 1, false},
        {"00", 1, false},        // only "0" itself names the local controller
        {"", 1, false},
        {"abc", 1, false},
        {"3abc", 1, true},       // the decimal value, as the C library reads it
        {" 3", 1, true},
        {"99999999999999999999", 1, false}, // beyond int: refused, not wrapped
        {"2147483648", 1, false},
        {"-2147483649", 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckStationText(c.station, c.driverIndex), c.valid) << c.station << " @" << c.driverIndex;

    // With the ports swapped, the answers for station 0 swap as well.
    connect(DPortSel::PortNone, DPortSel::PortRS422);
    EXPECT_FALSE(CheckStationText("0", 1));
    EXPECT_TRUE(CheckStationText("0", 2));
    // Controller 8 needs no port for station 0, yet a negative station is still refused.
    EXPECT_FALSE(IsValidStation(-1, 8));
}

TEST_F(JDTPStation, ServerNumbersNeedTheClientsEntryEvenWhenItIsDisabled)
{
    // This is the last of the 16 entries, the upper end of the valid stations.
    client()->servers[15].SetText("10.0.0.16");
    client()->enabled.SetValue(false);
    EXPECT_TRUE(IsValidStation(16, 1));
    EXPECT_FALSE(IsValidStation(15, 1));
    // ClearServer takes the station number, 16, and not the index 15.
    client()->ClearServer(16);
    EXPECT_FALSE(IsValidStation(16, 1));
}

TEST_F(JDTPStation, BuildingAnAddressNeedsAnAddressWithoutStationAndAValidStation)
{
    client()->servers[0].SetText("10.0.0.1");
    connect(DPortSel::PortRS232, DPortSel::PortNone);
    struct Case {
        const char* station;
        const char* address;
        bool built;
        const char* result;
    };
    const Case cases[] = {
        {"1", "D100", true, "1>D100"},
        {"0", "D100", true, "0>D100"},
        {"-2", "D100", false, "unchanged"},
        {"1", "", false, "unchanged"},
        {"1", "2>D100", false, "unchanged"},
        {"5", "D100", false, "unchanged"},
    };
    for (const Case& c : cases) {
        // The preset text shows that a refused build leaves the caller's result as it was.
        std::string result = "unchanged";
        EXPECT_EQ(BuildStationAddress(c.station, c.address, result, 1), c.built) << c.station << c.address;
        EXPECT_EQ(result, c.result) << c.station << c.address;
    }
    // Station 0 of controller 1 only while its port is connected.
    connect(DPortSel::PortNone, DPortSel::PortNone);
    std::string result;
    EXPECT_FALSE(BuildStationAddress("0", "D100", result, 1));
}

TEST_F(JDTPStation, TheDefaultStationComesFromAnEnabledClient)
{
    client()->servers[6].SetText("10.0.0.7");
    client()->enabled.SetValue(true);
    m_project->defaultJdtpStation.SetValue(7);
    int station = 0;
    std::string text, address;
    EXPECT_TRUE(GetDefaultStation(station));
    EXPECT_EQ(station, 7);
    EXPECT_TRUE(FormatDefaultStation(text));
    EXPECT_EQ(text, "7");
    EXPECT_TRUE(AddDefaultStation("D100", address, 1));
    EXPECT_EQ(address, "7>D100");

    // A default beyond int (a hostile project file) names no station.
    m_project->defaultJdtpStation.SetValue(0x80000000u);
    EXPECT_FALSE(GetDefaultStation(station));
    // Station 0 can be written in an address, but as the project's default it means that there is
    // none.
    m_project->defaultJdtpStation.SetValue(0);
    EXPECT_FALSE(GetDefaultStation(station));
    m_project->defaultJdtpStation.SetValue(7);
    // The default of 7 and its server entry both stay, so the disabled client alone causes the
    // refusals below.
    client()->enabled.SetValue(false);
    EXPECT_FALSE(FormatDefaultStation(text));
    address = "unchanged";
    EXPECT_FALSE(AddDefaultStation("D100", address, 1));
    EXPECT_EQ(address, "unchanged");
}

// No fixture is used, so no project is current. Station 0 on controller 8 needs neither a server
// nor a port, so the refusal comes from the absent network services.
TEST(JDTPStationWithoutProject, NothingIsValidWithoutNetworkServices)
{
    int station = 0;
    EXPECT_FALSE(IsValidStation(0, 8));
    EXPECT_FALSE(CheckStationText("0", 8));
    EXPECT_FALSE(GetDefaultStation(station));
}

} // namespace
} // namespace td::test
