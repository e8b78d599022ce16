// The function key dialog on real projects: the local keys of a block of the 70-line
// model (I/O, grouped, jump, missing block, macro and step keys), an expansion keyboard's
// keys, and a block of the 30-line model with its key field. The list's rows, storing and
// clearing with the hints the views get, the discard question, the start row, the stored
// place and widths, the function controls and their checks.

#include "PanelFixture.h"

#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/KeySteps.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "render/front/TermObject.h"
#include "render/front/TerminalPainter.h"
#include "support/ReplaceText.h"
#include "terminal/Terminal.h"
#include "platform/SettingsStore.h"
#include "setup/DSetup.h"
#include "widgets/CJQListCtrl.h"
#include "ui/panels/CDiaFKey.h"
#include "ui/panels/CDiaTextStrip.h"
#include "ui/panels/CTextStripEdit.h"
#include "ui/panels/DiaKeyField.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>

namespace td::test {
namespace {

// Drives the function key dialog through its own controls and checks the list rows, the stored
// keys and the hints sent to the views. Open builds the dialog for either a block or a keyboard,
// and the helpers then act on the one dialog held in the fixture. A test first picks a row, then
// sets the function and its values, then clicks Update or Clear. Recorders and scripted prompt
// answers have to be in place before the click that uses them. Rows count from 0 while keys count
// from 1, so row 6 is F7.
class FunctionKeyDialog : public PanelTest {
protected:
    void TearDown() override
    {
        m_dialog.reset();
        // The start row is a global that outlives the dialog. Resetting it here keeps a test that
        // fails before a dialog has consumed it from moving the start row of the next test.
        FKeyDialogStartRow = 0;
        PanelTest::TearDown();
    }
    DBlock& Block(int32_t blockNo = kGraphicBlockNo)
    {
        DBlock* block = GetBlockContainer()->FindBlock(blockNo);
        EXPECT_NE(block, nullptr);
        return *block;
    }
    DQkey* Keyboard() { return FirstKeyboard(); }
    CDiaFKey& Open(DBlock* block, DQkey* keyboard = nullptr)
    {
        // Assigning over a live dialog would construct the new one before the old one is
        // destroyed, so tests that open a second dialog reset the pointer first.
        m_dialog = std::make_unique<CDiaFKey>(block, keyboard);
        m_dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        return *m_dialog;
    }
    CJQListCtrl& List() { return *m_dialog->GetListControl(); }
    std::string Row(int row) { return RowText(List(), row); }
    void ClickRow(int row) { ClickListRow(List(), row); }
    // The text replaces what the field held: typing 3 over 7 leaves 3, and an empty string empties
    // the field.
    void TypeInto(int32_t id, const QString& text)
    {
        auto* edit = Item<QLineEdit>(*m_dialog, id);
        test::Type(edit, text);
    }
    void Choose(int32_t comboId, const QString& text)
    {
        auto* combo = Item<QComboBox>(*m_dialog, comboId);
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(text);
        // findText gives -1 for a missing entry, while 0 is a valid first entry.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to reach handlers connected to it.
        emit combo->activated(index);
    }
    // Qt also reports a control as disabled when a parent of it is disabled, so this covers groups
    // that are switched off as a whole.
    bool Enabled(int32_t id) { return Item(*m_dialog, id)->isEnabled(); }

