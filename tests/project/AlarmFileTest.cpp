// Alarms and alarm groups in the project file: a grouped project with alarms of static
// strings and characters and groups with their colours reopens equal and saves the same
// bytes again; "Text" takes no part while projects are compared.

#include "LanguageFixture.h"

#include "support/VerifyPoints.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace td::test {
namespace {

using AlarmFile = LanguageTest;

// A model with alarms (format D) but without alarm groups.
constexpr int32_t kTaviro20_420 = 128;

// The lines of text that begin with key, leading blanks dropped.
std::vector<std::string> linesStartingWith(const std::string& text, const std::string& key)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A line of blanks only has no first character and is skipped. Where the rest of a line is
        // shorter than the key, compare looks at what is there and finds it different, so no
        // length test is needed.
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line.compare(first, key.size(), key) == 0)
            lines.push_back(line.substr(first));
    }
    return lines;
}

// Builds an alarm on the stack, with a string and a "!" behind it, and puts a copy into the
// container. The alarm and its children are destroyed on return, so the container must hold
// children of its own.
void addAlarm(DAlarmContainer& alarms, const char* io, const char* text, const char* group)
{
    DAlarm alarm;
    alarm.ioActive.SetText(io);
    alarm.groupName.SetTextString(group, false);
    // The pointer keeps the string until AddTail has accepted it. Only then is it released,
    // because the alarm owns it from there on; releasing earlier would leak it when the ASSERT
    // returns.
    auto string = std::make_unique<DTxStaticString>(std::string_view(text), 0, 0);
    ASSERT_TRUE(alarm.AddTail(string.get()));
    string.release();
    // The mark stands one column past the end of the text, leaving a blank between them: LOW OIL
    // has 7 characters, so the mark goes to column 8 and the line reads "LOW OIL !".
    auto mark = std::make_unique<DTxStaticChar>('!', 0, static_cast<int32_t>(std::string_view(text).size()) + 1);
    ASSERT_TRUE(alarm.AddTail(mark.get()));
    mark.release();
    alarm.printer.SetValue(true);
    ASSERT_NE(alarms.AddAlarmCopy(alarm), nullptr);
}

TEST_F(AlarmFile, GroupedProjectWithAlarmsReopensEqualAndSavesTheSameBytes)
{
    DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
    // A new project of this model already holds one group, DEFAULT, which the second alarm below
    // refers to.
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
    // A file that cannot be read turns into empty text, so the searches below fail instead of the
    // program.
    const std::string bytes = ReadWholeFile(path).value_or("");
    EXPECT_NE(bytes.find("[[[AlarmGroup]]]"), std::string::npos);
    EXPECT_NE(bytes.find("GroupName=PUMPS"), std::string::npos);
    EXPECT_NE(bytes.find("[[[[TxStaticString]]]]"), std::string::npos) << "children follow the alarm's fields";

    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    {
        // The reopened project is made the current one while its parts are read and compared. The
        // braces end this before the second save.
        CurrentProjectScope current(reopened.get());
        auto* read = dynamic_cast<DAlarmContainer*>(reopened->GetPart(DProject::Part::Alarms));
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->GetCount(), 2);
        EXPECT_EQ(read->GetAlarmAt(0)->RenderPlainText(38), "LOW OIL !");
        // The group name comes back as text, for the built-in group as well.
        EXPECT_EQ(read->GetAlarmAt(1)->groupName.GetCurrentText(), "DEFAULT");
        EXPECT_TRUE(reopened->IsEqualTo(*m_project));
    }
    const auto again = m_temp / "alarms-again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, again));
    // The fallback differs from the empty text used for the first file, so two unreadable files
    // cannot pass as equal.
    EXPECT_EQ(ReadWholeFile(again).value_or("<missing>"), bytes);
}

