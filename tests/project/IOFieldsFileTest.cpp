// IO fields of objects inside a part of the project: their addresses on controllers 1, 2
// and 8, the controller suffixes the file gives them and the names the controllers' name
// lists lend them survive a save and an open, and the file saved again is the same. Each
// alarm holds one signal per controller. Controllers 1 and 2 run the IO reference test
// plug-ins, whose addresses split, so that the name lists name them.

#include "ProjectFileFixture.h"

#include "core/fields/DIOValue.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

const CDriverSelection kRegisterD{"drv_ioref_d", "REG", "REG"};
const CDriverSelection kRegisterMW{"drv_ioref_mw", "REG", "REG"};

class ProjectFileWithAlarms : public ProjectFileWithNameLists {
protected:
    void SetUp() override
    {
        ProjectFileWithNameLists::SetUp();
        for (const char* title : {"drv_ioref_d", "drv_ioref_mw"}) {
            const std::string file = std::string(title) + ".so";
            std::filesystem::copy_file(std::filesystem::path(TD_IOREF_PLUGIN_DIR) / file, m_folder / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        InvalidateDriverList();
    }

    static DAlarmContainer& alarms(DProject& project)
    {
        return *dynamic_cast<DAlarmContainer*>(project.GetPart(DProject::Part::Alarms));
    }
    static DAlarm& alarm(DAlarmContainer& list, int32_t n) { return *list.GetAlarmAt(n); }
};

struct NamedAddress {
    DProject::Part part;
    int32_t controller;
    const char* address;
    const char* name;
};
constexpr NamedAddress kNames[] = {
    {DProject::Part::IONameList1, 1, "D100", "Level tank 1"},
    {DProject::Part::IONameList2, 2, "MW200", "Pump \"north\""},
    {DProject::Part::IONameList8, 8, "M8", "Internal run flag"},
};

TEST_F(ProjectFileWithAlarms, IOFieldsOfEveryControllerKeepAddressControllerAndNameThroughSaveAndOpen)
{
    auto project = std::make_unique<DProject>(kTaviro60_420, &kRegisterD);
    CurrentProjectScope current(project.get());
    ASSERT_TRUE(project->CreateParts(0));
    ASSERT_TRUE(project->SetTerminalAndDrivers(kTaviro60_420, &kRegisterD, &kRegisterMW));
    ASSERT_NE(project->GetPlcDriver(2), nullptr);
    ASSERT_NE(project->GetPlcDriver(8), nullptr);
    // The internal variables have no devices until their driver is given some.
    DDriverConfig areas(8);
    areas.AddString("InternalMDevices", "16");
    areas.AddString("InternalDDevices", "16");
    ASSERT_TRUE(areas.WriteToDriver(project->GetPlcDriver(8)));
    for (const NamedAddress& entry : kNames) {
        DIONamingContainer& names = list(*project, entry.part);
        names.SetController(entry.controller);
        DIONaming naming(entry.controller);
        naming.SetIOAddress(entry.address);
        naming.SetIOName(entry.name);
        ASSERT_NE(names.AddNew(naming), nullptr);
    }
    // Named addresses in the first alarm, unnamed ones in the second.
    DAlarm named;
    named.ioActive.SetText("D100");
    named.ioAck.SetText("MW200@2");
    named.ioRemoteAck.SetText("M8@8");
    DAlarm unnamed;
    unnamed.ioActive.SetText("D7");
    unnamed.ioAck.SetText("MW9@2");
    unnamed.ioRemoteAck.SetText("M0@8");
    // The model groups its alarms: an alarm without a group would take the default one on
    // opening.
    for (DAlarm* alarm : {&named, &unnamed})
        alarm->groupName.SetTextString("DEFAULT", false);
    ASSERT_NE(alarms(*project).AddAlarmCopy(named), nullptr);
    ASSERT_NE(alarms(*project).AddAlarmCopy(unnamed), nullptr);
    ASSERT_EQ(alarm(alarms(*project), 0).ioRemoteAck.GetName(), "Internal run flag");

    const auto first = m_files / "alarms.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    const std::string text = readBytes(first);
    for (const char* line : {"IOActive=D100\n", "IOActive_Name=Level tank 1\n", "IOAck=MW200@2\n",
                             "IOAck_Name=Pump \"north\"\n", "IORemoteAck=M8@8\n", "IOAck=MW9@2\n",
                             "IORemoteAck=M0@8\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope reading(reopened.get());
    EXPECT_TRUE(reopened->IsEqualTo(*project));
    DAlarmContainer& list = alarms(*reopened);
    ASSERT_EQ(list.GetCount(), 2);
    struct Expected {
        const DIOValue& field;
        int32_t controller;
        const char* address;
        const char* name;
    };
    const Expected expected[] = {
        {alarm(list, 0).ioActive, 1, "D100", "Level tank 1"},
        {alarm(list, 0).ioAck, 2, "MW200", "Pump \"north\""},
        {alarm(list, 0).ioRemoteAck, 8, "M8", "Internal run flag"},
        {alarm(list, 1).ioActive, 1, "D7", ""},
        {alarm(list, 1).ioAck, 2, "MW9", ""},
        {alarm(list, 1).ioRemoteAck, 8, "M0", ""},
    };
    for (const Expected& field : expected) {
        EXPECT_EQ(field.field.GetDriverIndex(false), field.controller) << field.address;
        EXPECT_EQ(field.field.GetAddress(), field.address);
        EXPECT_EQ(field.field.GetName(), field.name) << field.address;
        // The reopened name lists give the same names again, not only the file's copies.
        DIOValue lookedUp(field.field);
        lookedUp.RefreshName();
        EXPECT_EQ(lookedUp.GetName(), field.name) << field.address;
    }

    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), text);
}

} // namespace
} // namespace td::test
