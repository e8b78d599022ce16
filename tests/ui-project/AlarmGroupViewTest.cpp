// The alarm group view on the 70-line fixture project (groups DEFAULT, PUMPS and VALVES;
// one alarm of PUMPS, one of VALVES, an alarm banner of VALVES), on new projects and on
// the populated projects: the group "DEFAULT" that stands in while the user has no group
// of his own, the names refused, the move-or-delete question for groups alarms use, the
// model's limit, Cut and Paste, the colours of a monochrome model and unchanged bytes
// when nothing is changed.

#include "ListPanelFixture.h"

#include "compiler/blocks/TOAlarmGroup.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "support/TypeKeys.h"
#include "terminal/ModelFactory.h"
#include "ui/controls/CUniComboBox.h"
#include "ui/panels/EditProjectObject.h"
#include "support/ChooseLanguage.h"
#include "support/LanguageTables.h"
#include "ui/project/CDiaLrmGrpDeletion.h"
#include "support/LongestAddress.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/project/CViewAlarmGroup.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ViewSelections.h"

#include <QLineEdit>
#include <QPushButton>

namespace td::test {
namespace {

constexpr uint32_t kAlarmGroupCommand = 30078;

class AlarmGroupView : public ListPanelTest<CViewAlarmGroup> {
protected:
    CViewAlarmGroup* Open() { return OpenView(kAlarmGroupCommand, kViewAlarmGroups); }
    DAlarmGroupContainer& Groups() { return *GetAlarmGroupContainer(); }
    DAlarmContainer& Alarms() { return *GetAlarmContainer(); }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < Groups().GetCount(); ++i)
            names.push_back(Groups().GetGroupAt(i)->groupName.GetCurrentText());
        return names;
    }
    std::vector<std::string> AlarmGroupNames()
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < Alarms().GetCount(); ++i)
            names.push_back(Alarms().GetAlarmAt(i)->groupName.GetCurrentText());
        return names;
    }
    std::vector<std::string> BannerGroupNames()
    {
        std::vector<std::string> names;
        for (DGrAlarmBanner* banner : CollectAlarmBanners(GetBlockContainer()))
            names.push_back(banner->groupName.GetCurrentText());
        return names;
    }
    void AddGroup(const char* name)
    {
        DAlarmGroup group;
        group.groupName.SetTextString(name, false);
        ASSERT_NE(Groups().AddGroupCopy(group), nullptr);
    }
    void TypeName(const QString& name) { TypeInto(CViewAlarmGroup::kIdName, name); }
    // The next move-or-delete question: its new-name preselection is checked and the
    // button clicked.
    void AnswerMoveOrDelete(int32_t button, const QString& preselected)
    {
        WhenModal([button, preselected](QWidget* modal) {
            auto* dialog = qobject_cast<CDiaLrmGrpDeletion*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(Item<CUniComboBox>(*dialog, CDiaLrmGrpDeletion::kTarget)->currentText(), preselected);
            Click(*dialog, button);
        });
    }
    std::string LastMessage() { return m_prompt.Asked().empty() ? std::string() : m_prompt.Asked().back().text; }
};

TEST_F(AlarmGroupView, OpeningOnNoGroupsCreatesDefault)
{
    OpenModel("TAVIRO70_420");
    Groups().RemoveAll();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(m_view->GetViewTitle(), "Alarm Group");
    ASSERT_EQ(List().columnCount(), 2);
    EXPECT_EQ(List().headerItem()->text(1), "Group Name");
    EXPECT_EQ(Names(), std::vector<std::string>{"DEFAULT"});
    EXPECT_EQ(Row(0), "1|DEFAULT");
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewAlarmGroup::kIdName)->text(), "DEFAULT");
}

