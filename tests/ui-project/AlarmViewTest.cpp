// The alarm view on the 70-line fixture project (alarms on M8192 of PUMPS and M8193 of
// VALVES; groups DEFAULT, PUMPS and VALVES) and on new projects: adding, the signal that
// advances, the signal-type checks, the columns and their sorting, Update after sorting,
// Delete, Copy and Paste, the e-mail recipients and their chooser (also behind the block
// header's "..."), the alarm import from the IO name list, and the synchronisation with a
// scripted tag server.

#include "ListPanelFixture.h"

#include "core/ProjectLimitsSeam.h"
#include "driverhost/DDriverConfig.h"
#include "driverhost/DIONaming.h"
#include "driverhost/DIONamingContainer.h"
#include "driverhost/IONamingDrvInt.h"
#include "driverhost/TagbridgeSeam.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxStaticString.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "support/ChooseLanguage.h"
#include "support/ColumnWidths.h"
#include "support/LanguageTables.h"
#include "support/LongestAddress.h"
#include "support/TagbridgeConnections.h"
#include "ui/controls/CAlarmEdit.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/IOBrowserSeam.h"
#include "ui/project/BlockHeaderSeam.h"
#include "ui/project/CChooseEmail.h"
#include "ui/project/CDiaAlarmImport.h"
#include "ui/project/CEmailListBox.h"
#include "ui/project/CViewAlarm.h"
#include "ui/project/CViewTest.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CPaletteBar.h"
#include "ui/shell/ObjectClipboard.h"

#include <fstream>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>

namespace td::test {
namespace {

constexpr uint32_t kAlarmCommand = 30015;
constexpr uint32_t kProjectTestCommand = 30064;
constexpr int32_t kViewGroupCombo = 609;

class AlarmView : public ListPanelTest<CViewAlarm> {
protected:
    void SetUp() override
    {
        ListPanelTest<CViewAlarm>::SetUp();
        CViewAlarm::ResetSort();
    }
    void TearDown() override
    {
        CViewAlarm::ResetSort();
        ListPanelTest<CViewAlarm>::TearDown();
    }

    CViewAlarm* Open() { return OpenView(kAlarmCommand, kViewAlarms); }
    DAlarmContainer& Alarms() { return *GetAlarmContainer(); }
    // The signals of the project's alarms in container order.
    std::vector<std::string> Signals()
    {
        std::vector<std::string> addresses;
        for (int32_t i = 0; i < Alarms().GetCount(); ++i)
            addresses.push_back(Alarms().GetAlarmAt(i)->ioActive.GetAddress());
        return addresses;
    }
    std::vector<std::string> Groups()
    {
        std::vector<std::string> names;
        DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
        for (int32_t i = 0; i < groups.GetCount(); ++i)
            names.push_back(groups.GetGroupAt(i)->groupName.GetCurrentText());
        return names;
    }
    void TypeText(const char* text)
    {
        CAlarmEdit* edit = m_view->GetTextEdit();
        edit->setFocus(Qt::OtherFocusReason);
        edit->SelectAll();
        QTest::keyClicks(edit, text);
    }
    void TypeSignal(const char* address)
    {
        auto* edit = Item<QLineEdit>(*m_view, CViewAlarm::kIdSignal);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, address);
    }
    void ClickHeader(int column)
    {
        QHeaderView* header = List().header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }
    std::string LastMessage() { return m_prompt.Asked().empty() ? std::string() : m_prompt.Asked().back().text; }
    DSetupNetServiceSMTPClient& MailClient()
    {
        auto* client = dynamic_cast<DSetupNetServiceSMTPClient*>(
            GetSetupNetServices()->FindService(DSetupNetService::kSMTPClient));
        EXPECT_NE(client, nullptr);
        return *client;
    }
    // Address n of the mail client.
    void SetAddress(int32_t number, const std::string& address)
    {
        DSetupNetServiceSMTPClient::EmailAddressField* field = nullptr;
        ASSERT_TRUE(MailClient().GetEmailAddressField(number, field));
        field->SetText(address);
    }
    static std::vector<std::string> Column(const CJQListCtrl& list, int column)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < list.CountItems(); ++row)
            texts.push_back(list.topLevelItem(row)->text(column).toStdString());
        return texts;
    }
    // An alarm of the group PUMPS on the signal, appended to the project (opening a project
    // puts an alarm without a group into "DEFAULT").
    void AddAlarm(const std::string& address)
    {
        DAlarm alarm;
        alarm.ioActive.SetText(address);
        InPumps(alarm);
        ASSERT_NE(Alarms().AddAlarmCopy(alarm), nullptr);
    }
    void InPumps(DAlarm& alarm)
    {
        DAlarmGroup* group = GetAlarmGroupContainer()->FindGroup("PUMPS");
        ASSERT_NE(group, nullptr);
        alarm.groupName.SetFromField(group->groupName, true);
    }
    // A tagged alarm of the project.
    void AddTagged(uint32_t tagId, const std::string& address, const std::string& text)
    {
        DAlarm alarm;
        InPumps(alarm);
        alarm.tagID.SetValue(tagId);
        alarm.ioActive.SetText(address);
        alarm.text.SetText(text);
        alarm.AddTail(new DTxStaticString(std::string_view(text), 0, 0));
        ASSERT_NE(Alarms().AddAlarmCopy(alarm), nullptr);
    }
};

TEST_F(AlarmView, OpensOnTheFixtureWithItsAlarmsAndLooksChangeNothing)
{
    OpenFixture(kKeysProject);
    const std::string before = SavedBytes();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(m_view->GetViewTitle(), "Alarm messages");
    EXPECT_EQ(List().headerItem()->text(0), "No:");
    EXPECT_EQ(List().headerItem()->text(2), "Alarm when");
    // The columns' widths, and wider where their titles and texts need more ("Alarm when"
    // opened at 20 pixels, its title cut).
    const int widths[] = {30, 50, 20, 100};
    for (int column = 0; column < List().columnCount(); ++column)
        EXPECT_GE(List().columnWidth(column), widths[column]) << column;
    EXPECT_EQ(ColumnsTooNarrow(List()), std::vector<std::string>{});
    EXPECT_GT(List().columnWidth(2), 20);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Row(0), "1|M8192|1|Pump 1 overload");
    EXPECT_EQ(Row(1), "2|M8193|1|Valve stuck");
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewAlarm::kIdSignal)->text(), "M8192");
    EXPECT_EQ(Item<QComboBox>(*m_view, CViewAlarm::kIdGroup)->currentText(), "PUMPS");
    // Without the switch and a tag server the synchronisation stays hidden.
    for (const int32_t id : {CViewAlarm::kIdSynchronise, CViewAlarm::kIdTagImport, CViewAlarm::kIdTagbridgeLabel})
        EXPECT_FALSE(Shown(Item(*m_view, id))) << id;
    ClickRow(1);
    EXPECT_EQ(Item<QComboBox>(*m_view, CViewAlarm::kIdGroup)->currentText(), "VALVES");
    EXPECT_TRUE(Enabled(CViewAlarm::kIdDelete));
    EXPECT_FALSE(Enabled(CViewAlarm::kIdUpdate));
    EXPECT_FALSE(DocumentModified());
    ExpectBytesAsBefore(before);
}

// Once the user maximised a window every window opens maximised: the alarm view restored
// itself to its stored place, or to the size of its form when none was stored.
TEST_F(AlarmView, OpensMaximisedOnceWindowsOpenMaximised)
{
    OpenFixture(kKeysProject);
    App().GetMainFrame()->GetViewSettings().mdiMaximized = 1;
    for (const char* when : {"no place stored", "a restored place stored"}) {
        SCOPED_TRACE(when);
        ASSERT_NE(Open(), nullptr);
        CKDMdiChildWnd* frame = m_view->GetFrame();
        EXPECT_TRUE(frame->isMaximized());
        frame->showNormal();
        EXPECT_GE(frame->height(), CKDMdiChildWnd::GetUsableMinimum().height());
        m_view->CloseIfDiscarded();
        QApplication::processEvents();
        ASSERT_EQ(FindViewOfKind(kViewAlarms), nullptr);
        App().GetMainFrame()->GetViewSettings().mdiMaximized = 1;
    }
}

// A form taller than the work area opened below its edge, hiding Exit.
TEST_F(AlarmView, OpensInsideALowWorkArea)
{
    OpenFixture(kKeysProject);
    CMainFrame& mainFrame = *App().GetMainFrame();
    mainFrame.resize(900, 420);
    mainFrame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainFrame));
    ASSERT_NE(Open(), nullptr);
    const QRect room = mainFrame.GetMdiArea()->viewport()->rect();
    EXPECT_TRUE(room.contains(m_view->GetFrame()->geometry()))
        << m_view->GetFrame()->geometry().height() << " in " << room.height();
}

// Every caption of the form shows its whole text and keeps clear of the field beside it:
// "&Remote acknowledge:" was cut to "Remote acknowledg".
TEST_F(AlarmView, TheFormsCaptionsShowTheirWholeText)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    for (QLabel* caption : m_view->findChildren<QLabel*>()) {
        if (caption->text().isEmpty() || !caption->isVisibleTo(m_view))
            continue;
        SCOPED_TRACE(caption->text().toStdString());
        EXPECT_GE(caption->width(), caption->sizeHint().width());
        if (QWidget* field = caption->buddy()) {
            EXPECT_LE(caption->geometry().right(), field->geometry().left());
        }
    }
}

TEST_F(AlarmView, PopulatedProjectsShowTheirAlarmsAndLookingChangesNothing)
{
    int opened = 0;
    for (const std::string& model : PopulatedModels()) {
        SCOPED_TRACE(model);
        if (!OpenPopulated(model))
            continue;
        ++opened;
        const std::string before = SavedBytes();
        // The smallest models have no alarms.
        if (!Open())
            continue;
        ASSERT_EQ(Rows(), Alarms().GetCount());
        if (Project().IsUnicodeTextMode()) {
            EXPECT_TRUE(List().IsColumnUnicode(2)) << "the alarm text column";
        }
        for (int row = 0; row < Rows(); ++row) {
            EXPECT_EQ(List().topLevelItem(row)->text(0).toInt(), row + 1);
            EXPECT_EQ(List().GetCellTextW(row, 1), List().topLevelItem(row)->text(0).toStdU16String());
            ClickRow(row);
            EXPECT_EQ(Item<QLineEdit>(*m_view, CViewAlarm::kIdSignal)->text().toStdString(),
                      Alarms().GetAlarmAt(row)->ioActive.GetAddress());
        }
        m_view->CloseIfDiscarded();
        QApplication::processEvents();
        EXPECT_FALSE(DocumentModified());
        ExpectBytesAsBefore(before);
    }
    EXPECT_GE(opened, 3) << "the models of this edition open";
}