    std::unique_ptr<CDiaFKey> m_dialog;
};

TEST_F(FunctionKeyDialog, RowsShowEachKeysFunctionValueAndName)
{
    OpenFixture(kKeysProject);
    Open(&Block());
    EXPECT_EQ(List().columnCount(), 4) << "no key fields on this model";
    EXPECT_EQ(List().topLevelItemCount(), 16);
    // The cells are joined by bars in the order key, function, value, name, so a trailing bar is
    // an empty name. A macro key leaves the value empty and puts the macro's name last, and an
    // undefined key such as F7 has only its own name.
    const char* expected[] = {
        "F1|I/O Momentary|M8192|",
        "F2|I/O Grouped: 5|M8193|",
        "F3|Jump to specified block|12|",
        "F4|Jump to specified block|99|*** MISSING BLOCK ***",
        "F5|Run macro||Stop",
        "F6|Set digital obj/Increment analog obj|7|",
        "F7|||",
        "F8|Return to previous block||",
    };
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(Row(row), expected[row]) << row;
    // Function twice as wide as the others.
    const int w = List().columnWidth(0);
    // Without this check a width of 0 would satisfy the ratios below.
    EXPECT_GT(w, 0);
    // The unit is a fifth of the list's width less 20, as the list is shown.
    EXPECT_EQ(w, (List().width() - 20) / 5);
    EXPECT_EQ(List().columnWidth(1), 2 * w);
    EXPECT_EQ(List().columnWidth(2), w);
    EXPECT_EQ(List().columnWidth(3), w);
    EXPECT_EQ(m_dialog->windowTitle(), "Local function keys");
}

TEST_F(FunctionKeyDialog, KeyFieldColumnShowsTheBlocksLabelsOnlyWhereTheModelHasKeyFields)
{
    OpenFixture(kKeyFieldProject);
    Open(&Block());
    ASSERT_EQ(List().columnCount(), 5);
    EXPECT_EQ(List().headerItem()->text(4), "Key field");
    // The last cell joins the upper and the lower label of the key's column, here "Up" and
    // "Start".
    EXPECT_EQ(Row(1), "F2|I/O Grouped: 5|M8193||Up Start");
    // The text from the last bar on is the last cell alone, so a single bar means that it is
    // empty.
    EXPECT_EQ(Row(0).substr(Row(0).rfind('|')), "|") << "key 1 lies before the key-field range";
    EXPECT_TRUE(Enabled(CDiaFKey::kKeyField));
    m_dialog.reset();
    // A keyboard alone has no key field column.
    ASSERT_NE(Keyboard(), nullptr);
    Open(nullptr, Keyboard());
    EXPECT_EQ(List().columnCount(), 4);
    EXPECT_EQ(List().topLevelItemCount(), 16);
    EXPECT_FALSE(Enabled(CDiaFKey::kKeyField));
    // Only this part of the title is checked; what stands around it is left open.
    EXPECT_NE(m_dialog->windowTitle().indexOf("-Function key"), -1);
}

TEST_F(FunctionKeyDialog, UpdateStoresChangesAndDeletesWithTheirHints)
{
    OpenFixture(kKeysProject);
    // The recorder is opened before the dialog, so that it is there for every hint sent by the
    // updates.
    HintRecorder& views = Recorder(kViewIOXReference);
    Open(&Block());
    DKeyContainer& keys = Block().GetKeyContainer();

    ClickRow(6); // F7, not defined
    Click(*m_dialog, CDiaFKey::kIORadio);
    TypeInto(CDiaFKey::kAddress, "M8195");
    Click(*m_dialog, CDiaFKey::kUpdate);
    ASSERT_NE(keys.FindKey(7), nullptr);
    EXPECT_EQ(keys.FindKey(7)->io.GetAddress(), "M8195");
    // Storing a key that was not defined before sends 23, preceded by 19 because the cross
    // reference view is open. Further down, a changed key sends 25 and a deleted one 24.
    EXPECT_EQ(views.Hints(), (std::vector<int32_t>{19, 23}));
    EXPECT_EQ(Row(6), "F7|I/O Momentary|M8195|");
    EXPECT_EQ(m_dialog->GetSelectedRow(), 7) << "the next row is selected";
    EXPECT_TRUE(m_dialog->WasChanged());
    EXPECT_TRUE(DocumentModified());

    // Clearing the record lets the next comparison see the hints of one update alone.
    views.hints.clear();
    ClickRow(5); // F6, increment by 7
    TypeInto(CDiaFKey::kIncrementValue, "9");
    Click(*m_dialog, CDiaFKey::kUpdate);
    EXPECT_EQ(keys.FindKey(6)->value.GetValue(), 9u);
    EXPECT_EQ(views.Hints(), (std::vector<int32_t>{25}));

    // An I/O key without an address defines nothing: the stored key goes.
    views.hints.clear();
    ClickRow(0);
    TypeInto(CDiaFKey::kAddress, "");
    Click(*m_dialog, CDiaFKey::kUpdate);
    EXPECT_EQ(keys.FindKey(1), nullptr);
    EXPECT_EQ(views.Hints(), (std::vector<int32_t>{24}));
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(FunctionKeyDialog, UpdateOnTheLastRowSelectsTheFirstAndWithoutARowDoesNothing)
{
    OpenFixture(kKeysProject);
    HintRecorder& views = Recorder(kViewLeds);
    Open(&Block());
    // Row 15 is F16, the last of the 16 rows, so moving on to the next row has to wrap round to
    // row 0.
    ClickRow(15);
    Click(*m_dialog, CDiaFKey::kMomentaryRadio);
    Click(*m_dialog, CDiaFKey::kUpdate);
    EXPECT_EQ(m_dialog->GetSelectedRow(), 0);
    ASSERT_NE(Block().GetKeyContainer().FindKey(16), nullptr);
    EXPECT_EQ(views.Hints(), (std::vector<int32_t>{23})) << "no hint 19 without the cross reference or test view";

    const std::string before = SavedBytes();
    // The first update has already marked the project. Taking the bytes and resetting the flag
    // here makes the checks at the end speak for the second update only.
    m_document->SetModifiedFlag(false);
    views.hints.clear();
    m_dialog->SelectRow(-1);
    // The handler is called directly so that the controls follow the removed selection whether or
    // not SelectRow sends a signal.
    m_dialog->OnSelectionChanged();
    EXPECT_FALSE(Enabled(CDiaFKey::kUpdate));
    // A disabled button ignores mouse clicks, so the signal is emitted by hand to show that the
    // handler itself does nothing without a row.
    emit Item<QPushButton>(*m_dialog, CDiaFKey::kUpdate)->clicked();
    EXPECT_TRUE(views.hints.empty());
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());
}

TEST_F(FunctionKeyDialog, ClearAsksAndDeletesTheStoredKey)
{
    OpenFixture(kKeysProject);
    HintRecorder& views = Recorder(kViewTest);
    Open(&Block());
    DKeyContainer& keys = Block().GetKeyContainer();
    ClickRow(1);
    // The answer has to be queued before the click, as the question is asked and answered within
    // it.
    m_prompt.Script(UserPrompt::Answer::No);
    Click(*m_dialog, CDiaFKey::kClear);
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().text, "Selected function key will be deleted. Proceed?");
    EXPECT_EQ(m_prompt.Asked().back().caption, "Delete");
    EXPECT_NE(keys.FindKey(2), nullptr) << "No keeps the key";
    EXPECT_TRUE(views.hints.empty());

    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_dialog, CDiaFKey::kClear);
    EXPECT_EQ(keys.FindKey(2), nullptr);
    // The first, refused attempt recorded nothing, so both hints come from the confirmed one. With
    // the test view open, 18 precedes the 24 of a deleted key.
    EXPECT_EQ(views.Hints(), (std::vector<int32_t>{18, 24}));
    EXPECT_EQ(Row(1), "F2|||");
    // Clear moves on to the next row just as Update does.
    EXPECT_EQ(m_dialog->GetSelectedRow(), 2);
    EXPECT_TRUE(m_dialog->WasChanged());
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(FunctionKeyDialog, StartRowIsSelectedOnceAndThenReset)
{
    OpenFixture(kKeysProject);
    // The row is read when a dialog opens, so it must be set before Open. Row 3 is F4, the jump to
    // block 99.
    FKeyDialogStartRow = 3;
    Open(&Block());
    EXPECT_EQ(m_dialog->GetSelectedRow(), 3);
    // Opening consumes the value, which is why the second dialog below starts at row 0 again.
    EXPECT_EQ(FKeyDialogStartRow, 0);
    // A jump target that does not exist keeps its number on display, while the list of names has
    // nothing to select.
    EXPECT_EQ(Item<QComboBox>(*m_dialog, CDiaFKey::kBlockNumber)->currentText(), "99");
    EXPECT_EQ(Item<QComboBox>(*m_dialog, CDiaFKey::kBlockName)->currentIndex(), -1) << "block 99 does not exist";
    m_dialog.reset();
    Open(&Block());
    EXPECT_EQ(m_dialog->GetSelectedRow(), 0);
}

TEST_F(FunctionKeyDialog, DiscardQuestionVetoesRowChangeAndExit)
{
    OpenFixture(kKeysProject);
    Open(&Block());
    ClickRow(5);
    TypeInto(CDiaFKey::kIncrementValue, "3");
    ASSERT_TRUE(m_dialog->IsModified());
    m_prompt.Script(UserPrompt::Answer::No);
    // The click asks first, and No must leave both the old row and the typed value as they were.
    ClickRow(2);
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().text, "Changes have been made. These will be discarded. Proceed?");
    EXPECT_EQ(m_prompt.Asked().back().caption, "Discard changes");
    EXPECT_EQ(m_dialog->GetSelectedRow(), 5);
    EXPECT_EQ(Item<QLineEdit>(*m_dialog, CDiaFKey::kIncrementValue)->text(), "3");

