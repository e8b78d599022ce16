// The LED dialog on a real project of the 70-line model: an expansion keyboard's LEDs and
// the terminal's own. The rows, the start row, storing and clearing with the hints the
// views get, Exit, refused addresses, the text strip of the selected LED and how the
// controls follow the window's size.

#include "PanelFixture.h"

#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "render/front/TermObject.h"
#include "render/front/TerminalPainter.h"
#include "setup/DSetup.h"
#include "support/ReplaceText.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "widgets/CJQListCtrl.h"
#include "ui/panels/CDiaLed.h"
#include "ui/panels/CDiaTextStrip.h"
#include "ui/panels/CTextStripEdit.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace td::test {
namespace {

// The tests run the LED dialog on the keys project, which SetUp opens anew for each of them. Open
// shows the dialog for a keyboard, or for the terminal when given null, and Row, ClickRow and
// TypeAddress then act on that dialog, so Open must come first. What an action did is read from
// several sides: the list rows, the LED stored in the keyboard, the prompts asked, the document's
// modified flag and the hints that recording views received. A recorder has to exist before the
// action whose hints it should catch.
class LedDialog : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        OpenFixture(kKeysProject);
    }
    void TearDown() override
    {
        m_dialog.reset();
        // The start row is a global that outlives the dialog. Without the reset, a test that stops
        // before a dialog has used it would hand its row to the next test.
        LedDialogStartRow = 0;
        PanelTest::TearDown();
    }
    DQkey& Keyboard()
    {
        DQkey* keyboard = FirstKeyboard();
        EXPECT_NE(keyboard, nullptr);
        return *keyboard;
    }
    CDiaLed& Open(DQkey* keyboard)
    {
        // The new dialog is constructed before the assignment destroys the old one. A test that
        // needs the old one gone first resets m_dialog itself.
        m_dialog = std::make_unique<CDiaLed>(keyboard);
        m_dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        return *m_dialog;
    }
    CJQListCtrl& List() { return *m_dialog->GetListControl(); }
    std::string Row(int row) { return RowText(List(), row); }
    void ClickRow(int row) { ClickListRow(List(), row); }
    void TypeAddress(const QString& text)
    {
        auto* edit = Item<QLineEdit>(*m_dialog, CDiaLed::kAddress);
        test::Type(edit, text);
    }
    std::string StoredAddress(int32_t ledNo)
    {
        DLED* led = Keyboard().GetLEDs().FindLED(ledNo);
        return led ? led->io.GetAddress() : "<none>";
    }

    std::unique_ptr<CDiaLed> m_dialog;
};

TEST_F(LedDialog, KeyboardRowsListEveryLedAndTheStartRowIsSelectedOnce)
{
    // Set before the dialog opens, because the number of rows comes from it. Tests that leave it
    // alone work with the keyboard's 16 LEDs.
    Keyboard().numLEDs.SetValue(8);
    LedDialogStartRow = 4;
    Open(&Keyboard());
    ASSERT_EQ(List().topLevelItemCount(), 8);
    EXPECT_EQ(Row(0), "L1|M8194|");
    for (int row = 1; row < 8; ++row)
        EXPECT_EQ(Row(row), "L" + std::to_string(row + 1) + "||") << "LED " << row + 1 << " is unused";
    // Rows count from 0 and LEDs from 1, so start row 4 selects L5, as the label below shows.
    EXPECT_EQ(m_dialog->GetSelectedRow(), 4);
    EXPECT_EQ(LedDialogStartRow, 0);
    EXPECT_EQ(Item<QLabel>(*m_dialog, CDiaLed::kLabel)->text(), "&L5\t");
    EXPECT_EQ(m_dialog->windowTitle(), "");
    QStringList titles;
    for (int column = 0; column < List().columnCount(); ++column)
        titles << List().headerItem()->text(column);
    EXPECT_EQ(titles.join('|'), "LED|I/O Address|Name");
    EXPECT_EQ(List().columnWidth(0), 50);
    EXPECT_EQ(List().columnWidth(1), 100);
    EXPECT_EQ(List().columnWidth(2), 100);
    EXPECT_TRUE(Item<QPushButton>(*m_dialog, CDiaLed::kUpdate)->isDefault());

    // Closes the first dialog completely, so the second has to start from the global, which is
    // back at 0.
    m_dialog.reset();
    Open(&Keyboard());
    EXPECT_EQ(m_dialog->GetSelectedRow(), 0) << "the start row is used once";
    EXPECT_EQ(Item<QLineEdit>(*m_dialog, CDiaLed::kAddress)->text(), "M8194");
}