// Clicking rows is no edit: showing an alarm once marked the view modified, so the next
// click, Exit and a language switch asked whether to discard changes no one made.
TEST_F(AlarmView, ClickingRowsLeavesTheViewUnmodified)
{
    int opened = 0;
    for (const std::string& model : PopulatedModels()) {
        SCOPED_TRACE(model);
        if (!OpenPopulated(model) || !Open())
            continue;
        ++opened;
        m_prompt.ClearAsked();
        for (int row = 0; row < Rows(); ++row) {
            SCOPED_TRACE(row);
            ClickRow(row);
            EXPECT_EQ(Selected(), std::vector<int>{row});
            EXPECT_FALSE(m_view->IsModified());
            EXPECT_FALSE(m_view->GetFrame()->windowTitle().contains('*')) << m_view->GetFrame()->windowTitle().toStdString();
        }
        EXPECT_TRUE(m_prompt.Asked().empty()) << LastMessage();
        m_view->CloseIfDiscarded();
        QApplication::processEvents();
        EXPECT_TRUE(m_prompt.Asked().empty()) << LastMessage();
    }
    EXPECT_GE(opened, 2) << "the models with alarms";
}

// An edit kept by answering No lost its mark, so the next row clicked or Exit dropped it
// without a question.
TEST_F(AlarmView, AnEditKeptAtTheQuestionStaysMarked)
{
    OpenFixture(kKeysProject);
    const std::string before = SavedBytes();
    ASSERT_NE(Open(), nullptr);
    ClickRow(0);
    TypeText("Pump 1 hot");
    ASSERT_TRUE(m_view->IsModified());
    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::No);
    ClickRow(1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Changes have been made. These will be discarded. Proceed?"});
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Pump 1 hot");
    EXPECT_TRUE(m_view->IsModified());
    EXPECT_TRUE(m_view->GetFrame()->windowTitle().endsWith('*'));

    // Asked again; Yes discards the edit.
    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::Yes);
    ClickRow(1);
    EXPECT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_FALSE(m_view->IsModified());
    EXPECT_EQ(Row(0), "1|M8192|1|Pump 1 overload");
    ExpectBytesAsBefore(before);

    // An edit kept over the question is then stored by Update.
    TypeText("Valve jammed");
    m_prompt.Script(UserPrompt::Answer::No);
    ClickRow(0);
    EXPECT_TRUE(m_view->IsModified());
    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_FALSE(m_view->IsModified());
    EXPECT_EQ(Alarms().GetAlarmAt(1)->text.Get(), "Valve jammed");
}

TEST_F(AlarmView, AddOnNoAlarmsAppendsNumberOneAndAdvancesTheSignal)
{
    OpenFixture(kKeysProject);
    Alarms().RemoveAll();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(Enabled(CViewAlarm::kIdUpdate));
    EXPECT_FALSE(Enabled(CViewAlarm::kIdDelete));
    // A new alarm needs a text: the terminal refuses an empty one.
    TypeText("Pump");
    TypeSignal("M8192");
    Click(*m_view, CViewAlarm::kIdAdd);
    ASSERT_EQ(Signals(), std::vector<std::string>{"M8192"});
    EXPECT_EQ(Row(0).substr(0, 8), "1|M8192|");
    EXPECT_TRUE(DocumentModified());
    // The second signal is one beyond the first: the next proposal is one further.
    TypeText("Valve");
    TypeSignal("M8193");
    Click(*m_view, CViewAlarm::kIdAdd);
    EXPECT_EQ(Signals(), (std::vector<std::string>{"M8192", "M8193"}));
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewAlarm::kIdSignal)->text(), "M8194");
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Row(1).substr(0, 8), "2|M8193|");
    ExpectReopensEqualAndResavesIdentical();
}

// An alarm added without a group goes to "DEFAULT", made when the project has no group
// (as a model without groups leaves it); a refused Add made the group all the same.
TEST_F(AlarmView, ARefusedAddLeavesTheProjectsGroupsAsTheyWere)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    GetAlarmGroupContainer()->RemoveAll();
    m_document->UpdateAllViews(nullptr, 13, nullptr);
    auto* group = Item<QComboBox>(*m_view, CViewAlarm::kIdGroup);
    ASSERT_EQ(group->count(), 0);
    const ProjectLimitFigures figures = GetProjectLimitFigures(GetCurrentProject());
    ASSERT_GT(figures.projectMemorySize, figures.projectSize);
    const struct {
        const char* text;
        const char* signal;
        bool full;
        const char* asked;
    } refusals[] = {
        {"", "M8192", false, nullptr},
        {"Pump", "Q", false, nullptr},
        {"Pump", "M8192", true, "Project memory full!"},
    };
    for (const auto& refused : refusals) {
        SCOPED_TRACE(std::string(refused.text) + "/" + refused.signal);
        m_prompt.ClearAsked();
        TypeText(refused.text);
        if (!*refused.text)
            QTest::keyClick(m_view->GetTextEdit(), Qt::Key_Delete);
        TypeSignal(refused.signal);
        if (refused.full) {
            Alarms().AddSize(figures.projectMemorySize - figures.projectSize);
            m_prompt.Script(UserPrompt::Answer::No);
        }
        Click(*m_view, CViewAlarm::kIdAdd);
        if (refused.full)
            Alarms().AddSize(figures.projectSize - figures.projectMemorySize);
        ASSERT_FALSE(m_prompt.Asked().empty()) << "the Add was refused with a message";
        if (refused.asked) {
            EXPECT_EQ(m_prompt.Asked().back().caption, refused.asked);
        }
        EXPECT_EQ(Alarms().GetCount(), 2);
        EXPECT_TRUE(Groups().empty());
        EXPECT_EQ(group->count(), 0);
        EXPECT_EQ(group->currentIndex(), -1);
    }
    TypeText("Pump");
    TypeSignal("M8192");
    Click(*m_view, CViewAlarm::kIdAdd);
    ASSERT_EQ(Alarms().GetCount(), 3);
    EXPECT_EQ(Groups(), std::vector<std::string>{"DEFAULT"});
    EXPECT_EQ(Alarms().GetAlarmAt(2)->groupName.GetCurrentText(), "DEFAULT");
    EXPECT_EQ(group->currentText(), "DEFAULT");
    EXPECT_TRUE(DocumentModified());
}

// An Add the view refuses leaves the project's file as it was and the document unmarked,
// whichever way the alarm came to have no group: several rows selected (the editor holds a
// blank alarm), no group in the project, or a selected alarm whose group is missing (its
// group name is a library text of its own the group box cannot show).
TEST_F(AlarmView, ARefusedAddLeavesTheProjectFileAsItWas)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    auto* group = Item<QComboBox>(*m_view, CViewAlarm::kIdGroup);
    enum class Setting { SeveralRows, MissingGroup, NoGroups };
    for (const Setting setting : {Setting::SeveralRows, Setting::MissingGroup, Setting::NoGroups}) {
        SCOPED_TRACE(int(setting));
        if (setting == Setting::SeveralRows) {
            ClickRow(0);
            CtrlClickRow(1);
            ASSERT_EQ(Selected(), (std::vector<int>{0, 1}));
        } else {
            if (setting == Setting::MissingGroup) {
                // "Pump, hall 2", a text of the library that names no group.
                Alarms().GetAlarmAt(0)->groupName.SetLibraryIndex(17);
            } else {
                Alarms().GetAlarmAt(0)->groupName.SetLibraryIndex(0);
                GetAlarmGroupContainer()->RemoveAll();
                m_document->UpdateAllViews(nullptr, 13, nullptr);
            }
            // The edit a refused Add left is discarded as the rows are clicked.
            if (m_view->IsModified())
                m_prompt.Script(UserPrompt::Answer::Yes);
            ClickRow(1);
            ClickRow(0);
            TypeText("");
            QTest::keyClick(m_view->GetTextEdit(), Qt::Key_Delete);
        }
        ASSERT_EQ(group->currentIndex(), -1);
        m_document->SetModifiedFlag(false);
        const std::string before = SavedBytes();
        const std::vector<std::string> groups = Groups();
        m_prompt.ClearAsked();
        Click(*m_view, CViewAlarm::kIdAdd);
        ASSERT_FALSE(m_prompt.Asked().empty()) << "the Add was refused with a message";
        EXPECT_EQ(Alarms().GetCount(), 2);
        EXPECT_EQ(Groups(), groups);
        EXPECT_EQ(group->currentIndex(), -1);
        EXPECT_FALSE(DocumentModified());
        ExpectBytesAsBefore(before);
    }
}

TEST_F(AlarmView, AnalogCheckedWithADigitalSignalIsRefused)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    auto* analog = Item<QRadioButton>(*m_view, CViewAlarm::kIdAnalog);
    if (!analog->isEnabled())
        GTEST_SKIP() << "the model has no value conditions";
    const std::string before = SavedBytes();
    ClickRow(0);
    QTest::mouseClick(analog, Qt::LeftButton);
    ASSERT_TRUE(analog->isChecked());
    Click(*m_view, CViewAlarm::kIdAdd);
    EXPECT_EQ(LastMessage(), "Analog alarm can not be used together with a digital IO");
    EXPECT_EQ(QApplication::focusWidget(), analog);
    EXPECT_EQ(Alarms().GetCount(), 2);
    ExpectBytesAsBefore(before);
}

// A signal that is not digital, none at all among them, is refused for a digital alarm
// with its message and the focus on "Digital signal is:"; an alarm without a signal was
// checked no further and went on to the terminal's check.
TEST_F(AlarmView, DigitalCheckedRefusesEverySignalThatIsNotDigital)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    auto* digital = Item<QRadioButton>(*m_view, CViewAlarm::kIdDigital);
    ASSERT_TRUE(digital->isChecked());
    const std::string before = SavedBytes();
    for (const char* signal : {"", "D8192"}) {
        SCOPED_TRACE(signal);
        List().SelectItem(-1, false);
        ClickRow(0);
        TypeText("Level high");
        TypeSignal(signal);
        if (!*signal)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        ASSERT_EQ(Item<QLineEdit>(*m_view, CViewAlarm::kIdSignal)->text(), signal);
        m_prompt.ClearAsked();
        for (const int32_t button : {CViewAlarm::kIdAdd, CViewAlarm::kIdUpdate}) {
            Click(*m_view, button);
            EXPECT_EQ(Messages(), std::vector<std::string>{"Digital alarm can not be used together with a analog IO"});
            EXPECT_EQ(QApplication::focusWidget(), digital);
            EXPECT_EQ(Signals(), (std::vector<std::string>{"M8192", "M8193"}));
            m_prompt.ClearAsked();
        }
        ExpectBytesAsBefore(before);
        m_prompt.Script(UserPrompt::Answer::Yes);
    }
}