    // Exit asks the same question: No keeps the dialog open, Yes closes it and drops the typed
    // value.
    m_prompt.Script(UserPrompt::Answer::No);
    Click(*m_dialog, CDiaFKey::kExit);
    EXPECT_TRUE(m_dialog->isVisible());
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_dialog, CDiaFKey::kExit);
    EXPECT_FALSE(m_dialog->isVisible());
    // The 3 typed above is gone and the project's own value of 7 remains.
    EXPECT_EQ(Block().GetKeyContainer().FindKey(6)->value.GetValue(), 7u) << "nothing typed is stored without Update";
    EXPECT_FALSE(m_dialog->WasChanged());
}

TEST_F(FunctionKeyDialog, PlaceAndColumnWidthsPersistAndFewerWidthsSetTheFirstColumns)
{
    OpenFixture(kKeysProject);
    HintRecorder& views = Recorder(kViewLeds);
    // Two widths are given for four columns, so the last two must keep their computed width. The
    // blank after the comma must be accepted too.
    Settings().WriteProfileString("Position", "LocalFunctionKey_ListCtrl", "40, 120");
    Open(&Block());
    // The default width is read now because it is part of the string expected after Exit.
    const int third = List().columnWidth(2);
    EXPECT_EQ(List().columnWidth(0), 40);
    EXPECT_EQ(List().columnWidth(1), 120);
    // This shows that the given widths are not applied again from the start for the remaining
    // columns.
    EXPECT_NE(third, 40);
    m_dialog->move(30, 40);
    List().setColumnWidth(3, 77);
    Click(*m_dialog, CDiaFKey::kExit);
    // Exit only closes the dialog; the fixture still owns it, so its geometry can be read.
    const QRect frame = m_dialog->geometry();
    // The order is top, left, bottom, right. Bottom is top plus height, one more than
    // QRect::bottom() returns: a dialog 500 wide and 300 high at top 40, left 30 is stored as
    // "40,30,340,530".
    EXPECT_EQ(Settings().GetProfileString("Position", "LocalFunctionKey", ""),
              std::to_string(frame.top()) + "," + std::to_string(frame.left()) + "," +
                  std::to_string(frame.top() + frame.height()) + "," + std::to_string(frame.left() + frame.width()));
    // All four widths are written, without the blank that the shorter entry had.
    EXPECT_EQ(Settings().GetProfileString("Position", "LocalFunctionKey_ListCtrl", ""),
              "40,120," + std::to_string(third) + ",77");
    ASSERT_FALSE(views.hints.empty());
    // The last hint on closing is 2, and it carries the block whose keys were edited.
    EXPECT_EQ(views.hints.back().first, 2);
    EXPECT_EQ(views.hints.back().second, &Block());

    m_dialog.reset();
    Open(&Block());
    EXPECT_EQ(m_dialog->geometry(), frame);
    EXPECT_EQ(List().columnWidth(3), 77);
}