TEST_F(AlarmFile, UngroupedProjectWithAlarmsReopensEqualAndSavesTheSameBytes)
{
    std::unique_ptr<DProject> project = newProject(kTaviro20_420);
    // The container functions below take no project and work on the current one, so without this
    // line they would give the fixture's containers. Declared after the project, the scope also
    // ends before the project is destroyed.
    CurrentProjectScope current(project.get());
    ASSERT_EQ(GetTOAlarmGroupForCurrentTerminal(), nullptr) << "the model has no alarm groups";
    ASSERT_NE(GetTOAlarmForCurrentTerminal(), nullptr);
    // Without groups in the model there is not even the DEFAULT group, so the alarms are added
    // with an empty group name.
    EXPECT_EQ(GetAlarmGroupContainer()->GetCount(), 0);
    DAlarmContainer& alarms = *GetAlarmContainer();
    addAlarm(alarms, "M1@8", "LOW OIL", "");
    addAlarm(alarms, "M2@8", "DOOR OPEN", "");

    const auto path = m_temp / "ungrouped.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    const std::string bytes = ReadWholeFile(path).value_or("");
    // Leaving the section out is part of the format for such a model; an empty one would be a
    // failure.
    EXPECT_EQ(bytes.find("[[[AlarmGroup]]]"), std::string::npos);

    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    {
        CurrentProjectScope again(reopened.get());
        auto* read = dynamic_cast<DAlarmContainer*>(reopened->GetPart(DProject::Part::Alarms));
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->GetCount(), 2);
        EXPECT_EQ(read->GetAlarmAt(1)->RenderPlainText(38), "DOOR OPEN !");
        EXPECT_TRUE(reopened->IsEqualTo(*project));
    }
    const auto again = m_temp / "ungrouped-again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, again));
    EXPECT_EQ(ReadWholeFile(again).value_or("<missing>"), bytes);
}

// Without joining the language walks, group names that were no library references were
// saved as an empty "GroupName="; reading and comparing grouped alarm lists also left
// copies of their texts in the library.
TEST_F(AlarmFile, MultiLanguageProjectKeepsGroupNamesReopensEqualAndSavesTheSameBytes)
{
    DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
    DAlarmGroup pumps;
    pumps.groupName.SetTextString("PUMPS", false);
    ASSERT_NE(groups.AddGroupCopy(pumps), nullptr);
    DAlarmContainer& alarms = *GetAlarmContainer();
    addAlarm(alarms, "M1@8", "LOW OIL", "PUMPS");
    addAlarm(alarms, "M2@8", "DOOR OPEN", "DEFAULT");
    // AddLanguage returns the index of the new language. The group and the two alarms above
    // existed before the first language was added, so their names have to be carried over into the
    // library.
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 1);
    // A group and an alarm added in multi-language mode name their group by a new text.
    DAlarmGroup valves;
    valves.groupName.SetTextString("VALVES", false);
    ASSERT_NE(groups.AddGroupCopy(valves), nullptr);
    addAlarm(alarms, "M3@8", "STUCK", "VALVES");
    // The copies above left the texts of their originals unused; a comparison drops those.
    m_project->RemoveUnusedLibraryTexts();
    // Fixes the current language before saving, because the alarm lines in the file follow it.
    m_project->SetCurrentLanguage(0, false);

    const auto path = m_temp / "languages.tdp";
    ASSERT_TRUE(WriteProjectFile(*m_project, path));
    const std::string bytes = ReadWholeFile(path).value_or("");
    const std::vector<std::string> names = linesStartingWith(bytes, "GroupName=");
    // Three groups and three alarms, each with one line for its group name.
    ASSERT_EQ(names.size(), 6u);
    for (const std::string& name : names)
        EXPECT_NE(name, "GroupName=") << "every group name is a library reference";

    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    {
        CurrentProjectScope current(reopened.get());
        auto* read = dynamic_cast<DAlarmGroupContainer*>(reopened->GetPart(DProject::Part::AlarmGroups));
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->GetCount(), 3);
        // The names are looked up again through the library of the reopened project. Position 2
        // and the third alarm cover the names that were added in multi-language mode.
        EXPECT_EQ(read->GetGroupAt(0)->groupName.GetCurrentText(), "DEFAULT");
        EXPECT_EQ(read->GetGroupAt(1)->groupName.GetCurrentText(), "PUMPS");
        EXPECT_EQ(read->GetGroupAt(2)->groupName.GetCurrentText(), "VALVES");
        auto* readAlarms = dynamic_cast<DAlarmContainer*>(reopened->GetPart(DProject::Part::Alarms));
        ASSERT_NE(readAlarms, nullptr);
        ASSERT_EQ(readAlarms->GetCount(), 3);
        EXPECT_EQ(readAlarms->GetAlarmAt(0)->groupName.GetCurrentText(), "PUMPS");
        EXPECT_EQ(readAlarms->GetAlarmAt(2)->groupName.GetCurrentText(), "VALVES");
        EXPECT_TRUE(reopened->IsEqualTo(*m_project));
    }
    const auto again = m_temp / "languages-again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, again));
    EXPECT_EQ(ReadWholeFile(again).value_or("<missing>"), bytes);
}