// The terminal refuses an empty alarm text; the text is edited outside the view's bound
// items, so no control was found for it and the focus stayed on the button.
TEST_F(AlarmView, ATextTheTerminalRefusesTakesTheFocusToTheText)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    const std::string before = SavedBytes();
    ClickRow(0);
    TypeText("x");
    QTest::keyClick(m_view->GetTextEdit(), Qt::Key_Backspace);
    ASSERT_EQ(m_view->GetTextEdit()->text(), "");
    TypeSignal("M8194");
    for (const int32_t button : {CViewAlarm::kIdUpdate, CViewAlarm::kIdAdd}) {
        m_prompt.ClearAsked();
        Item(*m_view, button)->setFocus(Qt::OtherFocusReason);
        Click(*m_view, button);
        EXPECT_EQ(m_prompt.Asked().size(), 1u) << button;
        EXPECT_EQ(QApplication::focusWidget(), m_view->GetTextEdit()) << button;
        EXPECT_EQ(Signals(), (std::vector<std::string>{"M8192", "M8193"}));
    }
    EXPECT_EQ(Row(0), "1|M8192|1|Pump 1 overload");
    ExpectBytesAsBefore(before);
}

// An edit kept at the question while a refresh shows two selected rows: the editor stayed
// that of the one row, open for typing, with Update's row no longer the only one selected.
// It is that of several rows now, and holds the kept edit and its mark.
TEST_F(AlarmView, AnEditKeptOverSeveralRowsLeavesTheEditorOfSeveralRows)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    ClickRow(0);
    TypeText("Pump 1 hot");
    ASSERT_TRUE(m_view->IsModified());
    List().SelectItems({0, 1});
    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::No);
    UpdateAllViewsOfActiveDoc(nullptr, 4, nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Changes have been made. These will be discarded. Proceed?"});
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Pump 1 hot");
    EXPECT_TRUE(m_view->IsModified());
    for (const int32_t id : {CViewAlarm::kIdSignal, CViewAlarm::kIdAck, CViewAlarm::kIdUpdate})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(m_view->GetTextEdit()->isEnabled());
    EXPECT_TRUE(Enabled(CViewAlarm::kIdDelete));

    // Asked again, Yes shows the two rows.
    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::Yes);
    UpdateAllViewsOfActiveDoc(nullptr, 4, nullptr);
    EXPECT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_view->GetTextEdit()->text(), "");
    EXPECT_FALSE(m_view->IsModified());
    EXPECT_FALSE(m_view->GetTextEdit()->isEnabled());
}

// An alarm set to reset its acknowledge signal while it has none was sent with the reset
// flag and printed with " R". Listed, it resets nothing, and the project is not marked
// modified for that.
TEST_F(AlarmView, AResetWithoutAnAcknowledgeSignalIsClearedWhenListed)
{
    OpenFixture(kKeysProject);
    ASSERT_TRUE(Alarms().GetAlarmAt(0)->ioAck.IsEmpty());
    Alarms().GetAlarmAt(0)->ackIOReset.SetValue(true);
    Alarms().GetAlarmAt(1)->ioAck.SetText("M8200");
    Alarms().GetAlarmAt(1)->ackIOReset.SetValue(true);
    m_document->SetModifiedFlag(false);
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Alarms().GetAlarmAt(0)->ackIOReset.GetValue());
    EXPECT_TRUE(Alarms().GetAlarmAt(1)->ackIOReset.GetValue());
    EXPECT_FALSE(DocumentModified());
    ClickRow(0);
    EXPECT_FALSE(Item<QCheckBox>(*m_view, CViewAlarm::kIdReset)->isChecked());
    EXPECT_FALSE(m_view->IsModified());
    EXPECT_FALSE(DocumentModified());
}

TEST_F(AlarmView, AnAnalogAlarmNeedsConditionAndValueAndTheWhenColumnShowsThem)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    auto* analog = Item<QRadioButton>(*m_view, CViewAlarm::kIdAnalog);
    ASSERT_TRUE(analog->isEnabled()) << "the model has value conditions";
    TypeText("Level high");
    TypeSignal("D8192");
    QTest::mouseClick(analog, Qt::LeftButton);
    auto* condition = Item<QComboBox>(*m_view, CViewAlarm::kIdCondition);
    auto* value = Item<QLineEdit>(*m_view, CViewAlarm::kIdConditionValue);
    // Neither condition nor value, then a condition without a value.
    Click(*m_view, CViewAlarm::kIdAdd);
    EXPECT_EQ(LastMessage(), "Must not be blank");
    EXPECT_EQ(QApplication::focusWidget(), condition);
    QTest::keyClicks(condition, "G");
    ASSERT_EQ(condition->currentText(), "Greater than");
    m_prompt.ClearAsked();
    Click(*m_view, CViewAlarm::kIdAdd);
    EXPECT_EQ(LastMessage(), "Must not be blank");
    EXPECT_EQ(QApplication::focusWidget(), value);
    EXPECT_EQ(Alarms().GetCount(), 2);

    TypeInto(CViewAlarm::kIdConditionValue, "100");
    Click(*m_view, CViewAlarm::kIdAdd);
    ASSERT_EQ(Alarms().GetCount(), 3);
    EXPECT_EQ(Column(List(), 2), (std::vector<std::string>{"1", "1", ">100"}));
    // A digital alarm on Off shows "0".
    ClickRow(1);
    QTest::mouseClick(Item<QRadioButton>(*m_view, CViewAlarm::kIdOff), Qt::LeftButton);
    TypeSignal("M8193");
    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_TRUE(Alarms().GetAlarmAt(1)->alarmOnFalling.GetValue());
    EXPECT_EQ(Column(List(), 2), (std::vector<std::string>{"1", "0", ">100"}));
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(AlarmView, HeaderClicksSortAndReverseAndTheOrderSurvivesReopening)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    ClickHeader(0);
    EXPECT_EQ(Column(List(), 0), (std::vector<std::string>{"1", "2"})) << "No: does not sort";
    ClickHeader(3);
    EXPECT_EQ(CViewAlarm::GetSortColumn(), 3);
    EXPECT_EQ(Column(List(), 3), (std::vector<std::string>{"Pump 1 overload", "Valve stuck"}));
    ClickHeader(3);
    EXPECT_EQ(Column(List(), 3), (std::vector<std::string>{"Valve stuck", "Pump 1 overload"}));
    EXPECT_EQ(Column(List(), 0), (std::vector<std::string>{"2", "1"})) << "the rows keep their numbers";

    // Update after sorting rewrites the selected row only, and the container keeps its order.
    ClickRow(0);
    TypeSignal("M8196");
    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_EQ(Signals(), (std::vector<std::string>{"M8192", "M8196"}));
    EXPECT_EQ(Row(0).substr(0, 8), "2|M8196|");
    EXPECT_EQ(Row(1).substr(0, 8), "1|M8192|");
    EXPECT_TRUE(DocumentModified());

    m_view->CloseIfDiscarded();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(FindViewOfKind(kViewAlarms), nullptr);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Column(List(), 0), (std::vector<std::string>{"2", "1"}));
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(AlarmView, DeletingTwoRowsAsksOnceAndRenumbers)
{
    OpenFixture(kKeysProject);
    for (const char* address : {"M8194", "M8195", "M8196"})
        AddAlarm(address);
    m_document->SetModifiedFlag(false);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Rows(), 5);
    const std::string before = SavedBytes();
    ClickRow(1);
    CtrlClickRow(4);
    m_prompt.Script(UserPrompt::Answer::No);
    Click(*m_view, CViewAlarm::kIdDelete);
    EXPECT_EQ(LastMessage(), "Selected alarm will be deleted. Proceed?");
    EXPECT_EQ(Alarms().GetCount(), 5);
    ExpectBytesAsBefore(before);

    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_view, CViewAlarm::kIdDelete);
    EXPECT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(Signals(), (std::vector<std::string>{"M8192", "M8194", "M8195"}));
    EXPECT_EQ(Column(List(), 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(AlarmView, CopyAndPasteAppendOrReplaceTheSelectedRows)
{
    OpenFixture(kKeysProject);
    for (const char* address : {"M8194", "M8195"})
        AddAlarm(address);
    m_document->SetModifiedFlag(false);
    ASSERT_NE(Open(), nullptr);
    ClickRow(3);
    ListCommand(kEditCopy);
    ASSERT_TRUE(ClipboardHasObjectsOfType(DAlarmContainer::kTypeId));
    // Three rows selected: the pasted alarm takes their place at the first of them.
    ClickRow(0);
    CtrlClickRow(1);
    CtrlClickRow(2);
    ListCommand(kEditPaste);
    EXPECT_EQ(Signals(), (std::vector<std::string>{"M8195", "M8195"}));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Groups(), (std::vector<std::string>{"DEFAULT", "PUMPS", "VALVES"})) << "no group was missing";
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

// Rows sorted by signal stand apart from the container's order: each command must reach
// the alarms of the selected rows and put its result at their places.
TEST_F(AlarmView, CommandsOnRowsSortedBySignalReachTheAlarmsOfThoseRows)
{
    OpenFixture(kKeysProject);
    for (const char* address : {"M8196", "M8194", "M8195"})
        AddAlarm(address);
    m_document->SetModifiedFlag(false);
    ASSERT_NE(Open(), nullptr);
    ClickHeader(1);
    EXPECT_EQ(Column(List(), 1), (std::vector<std::string>{"M8192", "M8193", "M8194", "M8195", "M8196"}));
    EXPECT_EQ(Column(List(), 0), (std::vector<std::string>{"1", "2", "4", "5", "3"}));

    // A refill for a rebuilt project selects the same alarms again.
    ClickRow(1);
    CtrlClickRow(3);
    UpdateAllViewsOfActiveDoc(nullptr, 4, nullptr);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Column(List(), 0), (std::vector<std::string>{"1", "2", "4", "5", "3"}));

    // Copied in row order, pasted before the alarm of the one selected row.
    ListCommand(kEditCopy);
    ClickRow(2);
    ListCommand(kEditPaste);
    EXPECT_EQ(Signals(), (std::vector<std::string>{"M8192", "M8193", "M8196", "M8193", "M8195", "M8194", "M8195"}));
    EXPECT_EQ(Column(List(), 0), (std::vector<std::string>{"1", "2", "4", "6", "5", "7", "3"}));
    EXPECT_EQ(Selected(), (std::vector<int>{3})) << "the row of the alarm the copies went before";

    ClickRow(2);
    CtrlClickRow(4);
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_view, CViewAlarm::kIdDelete);
    EXPECT_EQ(Signals(), (std::vector<std::string>{"M8192", "M8193", "M8196", "M8194", "M8195"}));
    ExpectReopensEqualAndResavesIdentical();
}