// Alt+U opened the Functions menu: "&Update" was out of reach of the keyboard. From the
// name the heading "S&ummary notify:" comes first and takes the focus to its signal, as a
// dialog's label does; the next Alt+U presses Update.
TEST_F(AlarmGroupView, AltUReachesTheViewNotTheMenu)
{
    OpenModel("TAVIRO70_420");
    ASSERT_NE(Open(), nullptr);
    AddGroup("PUMPS");
    m_view->FillList();
    ClickRow(1);
    TypeName("VALVES");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "VALVES"}));
    // Alt+X is Exit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(FindViewOfKind(kViewAlarmGroups), nullptr);
}

// The name takes letters, digits, "_" and the capitals Ä, Å, Ö: typed small letters of the
// alphabet become capitals, the small ä, å and ö are refused (they once became capitals too).
TEST_F(AlarmGroupView, NameFilterRefusesSmallLettersOutsideTheAlphabet)
{
    OpenModel("TAVIRO70_420");
    ASSERT_NE(Open(), nullptr);
    const struct {
        QString typed;
        QString shown;
    } cases[] = {{"line_1", "LINE_1"}, {QString::fromUtf8("gräb"), "GRB"}, {QString::fromUtf8("Öså ö"), QString::fromUtf8("ÖS")},
                 {QString::fromUtf8("ÄÅÖ"), QString::fromUtf8("ÄÅÖ")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        auto* name = Item<QLineEdit>(*m_view, CViewAlarmGroup::kIdName);
        name->selectAll();
        TypeKeys(name, c.typed);
        EXPECT_EQ(Item<QLineEdit>(*m_view, CViewAlarmGroup::kIdName)->text(), c.shown);
    }
}

// An Append refused for a word address once stored the panel's name into the selected
// group "DEFAULT", so the next Append replaced it instead of adding a row.
TEST_F(AlarmGroupView, RefusedAppendChangesNothing)
{
    OpenModel("TAVIRO71_410", "drv_modbus_responder", "ModBus S RTU", "ModBus");
    ASSERT_EQ(Project().AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(Project().AddLanguage(nullptr, "Swedish"), 1);
    Project().SetCurrentLanguage(0, false);
    m_document->SetModifiedFlag(false);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Row(0), "1|DEFAULT");
    m_document->SetModifiedFlag(false);
    const std::string before = SavedBytes();

    TypeName("GRP1");
    TypeInto(CViewAlarmGroup::kIdActive[1], "40200");
    m_prompt.ClearAsked();
    Click(*m_view, CViewAlarmGroup::kIdAppend);
    EXPECT_EQ(LastMessage(), "I/O must be of bit type");
    EXPECT_EQ(Names(), std::vector<std::string>{"DEFAULT"});
    EXPECT_EQ(Row(0), "1|DEFAULT");
    EXPECT_FALSE(DocumentModified());
    EXPECT_TRUE(m_view->IsModified()) << "the panel keeps the edit";
    ExpectBytesAsBefore(before);

    TypeInto(CViewAlarmGroup::kIdActive[1], "00200");
    Click(*m_view, CViewAlarmGroup::kIdAppend);
    EXPECT_EQ(Names(), std::vector<std::string>{"GRP1"}) << "the new group takes the place of DEFAULT";
    EXPECT_EQ(Groups().GetGroupAt(0)->ioActive.GetAddress(), "00200");
    EXPECT_EQ(Row(0), "1|GRP1");
    EXPECT_TRUE(DocumentModified());

    // The next Append adds a row.
    TypeName("GRP2");
    Click(*m_view, CViewAlarmGroup::kIdAppend);
    EXPECT_EQ(Names(), (std::vector<std::string>{"GRP1", "GRP2"}));
    EXPECT_EQ(Row(1), "2|GRP2");
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(AlarmGroupView, TakenNamesAreRefusedOnAppend)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Row(1), "2|PUMPS");
    const std::string before = SavedBytes();
    for (const char* name : {"default", "DEFAULT", "valves"}) {
        SCOPED_TRACE(name);
        ClickRow(1);
        TypeName(name);
        Click(*m_view, CViewAlarmGroup::kIdAppend);
        EXPECT_EQ(LastMessage(), "Groupname already exists.");
        EXPECT_EQ(m_prompt.Asked().back().caption, "Warning");
        EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "PUMPS", "VALVES"}));
    }
    ExpectBytesAsBefore(before);

    // "DEFAULT" is refused even where no group has that name.
    Groups().RemoveGroupAt(0);
    UpdateAllViewsOfActiveDoc(nullptr, 4, nullptr);
    ClickRow(0);
    TypeName("DEFAULT");
    m_prompt.ClearAsked();
    Click(*m_view, CViewAlarmGroup::kIdAppend);
    EXPECT_EQ(LastMessage(), "Groupname already exists.");
    EXPECT_EQ(Names(), (std::vector<std::string>{"PUMPS", "VALVES"}));
}