TEST_F(FunctionKeyDialog, EventChoiceRelabelsAndEnablesTheEventValue)
{
    OpenFixture(kKeysProject);
    Open(&Block());
    ClickRow(1); // Grouped 5
    EXPECT_EQ(Item<QLabel>(*m_dialog, CDiaFKey::kEventValueLabel)->text(), "Group No.");
    EXPECT_TRUE(Enabled(CDiaFKey::kEventValue));
    EXPECT_EQ(Item<QLineEdit>(*m_dialog, CDiaFKey::kEventValue)->text(), "5");
    Choose(CDiaFKey::kEvent, "Toggle");
    // Toggle takes no value, so the label goes blank and the field is disabled.
    EXPECT_EQ(Item<QLabel>(*m_dialog, CDiaFKey::kEventValueLabel)->text(), "");
    EXPECT_FALSE(Enabled(CDiaFKey::kEventValue));
    Choose(CDiaFKey::kEvent, "Set Analog");
    EXPECT_EQ(Item<QLabel>(*m_dialog, CDiaFKey::kEventValueLabel)->text(), "Value");
    Choose(CDiaFKey::kEvent, "Grouped");
    TypeInto(CDiaFKey::kEventValue, "12");
    Click(*m_dialog, CDiaFKey::kUpdate);
    const DKey* stored = Block().GetKeyContainer().FindKey(2);
    ASSERT_NE(stored, nullptr);
    // This 5 is the event type of a grouped key, not the group number, which happened to be 5 as
    // well and is 12 by now.
    EXPECT_EQ(stored->ioEventType.GetValue(), 5);
    EXPECT_EQ(stored->eventValue.GetTextValue(), "12");
}