// In Unicode text mode the text column draws each row's wide text; the rows must get their
// own alarm's, in the order sorting gives them too.
TEST_F(AlarmView, UnicodeTextModeShowsEachAlarmsWideText)
{
    OpenFixture(kKeysProject);
    AddAlarm("M8194");
    int language = 0;
    while (!Project().IsUnicodeTextMode() && language < Project().GetTextTableCount())
        test::ChooseLanguage(*App().GetMainFrame(), language++);
    ASSERT_TRUE(Project().IsUnicodeTextMode()) << "the fixture has a Unicode language";
    ASSERT_NE(Open(), nullptr);
    const auto expectWideTexts = [this] {
        CurrentProjectScope current(&Project());
        for (int row = 0; row < Rows(); ++row) {
            DAlarm* alarm = Alarms().GetAlarmAt(List().topLevelItem(row)->text(0).toInt() - 1);
            const std::u16string wide = alarm->GetWideText(DAlarm::GetAlarmConverterInfo());
            EXPECT_EQ(List().GetCellTextW(row, 3), wide) << row;
            EXPECT_EQ(List().topLevelItem(row)->text(3), QString(qsizetype(wide.size()), QChar('W'))) << row;
        }
    };
    EXPECT_TRUE(List().IsColumnUnicode(2));
    expectWideTexts();
    ClickHeader(1);
    ClickHeader(1);
    EXPECT_EQ(Column(List(), 0), (std::vector<std::string>{"3", "2", "1"}));
    expectWideTexts();
}

TEST_F(AlarmView, PastingAnAlarmOfAMissingGroupCreatesItInPlaceOfDefault)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    ClickRow(0);
    ListCommand(kEditCopy);
    // The pasting project lacks the group PUMPS.
    DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
    for (int32_t i = groups.GetCount() - 1; i >= 0; --i) {
        if (groups.GetGroupAt(i)->groupName.GetCurrentText() == "PUMPS")
            groups.RemoveGroupAt(i);
    }
    List().SelectItem(-1, false);
    ListCommand(kEditPaste);
    EXPECT_EQ(Alarms().GetCount(), 3);
    EXPECT_EQ(Groups(), (std::vector<std::string>{"VALVES", "PUMPS"}));
}

TEST_F(AlarmView, PastingIntoAnotherProjectBringsTheMissingGroupWhole)
{
    OpenFixture(kKeysProject);
    DAlarmGroup* pumps = GetAlarmGroupContainer()->FindGroup("PUMPS");
    ASSERT_NE(pumps, nullptr);
    pumps->ioActive.SetText("M100");
    pumps->ioUnAck.SetText("M101");
    pumps->ioGrpAck.SetText("M102");
    pumps->activeBgColor.SetValue(2);
    pumps->normalFgColor.SetValue(9);
    const auto groupFields = [](DAlarmGroup& group) {
        std::vector<std::string> texts;
        for (const DDataField* field :
             std::initializer_list<const DDataField*>{&group.ioActive, &group.ioUnAck, &group.ioGrpAck,
                                                      &group.activeBgColor, &group.activeFgColor, &group.ackBgColor,
                                                      &group.ackFgColor, &group.inactiveBgColor,
                                                      &group.inactiveFgColor, &group.normalBgColor,
                                                      &group.normalFgColor})
            texts.push_back(field->GetTextValue());
        return texts;
    };
    const std::vector<std::string> copied = groupFields(*pumps);
    ASSERT_NE(Open(), nullptr);
    ClickRow(0);
    ListCommand(kEditCopy);

    // Another project, from the fixture, without the group.
    const std::filesystem::path other = m_temp / "other.hna";
    std::filesystem::copy_file(std::filesystem::path(TD_TEST_DATA_DIR) / "panels" / kKeysProject, other);
    m_document = App().GetDocTemplate()->OpenDocumentFile(other.string());
    ASSERT_NE(m_document, nullptr);
    DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
    for (int32_t i = groups.GetCount() - 1; i >= 0; --i) {
        if (groups.GetGroupAt(i)->groupName.GetCurrentText() == "PUMPS")
            groups.RemoveGroupAt(i);
    }
    m_document->SetModifiedFlag(false);
    ASSERT_NE(Open(), nullptr);
    List().SelectItem(-1, false);
    ListCommand(kEditPaste);
    EXPECT_EQ(Alarms().GetCount(), 3);
    EXPECT_EQ(Groups(), (std::vector<std::string>{"VALVES", "PUMPS"}));
    DAlarmGroup* pasted = GetAlarmGroupContainer()->FindGroup("PUMPS");
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(groupFields(*pasted), copied);
    EXPECT_EQ(pasted->ioActive.GetAddress(), "M100");
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

// A block renamed in its header dialog while the view is open: the info block names kept
// the old name until the view was opened again.
TEST_F(AlarmView, ARenamedBlockShowsAmongTheInfoBlocksAtOnce)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    auto* names = Item<QComboBox>(*m_view, CViewAlarm::kIdInfoBlockName);
    ASSERT_GE(names->findText("Pumps"), 0);
    ASSERT_NO_FATAL_FAILURE(RenameInHeaderDialog(3, "Pumps hall"));
    EXPECT_EQ(names->findText("Pumps"), -1);
    EXPECT_GE(names->findText("Pumps hall"), 0);
    EXPECT_FALSE(m_view->IsModified());
}

TEST_F(AlarmView, TheTextEditorKeepsItsOwnClipboardWhileFocused)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    ClickRow(0);
    CAlarmEdit* edit = m_view->GetTextEdit();
    edit->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    bool enabled = false;
    EXPECT_TRUE(m_view->HandlesCommand(kEditPaste, enabled));
    EXPECT_TRUE(enabled) << "Paste is always offered in the editor";
    edit->SelectAll();
    App().GetMainFrame()->OnCommand(kEditCopy);
    EXPECT_FALSE(ClipboardHasObjectsOfType(DAlarmContainer::kTypeId)) << "no alarms went to the clipboard";
    EXPECT_EQ(Alarms().GetCount(), 2);
}

// Copy in the alarm text editor kept the selected field only in the line's own copy, used
// by one paste: the clipboard held its text, so a second paste, or a paste into another
// alarm, brought the field back as "?--" text.
TEST_F(AlarmView, FieldsCopiedInTheTextEditorPasteAsFieldsAgainAndIntoAnotherAlarm)
{
    OpenFixture(kKeysProject);
    {
        DAlarm alarm;
        InPumps(alarm);
        alarm.ioActive.SetText("M8194");
        alarm.AddTail(new DTxStaticString(std::string_view("LEVEL "), 0, 0));
        auto* numeric = new DTxAnaNumeric(0, 6);
        numeric->positions.SetValue(3);
        alarm.AddTail(numeric);
        ASSERT_NE(Alarms().AddAlarmCopy(alarm), nullptr);
    }
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Rows(), 3);
    ClickRow(2);
    CAlarmEdit* edit = m_view->GetTextEdit();
    ASSERT_EQ(edit->text(), "LEVEL #--");
    const auto fields = [edit] {
        int count = 0;
        DContainer::Position at;
        for (DBase* child = edit->GetAlarm().GetFirst(at); child; child = edit->GetAlarm().GetNext(at))
            count += child->GetTypeId() == DTxAnaNumeric::kTypeId ? 1 : 0;
        return count;
    };
    edit->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClick(edit, Qt::Key_Home);
    for (int n = 0; n < 9; ++n)
        QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    App().GetMainFrame()->OnCommand(kEditCopy);
    EXPECT_TRUE(ClipboardHasObjectsOfType(DAlarm::kTypeId));
    EXPECT_EQ(QApplication::clipboard()->text(), "LEVEL #--");
    QTest::keyClick(edit, Qt::Key_End);
    App().GetMainFrame()->OnCommand(kEditPaste);
    App().GetMainFrame()->OnCommand(kEditPaste);
    EXPECT_EQ(edit->text(), "LEVEL #--LEVEL #--LEVEL #--");
    EXPECT_EQ(fields(), 3);

    // Into another alarm, after the edit was stored.
    Click(*m_view, CViewAlarm::kIdUpdate);
    ClickRow(0);
    edit->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClick(edit, Qt::Key_End);
    App().GetMainFrame()->OnCommand(kEditPaste);
    EXPECT_EQ(edit->text(), "Pump 1 overloadLEVEL #--");
    EXPECT_EQ(fields(), 1);
}

// --- texts in two languages ---------------------------------------------------------

// The fixture with its Unicode language replaced by the 8-bit language "Deutsch" (alarm
// texts "Pumpe 1 Ueberlast" and "Ventil klemmt"), saved and opened as a document, English
// current.
class AlarmLanguages : public AlarmView {
protected:
    void OpenTwoLanguages()
    {
        m_path = OpenKeysInTwoLanguages({{14, "Pumpe 1 Ueberlast"}, {15, "Ventil klemmt"}});
        ASSERT_FALSE(m_path.empty());
    }
    void ChooseLanguage(int index) { test::ChooseLanguage(*App().GetMainFrame(), index); }
    void ClickIntoText()
    {
        CAlarmEdit* edit = m_view->GetTextEdit();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    }
    void SelectAllAndType(const char* text)
    {
        CAlarmEdit* edit = m_view->GetTextEdit();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }
    // With German current, the view opened, the first alarm chosen and its text replaced
    // as a user does it: a click into the text, Ctrl+A and typing.
    void RetypeFirstAlarmInGerman(const char* text)
    {
        ChooseLanguage(1);
        ASSERT_NE(Open(), nullptr);
        ASSERT_EQ(Row(0), "1|M8192|1|Pumpe 1 Ueberlast");
        ClickRow(0);
        ClickIntoText();
        SelectAllAndType(text);
    }

    std::filesystem::path m_path;
};

// The editor's copy of the alarm shared its texts' library numbers with the alarm of the
// project, so what was typed in the second language went into that language's table
// at once, and Exit with "Discard changes" left it there.
TEST_F(AlarmLanguages, ADiscardedTextEditLeavesEveryLanguageAsItWas)
{
    OpenTwoLanguages();
    const LanguageTables before = ReadLanguageTables(m_path);
    ASSERT_EQ(before.at(1001).at(14), "Pumpe 1 Ueberlast");
    ASSERT_NO_FATAL_FAILURE(RetypeFirstAlarmInGerman("Tank level high"));
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Tank level high");
    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_view, CViewAlarm::kIdExit);
    QApplication::processEvents();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Changes have been made. These will be discarded. Proceed?"});
    EXPECT_EQ(FindViewOfKind(kViewAlarms), nullptr);
    m_document->OnFileSave();
    EXPECT_EQ(ReadLanguageTables(m_path), before);
}

// With "show language index" on, the text editor shows each text's library reference in
// place of its wording; off again, the wording. Looking changes nothing. The editor showed
// the wording either way.
TEST_F(AlarmLanguages, TheTextEditorShowsTheLibraryReferencesWhileIndexesAreShown)
{
    OpenTwoLanguages();
    CMainFrame& frame = *App().GetMainFrame();
    frame.ToggleShowLanguageIndex();
    ASSERT_TRUE(frame.GetShowLanguageIndex());
    ASSERT_NE(Open(), nullptr);
    const bool modified = m_document->IsModified();
    ClickRow(0);
    EXPECT_EQ(m_view->GetTextEdit()->text(), "@14");
    ClickRow(1);
    EXPECT_EQ(m_view->GetTextEdit()->text(), "@15");
    frame.ToggleShowLanguageIndex();
    ClickRow(0);
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Pump 1 overload");
    EXPECT_EQ(m_document->IsModified(), modified);
}