TEST_F(AlarmGroupView, RenamingToDefaultOnlyForTheOnlyGroup)
{
    OpenModel("TAVIRO70_420");
    Groups().RemoveAll();
    AddGroup("LINE");
    ASSERT_NE(Open(), nullptr);
    TypeName("DEFAULT");
    Click(*m_view, CViewAlarmGroup::kIdUpdate);
    EXPECT_EQ(Names(), std::vector<std::string>{"DEFAULT"});
    EXPECT_TRUE(DocumentModified());

    AddGroup("LINE");
    UpdateAllViewsOfActiveDoc(nullptr, 4, nullptr);
    ClickRow(1);
    TypeName("DEFAULT");
    Click(*m_view, CViewAlarmGroup::kIdUpdate);
    EXPECT_EQ(LastMessage(), "Groupname already exists.");
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "LINE"}));
}

TEST_F(AlarmGroupView, FirstOwnGroupReplacesDefaultAndOffersItsAlarms)
{
    OpenFixture(kKeysProject);
    // The fixture's first alarm joins "DEFAULT", the user's own groups go.
    DFGroupName standIn;
    standIn.SetTextString("DEFAULT", false);
    Alarms().GetAlarmAt(0)->groupName.AssignFrom(standIn, false);
    Groups().RemoveGroupAt(2);
    Groups().RemoveGroupAt(1);
    ASSERT_NE(Open(), nullptr);
    m_document->SetModifiedFlag(false);
    const std::string before = SavedBytes();

    ClickRow(0);
    TypeName("LINE1");
    AnswerMoveOrDelete(CDiaLrmGrpDeletion::kCancel, "LINE1");
    Click(*m_view, CViewAlarmGroup::kIdAppend);
    EXPECT_EQ(Names(), std::vector<std::string>{"DEFAULT"});
    EXPECT_EQ(AlarmGroupNames(), (std::vector<std::string>{"DEFAULT", "VALVES"}));
    ExpectBytesAsBefore(before);

    AnswerMoveOrDelete(CDiaLrmGrpDeletion::kMove, "LINE1");
    Click(*m_view, CViewAlarmGroup::kIdAppend);
    EXPECT_EQ(Names(), std::vector<std::string>{"LINE1"});
    EXPECT_EQ(AlarmGroupNames(), (std::vector<std::string>{"LINE1", "VALVES"}));
    EXPECT_EQ(Row(0), "1|LINE1");
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(AlarmGroupView, RenamingAUsedGroupMovesItsAlarmsAndBanners)
{
    OpenFixture(kKeysProject);
    ASSERT_EQ(BannerGroupNames(), std::vector<std::string>{"VALVES"});
    ASSERT_NE(Open(), nullptr);
    const std::string before = SavedBytes();
    ClickRow(2);
    TypeName("GATES");
    AnswerMoveOrDelete(CDiaLrmGrpDeletion::kCancel, "GATES");
    Click(*m_view, CViewAlarmGroup::kIdUpdate);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "PUMPS", "VALVES"}));
    ExpectBytesAsBefore(before);

    AnswerMoveOrDelete(CDiaLrmGrpDeletion::kMove, "GATES");
    Click(*m_view, CViewAlarmGroup::kIdUpdate);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "PUMPS", "GATES"}));
    EXPECT_EQ(AlarmGroupNames(), (std::vector<std::string>{"PUMPS", "GATES"}));
    EXPECT_EQ(BannerGroupNames(), std::vector<std::string>{"GATES"});
    EXPECT_EQ(Row(2), "3|GATES");
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