// A two-language project saved with its second language current opens in that language,
// so its alarm lines, which follow the current language, are saved again as they were.
// The first language became current on opening, and the second save held that language's
// lines.
TEST_F(AlarmFile, ATwoLanguageProjectSavesTheSameBytesInEveryCurrentLanguage)
{
    DAlarmContainer& alarms = *GetAlarmContainer();
    // The language exists before the alarm is added, so the German text is the alarm's text in
    // language 0.
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 0);
    addAlarm(alarms, "M1@8", "OELDRUCK NIEDRIG", "DEFAULT");
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 1);
    DContainer::Position at;
    auto* string = dynamic_cast<DTxStaticString*>(alarms.GetAlarmAt(0)->GetFirst(at));
    ASSERT_NE(string, nullptr);
    // The two languages need different texts; with the same one in both, an alarm line saved in
    // the wrong language would look right.
    string->SetText(std::string_view("LOW OIL"));
    m_project->RemoveUnusedLibraryTexts();
    for (const int32_t current : {1, 0}) {
        SCOPED_TRACE(current);
        m_project->SetCurrentLanguage(current, false);
        DAlarm& alarm = *alarms.GetAlarmAt(0);
        // The alarm keeps its line as plain text beside its children, and that text follows the
        // current language. After the switch it is rendered anew from the children, so the file
        // gets the line of the language being tested.
        alarm.text.SetText(alarm.RenderPlainText(DAlarm::GetAlarmConverterInfo()));
        const auto path = m_temp / ("two-languages" + std::to_string(current) + ".tdp");
        ASSERT_TRUE(WriteProjectFile(*m_project, path));
        const std::string bytes = ReadWholeFile(path).value_or("");
        std::unique_ptr<DProject> reopened = OpenProjectFile(path);
        ASSERT_NE(reopened, nullptr);
        CurrentProjectScope scope(reopened.get());
        // The file must carry the current language with it; falling back to index 0 would fail in
        // the first round, which runs with 1.
        EXPECT_EQ(reopened->GetCurrentLanguageIndex(), current);
        const auto again = m_temp / ("two-languages-again" + std::to_string(current) + ".tdp");
        ASSERT_TRUE(WriteProjectFile(*reopened, again));
        // Compared before the whole files, so a failure in the alarm lines shows just those lines.
        EXPECT_EQ(linesStartingWith(ReadWholeFile(again).value_or(""), "Text=LOW OIL"),
                  linesStartingWith(bytes, "Text=LOW OIL"));
        // EXPECT_TRUE keeps the output short: EXPECT_EQ would print both files in full.
        EXPECT_TRUE(ReadWholeFile(again).value_or("<missing>") == bytes) << "the second save differs";
    }
}

TEST_F(AlarmFile, TextTakesNoPartWhileProjectsAreCompared)
{
    DAlarm first;
    first.text.SetText("ONE");
    DAlarm second;
    second.text.SetText("TWO");
    // Shows first that the text does count in an ordinary comparison; otherwise the check under
    // the scope would prove nothing.
    EXPECT_FALSE(first.IsEqualTo(second));
    // Stays in force until the end of the test. The two alarms differ in their text alone, so
    // leaving it out makes them equal.
    VerifyScope all(true);
    EXPECT_TRUE(first.IsEqualTo(second));
}

} // namespace
} // namespace td::test