// Update in the second language writes that language's wording only, under the alarm's own
// text number; the other alarm and the first language keep theirs, also in the reopened
// file. Before, the editor wrote each key into the shared text at once.
TEST_F(AlarmLanguages, UpdateChangesOnlyTheCurrentLanguageOfThatAlarm)
{
    OpenTwoLanguages();
    LanguageTables expected = ReadLanguageTables(m_path);
    ASSERT_NO_FATAL_FAILURE(RetypeFirstAlarmInGerman("Tank voll"));
    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_EQ(Row(0), "1|M8192|1|Tank voll      ");
    EXPECT_EQ(Row(1), "2|M8193|1|Ventil klemmt");
    // Looking at the next alarm, and back, changes nothing.
    ClickRow(1);
    ClickRow(0);
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Tank voll");
    m_document->OnFileSave();
    expected[1001][14] = "Tank voll";
    EXPECT_EQ(ReadLanguageTables(m_path), expected);
    ChooseLanguage(0);
    EXPECT_EQ(Row(0), "1|M8192|1|Pump 1 overload");
}

// An edit kept when another language is chosen is the wording of the language it was typed
// in: Update stores it there, not in the language current at Update, and the alarm keeps its
// group (the refilled group box had lost the choice, and the alarm went to "DEFAULT").
TEST_F(AlarmLanguages, AnEditKeptOverALanguageChangeIsStoredInItsLanguage)
{
    OpenTwoLanguages();
    LanguageTables expected = ReadLanguageTables(m_path);
    ASSERT_NO_FATAL_FAILURE(RetypeFirstAlarmInGerman("Tank voll"));
    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::No);
    ChooseLanguage(0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Changes have been made. These will be discarded. Proceed?"});
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Tank voll");
    QTest::keyClick(m_view->GetTextEdit(), Qt::Key_End);
    QTest::keyClicks(m_view->GetTextEdit(), "!");
    EXPECT_EQ(Item<QComboBox>(*m_view, CViewAlarm::kIdGroup)->currentText(), "PUMPS");
    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_EQ(Row(0), "1|M8192|1|Pump 1 overload");
    EXPECT_EQ(Alarms().GetAlarmAt(0)->groupName.GetCurrentText(), "PUMPS");
    m_document->OnFileSave();
    expected[1001][14] = "Tank voll!";
    EXPECT_EQ(ReadLanguageTables(m_path), expected);
}

// Select-all and typing replaces the whole line, in overwrite mode too: the line showed the
// typed letter padded with blanks to the longest language's length of the replaced text.
TEST_F(AlarmLanguages, SelectAllAndTypingReplacesTheLineInEveryMode)
{
    OpenTwoLanguages();
    ASSERT_NE(Open(), nullptr);
    for (const bool overwrite : {false, true}) {
        for (const int language : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "overwrite " << overwrite << ", language " << language);
            ChooseLanguage(language);
            ClickRow(1);
            ClickRow(0);
            ClickIntoText();
            if (overwrite)
                QTest::keyClick(m_view->GetTextEdit(), Qt::Key_Insert);
            SelectAllAndType("Tank level high");
            EXPECT_EQ(m_view->GetTextEdit()->text(), "Tank level high");
            m_prompt.Script(UserPrompt::Answer::Yes);
            ClickRow(1);
        }
    }
}

// The group box refilled for a change of the project (here another language chosen after
// an alarm was added and the project saved) counted as an edit of the user's: the next
// selection and closing the view asked to discard changes that were not there.
// A pasted alarm's texts came as new library texts of the pasted copy, which the list then
// copied once more into texts of the added alarm's own, and the name of the alarm's group,
// which travels with it, got one although the project has that group: every paste left
// library texts without a user.
TEST_F(AlarmLanguages, PasteLeavesNoLibraryTextWithoutAUser)
{
    OpenTwoLanguages();
    ASSERT_EQ(UnusedLanguageTexts(m_path), std::set<uint32_t>{});
    ChooseLanguage(1);
    ASSERT_NE(Open(), nullptr);
    ClickRow(1);
    ListCommand(kEditCopy);
    ClickRow(0);
    ListCommand(kEditPaste);
    ASSERT_EQ(Alarms().GetCount(), 3);
    EXPECT_EQ(Row(0), "1|M8193|1|Ventil klemmt");
    ChooseLanguage(0);
    EXPECT_EQ(Row(2), "3|M8193|1|Valve stuck  ");
    m_document->OnFileSave();
    EXPECT_EQ(UnusedLanguageTexts(m_path), std::set<uint32_t>{});
}

TEST_F(AlarmLanguages, ClosingAfterAddAndSaveAsksNothing)
{
    OpenTwoLanguages();
    ChooseLanguage(1);
    ASSERT_NE(Open(), nullptr);
    TypeText("Pump 2 overload");
    TypeSignal("M8194");
    Click(*m_view, CViewAlarm::kIdAdd);
    ASSERT_EQ(Alarms().GetCount(), 3);
    App().GetMainFrame()->OnCommand(57603);
    EXPECT_FALSE(DocumentModified());
    m_prompt.ClearAsked();
    ChooseLanguage(0);
    for (const int32_t hint : {4, 11, 13, 16, 17, 30})
        UpdateAllViewsOfActiveDoc(nullptr, hint, nullptr);
    Click(*m_view, CViewAlarm::kIdExit);
    QApplication::processEvents();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(FindViewOfKind(kViewAlarms), nullptr);
}

// --- e-mail recipients ----------------------------------------------------------------

class MailChooser : public AlarmView {
protected:
    // Runs the chooser on the text, acting in it before it is answered.
    bool Choose(std::string& mailTo, const std::function<void(CChooseEmail&)>& act, bool ok)
    {
        WhenModal([act, ok](QWidget* modal) {
            auto* dialog = qobject_cast<CChooseEmail*>(modal);
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            Click(*dialog, ok ? 1 : 2);
        });
        CChooseEmail dialog(mailTo, nullptr);
        dialog.exec();
        return dialog.IsChanged();
    }
    static CJQListCtrl& Chosen(CChooseEmail& dialog) { return *Item<CJQListCtrl>(dialog, CChooseEmail::kIdChosen); }
    static CJQListCtrl& Predefined(CChooseEmail& dialog)
    {
        return *Item<CJQListCtrl>(dialog, CChooseEmail::kIdPredefined);
    }
    // The fixture with its Unicode language (table 1001) cut out of the file, opened as a
    // document: a project whose languages are all 8-bit.
    void OpenFixtureWithoutUnicodeLanguage()
    {
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        ASSERT_TRUE(Start());
        const std::filesystem::path path = WriteKeysWithoutUnicodeLanguage();
        ASSERT_FALSE(path.empty());
        m_document = App().GetDocTemplate()->OpenDocumentFile(path.string());
        ASSERT_NE(m_document, nullptr);
        m_document->SetModifiedFlag(false);
    }
    bool MailControlsShown()
    {
        const bool list = Shown(Item(*m_view, CViewAlarm::kIdMailList));
        EXPECT_EQ(Shown(Item(*m_view, CViewAlarm::kIdMailLabel)), list);
        EXPECT_EQ(Shown(Item(*m_view, CViewAlarm::kIdMailChoose)), list);
        return list;
    }
    // Selects the row of the number alone (selecting a row adds it to the selection).
    static void SelectNumber(CJQListCtrl& list, const char* number)
    {
        list.SelectItem(-1, false);
        for (int row = 0; row < list.CountItems(); ++row) {
            if (list.topLevelItem(row)->text(0) == number)
                list.SelectItem(row, true);
        }
    }
};

TEST_F(MailChooser, ShowsAddressesEmptyAndIllegalNumbers)
{
    OpenFixture(kKeysProject);
    SetAddress(2, "two@plant");
    SetAddress(7, "seven@plant");
    SetAddress(10, "ten@plant");
    std::string mailTo = "2,5";
    Choose(
        mailTo,
        [](CChooseEmail& dialog) {
            EXPECT_EQ(Column(Chosen(dialog), 1), (std::vector<std::string>{"two@plant", "<empty>"}));
            EXPECT_EQ(Column(Predefined(dialog), 1), (std::vector<std::string>{"seven@plant", "ten@plant"}));
        },
        true);
    EXPECT_EQ(mailTo, "2,5");

    // Removing the "<illegal>" row clears every number.
    mailTo = "3,x,40";
    EXPECT_TRUE(Choose(
        mailTo,
        [](CChooseEmail& dialog) {
            EXPECT_EQ(Column(Chosen(dialog), 1), (std::vector<std::string>{"<empty>", "<illegal>"}));
            Chosen(dialog).SelectItem(1, true);
            Click(dialog, CChooseEmail::kIdRemove);
            EXPECT_EQ(Chosen(dialog).CountItems(), 0);
        },
        true));
    EXPECT_EQ(mailTo, "");
}

TEST_F(MailChooser, AddingKeepsNumbersInOrderCancelKeepsTheTextAndNineAreRefused)
{
    OpenFixture(kKeysProject);
    for (int32_t n = 1; n <= 16; ++n)
        SetAddress(n, "a" + std::to_string(n) + "@plant");
    std::string mailTo = "2,10";
    EXPECT_TRUE(Choose(
        mailTo,
        [](CChooseEmail& dialog) {
            SelectNumber(Predefined(dialog), "7");
            Click(dialog, CChooseEmail::kIdAdd);
        },
        true));
    EXPECT_EQ(mailTo, "2,7,10");

    EXPECT_FALSE(Choose(
        mailTo,
        [](CChooseEmail& dialog) {
            SelectNumber(Predefined(dialog), "3");
            Click(dialog, CChooseEmail::kIdAdd);
            EXPECT_EQ(Chosen(dialog).CountItems(), 4);
        },
        false))
        << "a cancelled choice is no change";
    EXPECT_EQ(mailTo, "2,7,10");

    mailTo = "1,2,3,4,5,6,7,8";
    Choose(
        mailTo,
        [this](CChooseEmail& dialog) {
            SelectNumber(Predefined(dialog), "9");
            Click(dialog, CChooseEmail::kIdAdd);
            EXPECT_EQ(LastMessage(), "Max 8 addresses");
            EXPECT_EQ(Chosen(dialog).CountItems(), 8);
            dialog.grab().save(QString::fromStdString((std::filesystem::current_path() / "alarm-mail-chooser.png").string()));
        },
        true);
    EXPECT_EQ(mailTo, "1,2,3,4,5,6,7,8");
}

TEST_F(MailChooser, TheBlockHeadersListAndDotsUseTheSameChooser)
{
    OpenFixture(kKeysProject);
    SetAddress(4, "four@plant");
    QListWidget list;
    FillMailRecipients(list, "4,x");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), "four@plant");
    EXPECT_EQ(list.item(1)->text(), "<illegal>");
    std::string mailTo = "4";
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CChooseEmail*>(modal);
        ASSERT_NE(dialog, nullptr);
        Chosen(*dialog).SelectItem(0, true);
        Click(*dialog, CChooseEmail::kIdRemove);
        Click(*dialog, 1);
    });
    EXPECT_TRUE(ChooseMailRecipients(mailTo, nullptr));
    EXPECT_EQ(mailTo, "");
}