TEST_F(FunctionKeyDialog, BlockNumberTypedSelectsOrClearsItsName)
{
    OpenFixture(kKeysProject);
    Open(&Block());
    ClickRow(2); // jump to 12
    auto* names = Item<QComboBox>(*m_dialog, CDiaFKey::kBlockName);
    auto* numbers = Item<QComboBox>(*m_dialog, CDiaFKey::kBlockNumber);
    EXPECT_EQ(numbers->currentText(), "12");
    // Selecting the old number first makes the 3 replace 12 instead of being added to it.
    numbers->lineEdit()->selectAll();
    QTest::keyClicks(numbers->lineEdit(), "3");
    EXPECT_EQ(names->currentText(), "Pumps");
    // Nothing is selected this time, so the second 3 is appended and the field reads 33.
    QTest::keyClicks(numbers->lineEdit(), "3");
    EXPECT_EQ(names->currentIndex(), -1) << "no block 33";
    // The link works the other way too: choosing a name fills in its number.
    Choose(CDiaFKey::kBlockName, "Pumps");
    EXPECT_EQ(numbers->currentText(), "3");
}

TEST_F(FunctionKeyDialog, OtherFunctionWithoutChoiceStoresTheFirstEntry)
{
    OpenFixture(kKeysProject);
    Open(&Block());
    ClickRow(8);
    Click(*m_dialog, CDiaFKey::kOtherRadio);
    auto* others = Item<QComboBox>(*m_dialog, CDiaFKey::kOtherList);
    // An empty list would leave no first entry to fall back on and make the final comparison
    // pointless.
    ASSERT_GT(others->count(), 0);
    // Index -1 removes the choice, the state in which Update has to fall back on the first entry.
    others->setCurrentIndex(-1);
    Click(*m_dialog, CDiaFKey::kUpdate);
    const DKey* stored = Block().GetKeyContainer().FindKey(9);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(FromAnsi(stored->type.GetTextValue()), others->itemText(0));
}