// The fixture in English and "Deutsch", the group name 11 reading "PUMPS" and "PUMPEN";
// its alarm and the banner of "VALVES" share the groups' names. A rename in German
// copied the group as a new library text holding the German name in every language, and
// gave each alarm of the group a copy of it: English showed "PUMPEN2", and the old names
// were left without a user. The rename now changes the German name only, which the
// group's alarm shares.
TEST_F(AlarmGroupView, RenamingInOneLanguageKeepsTheOthers)
{
    const std::filesystem::path path = OpenKeysInTwoLanguages({{11, "PUMPEN"}});
    ASSERT_FALSE(path.empty());
    LanguageTables expected = ReadLanguageTables(path);
    ASSERT_EQ(expected.at(1000).at(11), "PUMPS");
    ChooseLanguage(*App().GetMainFrame(), 1);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Row(1), "2|PUMPEN");
    ClickRow(1);
    TypeName("PUMPEN2");
    AnswerMoveOrDelete(CDiaLrmGrpDeletion::kMove, "PUMPEN2");
    Click(*m_view, CViewAlarmGroup::kIdUpdate);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "PUMPEN2", "VALVES"}));
    EXPECT_EQ(AlarmGroupNames(), (std::vector<std::string>{"PUMPEN2", "VALVES"}));
    EXPECT_EQ(Groups().GetGroupAt(1)->groupName.GetValue().GetLibraryIndex(), 11u);
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(Row(1), "2|PUMPS");
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "PUMPS", "VALVES"}));
    EXPECT_EQ(AlarmGroupNames(), (std::vector<std::string>{"PUMPS", "VALVES"}));
    m_document->OnFileSave();
    expected[1001][11] = "PUMPEN2";
    EXPECT_EQ(ReadLanguageTables(path), expected);
}

// A banner or alarm whose group name is a library text of its own (as a paste or an
// earlier rename gave it) follows a rename in the current language into that text: the
// other languages keep their wording, and no library text is made or left without a user.
TEST_F(AlarmGroupView, ARenameReachesOwnTextsOfTheNameInThatLanguageOnly)
{
    const std::filesystem::path path = OpenKeysInTwoLanguages({{13, "VENTILE"}});
    ASSERT_FALSE(path.empty());
    // The banner's group name gets a library text of its own with the group's wording.
    {
        CurrentProjectScope current(&Project());
        ASSERT_EQ(CollectAlarmBanners(GetBlockContainer()).size(), 1u);
        DGrAlarmBanner& banner = *CollectAlarmBanners(GetBlockContainer()).front();
        banner.groupName.AssignFrom(Groups().GetGroupAt(2)->groupName, false);
        ASSERT_NE(banner.groupName.GetValue().GetLibraryIndex(), 13u);
    }
    m_document->OnFileSave();
    LanguageTables expected = ReadLanguageTables(path);
    const uint32_t own = CollectAlarmBanners(GetBlockContainer()).front()->groupName.GetValue().GetLibraryIndex();
    ASSERT_EQ(expected.at(1001).at(own), "VENTILE");
    ChooseLanguage(*App().GetMainFrame(), 1);
    ASSERT_NE(Open(), nullptr);
    ClickRow(2);
    TypeName("KLAPPEN");
    AnswerMoveOrDelete(CDiaLrmGrpDeletion::kMove, "KLAPPEN");
    Click(*m_view, CViewAlarmGroup::kIdUpdate);
    EXPECT_EQ(BannerGroupNames(), std::vector<std::string>{"KLAPPEN"});
    EXPECT_EQ(CollectAlarmBanners(GetBlockContainer()).front()->groupName.GetValue().GetLibraryIndex(), own);
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(BannerGroupNames(), std::vector<std::string>{"VALVES"});
    m_document->OnFileSave();
    expected[1001][13] = expected[1001][own] = "KLAPPEN";
    EXPECT_EQ(ReadLanguageTables(path), expected);
}