TEST_F(MailChooser, AUnicodeLanguageTableHidesTheMailControls)
{
    OpenFixture(kKeysProject);
    ASSERT_TRUE(Project().GetLangTool().HasUnicodeLanguage()) << "the fixture has a Unicode language";
    Alarms().GetAlarmAt(0)->mailTo.SetText("1");
    m_document->SetModifiedFlag(false);
    const std::string before = SavedBytes();
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(MailControlsShown()) << "no selection";
    ClickRow(0);
    EXPECT_FALSE(MailControlsShown()) << "one row";
    CtrlClickRow(1);
    EXPECT_FALSE(MailControlsShown()) << "two rows";
    // The hidden recipients are kept when the alarm is stored.
    ClickRow(0);
    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_EQ(Alarms().GetAlarmAt(0)->mailTo.Get(), "1");
    ExpectBytesAsBefore(before);
}

TEST_F(MailChooser, TheViewsDotsButtonChoosesIntoTheEditedAlarm)
{
    OpenFixtureWithoutUnicodeLanguage();
    ASSERT_FALSE(Project().GetLangTool().HasUnicodeLanguage());
    SetAddress(1, "one@plant");
    // The "..." button follows the IO buttons, which have something to open only once an
    // IO browser is installed.
    SetIOBrowserDialog([](IOAddressEntry&, QWidget*) { return false; });
    struct BrowserRemoval {
        ~BrowserRemoval() { SetIOBrowserDialog(nullptr); }
    } removal;
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(MailControlsShown()) << "no selection";
    ClickRow(0);
    EXPECT_TRUE(MailControlsShown()) << "one row";
    EXPECT_TRUE(Enabled(CViewAlarm::kIdMailChoose));
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CChooseEmail*>(modal);
        ASSERT_NE(dialog, nullptr);
        SelectNumber(Predefined(*dialog), "1");
        Click(*dialog, CChooseEmail::kIdAdd);
        Click(*dialog, 1);
    });
    Click(*m_view, CViewAlarm::kIdMailChoose);
    EXPECT_EQ(m_view->GetMailToList(), "1");
    auto* list = Item<QListWidget>(*m_view, CViewAlarm::kIdMailList);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "one@plant");
    EXPECT_TRUE(Enabled(CViewAlarm::kIdUpdate));
    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_EQ(Alarms().GetAlarmAt(0)->mailTo.Get(), "1");
    ExpectReopensEqualAndResavesIdentical();
}

// Modbus on controller 1 and S7 on controller 2, each with a name list.
constexpr const char* kTwoControllers = "two-controllers.hna";
constexpr uint32_t kDefaultControllerTwo = 30176;

// An inverted-bit signal typed with the Modbus driver keeps its suffix in the view, in the
// project and in the file. Without the mend the view showed it as 00014 once the alarm was
// selected, and Update stored that.
TEST_F(AlarmView, AnInvertedBitSignalKeepsItsSuffix)
{
    OpenFixture(kTwoControllers, "projectfile");
    ASSERT_NE(Open(), nullptr);
    TypeText("Door open");
    TypeSignal("00014R");
    Click(*m_view, CViewAlarm::kIdAdd);
    ASSERT_EQ(Signals(), std::vector<std::string>{"00014R"});
    ClickRow(0);
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewAlarm::kIdSignal)->text(), "00014R");
    EXPECT_NE(Row(0).find("00014R"), std::string::npos) << Row(0);
    TypeText("Door still open");
    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_EQ(Signals(), std::vector<std::string>{"00014R"});
    EXPECT_EQ(Alarms().GetAlarmAt(0)->text.Get(), "Door still open");

    const std::filesystem::path saved = m_temp / "saved.hna";
    ASSERT_TRUE(WriteProjectFile(Project(), saved));
    EXPECT_NE(ReadBytes(saved).find("IOActive=00014R\n"), std::string::npos);
    {
        std::unique_ptr<DProject> reopened = OpenProjectFile(saved);
        ASSERT_NE(reopened, nullptr);
        CurrentProjectScope current(reopened.get());
        ASSERT_EQ(GetAlarmContainer()->GetCount(), 1);
        EXPECT_EQ(GetAlarmContainer()->GetAlarmAt(0)->ioActive.GetAddress(), "00014R");
    }
    ExpectReopensEqualAndResavesIdentical();
}

// With controller 2 as the project's default, a signal typed without controller is S7's,
// and one typed with "@1" is Modbus's with controller 1's name; so is the next signal the
// view proposes. Without the mend the typed "@1" was dropped when the view read the signal
// (the address then failed in the S7 driver), and the proposal took its name from
// controller 2's list before it was given controller 1.
TEST_F(AlarmView, SignalsFollowTheirControllerWhileTwoIsTheDefault)
{
    OpenFixture(kTwoControllers, "projectfile");
    App().GetMainFrame()->OnCommand(kDefaultControllerTwo);
    ASSERT_EQ(Project().GetDefaultDriverIndex(), 2);
    ASSERT_NE(Open(), nullptr);
    auto* name = Item<QLineEdit>(*m_view, CViewAlarm::kIdSignalName);
    TypeText("Pump");
    TypeSignal("M10.0");
    Click(*m_view, CViewAlarm::kIdAdd);
    ASSERT_EQ(Signals(), std::vector<std::string>{"M10.0"});
    EXPECT_EQ(Alarms().GetAlarmAt(0)->ioActive.GetDriverIndex(true), 2);
    EXPECT_EQ(Alarms().GetAlarmAt(0)->ioActive.GetName(), "PumpRunning");

    TypeText("Door");
    TypeSignal("00014@1");
    Click(*m_view, CViewAlarm::kIdAdd);
    TypeText("Lock");
    TypeSignal("00015@1");
    Click(*m_view, CViewAlarm::kIdAdd);
    ASSERT_EQ(Signals(), (std::vector<std::string>{"M10.0", "00014", "00015"}));
    for (int32_t n : {1, 2})
        EXPECT_EQ(Alarms().GetAlarmAt(n)->ioActive.GetDriverIndex(true), 1);
    EXPECT_EQ(Alarms().GetAlarmAt(1)->ioActive.GetName(), "DoorOpen");
    EXPECT_EQ(Alarms().GetAlarmAt(2)->ioActive.GetName(), "DoorLocked");
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewAlarm::kIdSignal)->text(), "00016");
    EXPECT_EQ(name->text(), "DoorAlarm");

    const std::filesystem::path saved = m_temp / "saved.hna";
    ASSERT_TRUE(WriteProjectFile(Project(), saved));
    const std::string bytes = ReadBytes(saved);
    EXPECT_NE(bytes.find("IOActive=M10.0@2\n"), std::string::npos);
    EXPECT_NE(bytes.find("IOActive=00014\n"), std::string::npos);
    EXPECT_NE(bytes.find("IOActive_Name=DoorLocked\n"), std::string::npos);
}

// --- import from the IO name list -------------------------------------------------------

class AlarmImport : public AlarmLanguages {
protected:
    // Name-list entries M0 to M9 (or D0 to D9) of controller 1 (given sixteen bit and
    // sixteen word devices); those of the indexes given have no comment.
    void AddEntries(const std::vector<int>& uncommented, const std::string& longComment = {}, const char* device = "M")
    {
        DDriverConfig areas(1);
        areas.AddString("InternalMDevices", "16");
        areas.AddString("InternalDDevices", "16");
        ASSERT_TRUE(areas.WriteToDriver(Project().GetPlcDriver(1)));
        IONamingDrvInt* naming = Project().GetControllerIONaming(1);
        ASSERT_NE(naming, nullptr);
        DIONamingContainer* names = naming->GetNamingContainer();
        ASSERT_NE(names, nullptr);
        for (int i = 0; i < 10; ++i) {
            DIONaming entry(1);
            entry.SetIOName("N" + std::to_string(i));
            entry.SetIOAddress(device + std::to_string(i));
            const bool without = std::find(uncommented.begin(), uncommented.end(), i) != uncommented.end();
            entry.SetIOComment(without ? "" : (i == 0 && !longComment.empty() ? longComment : "Alarm " + std::to_string(i)));
            ASSERT_NE(names->AddNew(entry), nullptr);
        }
        m_document->SetModifiedFlag(false);
    }
    // Runs the import dialog from the view's button; act works in it and closes it.
    void RunImport(const std::function<void(CDiaAlarmImport&)>& act)
    {
        WhenModal([act](QWidget* modal) {
            auto* dialog = qobject_cast<CDiaAlarmImport*>(modal);
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            if (dialog->isVisible())
                dialog->done(0);
        });
        Click(*m_view, CViewAlarm::kIdImport);
    }
    static void Range(CDiaAlarmImport& dialog, const char* start, const char* end)
    {
        Item<QLineEdit>(dialog, CDiaAlarmImport::kIdStart)->setText(start);
        Item<QLineEdit>(dialog, CDiaAlarmImport::kIdEnd)->setText(end);
        auto* group = Item<QComboBox>(dialog, CDiaAlarmImport::kIdGroup);
        if (group->isEnabled() && group->currentIndex() < 0)
            group->setCurrentIndex(0);
    }
};

TEST_F(AlarmImport, TenEntriesWithThreeUncommentedGiveSevenAlarms)
{
    OpenFixture(kKeysProject);
    AddEntries({2, 5, 8});
    ASSERT_NE(Open(), nullptr);
    RunImport([this](CDiaAlarmImport& dialog) {
        Range(dialog, "M0", "M9");
        Click(dialog, CDiaAlarmImport::kIdImport);
        EXPECT_EQ(LastMessage(), "7 alarm(s) imported.\n3 I/O(:s) in range missing comments to be used as alarm text.");
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        dialog.grab().save(QString::fromStdString((std::filesystem::current_path() / "alarm-import.png").string()));
        m_prompt.ClearAsked();
        Click(dialog, CDiaAlarmImport::kIdExit);
        EXPECT_TRUE(m_prompt.Asked().empty()) << "after an import Exit asks nothing";
    });
    ASSERT_EQ(Alarms().GetCount(), 9);
    EXPECT_EQ(Alarms().GetAlarmAt(2)->ioActive.GetAddress(), "M0");
    EXPECT_EQ(Alarms().GetAlarmAt(2)->text.Get(), "Alarm 0");
    EXPECT_EQ(Alarms().GetAlarmAt(8)->ioActive.GetAddress(), "M9");
    EXPECT_EQ(Rows(), 9) << "the view shows the imported alarms";
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

// "Alarm settings" frames the settings every imported alarm takes; it stood as an empty,
// collapsed box above them.
TEST_F(AlarmImport, TheAlarmSettingsBoxFramesTheSettings)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    RunImport([](CDiaAlarmImport& dialog) {
        QWidget* box = Item(dialog, 679);
        ASSERT_NE(box, nullptr);
        for (const int32_t id : {1487, CDiaAlarmImport::kIdAck, CDiaAlarmImport::kIdGroup, CDiaAlarmImport::kIdInfoBlock,
                                 CDiaAlarmImport::kIdAckRequired, CDiaAlarmImport::kIdRepeat}) {
            QWidget* control = Item(dialog, id);
            ASSERT_NE(control, nullptr) << id;
            EXPECT_TRUE(box->isAncestorOf(control)) << id;
            EXPECT_TRUE(box->rect().contains(QRect(control->mapTo(box, QPoint(0, 0)), control->size()))) << id;
        }
        EXPECT_FALSE(box->isAncestorOf(Item(dialog, CDiaAlarmImport::kIdStart)));
    });
}