TEST_F(FunctionKeyDialog, MacroKeyShowsItsMacroAndStoresTheChosenOnesNumber)
{
    OpenFixture(kKeysProject);
    Open(&Block());
    ClickRow(4);
    auto* macros = Item<QComboBox>(*m_dialog, CDiaFKey::kMacroList);
    ASSERT_EQ(macros->count(), 2);
    EXPECT_EQ(macros->itemText(0), "Start") << "macros in number order";
    EXPECT_EQ(macros->currentText(), "Stop");
    Choose(CDiaFKey::kMacroList, "Start");
    Click(*m_dialog, CDiaFKey::kUpdate);
    // The key stores the macro's number, 1, and not its index in the list, which is 0 for "Start".
    EXPECT_EQ(Block().GetKeyContainer().FindKey(5)->value.GetValue(), 1u);
    EXPECT_EQ(Row(4), "F5|Run macro||Start");
}

// Values typed after the last function click were once stored without the key converter's check.
TEST_F(FunctionKeyDialog, ValueTypedAfterTheFunctionClickIsCheckedBeforeItIsStored)
{
    OpenFixture(kKeysProject);
    Open(&Block());
    ClickRow(5);
    // The radio is clicked while the values are still valid. What is typed after it can be caught
    // only by a check made at Update.
    Click(*m_dialog, CDiaFKey::kIncrementRadio);
    TypeInto(CDiaFKey::kIncrementValue, "4");
    auto* level = Item<QComboBox>(*m_dialog, CDiaFKey::kSecurityNumber);
    ASSERT_TRUE(level->isEnabled());
    level->lineEdit()->selectAll();
    QTest::keyClicks(level->lineEdit(), "9");
    // Earlier questions are dropped, so a message found below comes from this Update.
    m_prompt.ClearAsked();
    Click(*m_dialog, CDiaFKey::kUpdate);
    EXPECT_FALSE(m_prompt.Asked().empty()) << "the refusal is shown";
    // The 4 is valid by itself but is not stored either: a refused key is refused as a whole.
    EXPECT_EQ(Block().GetKeyContainer().FindKey(6)->value.GetValue(), 7u);
    EXPECT_EQ(Block().GetKeyContainer().FindKey(6)->securityLevel.GetTextValue(), "0");
    EXPECT_FALSE(m_dialog->WasChanged());

    // Only the level is corrected. The 4 typed before is still in its field and is stored along
    // with it.
    level->lineEdit()->selectAll();
    QTest::keyClicks(level->lineEdit(), "2");
    Click(*m_dialog, CDiaFKey::kUpdate);
    EXPECT_EQ(Block().GetKeyContainer().FindKey(6)->value.GetValue(), 4u);
    EXPECT_EQ(Block().GetKeyContainer().FindKey(6)->securityLevel.GetTextValue(), "2");
}