// The fixture in English and "Deutsch" with "DEFAULT" its only group, which both alarms
// use (sharing its name, text 9); the alarm texts read differently in German. Move wrote
// "MOTORS" into the name the alarms shared with "DEFAULT", in English only: the group
// Append was to add then seemed to exist, so "DEFAULT" stayed, reading "MOTORS" in English
// and "DEFAULT" in German, and its row still read "DEFAULT". The new group is one library
// text with the typed name in every language, and the alarms share it.
TEST_F(AlarmGroupView, TheFirstOwnGroupTakesTheTypedNameInEveryLanguage)
{
    const std::filesystem::path path = OpenKeysInTwoLanguages({{14, "Pumpe 1 Ueberlast"}, {15, "Ventil klemmt"}});
    ASSERT_FALSE(path.empty());
    {
        CurrentProjectScope current(&Project());
        Groups().RemoveGroupAt(2);
        Groups().RemoveGroupAt(1);
        ASSERT_EQ(Groups().GetGroupAt(0)->groupName.GetValue().GetLibraryIndex(), 9u);
        for (int32_t i = 0; i < Alarms().GetCount(); ++i)
            Alarms().GetAlarmAt(i)->groupName.AssignFrom(Groups().GetGroupAt(0)->groupName, true);
    }
    m_document->OnFileSave();
    LanguageTables expected = ReadLanguageTables(path);
    ASSERT_EQ(expected.at(1001).at(14), "Pumpe 1 Ueberlast");
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Row(0), "1|DEFAULT");
    m_document->SetModifiedFlag(false);
    const std::string before = SavedBytes();

    // Cancel takes everything back, in both languages.
    ClickRow(0);
    TypeName("MOTORS");
    AnswerMoveOrDelete(CDiaLrmGrpDeletion::kCancel, "MOTORS");
    Click(*m_view, CViewAlarmGroup::kIdAppend);
    EXPECT_EQ(Names(), std::vector<std::string>{"DEFAULT"});
    EXPECT_EQ(Row(0), "1|DEFAULT");
    EXPECT_EQ(Rows(), 1);
    ExpectBytesAsBefore(before);
    m_document->SetModifiedFlag(false);

    AnswerMoveOrDelete(CDiaLrmGrpDeletion::kMove, "MOTORS");
    Click(*m_view, CViewAlarmGroup::kIdAppend);
    EXPECT_EQ(Names(), std::vector<std::string>{"MOTORS"});
    EXPECT_EQ(AlarmGroupNames(), (std::vector<std::string>{"MOTORS", "MOTORS"}));
    EXPECT_EQ(Row(0), "1|MOTORS");
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(DocumentModified());
    EXPECT_FALSE(m_view->IsModified());
    const uint32_t motors = Groups().GetGroupAt(0)->groupName.GetValue().GetLibraryIndex();
    ASSERT_NE(motors, 0u);
    ASSERT_EQ(expected.at(1000).count(motors), 0u) << "a number of its own";
    for (int32_t i = 0; i < Alarms().GetCount(); ++i)
        EXPECT_EQ(Alarms().GetAlarmAt(i)->groupName.GetValue().GetLibraryIndex(), motors) << i;

    ChooseLanguage(*App().GetMainFrame(), 1);
    EXPECT_EQ(Names(), std::vector<std::string>{"MOTORS"});
    EXPECT_EQ(AlarmGroupNames(), (std::vector<std::string>{"MOTORS", "MOTORS"}));
    EXPECT_EQ(Row(0), "1|MOTORS");
    EXPECT_EQ(Alarms().GetAlarmAt(0)->text.Get(), "Pumpe 1 Ueberlast");
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(Row(0), "1|MOTORS");
    EXPECT_EQ(Alarms().GetAlarmAt(0)->text.Get().substr(0, 15), "Pump 1 overload");

    m_document->OnFileSave();
    expected[1000][motors] = expected[1001][motors] = "MOTORS";
    // The text of the "DEFAULT" the group replaced went with it.
    for (const uint32_t table : {1000u, 1001u})
        expected[table].erase(9);
    EXPECT_EQ(ReadLanguageTables(path), expected);
}