// With controller 2 as the project's default, alarms imported from controller 1's name
// list keep controller 1's names. Without the mend each signal took its name from
// controller 2's list before it was given its controller, and kept it (none).
TEST_F(AlarmImport, AlarmsOfControllerOneKeepItsNamesWhileTwoIsTheDefault)
{
    OpenFixture(kTwoControllers, "projectfile");
    App().GetMainFrame()->OnCommand(kDefaultControllerTwo);
    ASSERT_EQ(Project().GetDefaultDriverIndex(), 2);
    ASSERT_NE(Open(), nullptr);
    RunImport([this](CDiaAlarmImport& dialog) {
        Range(dialog, "00014@1", "00016@1");
        Click(dialog, CDiaAlarmImport::kIdImport);
        EXPECT_EQ(LastMessage().rfind("3 alarm(s) imported.", 0), 0u) << LastMessage();
        Click(dialog, CDiaAlarmImport::kIdExit);
    });
    ASSERT_EQ(Alarms().GetCount(), 3);
    const char* names[] = {"DoorOpen", "DoorLocked", "DoorAlarm"};
    for (int32_t n = 0; n < 3; ++n) {
        const DIOValue& signal = Alarms().GetAlarmAt(n)->ioActive;
        EXPECT_EQ(signal.GetAddress(), "0001" + std::to_string(4 + n));
        EXPECT_EQ(signal.GetDriverIndex(true), 1);
        EXPECT_EQ(signal.GetName(), names[n]);
    }
    EXPECT_EQ(Alarms().GetAlarmAt(0)->text.Get(), "Door open");
    ExpectReopensEqualAndResavesIdentical();
}

// The condition opens blank and an analog import without one is refused; the first
// condition of the list stood chosen, and went into every alarm unseen.
TEST_F(AlarmImport, TheConditionOpensBlankAndABlankConditionIsRefused)
{
    OpenFixture(kKeysProject);
    AddEntries({}, {}, "D");
    ASSERT_NE(Open(), nullptr);
    const std::string before = SavedBytes();
    std::string chosen;
    RunImport([&](CDiaAlarmImport& dialog) {
        auto* analog = Item<QRadioButton>(dialog, CDiaAlarmImport::kIdAnalog);
        auto* condition = Item<QComboBox>(dialog, CDiaAlarmImport::kIdCondition);
        ASSERT_TRUE(analog->isEnabled());
        ASSERT_GT(condition->count(), 0);
        EXPECT_EQ(condition->currentIndex(), -1);
        EXPECT_EQ(condition->currentText(), "");
        Range(dialog, "D0", "D1");
        QTest::mouseClick(analog, Qt::LeftButton);
        EXPECT_EQ(condition->currentIndex(), -1);
        Type(Item<QLineEdit>(dialog, CDiaAlarmImport::kIdConditionValue), "5");
        Click(dialog, CDiaAlarmImport::kIdImport);
        EXPECT_EQ(LastMessage(), "Must not be blank");
        EXPECT_EQ(dialog.focusWidget(), condition);
        EXPECT_EQ(Alarms().GetCount(), 2);
        EXPECT_FALSE(DocumentModified());
        QTest::keyClick(condition, Qt::Key_Down);
        ASSERT_EQ(condition->currentIndex(), 0);
        chosen = condition->currentText().toStdString();
        Click(dialog, CDiaAlarmImport::kIdImport);
        EXPECT_EQ(LastMessage(), "2 alarm(s) imported.");
        Click(dialog, CDiaAlarmImport::kIdExit);
    });
    ASSERT_EQ(Alarms().GetCount(), 4);
    EXPECT_EQ(Alarms().GetAlarmAt(2)->condition.GetTextValue(), chosen);
    EXPECT_EQ(Alarms().GetAlarmAt(3)->conditionValue.GetTextValue(), "5");
    EXPECT_TRUE(DocumentModified());
    EXPECT_NE(SavedBytes(), before);
}

TEST_F(AlarmImport, RangesAreCheckedAndExitAsksBeforeTheFirstImport)
{
    OpenFixture(kKeysProject);
    AddEntries({}, std::string(200, 'L'));
    ASSERT_NE(Open(), nullptr);
    const std::string before = SavedBytes();
    struct Case {
        const char* start;
        const char* end;
        const char* message;
    };
    const Case cases[] = {
        {"", "M1", "Please specify a start I/O!"},
        {"M15", "M1", "Please specify an IO that exists in the file!"},
        {"M0", "", "Please specify an end I/O!"},
        // A text the driver refuses is no start or end, whatever an earlier case left.
        {"Q99999", "M1", "Please specify a start I/O!"},
        {"M5", "M1", "Start I/O has to be less than end I/O!"},
        {"M0", "Q99999", "Please specify an end I/O!"},
    };
    RunImport([&](CDiaAlarmImport& dialog) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            Range(dialog, c.start, c.end);
            Click(dialog, CDiaAlarmImport::kIdImport);
            EXPECT_EQ(LastMessage(), c.message);
        }
        EXPECT_EQ(Alarms().GetCount(), 2);
        // An acknowledge signal the driver refuses would go into no alarm: it stops the
        // import with the entry's message.
        Range(dialog, "M0", "M1");
        auto* ack = Item<QLineEdit>(dialog, CDiaAlarmImport::kIdAck);
        ack->setText("Q99999");
        m_prompt.ClearAsked();
        Click(dialog, CDiaAlarmImport::kIdImport);
        EXPECT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_EQ(LastMessage().find("imported"), std::string::npos) << LastMessage();
        EXPECT_EQ(dialog.focusWidget(), ack);
        EXPECT_EQ(Alarms().GetCount(), 2);
        ack->clear();
        // Exit with a range and nothing imported asks; OK stays in the dialog.
        Range(dialog, "M0", "M0");
        m_prompt.Script(UserPrompt::Answer::Ok);
        Click(dialog, CDiaAlarmImport::kIdExit);
        EXPECT_EQ(LastMessage(), "Do you want to import the selected range before exiting ?");
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, CDiaAlarmImport::kIdImport);
        EXPECT_EQ(LastMessage(), "1 alarm(s) imported.");
    });
    ASSERT_EQ(Alarms().GetCount(), 3);
    const DAlarm& imported = *Alarms().GetAlarmAt(2);
    const size_t limit = imported.text.GetMaxLength();
    EXPECT_EQ(imported.text.Get(), std::string(limit ? std::min<size_t>(limit, 200) : 200, 'L'))
        << "a long comment is cut to the alarm text";
    EXPECT_NE(SavedBytes(), before);
}

// In a two-language project every imported alarm names its group by the group's own
// library text. Each took a new text "DEFAULT" of its own, so once the group was named
// otherwise in the second language the project test refused every imported alarm.
TEST_F(AlarmImport, ImportedAlarmsShareTheirGroupsTextInEveryLanguage)
{
    OpenTwoLanguages();
    AddEntries({});
    ASSERT_NE(Open(), nullptr);
    uint32_t groupText = 0;
    RunImport([&](CDiaAlarmImport& dialog) {
        Range(dialog, "M0", "M2");
        auto* group = Item<QComboBox>(dialog, CDiaAlarmImport::kIdGroup);
        groupText = group->itemData(group->currentIndex()).toUInt();
        Click(dialog, CDiaAlarmImport::kIdImport);
        EXPECT_EQ(LastMessage(), "3 alarm(s) imported.");
        Click(dialog, CDiaAlarmImport::kIdExit);
    });
    ASSERT_NE(groupText, 0u);
    // An alarm added in the view names the group chosen there in the same way.
    auto* viewGroup = Item<QComboBox>(*m_view, kViewGroupCombo);
    viewGroup->setCurrentIndex(viewGroup->findData(groupText));
    ASSERT_GE(viewGroup->currentIndex(), 0);
    TypeText("Valve");
    TypeSignal("M5");
    Click(*m_view, CViewAlarm::kIdAdd);
    ASSERT_EQ(Alarms().GetCount(), 6);
    for (int32_t n = 2; n < 6; ++n)
        EXPECT_EQ(Alarms().GetAlarmAt(n)->groupName.GetValue().GetLibraryIndex(), groupText) << n;
    ASSERT_TRUE(Project().SetLibraryText(int32_t(groupText), "GRUPPE", 1));
    ChooseLanguage(1);
    App().GetMainFrame()->OnCommand(kProjectTestCommand);
    QApplication::processEvents();
    auto* result = dynamic_cast<CViewTest*>(FindViewOfKind(kViewTest));
    for (int row = 0; result && row < result->GetList()->CountItems(); ++row)
        EXPECT_FALSE(result->GetList()->topLevelItem(row)->text(0).endsWith("Reference to undefined alarm group"))
            << result->GetList()->topLevelItem(row)->text(0).toStdString();
}

// --- synchronisation with the tag server ----------------------------------------------------

class AlarmSynchronisation : public AlarmView {
protected:
    // The fixture under "-syncalarms" with controller 1 connected to a server offering the
    // alarm interface.
    FakeTagbridgeAlarms& Connect()
    {
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        EXPECT_TRUE(Start({"-syncalarms"}));
        m_document = OpenProjectDocument(CopyTestProject(std::filesystem::path("panels") / kKeysProject));
        EXPECT_NE(m_document, nullptr);
        m_document->SetModifiedFlag(false);
        FakeTagbridgeServer& server = m_connections.Connect(Project(), Project().GetDefaultDriverIndex(), true);
        return server.alarms;
    }
    static ITagbridgeAlarms::Alarm Delivered(int32_t tagId, const std::string& signal, const std::string& text,
                                             const std::string& group = {})
    {
        ITagbridgeAlarms::Alarm alarm;
        alarm.tagId = tagId;
        alarm.signal = signal;
        alarm.text = text;
        alarm.groupName = group;
        return alarm;
    }

    TagbridgeConnections m_connections;
};

TEST_F(AlarmSynchronisation, NothingToSynchroniseReturnsWithoutACall)
{
    FakeTagbridgeAlarms& server = Connect();
    EXPECT_EQ(SynchroniseAlarmTags(false, true), 1);
    EXPECT_TRUE(server.calls.empty());
    EXPECT_EQ(SynchroniseAlarmTags(true, true), 0) << "an import always exchanges";
    EXPECT_EQ(server.calls.back(), "Exchange:import");
}