// Update refuses a key the key converter refuses with the message of the first rule it
// breaks, under "Entry is not valid", and leaves the stored key and the project as they
// were; the same key within the rules is stored.
TEST_F(FunctionKeyDialog, UpdateRefusesAKeyWithTheMessageOfTheFirstRuleItBreaks)
{
    OpenFixture(kKeysProject);
    Open(&Block());
    DKeyContainer& keys = Block().GetKeyContainer();
    struct Case {
        const char* name;
        const char* event;
        const char* level;
        const char* message;  // null: stored
    };
    // The accepted case must stay last, because it changes F2 and marks the project modified,
    // while the refused cases expect F2 still grouped and the project untouched.
    const Case cases[] = {
        {"analog event on a bit address", "Set Analog", "0",
         "Analog event can not be used together with a Digital I/O"},
        {"illegal level and analog event", "Inc Analog", "9", "Illegal securitylevel"},
        {"illegal level with a digital event", "Toggle", "9", "Illegal securitylevel"},
        {"digital event on a bit address", "Toggle", "3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickRow(1); // F2: grouped key on M8193
        Choose(CDiaFKey::kEvent, c.event);
        auto* level = Item<QComboBox>(*m_dialog, CDiaFKey::kSecurityNumber);
        level->lineEdit()->selectAll();
        QTest::keyClicks(level->lineEdit(), c.level);
        m_prompt.ClearAsked();
        Click(*m_dialog, CDiaFKey::kUpdate);
        const DKey* stored = keys.FindKey(2);
        ASSERT_NE(stored, nullptr);
        if (c.message) {
            // Exactly one message is expected even where two rules are broken: level 9 with an
            // analog event on M8193 reports only the level, so that rule is tested first.
            ASSERT_EQ(m_prompt.Asked().size(), 1u);
            EXPECT_EQ(m_prompt.Asked()[0].text, c.message);
            EXPECT_EQ(m_prompt.Asked()[0].caption, "Entry is not valid");
            EXPECT_EQ(stored->ioEventType.GetValue(), 5) << "still grouped";
            EXPECT_EQ(stored->securityLevel.GetTextValue(), "0");
            EXPECT_EQ(m_dialog->GetSelectedRow(), 1) << "the row stays selected";
            EXPECT_FALSE(m_dialog->WasChanged());
            EXPECT_FALSE(DocumentModified());
        } else {
            EXPECT_TRUE(m_prompt.Asked().empty());
            // Event type 2 is Toggle, as chosen in the last case; the grouped key had 5.
            EXPECT_EQ(stored->ioEventType.GetValue(), 2);
            EXPECT_EQ(stored->securityLevel.GetTextValue(), "3");
            EXPECT_TRUE(m_dialog->WasChanged());
            EXPECT_TRUE(DocumentModified());
        }
    }
}

TEST_F(FunctionKeyDialog, NoRowSelectedDisablesEverythingButTheKeyFieldButton)
{
    OpenFixture(kKeyFieldProject);
    Open(&Block());
    m_dialog->SelectRow(-1);
    m_dialog->OnSelectionChanged();
    for (int32_t id : {CDiaFKey::kIORadio, CDiaFKey::kJumpRadio, CDiaFKey::kSetRadio, CDiaFKey::kIncrementRadio,
                       CDiaFKey::kDecrementRadio, CDiaFKey::kOtherRadio, CDiaFKey::kMomentaryRadio,
                       CDiaFKey::kMacroRadio, CDiaFKey::kAddress, CDiaFKey::kEvent, CDiaFKey::kBlockNumber,
                       CDiaFKey::kOtherList, CDiaFKey::kUpdate, CDiaFKey::kClear, CDiaFKey::kTextStrip,
                       CDiaFKey::kSecurityNumber}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    EXPECT_TRUE(Item<QRadioButton>(*m_dialog, CDiaFKey::kIORadio)->isChecked()) << "a default key: function I/O";
    // The key field belongs to the block and not to a single key, so its button needs no row.
    EXPECT_TRUE(Enabled(CDiaFKey::kKeyField));
}

TEST_F(FunctionKeyDialog, TextStripButtonEditsTheStripOfTheSelectedKey)
{
    OpenFixture(kKeysProject);
    HintRecorder& views = Recorder(kViewLeds);
    TerminalPainter* painter = GetCurrentTerminal()->GetTerminalPainter();
    ASSERT_NE(painter, nullptr);
    // Keys count from 1, so 0 can stand for "none found yet".
    int32_t withStrip = 0, without = 0;
    for (int32_t keyNo = 1; keyNo <= 16; ++keyNo) {
        // The reference picks the variable that this key belongs to, and only the first key of
        // each kind is kept. If keys 1 and 2 have no strip and key 3 has one, without is 1 and
        // withStrip is 3.
        int32_t& slot = painter->FindTextStripOfKey(keyNo) ? withStrip : without;
        if (!slot)
            slot = keyNo;
    }
    ASSERT_NE(withStrip, 0);
    Open(&Block());
    // A front on which each key has a strip is accepted, and this half is then left out.
    if (without) {
        ClickRow(without - 1);
        EXPECT_FALSE(Enabled(CDiaFKey::kTextStrip)) << "key " << without << " has no strip";
    }
    ClickRow(withStrip - 1);
    ASSERT_TRUE(Enabled(CDiaFKey::kTextStrip));
    // The strip has a number of its own, which need not be the key's, so it is fetched from the
    // painter.
    const int32_t stripNo = painter->FindTextStripOfKey(withStrip)->number;
    WhenModal([](QWidget* modal) {
        auto* strip = qobject_cast<CDiaTextStrip*>(modal);
        ASSERT_NE(strip, nullptr);
        QTest::keyClicks(&strip->GetEdit(), "LABEL");
        strip->accept();
    });
    Click(*m_dialog, CDiaFKey::kTextStrip);
    ASSERT_NE(GetTextStripContainer()->FindStrip(stripNo), nullptr);
    // The handler types without selecting the old text first, so the label is searched for within
    // the stored text.
    EXPECT_NE(GetTextStripContainer()->FindStrip(stripNo)->text.GetTextValue().find("LABEL"), std::string::npos);
    EXPECT_EQ(views.Hints(), (std::vector<int32_t>{27, 22}));
}

TEST_F(FunctionKeyDialog, KeyFieldButtonEditsTheBlocksKeyFieldAndRewritesItsColumn)
{
    OpenFixture(kKeyFieldProject);
    Open(&Block());
    ClickRow(1);
    WhenModal([](QWidget* modal) {
        auto* keyField = qobject_cast<DiaKeyField*>(modal);
        ASSERT_NE(keyField, nullptr);
        // Index 0 is the first key of the range, which is F2 on this model and therefore row 1 of
        // the list.
        auto* lower = qobject_cast<QLineEdit*>(FindDialogItem(keyField, DiaKeyField::kLowerIds[0]));
        ASSERT_NE(lower, nullptr);
        lower->selectAll();
        QTest::keyClicks(lower, "Go");
        keyField->accept();
    });
    Click(*m_dialog, CDiaFKey::kKeyField);
    // Only the lower label was replaced, so "Up" stays, and the row is rewritten without reopening
    // the dialog.
    EXPECT_EQ(Row(1), "F2|I/O Grouped: 5|M8193||Up Go");
    EXPECT_EQ(Block().GetKeyField().lower[0].GetTextValue(), "Go");
}

TEST_F(FunctionKeyDialog, KeyboardKeysAreStoredInTheKeyboardsOwnList)
{
    OpenFixture(kKeysProject);
    DQkey* keyboard = Keyboard();
    ASSERT_NE(keyboard, nullptr);
    Open(nullptr, keyboard);
    // F2 of the block is a grouped I/O key, so this text shows that the list was filled from the
    // keyboard's own keys.
    EXPECT_EQ(Row(1), "F2|Return to previous block||");
    ClickRow(2);
    EXPECT_TRUE(Enabled(CDiaFKey::kTextStrip)) << "a keyboard's key always offers its strip";
    Click(*m_dialog, CDiaFKey::kIORadio);
    TypeInto(CDiaFKey::kAddress, "M8197");
    Click(*m_dialog, CDiaFKey::kUpdate);
    ASSERT_NE(keyboard->GetKeys().FindKey(3), nullptr);
    EXPECT_EQ(keyboard->GetKeys().FindKey(3)->io.GetAddress(), "M8197");
    EXPECT_EQ(Block().GetKeyContainer().FindKey(7), nullptr);
    ExpectReopensEqualAndResavesIdentical();
}

} // namespace
} // namespace td::test