TEST_F(LedDialog, WithoutKeyboardTheTerminalsOwnLedsAreListed)
{
    Open(nullptr);
    ASSERT_EQ(List().topLevelItemCount(), GetCurrentTerminal()->GetLeds()->GetLedCount());
    EXPECT_EQ(Row(0), "L1||");
    // These are other LEDs than the keyboard's: there L1 has M8194, here L1 is empty and L2 has an
    // address.
    EXPECT_EQ(Row(1), "L2|D8192|");
}

TEST_F(LedDialog, UpdateStoresTheLedRewritesItsRowAndSelectsTheNext)
{
    // The LED view is open while the first LED is stored, so an empty hint list below means that
    // it was passed over and not that nobody listened.
    HintRecorder& views = Recorder(kViewLeds);
    Keyboard().numLEDs.SetValue(8);
    Open(&Keyboard());
    // Row 2 is L3, which is why LED 3 is looked up after the update.
    ClickRow(2);
    TypeAddress("M8195");
    ASSERT_TRUE(m_dialog->IsModified());
    Click(*m_dialog, CDiaLed::kUpdate);
    EXPECT_EQ(StoredAddress(3), "M8195");
    EXPECT_EQ(Row(2), "L3|M8195|");
    EXPECT_EQ(m_dialog->GetSelectedRow(), 3);
    EXPECT_EQ(Item<QLabel>(*m_dialog, CDiaLed::kLabel)->text(), "&L4\t");
    EXPECT_FALSE(m_dialog->IsModified());
    EXPECT_TRUE(DocumentModified());
    EXPECT_TRUE(views.hints.empty()) << "no hint without the cross reference";

    // With the cross reference open the stored LED goes to the views; after the last row
    // the first is selected.
    HintRecorder& crossReference = Recorder(kViewIOXReference);
    // Row 7 is L8, the last of the eight rows, so the selection has to wrap to row 0 after the
    // update.
    ClickRow(7);
    TypeAddress("M8196");
    Click(*m_dialog, CDiaLed::kUpdate);
    EXPECT_EQ(StoredAddress(8), "M8196");
    EXPECT_EQ(crossReference.Hints(), (std::vector<int32_t>{19}));
    ASSERT_FALSE(crossReference.hints.empty());
    // The hint carries the very object held in the keyboard's list, so the pointers are compared
    // and not the contents.
    EXPECT_EQ(crossReference.hints[0].second, Keyboard().GetLEDs().FindLED(8));
    EXPECT_EQ(m_dialog->GetSelectedRow(), 0);
    EXPECT_EQ(Item<QLabel>(*m_dialog, CDiaLed::kLabel)->text(), "&L1\t");
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(LedDialog, AnEmptyAddressDeletesTheStoredLed)
{
    Open(&Keyboard());
    // Row 0 is selected on opening, so this empties the address of L1, which was M8194.
    TypeAddress("");
    Click(*m_dialog, CDiaLed::kUpdate);
    // The entry itself is gone. An LED with an empty address is not kept in the list.
    EXPECT_EQ(Keyboard().GetLEDs().FindLED(1), nullptr);
    EXPECT_EQ(Row(0), "L1||");
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(LedDialog, ClearAsksAndYesDeletesTheLed)
{
    HintRecorder& views = Recorder(kViewTest);
    Open(&Keyboard());
    // Taken before the first click, as the state that answering No must leave byte for byte.
    // Writing the project this way does not set the modified flag.
    const std::string before = SavedBytes();
    // The answer must be in place before the click, since the question comes up while the click is
    // being handled.
    m_prompt.Script(UserPrompt::Answer::No);
    Click(*m_dialog, CDiaLed::kClear);
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().text, "Selected LED will be deleted. Proceed?");
    EXPECT_EQ(m_prompt.Asked().back().caption, "Delete");
    EXPECT_EQ(SavedBytes(), before) << "No changes nothing";
    EXPECT_FALSE(DocumentModified());
    EXPECT_TRUE(views.hints.empty());

    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_dialog, CDiaLed::kClear);
    EXPECT_EQ(Keyboard().GetLEDs().FindLED(1), nullptr);
    // Comparing the whole list also proves that the refused attempt and the deletion together sent
    // a single hint.
    EXPECT_EQ(views.Hints(), (std::vector<int32_t>{18}));
    EXPECT_EQ(Row(0), "L1||");
    EXPECT_EQ(m_dialog->GetSelectedRow(), 1);
    EXPECT_TRUE(DocumentModified());

    // Clear on the last row selects the first.
    ClickRow(15);
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_dialog, CDiaLed::kClear);
    EXPECT_EQ(m_dialog->GetSelectedRow(), 0);
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(LedDialog, ExitWithTypingClosesWithoutAQuestionAndChangesNothing)
{
    Open(&Keyboard());
    const std::string before = SavedBytes();
    // Counts the prompts so far, so that the check below covers just what Exit does.
    const size_t asked = m_prompt.Asked().size();
    TypeAddress("M8195");
    // Without unsaved typing the missing question would prove nothing.
    ASSERT_TRUE(m_dialog->IsModified());
    Click(*m_dialog, CDiaLed::kExit);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_prompt.Asked().size(), asked) << "no question";
    EXPECT_EQ(StoredAddress(1), "M8194");
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());
}

