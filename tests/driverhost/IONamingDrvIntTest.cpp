// The routing of a controller's IO naming between a name file attached through the real
// IO naming module, a real driver plug-in with its own IO naming, and the project's list.

#include "HostPlugins.h"

#include "driverhost/CPLCDriver.h"
#include "driverhost/DIONamingContainer.h"
#include "driverhost/IONamingDrvInt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace td::test {
namespace {

class IONamingRoutingTest : public DriverHostTest {
protected:
    void SetUp() override
    {
        DriverHostTest::SetUp();
        SettingsStore::Instance().WriteProfileString(IONamingDrvInt::kModuleSection, IONamingDrvInt::kModuleKey,
                                                     std::string(TD_COMPONENT_DIR) + "/libtagnames_srv.so");
        DIONaming valve(1);
        valve.SetIOAddress("D3");
        valve.SetIOName("Valve");
        m_list.AddNew(valve);
        m_driver = std::make_unique<CPLCDriver>(Install("drv_host_full.so").string());
        ASSERT_TRUE(m_driver->IsBound());
        m_nameFile = (m_temp / "plant.txt").string();
        std::ofstream(m_nameFile) << "CONFIGURATION C\nRESOURCE R\nVAR_GLOBAL\n"
                                     "  Start AT %IX0 : BOOL; (* green *)\n  M\xfchle AT %IX1 : BOOL;\n  Lamp AT %QX0 : BOOL;\n"
                                     "END_VAR\n";
    }
    void TearDown() override
    {
        m_naming.reset();
        m_driver.reset();
        DriverHostTest::TearDown();
    }

