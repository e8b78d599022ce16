// IO fields of objects inside a part of the project: their addresses on controllers 1, 2
// and 8, the controller suffixes the file gives them and the names the controllers' name
// lists lend them survive a save and an open, and the file saved again is the same. The
// alarm classes are not built yet: a small alarm of the test's own, holding one IO field
// per controller, stands in for them in the alarm list. Controllers 1 and 2 run the IO
// reference test plug-ins, whose addresses split, so that the name lists name them.

#include "ProjectFileFixture.h"

#include "core/DContainer.h"
#include "core/fields/DIOValue.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

constexpr int32_t kAlarmType = 6;
constexpr int32_t kAlarmListType = 19;

const CDriverSelection kRegisterD{"drv_ioref_d", "REG", "REG"};
const CDriverSelection kRegisterMW{"drv_ioref_mw", "REG", "REG"};

class TriggerField : public DIOValue {
public:
    const char* GetKeyword() const override { return "Trigger"; }
};
class AcknowledgeField : public DIOValue {
public:
    const char* GetKeyword() const override { return "Acknowledge"; }
};
class MarkerField : public DIOValue {
public:
    const char* GetKeyword() const override { return "Marker"; }
};

class StandInAlarm : public DBase {
public:
    int32_t GetTypeId() const override { return kAlarmType; }
    bool IsSupportedByTerminal() const override { return true; }
    FieldEnumerator GetFieldEnumerator(int32_t level) const override
    {
        if (IsOwnFieldLevel(level))
            return &StandInAlarm::EnumerateFields;
        if (IsBelowFieldLevels(level))
            return nullptr;
        return DBase::GetFieldEnumerator(level - 1);
    }
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        auto& self = static_cast<StandInAlarm&>(object);
        DDataField* fields[] = {&self.trigger, &self.acknowledge, &self.marker};
        *ref = FieldRef();
        if (n < 0 || n >= 3)
            return false;
        ref->field = fields[n];
        return true;
    }
    void CopyFrom(const DBase& other) override
    {
        CopyBaseFrom(other);
        CopyFieldList(*this, other, &StandInAlarm::EnumerateFields);
    }
    bool IsEqualTo(const DBase& other) const override
    {
        return IsSameType(other) && CompareFieldList(*this, other, &StandInAlarm::EnumerateFields);
    }
    bool ExportFields(TextArchive& archive) const override
    {
        return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &StandInAlarm::EnumerateFields);
    }
    bool ImportField(TextArchive& archive) override
    {
        return ImportFieldList(archive, *this, &StandInAlarm::EnumerateFields) || DBase::ImportField(archive);
    }
    static DBase* Create() { return new StandInAlarm; }

    TriggerField trigger;
    AcknowledgeField acknowledge;
    MarkerField marker;
};

class StandInAlarmList : public DContainer {
public:
    int32_t GetTypeId() const override { return kAlarmListType; }
    bool IsSupportedByTerminal() const override { return true; }
    bool CanContain(int32_t typeId) const override { return typeId == kAlarmType; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<StandInAlarmList>(); }
    static DBase* Create() { return new StandInAlarmList; }
};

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
        m_previousAlarm = TypeRegistry::SetFactory(kAlarmType, &StandInAlarm::Create);
        m_previousList = TypeRegistry::SetFactory(kAlarmListType, &StandInAlarmList::Create);
    }
    void TearDown() override
    {
        TypeRegistry::SetFactory(kAlarmType, m_previousAlarm);
        TypeRegistry::SetFactory(kAlarmListType, m_previousList);
        ProjectFileWithNameLists::TearDown();
    }

    static StandInAlarmList& alarms(DProject& project)
    {
        return *dynamic_cast<StandInAlarmList*>(project.GetPart(DProject::Part::Alarms));
    }
    static StandInAlarm& alarm(StandInAlarmList& list, int32_t n)
    {
        DContainer::Position position;
        return *dynamic_cast<StandInAlarm*>(list.GetAtIndex(n, position));
    }

    ObjectFactory m_previousAlarm = nullptr;
    ObjectFactory m_previousList = nullptr;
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
    auto named = std::make_unique<StandInAlarm>();
    named->trigger.SetText("D100");
    named->acknowledge.SetText("MW200@2");
    named->marker.SetText("M8@8");
    auto unnamed = std::make_unique<StandInAlarm>();
    unnamed->trigger.SetText("D7");
    unnamed->acknowledge.SetText("MW9@2");
    unnamed->marker.SetText("M0@8");
    ASSERT_TRUE(alarms(*project).AddTail(named.get()));
    named.release();
    ASSERT_TRUE(alarms(*project).AddTail(unnamed.get()));
    unnamed.release();
    ASSERT_EQ(alarm(alarms(*project), 0).marker.GetName(), "Internal run flag");

    const auto first = m_files / "alarms.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    const std::string text = readBytes(first);
    for (const char* line : {"Trigger=D100\n", "Trigger_Name=Level tank 1\n", "Acknowledge=MW200@2\n",
                             "Acknowledge_Name=Pump \"north\"\n", "Marker=M8@8\n", "Acknowledge=MW9@2\n",
                             "Marker=M0@8\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope reading(reopened.get());
    EXPECT_TRUE(reopened->IsEqualTo(*project));
    StandInAlarmList& list = alarms(*reopened);
    ASSERT_EQ(list.GetCount(), 2);
    struct Expected {
        const DIOValue& field;
        int32_t controller;
        const char* address;
        const char* name;
    };
    const Expected expected[] = {
        {alarm(list, 0).trigger, 1, "D100", "Level tank 1"},
        {alarm(list, 0).acknowledge, 2, "MW200", "Pump \"north\""},
        {alarm(list, 0).marker, 8, "M8", "Internal run flag"},
        {alarm(list, 1).trigger, 1, "D7", ""},
        {alarm(list, 1).acknowledge, 2, "MW9", ""},
        {alarm(list, 1).marker, 8, "M0", ""},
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