// Inserted in German, a typed name is one new library text with that name in both
// languages; the group it was typed over keeps its names.
TEST_F(AlarmGroupView, AnInsertedNameReadsAsTypedInEveryLanguage)
{
    const std::filesystem::path path = OpenKeysInTwoLanguages({{11, "PUMPEN"}, {13, "VENTILE"}});
    ASSERT_FALSE(path.empty());
    LanguageTables expected = ReadLanguageTables(path);
    ChooseLanguage(*App().GetMainFrame(), 1);
    ASSERT_NE(Open(), nullptr);
    ClickRow(2);
    TypeName("KLAPPEN");
    Click(*m_view, CViewAlarmGroup::kIdInsert);
    // "DEFAULT" goes as the user's group comes.
    EXPECT_EQ(Names(), (std::vector<std::string>{"PUMPEN", "KLAPPEN", "VENTILE"}));
    EXPECT_EQ(Row(1), "2|KLAPPEN");
    EXPECT_EQ(Row(2), "3|VENTILE");
    EXPECT_TRUE(DocumentModified());
    EXPECT_FALSE(m_view->IsModified());
    const uint32_t added = Groups().GetGroupAt(1)->groupName.GetValue().GetLibraryIndex();
    ASSERT_NE(added, 0u);
    ASSERT_EQ(expected.at(1000).count(added), 0u) << "a number of its own";
    EXPECT_EQ(Groups().GetGroupAt(2)->groupName.GetValue().GetLibraryIndex(), 13u);
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"PUMPS", "KLAPPEN", "VALVES"}));
    EXPECT_EQ(Row(1), "2|KLAPPEN");
    m_document->OnFileSave();
    expected[1000][added] = expected[1001][added] = "KLAPPEN";
    // The text of the "DEFAULT" the group replaced went with it.
    for (const uint32_t table : {1000u, 1001u})
        expected[table].erase(9);
    EXPECT_EQ(ReadLanguageTables(path), expected);
}

TEST_F(AlarmGroupView, DeleteKeepsAnUnusedDefaultAndAsksForTheOthers)
{
    OpenFixture(kKeysProject);
    HintRecorder& views = Recorder(kViewIOXReference);
    ASSERT_NE(Open(), nullptr);
    views.hints.clear();
    const size_t asked = m_prompt.Asked().size();
    ClickRow(0);
    Click(*m_view, CViewAlarmGroup::kIdDelete);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "PUMPS", "VALVES"})) << "no question, still there";
    EXPECT_EQ(m_prompt.Asked().size(), asked);

    // A used group: the question without a new name; Cancel keeps group and alarms and
    // tells no view of a removal.
    ClickRow(1);
    AnswerMoveOrDelete(CDiaLrmGrpDeletion::kCancel, "");
    Click(*m_view, CViewAlarmGroup::kIdDelete);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "PUMPS", "VALVES"}));
    for (const auto& [hint, object] : views.hints)
        EXPECT_NE(hint, 18);

    // Delete in the question removes the group's alarms, then the group.
    AnswerMoveOrDelete(CDiaLrmGrpDeletion::kDelete, "");
    Click(*m_view, CViewAlarmGroup::kIdDelete);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "VALVES"}));
    EXPECT_EQ(AlarmGroupNames(), std::vector<std::string>{"VALVES"});
    EXPECT_EQ(Selected(), std::vector<int>{1});
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(AlarmGroupView, DeletingTheLastUsedGroupOffersDefault)
{
    OpenFixture(kKeysProject);
    Groups().RemoveGroupAt(2);
    Groups().RemoveGroupAt(0);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Row(0), "1|PUMPS");
    AnswerMoveOrDelete(CDiaLrmGrpDeletion::kMove, "DEFAULT");
    Click(*m_view, CViewAlarmGroup::kIdDelete);
    EXPECT_EQ(Names(), std::vector<std::string>{"DEFAULT"});
    EXPECT_EQ(AlarmGroupNames(), (std::vector<std::string>{"DEFAULT", "VALVES"}));
    EXPECT_EQ(Row(0), "1|DEFAULT");
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(AlarmGroupView, UnusedGroupsGoAfterTheQuestion)
{
    OpenFixture(kKeysProject);
    AddGroup("SPARE");
    ASSERT_NE(Open(), nullptr);
    ClickRow(3);
    m_prompt.Script(UserPrompt::Answer::Cancel);
    Click(*m_view, CViewAlarmGroup::kIdDelete);
    EXPECT_EQ(LastMessage(), "Alarm group SPARE will be deleted.");
    EXPECT_EQ(m_prompt.Asked().back().caption, "Alarm group");
    EXPECT_EQ(Groups().GetCount(), 4);
    m_prompt.Script(UserPrompt::Answer::Ok);
    Click(*m_view, CViewAlarmGroup::kIdDelete);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "PUMPS", "VALVES"}));
    EXPECT_EQ(Selected(), std::vector<int>{2});
}

