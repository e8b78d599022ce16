// The move-or-delete question for an alarm group on the 70-line fixture project (groups
// DEFAULT, PUMPS and VALVES; one alarm of PUMPS, one of VALVES, an alarm banner of
// VALVES): the targets it offers, an empty target, Move with a typed target, Delete and
// Cancel.

#include "BlockDialogFixture.h"

#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/controls/CUniComboBox.h"
#include "ui/project/CDiaLrmGrpDeletion.h"

#include <QLineEdit>

namespace td::test {
namespace {

// Opens the question directly with an old and a new group name, clicks one of its buttons and
// reads the outcome from the project's alarms and banners. Open() has to come first, since
// Target() and Targets() read the dialog in m_dialog. AlarmGroupNames() and BannerGroupNames()
// read the project itself, so they also work after the dialog has ended. Move rewrites the group
// name in alarms and banners, Delete removes alarms, and Cancel or an empty target must leave the
// saved bytes alone.
class AlarmGroupDeletionDialog : public BlockDialogTest {
protected:
    void SetUp() override
    {
        BlockDialogTest::SetUp();
        OpenFixture(kKeysProject);
    }
    // Replaces the dialog of an earlier call, so one test can look at several name pairs. An empty
    // newName stands for a group that is deleted rather than renamed.
    CDiaLrmGrpDeletion& Open(const std::string& oldName, const std::string& newName)
    {
        m_dialog = std::make_unique<CDiaLrmGrpDeletion>(oldName, newName);
        m_dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        return *m_dialog;
    }
    CUniComboBox& Target() { return *Item<CUniComboBox>(*m_dialog, CDiaLrmGrpDeletion::kTarget); }
    // Lists only the entries of the drop-down. The text in its edit field is separate: it can be
    // empty while entries exist, or hold a typed name that is not among them.
    std::vector<std::string> Targets()
    {
        std::vector<std::string> names;
        for (int i = 0; i < Target().count(); ++i)
            names.push_back(Target().itemText(i).toStdString());
        return names;
    }
    // One name per alarm in container order, so a removed alarm shortens the list and a moved one
    // changes its entry in place.
    std::vector<std::string> AlarmGroupNames()
    {
        std::vector<std::string> names;
        DAlarmContainer& alarms = *GetAlarmContainer();
        for (int32_t i = 0; i < alarms.GetCount(); ++i)
            names.push_back(alarms.GetAlarmAt(i)->groupName.GetCurrentText());
        return names;
    }
    std::vector<std::string> BannerGroupNames()
    {
        std::vector<std::string> names;
        for (DGrAlarmBanner* banner : CollectAlarmBanners(GetBlockContainer()))
            names.push_back(banner->groupName.GetCurrentText());
        return names;
    }

    std::unique_ptr<CDiaLrmGrpDeletion> m_dialog;
};

TEST_F(AlarmGroupDeletionDialog, OffersEveryOtherGroupAndPreselectsTheNewName)
{
    Open("PUMPS", "");
    EXPECT_EQ(m_dialog->windowTitle(), "Deleting or replacing an Alarmgroup");
    // The group in question is left out, as its alarms can't be moved to where they already are.
    EXPECT_EQ(Targets(), (std::vector<std::string>{"DEFAULT", "VALVES"}));
    EXPECT_EQ(Target().currentText(), "");
    EXPECT_FALSE(Item(*m_dialog, CDiaLrmGrpDeletion::kNewName)->isEnabled());
    EXPECT_EQ(Item<QLineEdit>(*m_dialog, CDiaLrmGrpDeletion::kOldName)->text(), "PUMPS");
    for (const int32_t id : {CDiaLrmGrpDeletion::kMove, CDiaLrmGrpDeletion::kDelete, CDiaLrmGrpDeletion::kCancel}) {
        auto* button = Item<QPushButton>(*m_dialog, id);
        EXPECT_FALSE(button->icon().isNull()) << id;
        EXPECT_FALSE(button->toolTip().isEmpty()) << id;
    }

    Open("VALVES", "GATES");
    // The new name is no group of the project yet, so it comes after the existing ones.
    EXPECT_EQ(Targets(), (std::vector<std::string>{"DEFAULT", "PUMPS", "GATES"}));
    EXPECT_EQ(Target().currentText(), "GATES");
    EXPECT_TRUE(Item(*m_dialog, CDiaLrmGrpDeletion::kNewName)->isEnabled());
    // A picture for a person to look at; nothing is compared with it.
    m_dialog->grab().save(
        QString::fromStdString((std::filesystem::current_path() / "alarm-group-deletion.png").string()));
}

TEST_F(AlarmGroupDeletionDialog, EmptyTargetKeepsTheDialogOpen)
{
    Open("PUMPS", "");
    const std::string before = SavedBytes();
    // The refusal goes through m_prompt, which records it, so no second modal dialog has to be
    // answered here.
    Click(*m_dialog, CDiaLrmGrpDeletion::kMove);
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().text, "Field must not be blank");
    EXPECT_EQ(m_prompt.Asked().back().caption, "Error");
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(AlarmGroupDeletionDialog, MoveWritesATypedTargetInCapitalsIntoAlarmsAndBanners)
{
    HintRecorder& alarms = Recorder(kViewAlarms);
    Open("VALVES", "");
    Target().setFocus();
    // Typed in small letters on purpose: the project must end up with "GATES".
    QTest::keyClicks(&Target(), "gates");
    Click(*m_dialog, CDiaLrmGrpDeletion::kMove);
    EXPECT_EQ(m_dialog->result(), CDiaLrmGrpDeletion::kResultDone);
    // Only the second alarm belonged to VALVES; the one of PUMPS keeps its name.
    EXPECT_EQ(AlarmGroupNames(), (std::vector<std::string>{"PUMPS", "GATES"}));
    EXPECT_EQ(BannerGroupNames(), std::vector<std::string>{"GATES"});
    // A single hint 17 is expected for the whole move.
    EXPECT_EQ(alarms.Hints(), std::vector<int32_t>{17});
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(AlarmGroupDeletionDialog, DeleteRemovesOnlyThatGroupsAlarms)
{
    Open("PUMPS", "");
    Click(*m_dialog, CDiaLrmGrpDeletion::kDelete);
    EXPECT_EQ(m_dialog->result(), CDiaLrmGrpDeletion::kResultDone);
    EXPECT_EQ(AlarmGroupNames(), std::vector<std::string>{"VALVES"});
    // The project's one banner belongs to VALVES, so deleting the alarms of PUMPS must not touch
    // its name.
    EXPECT_EQ(BannerGroupNames(), std::vector<std::string>{"VALVES"}) << "banners stay";
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(AlarmGroupDeletionDialog, CancelChangesNothing)
{
    const std::string before = SavedBytes();
    // A new name is preselected, so Move would have had a valid target; Cancel must ignore it.
    Open("VALVES", "GATES");
    Click(*m_dialog, CDiaLrmGrpDeletion::kCancel);
    // The dialog ends with result codes of its own, so the test compares with kResultCancel and
    // not with QDialog::Rejected.
    EXPECT_EQ(m_dialog->result(), CDiaLrmGrpDeletion::kResultCancel);
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());
}

} // namespace
} // namespace td::test