TEST_F(LedDialog, ChangingRowsWithTypingAsksAndNoKeepsTheEditedLed)
{
    Open(&Keyboard());
    TypeAddress("M8195");
    m_prompt.Script(UserPrompt::Answer::No);
    ClickRow(3);
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().text, "Changes have been made. These will be discarded. Proceed?");
    // After No the selection is back on L1 and the typed text is still in the field, so the user
    // can go on editing.
    EXPECT_EQ(m_dialog->GetSelectedRow(), 0);
    EXPECT_EQ(Item<QLineEdit>(*m_dialog, CDiaLed::kAddress)->text(), "M8195");

    m_prompt.Script(UserPrompt::Answer::Yes);
    ClickRow(3);
    EXPECT_EQ(m_dialog->GetSelectedRow(), 3);
    // After Yes the field shows the empty address of L4, and the typed M8195 has reached neither
    // LED.
    EXPECT_EQ(Item<QLineEdit>(*m_dialog, CDiaLed::kAddress)->text(), "");
    EXPECT_EQ(StoredAddress(1), "M8194");
}

TEST_F(LedDialog, ARefusedAddressKeepsTheDialogOpenWithItsMessage)
{
    Open(&Keyboard());
    const std::string before = SavedBytes();
    const size_t asked = m_prompt.Asked().size();
    TypeAddress("M100");
    Click(*m_dialog, CDiaLed::kUpdate);
    EXPECT_TRUE(m_dialog->isVisible());
    ASSERT_EQ(m_prompt.Asked().size(), asked + 1) << "the refusal is explained";
    EXPECT_EQ(m_prompt.Asked().back().text, "Invalid I/O");
    EXPECT_EQ(StoredAddress(1), "M8194");
    // A successful update moves on to the next row, but a refused one stays on the LED so that its
    // address can be corrected.
    EXPECT_EQ(m_dialog->GetSelectedRow(), 0);
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());
}