TEST_F(AlarmGroupView, TheModelsLimitDisablesAppendAndInsertAndBoundsPaste)
{
    OpenFixture(kKeysProject);
    const int32_t limit = GetTOAlarmGroupForCurrentTerminal()->GetMaxGroups();
    ASSERT_GT(limit, 4);
    for (int32_t n = Groups().GetCount(); n < limit - 1; ++n)
        AddGroup(("G" + std::to_string(n)).c_str());
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Enabled(CViewAlarmGroup::kIdAppend));

    // Two groups on the clipboard, room for one: "DEFAULT" makes no room, the list stops at
    // the limit.
    DAlarmGroupContainer clipboard;
    clipboard.RemoveAll();
    for (const char* name : {"EXTRA1", "EXTRA2"}) {
        DAlarmGroup group;
        group.groupName.SetTextString(name, false);
        clipboard.AddGroupCopy(group);
    }
    ASSERT_TRUE(CopyObjectsToClipboard(clipboard, true));
    List().SelectItem(-1, false);
    m_view->ShowSelection();
    ListCommand(kEditPaste);
    EXPECT_EQ(Groups().GetCount(), limit);
    EXPECT_EQ(Groups().FindGroup("DEFAULT"), nullptr);
    EXPECT_NE(Groups().FindGroup("EXTRA1"), nullptr);
    EXPECT_NE(Groups().FindGroup("EXTRA2"), nullptr);
    ClickRow(1);
    EXPECT_FALSE(Enabled(CViewAlarmGroup::kIdAppend));
    EXPECT_FALSE(Enabled(CViewAlarmGroup::kIdInsert));
    ExpectReopensEqualAndResavesIdentical();
}

// Cut once copied the groups and left them in place.
TEST_F(AlarmGroupView, CutRemovesTheGroupsAndPasteBringsThemBack)
{
    OpenFixture(kKeysProject);
    AddGroup("SPARE1");
    AddGroup("SPARE2");
    ASSERT_NE(Open(), nullptr);
    const size_t asked = m_prompt.Asked().size();
    ClickRow(3);
    CtrlClickRow(4);
    ListCommand(kEditCut);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "PUMPS", "VALVES"}));
    EXPECT_EQ(m_prompt.Asked().size(), asked) << "no plain question";
    ClickRow(1);
    ListCommand(kEditPaste);
    EXPECT_EQ(Names(), (std::vector<std::string>{"SPARE1", "SPARE2", "PUMPS", "VALVES"})) << "DEFAULT went";
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(AlarmGroupView, ColoursAreDisabledOnAMonochromeModel)
{
    std::string monochrome;
    for (const std::string& name : GetModelClassNames()) {
        if (std::unique_ptr<Terminal> model = CreateModel(name);
            model && !model->IsColorDisplay() && model->GetTOAlarmGroup()) {
            monochrome = name;
            break;
        }
    }
    if (monochrome.empty())
        GTEST_SKIP() << "no monochrome model with alarm groups";
    OpenModel("TAVIRO70_420");
    Project().SetTerminal(CreateModel(monochrome));
    ASSERT_TRUE(OpenAlarmGroupView());
    m_view = dynamic_cast<CViewAlarmGroup*>(FindViewOfKind(kViewAlarmGroups));
    ASSERT_NE(m_view, nullptr);
    for (const int32_t id : CViewAlarmGroup::kIdColors)
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(CViewAlarmGroup::kIdColorsLabel));
    EXPECT_TRUE(Enabled(CViewAlarmGroup::kIdName));
}

