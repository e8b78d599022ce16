// Alarms and alarm groups in the project file: a grouped project with alarms of static
// strings and characters and groups with their colours reopens equal and saves the same
// bytes again; "Text" takes no part while projects are compared.

#include "LanguageFixture.h"

#include "core/VerifySeam.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

using AlarmFile = LanguageTest;

void addAlarm(DAlarmContainer& alarms, const char* io, const char* text, const char* group)
{
    DAlarm alarm;
    alarm.ioActive.SetText(io);
    alarm.groupName.SetTextString(group, false);
    auto string = std::make_unique<DTxStaticString>(std::string_view(text), 0, 0);
    ASSERT_TRUE(alarm.AddTail(string.get()));
    string.release();
    auto mark = std::make_unique<DTxStaticChar>('!', 0, static_cast<int32_t>(std::string_view(text).size()) + 1);
    ASSERT_TRUE(alarm.AddTail(mark.get()));
    mark.release();
    alarm.printer.SetValue(true);
    ASSERT_NE(alarms.AddAlarmCopy(alarm), nullptr);
}

TEST_F(AlarmFile, GroupedProjectWithAlarmsReopensEqualAndSavesTheSameBytes)
{
    DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
    ASSERT_EQ(groups.GetCount(), 1);
    DAlarmGroup pumps;
    pumps.groupName.SetTextString("PUMPS", false);
    pumps.ioActive.SetText("M10@8");
    pumps.activeBgColor.SetValue(2);
    pumps.normalFgColor.SetValue(9);
    ASSERT_NE(groups.AddGroupCopy(pumps), nullptr);
    DAlarmContainer& alarms = *GetAlarmContainer();
    addAlarm(alarms, "M1@8", "LOW OIL", "PUMPS");
    addAlarm(alarms, "M2@8", "DOOR OPEN", "DEFAULT");

    const auto path = m_temp / "alarms.tdp";
    ASSERT_TRUE(WriteProjectFile(*m_project, path));
    const std::string bytes = ReadWholeFile(path).value_or("");
    EXPECT_NE(bytes.find("[[[AlarmGroup]]]"), std::string::npos);
    EXPECT_NE(bytes.find("GroupName=PUMPS"), std::string::npos);
    EXPECT_NE(bytes.find("[[[[TxStaticString]]]]"), std::string::npos) << "children follow the alarm's fields";

    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    {
        CurrentProjectScope current(reopened.get());
        auto* read = dynamic_cast<DAlarmContainer*>(reopened->GetPart(DProject::Part::Alarms));
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->GetCount(), 2);
        EXPECT_EQ(read->GetAlarmAt(0)->RenderPlainText(38), "LOW OIL !");
        EXPECT_EQ(read->GetAlarmAt(1)->groupName.GetCurrentText(), "DEFAULT");
        EXPECT_TRUE(reopened->IsEqualTo(*m_project));
    }
    const auto again = m_temp / "alarms-again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, again));
    EXPECT_EQ(ReadWholeFile(again).value_or("<missing>"), bytes);
}

TEST_F(AlarmFile, TextTakesNoPartWhileProjectsAreCompared)
{
    DAlarm first;
    first.text.SetText("ONE");
    DAlarm second;
    second.text.SetText("TWO");
    EXPECT_FALSE(first.IsEqualTo(second));
    VerifyScope all(nullptr, true);
    EXPECT_TRUE(first.IsEqualTo(second));
}

} // namespace
} // namespace td::test