// Disabled until two faults of the synchronisation are mended: a synchronisation that
// gets back what it sent marks the document modified, and a delivered alarm's group is
// set as plain text, so a project with languages gains a library text on reopening.
TEST_F(AlarmSynchronisation, TheServersResultReplacesTheTaggedAlarms)
{
    FakeTagbridgeAlarms& server = Connect();
    AddTagged(5, "M8300", "Five");
    AddTagged(6, "M8301", "Six");
    m_document->SetModifiedFlag(false);
    ASSERT_NE(Open(), nullptr);
    for (const int32_t id : {CViewAlarm::kIdSynchronise, CViewAlarm::kIdTagImport, CViewAlarm::kIdTagbridgeLabel})
        EXPECT_TRUE(Shown(Item(*m_view, id))) << id;
    m_view->GetFrame()->grab().save(
        QString::fromStdString((std::filesystem::current_path() / "alarm-view-tagbridge.png").string()));

    // Unchanged alarms: Synchronise says so, Import... says nothing.
    server.echo = true;
    Click(*m_view, CViewAlarm::kIdSynchronise);
    EXPECT_EQ(LastMessage(), "Vendra Alarm Tag Synchronisation made no changes to the project.");
    ASSERT_EQ(server.sentAlarms.size(), 2u);
    EXPECT_EQ(server.sentAlarms[0].signal, "M8300");
    EXPECT_EQ(server.sentAlarms[0].text, "Five");
    m_prompt.ClearAsked();
    Click(*m_view, CViewAlarm::kIdTagImport);
    EXPECT_TRUE(m_prompt.Asked().empty());
    EXPECT_FALSE(DocumentModified());

    // The server drops tag 5 and adds tags 7 and 8 of a group the project lacks.
    server.echo = false;
    // Tag 6 comes back as it was sent.
    server.alarms = {server.sentAlarms[1], Delivered(7, "M8302", "Seven", "LINE"),
                     Delivered(8, "M8303", "Eight")};
    server.importProjects = {{"KEEP", true, 3, 1}, {"DROP", false, 0xFFFE, 1}};
    Click(*m_view, CViewAlarm::kIdSynchronise);
    EXPECT_EQ(LastMessage(), "Vendra Alarm Tag Synchronisation made changes to the project:\n1 alarms were deleted.\n"
                             "2 alarms were added.\n0 alarms were updated.");
    EXPECT_EQ(Signals(), (std::vector<std::string>{"M8192", "M8193", "M8301", "M8302", "M8303"}))
        << "untagged alarms keep their place";
    EXPECT_EQ(Alarms().GetAlarmAt(3)->text.Get(), "Seven");
    EXPECT_EQ(Rows(), 5);
    const std::vector<std::string> groups = Groups();
    EXPECT_NE(std::find(groups.begin(), groups.end(), "LINE"), groups.end());
    EXPECT_EQ(std::find(groups.begin(), groups.end(), "DEFAULT"), groups.end());
    auto* projects = static_cast<DContainer*>(Project().GetControllerIONaming(Project().GetDefaultDriverIndex())
                                                  ->GetAlarmImportProjects());
    EXPECT_EQ(projects->GetCount(), 1) << "station 0xFFFE is never kept";
    EXPECT_TRUE(DocumentModified());
    // Without a server the connection edition skips the connection's section on reading;
    // outside it the section is kept as text and written back as read.
    IONamingDrvInt::SetTagbridgeEdition(false);
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(AlarmSynchronisation, AFailingExchangeLeavesTheProjectAsItWas)
{
    FakeTagbridgeAlarms& server = Connect();
    AddTagged(5, "M8300", "Five");
    m_document->SetModifiedFlag(false);
    const std::string before = SavedBytes();
    server.exchangeResult = kTagbridgeFail;
    server.alarms = {Delivered(9, "M8309", "Nine")};
    EXPECT_EQ(SynchroniseAlarmTags(false, true), 0);
    EXPECT_EQ(LastMessage(), "Vendra Alarm Tag Synchronisation made no changes to the project.");
    ExpectBytesAsBefore(before);
    EXPECT_FALSE(DocumentModified());
}

// The three signal fields show the longest address of the project's driver whole, each
// beside its "I/O" button and name: the fields were 110 pixels wide, narrower than an
// 18-character address.
TEST_F(AlarmView, TheSignalFieldsShowTheLongestAddressWhole)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    const QString longest = LongestAddressText();
    ASSERT_FALSE(longest.isEmpty());
    EXPECT_EQ(AddressEditsTooNarrowOrCovered<CIOEdit>(*m_view, longest), std::vector<std::string>{});
    const struct {
        int32_t edit, button, name;
    } rows[] = {{CViewAlarm::kIdSignal, CViewAlarm::kIdSignalButton, CViewAlarm::kIdSignalName},
                {CViewAlarm::kIdAck, CViewAlarm::kIdAckButton, CViewAlarm::kIdAckName},
                {CViewAlarm::kIdRemoteAck, CViewAlarm::kIdRemoteAckButton, CViewAlarm::kIdRemoteAckName}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.edit);
        auto* edit = Item<QLineEdit>(*m_view, row.edit);
        EXPECT_TRUE(WideEnoughFor(*edit, longest)) << edit->width();
        EXPECT_LT(edit->geometry().right(), Item(*m_view, row.button)->geometry().left());
        EXPECT_LT(Item(*m_view, row.button)->geometry().right(), Item(*m_view, row.name)->geometry().left());
        EXPECT_LT(Item(*m_view, row.name)->geometry().right(), Item(*m_view, CViewAlarm::kIdReset)->geometry().left());
    }
    if (auto* ackRequired = Item<QCheckBox>(*m_view, CViewAlarm::kIdAckRequired); !ackRequired->isChecked())
        QTest::mouseClick(ackRequired, Qt::LeftButton);
    for (const int32_t id : {CViewAlarm::kIdSignal, CViewAlarm::kIdAck}) {
        auto* edit = Item<QLineEdit>(*m_view, id);
        ASSERT_TRUE(edit->isEnabled()) << id;
        EXPECT_TRUE(ShowsWhole(*edit, longest)) << id;
    }
}

// The text palette that comes up over the view's buttons moves off them, and its close box
// keeps it closed while the alarm text is edited: every change of the editor showed it again
// at once, over Update and Add.
TEST_F(AlarmView, TheTextPaletteComesUpClearOfTheButtonsAndStaysClosedWhenClosed)
{
    OpenFixture(kKeysProject);
    CMainFrame& mainFrame = *App().GetMainFrame();
    mainFrame.resize(800, 600);
    mainFrame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainFrame));
    ASSERT_NE(Open(), nullptr);
    CPaletteBar* palette = mainFrame.GetPalette(CMainFrame::TextPalette);
    ASSERT_TRUE(palette->isVisible());
    ASSERT_TRUE(palette->isFloating());
    const auto onScreen = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    const auto buttonsCovered = [&] {
        std::vector<std::string> covered;
        for (const QPushButton* button : m_view->findChildren<QPushButton*>())
            if (button->isVisible() && onScreen(button).intersects(palette->frameGeometry()))
                covered.push_back(button->text().toStdString());
        return covered;
    };
    EXPECT_EQ(buttonsCovered(), std::vector<std::string>{});
    // The palette left where Update and Add stand comes back beside them.
    CKDMdiChildWnd* frame = m_view->GetFrame();
    const auto minimiseAndRestore = [&](const std::function<void()>& meanwhile) {
        frame->showMinimized();
        QApplication::processEvents();
        ASSERT_FALSE(palette->isVisible());
        meanwhile();
        frame->showNormal();
        QApplication::processEvents();
        ASSERT_TRUE(palette->isVisible());
    };
    minimiseAndRestore([] {});
    const QPoint update = onScreen(Item(*m_view, CViewAlarm::kIdUpdate)).topLeft();
    ASSERT_LE(update.x() + 40, palette->screen()->availableGeometry().right());
    // Over the buttons and whole on the screen, where a palette is left as it was placed.
    minimiseAndRestore([&] { palette->move(update + QPoint(40 - palette->frameGeometry().width(), 0)); });
    ASSERT_EQ(onScreen(Item(*m_view, CViewAlarm::kIdUpdate)).topLeft(), update);
    EXPECT_EQ(buttonsCovered(), std::vector<std::string>{});

    palette->close();
    TypeText("Pump");
    ClickRow(1);
    QApplication::processEvents();
    EXPECT_FALSE(palette->isVisible());
    EXPECT_EQ(mainFrame.GetViewSettings().showTextBlockPalette, 0);
}

// Maximised, the "Reset" box moves with the right edge as the acknowledge name grows: it
// stayed where it was and was drawn over the name.
TEST_F(AlarmView, MaximisedTheResetBoxStaysRightOfTheAcknowledgeName)
{
    OpenFixture(kKeysProject);
    CMainFrame& mainFrame = *App().GetMainFrame();
    mainFrame.resize(1100, 800);
    mainFrame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainFrame));
    ASSERT_NE(Open(), nullptr);
    QWidget* name = Item(*m_view, CViewAlarm::kIdAckName);
    QWidget* reset = Item(*m_view, CViewAlarm::kIdReset);
    const int normalWidth = name->width();
    const int gap = reset->geometry().left() - name->geometry().right();
    m_view->GetFrame()->showMaximized();
    QApplication::processEvents();
    ASSERT_GT(name->width(), normalWidth);
    EXPECT_EQ(reset->geometry().left() - name->geometry().right(), gap);
    EXPECT_LE(reset->geometry().right(), Item(*m_view, CViewAlarm::kIdAdd)->geometry().right());
}

// An Add refused with nothing edited leaves the title without its "*": the group the Add
// chose and took back marked the view as edited.
TEST_F(AlarmView, ARefusedAddLeavesTheViewsMarkAsTheEditsLeftIt)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    const QString title = m_view->GetFrame()->windowTitle();
    ASSERT_FALSE(title.endsWith('*'));
    ClickRow(0);
    CtrlClickRow(1);
    ASSERT_FALSE(m_view->IsModified());
    Click(*m_view, CViewAlarm::kIdAdd);
    ASSERT_FALSE(m_prompt.Asked().empty()) << "the Add was refused with a message";
    EXPECT_EQ(Alarms().GetCount(), 2);
    EXPECT_FALSE(m_view->IsModified());
    EXPECT_EQ(m_view->GetFrame()->windowTitle(), title);
    // A refused Add after an edit keeps the edit's mark.
    m_prompt.ClearAsked();
    QTest::mouseClick(Item<QCheckBox>(*m_view, CViewAlarm::kIdHistory), Qt::LeftButton);
    ASSERT_TRUE(m_view->IsModified());
    Click(*m_view, CViewAlarm::kIdAdd);
    ASSERT_FALSE(m_prompt.Asked().empty()) << "the Add was refused with a message";
    EXPECT_EQ(Alarms().GetCount(), 2);
    EXPECT_TRUE(m_view->GetFrame()->windowTitle().endsWith('*'));
}

} // namespace
} // namespace td::test