TEST_F(AlarmGroupView, TwoRowsDisableTheNameAndAddresses)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    ClickRow(1);
    CtrlClickRow(2);
    EXPECT_FALSE(Enabled(CViewAlarmGroup::kIdName));
    EXPECT_FALSE(Enabled(CViewAlarmGroup::kIdActive[1]));
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewAlarmGroup::kIdName)->text(), "DEFAULT");
    for (const int32_t id : {CViewAlarmGroup::kIdUpdate, CViewAlarmGroup::kIdInsert, CViewAlarmGroup::kIdAppend})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(CViewAlarmGroup::kIdDelete));
}

TEST_F(AlarmGroupView, EditProjectObjectSelectsTheGroup)
{
    OpenFixture(kKeysProject);
    EXPECT_EQ(EditProjectObject(Groups().GetGroupAt(2), 0), 1);
    m_view = dynamic_cast<CViewAlarmGroup*>(FindViewOfKind(kViewAlarmGroups));
    ASSERT_NE(m_view, nullptr);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(GetViewSelections().AlarmGroupViewSelection, nullptr) << "read once";
}

// Looking at groups and copying them leaves the project's bytes as they were, the alarms'
// texts included.
TEST_F(AlarmGroupView, LookingAndCopyingChangeNoByte)
{
    OpenFixture(kKeysProject);
    const std::string before = SavedBytes();
    ASSERT_NE(Open(), nullptr);
    for (int row = 0; row < Rows(); ++row)
        ClickRow(row);
    ClickRow(1);
    CtrlClickRow(2);
    ListCommand(kEditCopy);
    EXPECT_TRUE(ClipboardHasObjectsOfType(DAlarmGroupContainer::kTypeId));
    ExpectBytesAsBefore(before);
}

TEST_F(AlarmGroupView, PopulatedProjectsOpenUnchangedAndShowWideNamesInUnicodeMode)
{
    int opened = 0;
    for (const std::string& model : PopulatedModels()) {
        SCOPED_TRACE(model);
        if (!OpenPopulated(model))
            continue;
        ++opened;
        const std::string before = SavedBytes();
        if (!Open())
            continue;
        EXPECT_EQ(Rows(), Groups().GetCount());
        if (Project().IsUnicodeTextMode()) {
            EXPECT_TRUE(List().IsColumnUnicode(0));
            EXPECT_EQ(List().GetCellTextW(0, 1), WideTextOf(Groups().GetGroupAt(0)->groupName));
        }
        for (int row = 0; row < Rows(); ++row)
            ClickRow(row);
        m_view->CloseIfDiscarded();
        ExpectBytesAsBefore(before);
    }
    EXPECT_GE(opened, 3) << "the models of this edition open";
}

TEST_F(AlarmGroupView, PictureOfTheView)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    m_view->GetFrame()->grab().save(
        QString::fromStdString((std::filesystem::current_path() / "alarm-group-view.png").string()));
    EXPECT_GE(m_view->width(), 100);
}

// The three signal fields show the longest address of the project's driver whole beside
// their "I/O" buttons: they were 100 pixels wide.
TEST_F(AlarmGroupView, TheSignalFieldsShowTheLongestAddressWhole)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    const QString longest = LongestAddressText();
    ASSERT_FALSE(longest.isEmpty());
    EXPECT_EQ(AddressEditsTooNarrowOrCovered<CIOEdit>(*m_view, longest), std::vector<std::string>{});
}

} // namespace
} // namespace td::test