// The button follows the strip beside the LED on the keyboard's own front, not on the
// terminal's front, and edits that keyboard strip.
TEST_F(LedDialog, TextStripButtonEditsTheKeyboardStripLinkedToTheLed)
{
    HintRecorder& views = Recorder(kViewLeds);
    TerminalPainter* painter = Keyboard().GetKeyboardPainter(nullptr);
    ASSERT_NE(painter, nullptr);
    Open(&Keyboard());
    int32_t withStrip = 0;
    // Goes through all 16 rows and compares the button with the keyboard's front each time,
    // remembering the first LED that has a strip. LED numbers start at 1, so 0 can stand for none
    // found.
    for (int32_t ledNo = 1; ledNo <= 16; ++ledNo) {
        ClickRow(ledNo - 1);
        const bool enabled = Item(*m_dialog, CDiaLed::kTextStrip)->isEnabled();
        EXPECT_EQ(enabled, painter->FindTextStripOfLed(ledNo) != nullptr) << "LED " << ledNo;
        if (enabled && !withStrip)
            withStrip = ledNo;
    }
    ASSERT_NE(withStrip, 0);
    ClickRow(withStrip - 1);
    const int32_t stripNo = painter->FindTextStripOfLed(withStrip)->number;
    const std::string projectStrips = SavedBytes();
    // Has to be set up before the click, because the strip dialog is modal and the click does not
    // return until it closes. The callback types the text and accepts, which lets the click
    // finish.
    WhenModal([](QWidget* modal) {
        auto* strip = qobject_cast<CDiaTextStrip*>(modal);
        ASSERT_NE(strip, nullptr);
        QTest::keyClicks(&strip->GetEdit(), "LAMP");
        strip->accept();
    });
    Click(*m_dialog, CDiaLed::kTextStrip);
    DTextStrip* stored = Keyboard().GetTextStrips().FindStrip(stripNo);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored->text.GetTextValue().find("LAMP"), std::string::npos);
    // The order counts here: hint 27 is expected before hint 22.
    EXPECT_EQ(views.Hints(), (std::vector<int32_t>{27, 22}));
    // The terminal may have a strip with the same number. If so, it must not have received the
    // text meant for the keyboard's strip.
    if (DTextStrip* own = GetTextStripContainer()->FindStrip(stripNo)) {
        EXPECT_EQ(own->text.GetTextValue().find("LAMP"), std::string::npos) << "the terminal's strip is untouched";
    }
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(LedDialog, ButtonsMoveAndListAndNameGrowWithTheWindow)
{
    Open(&Keyboard());
    const auto place = [this](int32_t id) { return Item(*m_dialog, id)->geometry(); };
    // The places are recorded before the resize, since every expectation below is a shift or
    // growth from them.
    const QRect update = place(CDiaLed::kUpdate), exit = place(CDiaLed::kExit), list = place(CDiaLed::kList),
                name = place(CDiaLed::kName), address = place(CDiaLed::kAddress);
    m_dialog->resize(m_dialog->width() + 40, m_dialog->height() + 30);
    EXPECT_EQ(place(CDiaLed::kUpdate), update.translated(40, 0));
    EXPECT_EQ(place(CDiaLed::kExit), exit.translated(40, 0));
    // The list keeps its upper left corner and takes both differences, 40 in width and 30 in
    // height, while the name field below takes the width alone.
    EXPECT_EQ(place(CDiaLed::kList), list.adjusted(0, 0, 40, 30));
    EXPECT_EQ(place(CDiaLed::kName), name.adjusted(0, 0, 40, 0));
    EXPECT_EQ(place(CDiaLed::kAddress), address);
}

} // namespace
} // namespace td::test
