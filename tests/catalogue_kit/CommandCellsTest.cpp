// Cells that carry commands: the popup as a menu of commands with texts, accelerators and
// prompts, the choice going to the command host, and the combo's command-UI update.

#include "KitFixture.h"

#include "../Resources.h"
#include "CCoolCombo.h"
#include "CCoolComboPopup.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace td::catalogue;
using namespace td::catalogue::test;

namespace {

// The part before the newline is the prompt and the part after it the label. A text without a
// newline is a label with an empty prompt, and one that starts with a newline is kept whole for
// both.
const StringResource kStrings[] = {
    {5001, "Undo the last change\nUndo"},
    {5002, "Redo"},
    {5003, "\nWhole"},
};

// Fixture with a combo whose popup is a one-column menu: 5001, a separator, 5003 and 5002.
// Commands and prompts end up in host, notifications in recorder, and a test compares the two to
// see which way a choice went.
struct CommandCombo : ::testing::Test {
    // Runs once before the first test of the suite, so the strings are added a single time.
    static void SetUpTestSuite() { AddResourceTables({}, kStrings); }

    CommandCombo()
    {
        // 5003 is left out on purpose: it is the command that nobody handles.
        host.enabled = {{5001, true}, {5002, true}};
        host.accelerators = {{Accelerator::FVIRTKEY | Accelerator::FCONTROL, Qt::Key_Z, 5001},
                             {Accelerator::FVIRTKEY | Accelerator::FALT | Accelerator::FSHIFT, Qt::Key_Backspace, 5001}};
        window.setPalette(FixedPalette());
        window.resize(300, 200);
        combo = new CCoolCombo(&window, 3002);
        combo->setGeometry(10, 10, 60, 22);
        combo->SetCellCount(4);
        // With one column, each Down moves on by one cell.
        combo->SetColumnCount(1);
        combo->SetTearOff(false);
        // One id for each of the four cells; 0 makes a separator.
        combo->SetCommandID({5001, 0, 5003, 5002});
        recorder.Listen(combo);
        window.show();
    }
    ~CommandCombo() override
    {
        if (CCoolComboPopup* popup = combo->GetPopup())
            popup->close();
    }

    CCoolComboPopup* OpenPopup()
    {
        QTest::mouseClick(combo, Qt::LeftButton, {}, combo->GetArrowRect().center());
        return combo->GetPopup();
    }
    // The first Down reaches cell 0, so n of them end on cell n - 1 before Return chooses it.
    void Choose(int downs)
    {
        CCoolComboPopup* popup = OpenPopup();
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    }

    // Declared first and so destroyed last, after window has deleted the combo.
    TestCommandHost host;
    QWidget window;
    CCoolCombo* combo;
    NotifyRecorder recorder;
};

TEST_F(CommandCombo, MenuTextsCarryLabelsAndEveryAccelerator)
{
    CCoolComboPopup* popup = OpenPopup();
    // Both accelerators of 5001 follow its label, each after a tab and in the order of the host's
    // table. The separator keeps an empty text, so list positions match cell indexes.
    EXPECT_EQ(popup->GetMenuTexts(), (QStringList{"Undo\tCtrl+Z\tAlt+Shift+Backspace", "", "\nWhole", "Redo"}));
    EXPECT_EQ(popup->GetPrompts(), (QStringList{"Undo the last change", "", "\nWhole", ""}));
    SavePicture(*popup, "command-popup");
}

TEST_F(CommandCombo, ChoiceGoesToTheHostInsteadOfTheOwner)
{
    Choose(4); // Down from none reaches cell 0, then 1, 2 and 3
    EXPECT_EQ(host.sent, std::vector<uint32_t>{5002});
    // Four moves give four CCN_SELCHANGE, but the choice itself sends no CCN_SELENDOK: the command
    // in host.sent takes its place.
    EXPECT_EQ(recorder.Codes(), (std::vector<int>{CCN_DROPDOWN, CCN_SELCHANGE, CCN_SELCHANGE, CCN_SELCHANGE,
                                                  CCN_SELCHANGE, CCN_CLOSEUP}));
}

TEST_F(CommandCombo, SeparatorAndUnhandledCommandAreInert)
{
    // Two Downs end on the separator in cell 1, three on the unhandled 5003 in cell 2.
    Choose(2);
    Choose(3);
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(CommandCombo, PromptsFollowTheCurrentCellAndClearOnClose)
{
    CCoolComboPopup* popup = OpenPopup();
    QTest::keyClick(popup, Qt::Key_Down);
    // Guards the call of back(), which needs at least one prompt.
    ASSERT_FALSE(host.prompts.empty());
    EXPECT_EQ(host.prompts.back(), "Undo the last change");
    QTest::keyClick(popup, Qt::Key_Down);
    // The separator has an empty prompt, so the host shows its idle text.
    EXPECT_EQ(host.prompts.back(), "Idle");
    // Goes back to the cell with a prompt, so that the final "Idle" has to come from closing.
    QTest::keyClick(popup, Qt::Key_Up);
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(host.prompts.back(), "Idle");
}

TEST_F(CommandCombo, MainPartRunsTheCommandOfCellZero)
{
    EXPECT_EQ(combo->GetSelection(), CELL_DEFAULT);
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(10, 10));
    // A click on the main part arrives in host.posted, whereas a choice in the popup arrives in
    // host.sent.
    EXPECT_EQ(host.posted, std::vector<uint32_t>{5001});
    EXPECT_EQ(combo->GetSelection(), CELL_NONE);
    host.enabled[5001] = false;
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(10, 10));
    // With 5001 disabled the list still holds just the first click's command.
    EXPECT_EQ(host.posted, std::vector<uint32_t>{5001});
}

TEST_F(CommandCombo, UpdateQueryAnswersEnableDisableOrMarkIndeterminate)
{
    struct Case {
        LRESULT answer;
        bool disableIfZero;
        bool enabled;
        int selection;
    };
    // An answer of -1 disables the combo and 0 does so when disableIfZero is set. 2 enables it and
    // makes the selection indeterminate, while 1 and 3 enable it and leave the selection alone.
    const Case cases[] = {
        {-1, false, false, CELL_DEFAULT}, {0, false, true, CELL_DEFAULT}, {0, true, false, CELL_DEFAULT},
        {1, false, true, CELL_DEFAULT},   {2, false, true, CELL_INDETERMINATE}, {3, false, true, CELL_DEFAULT},
    };
    for (const Case& c : cases) {
        // Both states are put back for each case, since the previous one may have disabled the
        // combo or changed its selection.
        combo->setEnabled(true);
        combo->SetSelection(CELL_DEFAULT);
        recorder.answers[CCN_UPDATECMDUI] = c.answer;
        combo->OnUpdateCmdUI(false, c.disableIfZero);
        EXPECT_EQ(combo->isEnabled(), c.enabled) << c.answer;
        EXPECT_EQ(combo->GetSelection(), c.selection) << c.answer;
    }
    // With disableIfNoHandler the host's handler of the combo's own id decides.
    combo->OnUpdateCmdUI(true, false);
    // 3002, the id given to the combo in the fixture, has no entry in host.enabled yet.
    EXPECT_FALSE(combo->isEnabled());
    host.enabled[3002] = true;
    combo->OnUpdateCmdUI(true, false);
    EXPECT_TRUE(combo->isEnabled());
}

} // namespace