    DIONamingContainer m_list{1};
    std::unique_ptr<CPLCDriver> m_driver;
    std::unique_ptr<IONamingDrvInt> m_naming =
        std::make_unique<IONamingDrvInt>(1, [this](int32_t list) { return list == 1 ? &m_list : nullptr; });
    std::string m_nameFile;
};

// The name file answers before the driver, the driver before the list; detaching the file
// hands the next lookup to the driver again.
TEST_F(IONamingRoutingTest, NameFileThenDriverThenListAnswer)
{
    std::string name;
    EXPECT_TRUE(m_naming->IOToName("D3", name));
    EXPECT_EQ(name, "Valve");

    m_naming->SetDriver(m_driver.get());
    EXPECT_TRUE(m_naming->DriverHasIONaming());
    EXPECT_FALSE(m_naming->IOToName("D3", name)) << "the list is not asked while the driver names";
    EXPECT_TRUE(m_naming->IOToName("D7", name));
    EXPECT_EQ(name, "Motor");

    m_naming->AttachNameFile(m_nameFile);
    EXPECT_TRUE(m_naming->UsesNameFile());
    EXPECT_EQ(m_naming->GetNameFile(), m_nameFile);
    name = "untouched";
    EXPECT_FALSE(m_naming->IOToName("D7", name)) << "the driver is not asked while a name file is attached";
    EXPECT_EQ(name, "untouched");
    EXPECT_TRUE(m_naming->IOToName("X0", name));
    EXPECT_EQ(name, "Start");

    m_naming->AttachNameFile("");
    EXPECT_FALSE(m_naming->UsesNameFile());
    EXPECT_EQ(m_naming->GetNameFile(), "");
    EXPECT_TRUE(m_naming->IOToName("D7", name));
    EXPECT_EQ(name, "Motor");
    EXPECT_TRUE(Messages().empty());
}

// Whether any address can have a name follows the same sources: an empty list alone
// names nothing, a list entry, the driver's naming or a name file can.
TEST_F(IONamingRoutingTest, NamesCanBeFoundWhileASourceHoldsThem)
{
    EXPECT_TRUE(m_naming->CanNameAddresses());
    m_list.RemoveAll();
    std::string name;
    EXPECT_FALSE(m_naming->IOToName("D3", name));
    EXPECT_FALSE(m_naming->CanNameAddresses());
    IONamingDrvInt detached(1, nullptr);
    EXPECT_FALSE(detached.CanNameAddresses());

    m_naming->SetDriver(m_driver.get());
    EXPECT_TRUE(m_naming->CanNameAddresses());
    m_naming->SetDriver(nullptr);
    m_naming->AttachNameFile(m_nameFile);
    EXPECT_TRUE(m_naming->CanNameAddresses());
}

// One module object serves any controller it is handed to, and lives on while one holds it.
TEST_F(IONamingRoutingTest, AnAttachedNameFileServerCanBeHandedToAnotherController)
{
    EXPECT_EQ(m_naming->GetNameFileServer(), nullptr);
    m_naming->AttachNameFile(m_nameFile);
    std::shared_ptr<IIONaming> server = m_naming->GetNameFileServer();
    ASSERT_NE(server, nullptr);

    DIONamingContainer secondList{2};
    IONamingDrvInt second(2, [&secondList](int32_t) { return &secondList; });
    second.SetNameFileServer(server);
    server.reset();
    m_naming->SetNameFileServer(nullptr);
    EXPECT_FALSE(m_naming->UsesNameFile());
    EXPECT_EQ(m_naming->GetNameFile(), "");

    std::string name;
    EXPECT_TRUE(second.UsesNameFile());
    EXPECT_EQ(second.GetNameFile(), m_nameFile);
    EXPECT_TRUE(second.IOToName("X0", name));
    EXPECT_EQ(name, "Start");
    second.SetNameFileServer(nullptr);
    EXPECT_FALSE(second.IOToName("X0", name)) << "detached, the empty list answers";
}

TEST_F(IONamingRoutingTest, NameFileLookupsWalksAndCommentsCrossCodePages)
{
    m_naming->SetDriver(m_driver.get());
    m_naming->AttachNameFile(m_nameFile);
    std::string address, name, comment;
    EXPECT_TRUE(m_naming->NameToIO("m\x81hle", address)) << "an OEM key reaches the module in ANSI";
    EXPECT_EQ(address, "X1");
    EXPECT_TRUE(m_naming->IOToName("X1", name));
    EXPECT_EQ(name, "M\x81hle");
    EXPECT_TRUE(m_naming->IOToComment("X0", comment));
    EXPECT_EQ(comment, " green ");
    EXPECT_EQ(m_naming->GetIOCommentLength("X0"), 7);
    EXPECT_EQ(m_naming->GetIOCommentLength("X1"), 0) << "known, without comment";
    EXPECT_EQ(m_naming->GetIOCommentLength("X9"), 0) << "unknown";

    ASSERT_TRUE(m_naming->IOFindFirst(address, name));
    EXPECT_EQ(address + "=" + name, "X0=Start");
    ASSERT_TRUE(m_naming->IOFindLast(address, name));
    EXPECT_EQ(address + "=" + name, "Y0=Lamp");
    EXPECT_FALSE(m_naming->IOFindNext(address, name));
    EXPECT_EQ(address + "=" + name, "Y0=Lamp") << "a walk past its end keeps the caller's texts";
    ASSERT_TRUE(m_naming->NameFindGE("N", address, name));
    EXPECT_EQ(name, "Start");
    ASSERT_TRUE(m_naming->NameFindPrev(address, name));
    EXPECT_EQ(name, "M\x81hle");
}

TEST_F(IONamingRoutingTest, DriverAndListAnswerCommentLengthsAndWalks)
{
    EXPECT_EQ(m_naming->GetIOCommentLength("D3"), 0);
    std::string address, name;
    ASSERT_TRUE(m_naming->IOFindFirst(address, name));
    EXPECT_EQ(address + "=" + name, "D3=Valve");
    EXPECT_FALSE(m_naming->IOFindNext(address, name));

    m_naming->SetDriver(m_driver.get());
    EXPECT_EQ(m_naming->GetIOCommentLength("D5"), 5);
    EXPECT_EQ(m_naming->GetIOCommentLength("X1"), 0);
    ASSERT_TRUE(m_naming->IOFindGE("D2", address, name));
    EXPECT_EQ(address + "=" + name, "D7=Motor");
}

// A module that is missing, or a setting naming none, leaves the controller detached
// without a message; the path asked for is still given back, so that a save keeps it.
TEST_F(IONamingRoutingTest, WithoutTheModuleTheControllerStaysDetachedSilently)
{
    for (const std::string& module : {(m_temp / "none.so").string(), std::string()}) {
        SettingsStore::Instance().WriteProfileString(IONamingDrvInt::kModuleSection, IONamingDrvInt::kModuleKey, module);
        m_naming->SetDriver(m_driver.get());
        m_naming->AttachNameFile(m_nameFile);
        EXPECT_FALSE(m_naming->UsesNameFile());
        EXPECT_EQ(m_naming->GetNameFile(), m_nameFile);
        std::string name;
        EXPECT_TRUE(m_naming->IOToName("D7", name));
        EXPECT_TRUE(Messages().empty());
        m_naming->AttachNameFile("");
        EXPECT_EQ(m_naming->GetNameFile(), "");
    }
}

// The module's own message reaches the user as a warning; the file stays attached and
// finds nothing.
TEST_F(IONamingRoutingTest, TheModulesMessagesReachTheUser)
{
    const std::string missing = (m_temp / "gone.txt").string();
    m_naming->AttachNameFile(missing);
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "The file " + missing + " does not exist");
    EXPECT_EQ(m_prompt.Asked()[0].caption, "I/O Naming");
    EXPECT_EQ(m_prompt.Asked()[0].icon, UserPrompt::Icon::Warning);
    EXPECT_TRUE(m_naming->UsesNameFile());
    EXPECT_EQ(m_naming->GetNameFile(), missing);
    std::string name = "untouched";
    EXPECT_FALSE(m_naming->IOToName("D3", name));
    EXPECT_EQ(name, "untouched");
}

TEST_F(IONamingRoutingTest, TheDialogFollowsTheDriversNameFileSupport)
{
    EXPECT_EQ(m_naming->NameFileDialogClass(), "");
    m_naming->SetDriver(m_driver.get());
    EXPECT_EQ(m_naming->NameFileDialogClass(), "") << "the test driver offers neither dialog";
    EXPECT_TRUE(m_naming->IsAttached());
    EXPECT_EQ(m_naming->GetName(), "");
}

} // namespace
} // namespace td::test
