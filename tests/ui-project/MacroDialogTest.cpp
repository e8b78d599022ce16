// The macro dialog on the 70-line fixture project (macros "Stop" no. 2 with an I/O step and
// a jump to block 12, "Start" no. 1): opened through the document's command, driven as a
// user drives it, with the tree's rules as tables of cases, the clipboard of the real
// system, the step and the name dialogs, and the project saved and reopened after OK.

#include "ui-panels/PanelFixture.h"

#include "objects/lists/DMacroEventContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/KeySteps.h"
#include "objects/lists/MacroEventText.h"
#include "support/ReplaceText.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/project/CDiaMacro.h"
#include "ui/project/CDiaMacroEvent.h"
#include "ui/project/CDiaNewMacro.h"
#include "ui/project/MacroTreeRules.h"
#include "ui/shell/ObjectClipboard.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace td::test {
namespace {

// The id handed to the main frame's OnCommand, which runs the macro dialog modally. The other
// tests build a CDiaMacro themselves through Open.
constexpr uint32_t kMacroCommand = 30172;

TEST(MacroTreeRules, InsertedStepsTakeTheirPlaceAndMoveTheOthers)
{
    // The helpers return the new step's number and shift the existing numbers in place. Target 0
    // stands for the macro itself rather than one of its steps.
    struct Case {
        std::vector<int32_t> numbers;
        int32_t target;
        bool jump;
        bool after;
        int32_t expected;
        std::vector<int32_t> moved;
    };
    // Inserting at 3 takes number 3 and turns the old 3, 4, 5 into 4, 5, 6, while inserting after
    // 2 also gives 3 and moves only the old 3. A jump ignores the target and goes last, so {1, 2,
    // 3} gives 4 and nothing moves. Target 0 puts an ordinary step first in both functions, and an
    // empty macro starts at 1.
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, 3, false, false, 3, {1, 2, 4, 5, 6}},
        {{1, 2, 3, 4, 5}, 0, false, false, 1, {2, 3, 4, 5, 6}},
        {{1, 2, 3}, 2, true, false, 4, {1, 2, 3}},
        {{1, 2, 3}, 2, false, true, 3, {1, 2, 4}},
        {{1, 2, 3}, 0, false, true, 1, {2, 3, 4}},
        {{1, 2}, 1, true, true, 3, {1, 2}},
        {{}, 0, false, false, 1, {}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> numbers = c.numbers;
        const int32_t number = c.after ? NumberInsertedAfter(numbers, c.target, c.jump)
                                       : NumberInsertedAt(numbers, c.target, c.jump);
        EXPECT_EQ(number, c.expected) << c.target;
        EXPECT_EQ(numbers, c.moved) << c.target;
    }
    // The list still holds the deleted step's own number. Only numbers above 2 drop by one, so 3
    // and 4 become 2 and 3, and the 2 that stays beside the new 2 belongs to the step being
    // deleted.
    std::vector<int32_t> numbers{1, 2, 3, 4};
    RenumberAfterDelete(numbers, 2);
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 2, 3}));
}

TEST(MacroTreeRules, MacroNumbersButtonsDropsAndPastes)
{
    // Zero counts as a free macro number: {1, 2} gives 0, and {0, 1, 3} gives the gap at 2 rather
    // than 4.
    EXPECT_EQ(LowestFreeMacroNumber({0, 1, 3}), 2);
    EXPECT_EQ(LowestFreeMacroNumber({}), 0);
    EXPECT_EQ(LowestFreeMacroNumber({1, 2}), 0);

    struct ButtonCase {
        bool selected;
        MacroShape macro;
        bool insert, append, edit;
    };
    // Eight steps is the limit, so 7 allows everything and 8 leaves only Edit. A jump must stay
    // last, so a macro with one refuses Append but still takes an insertion before the jump.
    const ButtonCase buttons[] = {
        {false, {}, false, false, false},  {true, {7, false}, true, true, true},
        {true, {8, false}, false, false, true}, {true, {3, true}, true, false, true},
    };
    for (const ButtonCase& c : buttons) {
        const MacroButtonStates s = GetMacroButtonStates(c.selected, c.macro);
        EXPECT_EQ(s.insert, c.insert) << c.macro.steps;
        EXPECT_EQ(s.append, c.append) << c.macro.steps;
        EXPECT_EQ(s.edit, c.edit) << c.macro.steps;
    }

    struct DropCase {
        MacroShape target;
        bool targetIsJump, draggedIsJump, sameMacro, allowed;
    };
    // A move within one macro adds no step, which is why a full macro accepts it and refuses the
    // same drop from elsewhere. Nothing goes onto a jump, even inside its own macro, and a macro
    // that has a jump takes no second one.
    const DropCase drops[] = {
        {{3, false}, false, false, false, true},  {{8, false}, false, false, false, false},
        {{8, false}, false, false, true, true},   {{3, true}, true, false, true, false},
        {{3, true}, false, true, false, false},   {{3, false}, false, true, false, true},
    };
    for (const DropCase& c : drops)
        EXPECT_EQ(CanDropStepOn(c.target, c.targetIsJump, c.draggedIsJump, c.sameMacro), c.allowed) << c.target.steps;
    // Pasting has no same-macro exception because it adds a step wherever it lands: a full macro
    // refuses, and so does a macro with a jump when the step is a jump or the target is the jump.
    EXPECT_FALSE(CanPasteStepOn({8, false}, false, false));
    EXPECT_FALSE(CanPasteStepOn({2, true}, false, true));
    EXPECT_FALSE(CanPasteStepOn({2, true}, true, false));
    EXPECT_TRUE(CanPasteStepOn({2, true}, false, false));
}

TEST(MacroTreeRules, PastedNamesFitTheNameField)
{
    std::vector<std::string> taken;
    // Captures the list by reference, so the names added to it below count in the later calls.
    const auto isTaken = [&taken](const std::string& name) {
        return std::find(taken.begin(), taken.end(), name) != taken.end();
    };
    EXPECT_EQ(PastedMacroName("Stop", 8, isTaken), "Stop (1)");
    taken = {"Stop (1)"};
    EXPECT_EQ(PastedMacroName("Stop", 8, isTaken), "Stop (2)");
    // The suffix must fit within the eight characters, so the base name gives way: "Start" loses
    // its last letter to make room for the four characters of " (1)".
    EXPECT_EQ(PastedMacroName("Start", 8, isTaken), "Star (1)");
    for (int n = 1; n <= 9; ++n)
        taken.push_back("Stop (" + std::to_string(n) + ")");
    // With 1 to 9 taken, the suffix grows to five characters and the base shrinks to three, which
    // again makes eight.
    EXPECT_EQ(PastedMacroName("Stop", 8, isTaken), "Sto (10)");
}

// Fixture for tests that hold the dialog themselves. Tree, Macro, Step, StepTexts, Select and
// Enabled dereference m_dialog, so Open must come first. Macros added straight to the project are
// added before Open, so that the tree shows them.
class MacroDialog : public PanelTest {
protected:
    void TearDown() override
    {
        // The dialog goes while the base fixture is still set up. The clipboard belongs to the
        // whole system, so it is emptied to keep one test's copy from reaching the next.
        m_dialog.reset();
        QGuiApplication::clipboard()->clear();
        PanelTest::TearDown();
    }
    CDiaMacro& Open()
    {
        m_dialog = std::make_unique<CDiaMacro>();
        m_dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        return *m_dialog;
    }
    QTreeWidget& Tree() { return *m_dialog->GetTree(); }
    // The index is the position in the tree, not the macro's number. On the fixture project 0 is
    // Start and 1 is Stop, and an added macro numbered 3 comes at 2.
    QTreeWidgetItem* Macro(int index) { return Tree().topLevelItem(index); }
    QTreeWidgetItem* Step(int macro, int step) { return Macro(macro)->child(step); }
    std::vector<std::string> StepTexts(int macro)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Macro(macro)->childCount(); ++i)
            texts.push_back(Step(macro, i)->text(0).toStdString());
        return texts;
    }
    void Select(QTreeWidgetItem* item) { Tree().setCurrentItem(item); }
    bool Enabled(int32_t id) { return Item(*m_dialog, id)->isEnabled(); }
    // The project's own list, which the dialog's edits reach only on OK.
    DMacrosContainer& Macros() { return *GetMacrosContainer(); }
    // Adds an I/O step through "&Insert event" or "A&ppend event" with the address typed.
    void AddIOStep(int32_t button, const QString& address)
    {
        // The handler is set before the click because the click opens a modal dialog and does not
        // return until that dialog closes. Button 1 is OK and button 2 is Cancel throughout these
        // tests.
        WhenModal([address](QWidget* modal) {
            auto* step = qobject_cast<CDiaMacroEvent*>(modal);
            ASSERT_NE(step, nullptr);
            Type(Item<QLineEdit>(*step, CDiaMacroEvent::kAddress), address);
            Click(*step, 1);
        });
        Click(*m_dialog, button);
    }
    // A macro numbered 3 of the given steps, all "Increment", the last a jump when jumpLast.
    static DMacroEventContainer MacroOf(const char* name, int steps, bool jumpLast)
    {
        // The steps are numbered from 1 in the order they are added. A test that needs a macro
        // number other than 3 sets it afterwards.
        DMacroEventContainer macro;
        macro.name.SetText(name);
        macro.no.SetValue(3);
        for (int n = 1; n <= steps; ++n) {
            DMacroKey step(n);
            step.type.SetValue(jumpLast && n == steps ? KeyFunction::BlockJump : KeyFunction::Increment);
            macro.AddStep(step);
        }
        return macro;
    }

    // Null until Open, and again after TearDown.
    std::unique_ptr<CDiaMacro> m_dialog;
};

TEST_F(MacroDialog, CommandShowsMacrosInNumberOrderAndCancelKeepsTheProject)
{
    OpenFixture(kKeysProject);
    // Opening sorts the project's list by number; that is the one change before OK.
    std::string sorted;
    // This first run is cancelled at once. It lets the sort happen, so that the bytes saved next
    // are a fair baseline for the second run.
    WhenModal([](QWidget* modal) { Click(*modal, 2); });
    App().GetMainFrame()->OnCommand(kMacroCommand);
    EXPECT_EQ(Macros().GetMacroAt(0)->name.Get(), "Start");
    sorted = SavedBytes();

    // An ASSERT inside the handler leaves only the handler, and a handler that never runs reports
    // nothing. The flag is set after the last check, so the test sees whether the handler got that
    // far.
    bool checked = false;
    // The command creates its own dialog, so m_dialog is null here and the tree is reached through
    // the modal widget.
    WhenModal([this, &checked](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaMacro*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTreeWidget& tree = *dialog->GetTree();
        ASSERT_EQ(tree.topLevelItemCount(), 2);
        EXPECT_EQ(tree.topLevelItem(0)->text(0), "Start");
        EXPECT_EQ(tree.topLevelItem(1)->text(0), "Stop");
        QTreeWidgetItem* stop = tree.topLevelItem(1);
        ASSERT_EQ(stop->childCount(), 2);
        EXPECT_TRUE(stop->child(0)->text(0).startsWith("  1   I/O ")) << stop->child(0)->text(0).toStdString();
        EXPECT_EQ(stop->child(1)->text(0), "  2   Jump to specified block 12 ");
        // Change everything, then cancel.
        tree.setCurrentItem(stop->child(0));
        // Deleting the I/O step leaves Stop with its jump alone. The next line moves the first
        // step of Start into Stop by dropping it on the macro itself.
        dialog->DeleteItem(stop->child(0));
        dialog->DropStep(tree.topLevelItem(0)->child(0), tree.topLevelItem(1), Qt::NoModifier);
        tree.setCurrentItem(tree.topLevelItem(0));
        // This handler is for the name dialog that EditItem opens on top of the macro dialog, so
        // it must be in place before that call.
        WhenModal([](QWidget* name) {
            Type(Item<QLineEdit>(*name, CDiaNewMacro::kName), "Renamed");
            Click(*name, 1);
        });
        dialog->EditItem(tree.topLevelItem(0));
        // The title's asterisk marks unsaved edits in the dialog, which shows that there was
        // something for Cancel to throw away.
        EXPECT_TRUE(dialog->windowTitle().endsWith(" *"));
        checked = true;
        Click(*dialog, 2);
    });
    App().GetMainFrame()->OnCommand(kMacroCommand);
    EXPECT_TRUE(checked);
    // Equal bytes show that the deletion, the move and the new name stayed in the dialog. The
    // document also counts as unmodified, although opening the dialog sorted its list.
    EXPECT_EQ(SavedBytes(), sorted);
    EXPECT_FALSE(DocumentModified());
}

TEST_F(MacroDialog, OkWritesTheTreeTellsTheViewsAndReopensEqual)
{
    OpenFixture(kKeysProject);
    // Recording begins before the dialog opens, and the check after OK expects exactly one hint in
    // all.
    HintRecorder& views = Recorder(kViewIOXReference);
    Open();
    // Insert takes the place of the selected step: the new step becomes 1, the momentary I/O step
    // moves to 2 and the jump to 3.
    Select(Step(1, 0));
    AddIOStep(CDiaMacro::kInsertEvent, "M8195");
    EXPECT_EQ(StepTexts(1).size(), 3u);
    EXPECT_TRUE(StepTexts(1)[0].starts_with("  1   I/O Set M8195")) << StepTexts(1)[0];
    EXPECT_TRUE(StepTexts(1)[1].starts_with("  2   I/O Momentary")) << StepTexts(1)[1];
    EXPECT_TRUE(StepTexts(1)[2].starts_with("  3   Jump")) << StepTexts(1)[2];
    Click(*m_dialog, 1);
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    ASSERT_EQ(Macros().GetCount(), 2);
    // The container is read only after OK, when the tree has been written back to it.
    DMacroEventContainer& stop = *Macros().GetMacroAt(1);
    EXPECT_EQ(stop.name.Get(), "Stop");
    ASSERT_EQ(stop.GetCount(), 3);
    EXPECT_EQ(stop.GetStepAt(0)->io.GetAddress(), "M8195");
    EXPECT_EQ(stop.GetStepAt(2)->no.GetValue(), 3u);
    EXPECT_EQ(views.Hints(), std::vector<int32_t>{4});
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(MacroDialog, AddedMacroTakesTheLowestFreeNumberAndAnEmptyNameAddsNothing)
{
    OpenFixture(kKeysProject);
    Open();
    WhenModal([](QWidget* name) {
        // The control's limit matches the length of 8 used for pasted names in the rules test
        // above.
        auto* edit = Item<CZEVEditOem>(*name, CDiaNewMacro::kName);
        EXPECT_EQ(edit->maxLength(), 8) << "the name field's length";
        Type(edit, "Fill");
        Click(*name, 1);
    });
    Click(*m_dialog, CDiaMacro::kAddMacro);
    ASSERT_EQ(Tree().topLevelItemCount(), 3);
    EXPECT_EQ(Macro(2)->text(0), "Fill");
    // The new macro is added at the end of the tree and selected, whatever its number is.
    EXPECT_EQ(Tree().currentItem(), Macro(2));
    // OK with nothing typed closes the name dialog without adding a macro, so the count stays at
    // 3.
    WhenModal([](QWidget* name) { Click(*name, 1); });
    Click(*m_dialog, CDiaMacro::kAddMacro);
    EXPECT_EQ(Tree().topLevelItemCount(), 3);
    Click(*m_dialog, 1);
    // Start and Stop hold 1 and 2, so the lowest free number is 0.
    EXPECT_EQ(Macros().FindMacro("Fill")->no.GetValue(), 0u);
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(MacroDialog, FullMacroAndJumpLimitTheButtonsDropsAndPastes)
{
    OpenFixture(kKeysProject);
    // Eight steps fill the macro. Its number, 3, sorts it after Stop, which makes it Macro(2).
    Macros().AddMacro(MacroOf("Full", 8, false));
    Open();
    QTreeWidgetItem* full = Macro(2);
    Select(full);
    EXPECT_FALSE(Enabled(CDiaMacro::kInsertEvent));
    EXPECT_FALSE(Enabled(CDiaMacro::kAppendEvent));
    EXPECT_TRUE(Enabled(CDiaMacro::kEdit));
    // Stop has a jump: no append, and Insert's step dialog offers no jump.
    Select(Macro(1));
    EXPECT_TRUE(Enabled(CDiaMacro::kInsertEvent));
    EXPECT_FALSE(Enabled(CDiaMacro::kAppendEvent));
    // Starts as true so that the check below also fails if the step dialog never opens.
    bool jumpOffered = true;
    WhenModal([&jumpOffered](QWidget* step) {
        jumpOffered = Item(*step, CDiaMacroEvent::kJumpRadio)->isEnabled();
        Click(*step, 2);
    });
    Click(*m_dialog, CDiaMacro::kInsertEvent);
    EXPECT_FALSE(jumpOffered);

    // The same rules as in the table of drops, now asked through real tree items, where the dialog
    // works out the macro's shape and whether both steps share a macro.
    EXPECT_FALSE(m_dialog->CanDropStep(Step(0, 0), full)) << "no ninth step from elsewhere";
    EXPECT_TRUE(m_dialog->CanDropStep(full->child(0), full->child(5))) << "a move inside the macro";
    EXPECT_FALSE(m_dialog->CanDropStep(Step(0, 0), Step(1, 1))) << "nothing onto the jump";
    EXPECT_FALSE(m_dialog->CanDropStep(Step(0, 1), Step(1, 0))) << "no second jump";
    // Moving inside the full macro keeps eight steps; a copy there is refused.
    m_dialog->DropStep(full->child(0), full->child(4), Qt::NoModifier);
    EXPECT_EQ(full->childCount(), 8);
    // Ctrl turns the drop into a copy, which would make a ninth step, so the exception for moves
    // inside one macro does not apply.
    m_dialog->DropStep(full->child(0), full->child(4), Qt::ControlModifier);
    EXPECT_EQ(full->childCount(), 8);

    // Copying is allowed whatever the later target is; the limits are checked when pasting. A full
    // macro refuses the step, and Stop refuses a jump because it already has one.
    ASSERT_TRUE(m_dialog->CopyItemToClipboard(Step(0, 0)));
    EXPECT_FALSE(m_dialog->PasteFromClipboard(full));
    ASSERT_TRUE(m_dialog->CopyItemToClipboard(Step(0, 1)));
    EXPECT_FALSE(m_dialog->PasteFromClipboard(Step(1, 0))) << "a second jump";
    EXPECT_EQ(Macro(1)->childCount(), 2);
}

TEST_F(MacroDialog, DropsMoveOrCopyAfterTheTargetAndOntoItselfChangeNothing)
{
    OpenFixture(kKeysProject);
    Macros().AddMacro(MacroOf("Three", 3, false));
    Open();
    QTreeWidgetItem* three = Macro(2);
    // Step 3 dropped on the macro goes first.
    m_dialog->DropStep(three->child(2), three, Qt::NoModifier);
    // The macro as target counts as number 0, so the dropped step becomes 1 and the others move
    // up. The numbers must then follow the tree positions again.
    ASSERT_EQ(three->childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CDiaMacro::GetStepNumber(three->child(i)), i + 1);
    // Dropping onto itself changes nothing and leaves a live selection.
    const std::vector<std::string> before = StepTexts(2);
    // A move takes the step out of one place and puts it in another. With the same item as source
    // and target, it must still exist afterwards and be the current one.
    m_dialog->DropStep(three->child(1), three->child(1), Qt::NoModifier);
    EXPECT_EQ(StepTexts(2), before);
    EXPECT_EQ(Tree().currentItem(), three->child(1));
    // Ctrl copies the I/O step of Start after step 1 of Three.
    m_dialog->DropStep(Step(0, 0), three->child(0), Qt::ControlModifier);
    // A copy leaves its source alone, so Start keeps both steps while Three grows to four, with
    // the copy as step 2 right after the target.
    EXPECT_EQ(Macro(0)->childCount(), 2);
    ASSERT_EQ(three->childCount(), 4);
    EXPECT_TRUE(StepTexts(2)[1].starts_with("  2   I/O")) << StepTexts(2)[1];
    // Without a target the drop beeps and selects the dragged step.
    m_dialog->DropStep(three->child(3), nullptr, Qt::NoModifier);
    // With no target nothing is moved or removed.
    EXPECT_EQ(three->childCount(), 4);
    EXPECT_EQ(Tree().currentItem(), three->child(3));
}

TEST_F(MacroDialog, CopiedMacroPastesUnderNumberedNamesAndStepsAfterTheSelection)
{
    OpenFixture(kKeysProject);
    Open();
    ASSERT_TRUE(m_dialog->CopyItemToClipboard(Macro(1)));
    // A pasted macro goes to the end of the tree even though Start is the target. The second paste
    // finds "Stop (1)" taken and counts on to "Stop (2)".
    ASSERT_TRUE(m_dialog->PasteFromClipboard(Macro(0)));
    ASSERT_TRUE(m_dialog->PasteFromClipboard(Macro(0)));
    ASSERT_EQ(Tree().topLevelItemCount(), 4);
    EXPECT_EQ(Macro(2)->text(0), "Stop (1)");
    EXPECT_EQ(Macro(3)->text(0), "Stop (2)");
    EXPECT_EQ(StepTexts(3), StepTexts(1));

    ASSERT_TRUE(m_dialog->CopyItemToClipboard(Step(0, 0)));
    // The selected step is number 1 of "Stop (1)". Ctrl+V pastes after it, so the I/O step becomes
    // 2 and the jump moves from 2 to 3.
    Select(Step(2, 0));
    QTest::keyClick(&Tree(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Macro(2)->childCount(), 3);
    EXPECT_TRUE(StepTexts(2)[1].starts_with("  2   I/O")) << StepTexts(2)[1];
    EXPECT_TRUE(StepTexts(2)[2].starts_with("  3   Jump")) << StepTexts(2)[2];

    Click(*m_dialog, 1);
    EXPECT_EQ(Macros().GetCount(), 4);
    // With 1 and 2 in use, the first pasted macro takes 0 and the second takes the next free
    // number, 3.
    EXPECT_EQ(Macros().FindMacro("Stop (2)")->no.GetValue(), 3u);
    ExpectReopensEqualAndResavesIdentical();
}

// A macro from the clipboard was once pasted without its steps checked.
TEST_F(MacroDialog, ClipboardMacroBreakingTheRulesPastesNothing)
{
    OpenFixture(kKeysProject);
    Open();
    struct Case {
        int steps;
        bool jumpLast;
        bool jumpFirst;
        bool pasted;
    };
    // Nine steps are over the limit, and a jump in front of other steps is out of place, so
    // neither macro pastes. Eight steps ending in a jump is the largest macro that does.
    const Case cases[] = {{9, false, false, false}, {3, false, true, false}, {8, true, false, true}};
    for (const Case& c : cases) {
        DMacroEventContainer macro = MacroOf("Big", c.steps, c.jumpLast);
        if (c.jumpFirst)
            macro.GetStepAt(0)->type.SetValue(KeyFunction::BlockJump);
        // Numbers from 10 upwards differ from the tree positions, so the check at the end can tell
        // whether pasting numbered the steps anew.
        for (int32_t i = 0; i < macro.GetCount(); ++i)
            macro.GetStepAt(i)->no.SetValue(uint32_t(10 + i));
        // Puts the macro on the clipboard without going through the dialog, so that
        // PasteFromClipboard is what has to check it.
        ASSERT_TRUE(CopyObjectsToClipboard(macro, true));
        const int before = Tree().topLevelItemCount();
        EXPECT_EQ(m_dialog->PasteFromClipboard(Macro(0)), c.pasted) << c.steps;
        EXPECT_EQ(Tree().topLevelItemCount(), before + (c.pasted ? 1 : 0)) << c.steps;
    }
    // Only the last case pasted, so it stands right after Start and Stop.
    QTreeWidgetItem* pasted = Macro(2);
    for (int i = 0; i < pasted->childCount(); ++i)
        EXPECT_EQ(CDiaMacro::GetStepNumber(pasted->child(i)), i + 1) << "renumbered in their order";
}

TEST_F(MacroDialog, DeleteRenumbersTheFollowingStepsAndEmptyMacrosGoOnOk)
{
    OpenFixture(kKeysProject);
    // Two macros without a name: number 5 has no steps either and is left out of the tree, while
    // number 6 has one step and is shown.
    DMacroEventContainer empty;
    empty.no.SetValue(5);
    Macros().AddMacro(empty);
    DMacroEventContainer unnamed = MacroOf("", 1, false);
    unnamed.no.SetValue(6);
    Macros().AddMacro(unnamed);
    Open();
    ASSERT_EQ(Tree().topLevelItemCount(), 3) << "an empty unnamed macro is not shown";
    EXPECT_EQ(Macro(2)->text(0), "");
    // The I/O step is number 1 of Stop. Once it is deleted, the jump moves from 2 to 1.
    Select(Step(1, 0));
    QTest::keyClick(&Tree(), Qt::Key_Delete);
    ASSERT_EQ(Macro(1)->childCount(), 1);
    EXPECT_EQ(CDiaMacro::GetStepNumber(Step(1, 0)), 1);
    EXPECT_TRUE(m_dialog->windowTitle().endsWith(" *"));
    Click(*m_dialog, 1);
    // OK writes back what the tree shows: Start, Stop and the unnamed macro with a step. Number 5
    // was not in the tree, so it is gone from the project.
    EXPECT_EQ(Macros().GetCount(), 3);
    EXPECT_EQ(Macros().FindMacroByNumber(5), nullptr);
    ExpectReopensEqualAndResavesIdentical();
}

// Adds the step dialog, opened on its own without a macro dialog around it.
class MacroStepDialog : public MacroDialog {
protected:
    CDiaMacroEvent& OpenStep(const DMacroKey* step = nullptr)
    {
        m_step = std::make_unique<CDiaMacroEvent>();
        // Without a step the dialog keeps the state it is created with, which is what a new step
        // starts from.
        if (step)
            m_step->SetMacroStep(*step);
        m_step->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_step.get()));
        return *m_step;
    }
    void TearDown() override
    {
        // The step dialog is destroyed before the inherited teardown runs.
        m_step.reset();
        MacroDialog::TearDown();
    }
    std::unique_ptr<CDiaMacroEvent> m_step;
};

TEST_F(MacroStepDialog, NewStepIsIOWithSetAndGroupedStoresAGroupNumber)
{
    OpenFixture(kKeysProject);
    CDiaMacroEvent& dialog = OpenStep();
    EXPECT_TRUE(Item<QRadioButton>(dialog, CDiaMacroEvent::kIORadio)->isChecked());
    auto* event = Item<QComboBox>(dialog, CDiaMacroEvent::kEvent);
    EXPECT_EQ(event->currentText(), "Set");
    EXPECT_FALSE(Item(dialog, CDiaMacroEvent::kEventValue)->isEnabled());

    event->setCurrentIndex(event->findText("Grouped"));
    // Qt sends activated only when a user picks an entry, not from setCurrentIndex, so the test
    // sends it to make the dialog update the value field and its label.
    emit event->activated(event->currentIndex());
    EXPECT_EQ(Item<QLabel>(dialog, CDiaMacroEvent::kEventValueLabel)->text(), "Group No.");
    EXPECT_TRUE(Item(dialog, CDiaMacroEvent::kEventValue)->isEnabled());
    Type(Item<QLineEdit>(dialog, CDiaMacroEvent::kAddress), "M8195");
    Type(Item<QLineEdit>(dialog, CDiaMacroEvent::kEventValue), "12");
    DMacroKey step;
    // SaveStep reads the controls without the check that OK makes, so it stores a grouped event
    // that OK refuses below.
    dialog.SaveStep(step);
    EXPECT_EQ(step.type.GetValue(), KeyFunction::IO);
    EXPECT_EQ(step.ioEventType.GetValue(), KeyIOEvent::Grouped);
    EXPECT_EQ(step.io.GetAddress(), "M8195");
    // The expected value goes through the field's own text conversion, so the test does not depend
    // on how the field stores it.
    DMacroKey::EventValueField expected;
    expected.SetNumberText("12", 64);
    EXPECT_EQ(step.eventValue.Get(), expected.Get());
    // The model's macro steps take no grouped event: OK is refused and the dialog stays.
    Click(dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(Messages().empty());

    event->setCurrentIndex(event->findText("Set Analog"));
    emit event->activated(event->currentIndex());
    EXPECT_EQ(Item<QLabel>(dialog, CDiaMacroEvent::kEventValueLabel)->text(), "Value");
    // Toggle takes no value, so the field is disabled again, and the model accepts the step on OK
    // with the address typed earlier.
    event->setCurrentIndex(event->findText("Toggle"));
    emit event->activated(event->currentIndex());
    EXPECT_FALSE(Item(dialog, CDiaMacroEvent::kEventValue)->isEnabled());
    Click(dialog, 1);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    dialog.GetMacroStep(step);
    EXPECT_EQ(step.ioEventType.GetTextValue(), "Toggle");
}

TEST_F(MacroStepDialog, OtherFunctionShowsNoRadioAndComesBackUnchanged)
{
    OpenFixture(kKeysProject);
    // Increment is neither an I/O action nor a jump, so the dialog has no radio button to check
    // for it.
    DMacroKey increment(4);
    increment.type.SetValue(KeyFunction::Increment);
    increment.value.SetValue(7);
    CDiaMacroEvent& dialog = OpenStep(&increment);
    EXPECT_FALSE(Item<QRadioButton>(dialog, CDiaMacroEvent::kIORadio)->isChecked());
    EXPECT_FALSE(Item<QRadioButton>(dialog, CDiaMacroEvent::kJumpRadio)->isChecked());
    DMacroKey saved(increment);
    dialog.SaveStep(saved);
    EXPECT_TRUE(saved.IsEqualTo(increment));
    // The model's macro steps are I/O actions and jumps only: the step is refused as it is.
    Click(dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    // Starts from a default step, so the equality below shows that the dialog kept the whole step,
    // its number 4 and value 7 included, after OK was refused.
    DMacroKey step;
    dialog.GetMacroStep(step);
    EXPECT_TRUE(step.IsEqualTo(increment));
}

TEST_F(MacroStepDialog, RefusedStepKeepsTheDialogOpenAndJumpsFollowTheBlockName)
{
    OpenFixture(kKeysProject);
    CDiaMacroEvent& dialog = OpenStep();
    // This text is not a valid address, so OK reports a message instead of closing.
    Type(Item<QLineEdit>(dialog, CDiaMacroEvent::kAddress), "Q!");
    Click(dialog, 1);
    EXPECT_TRUE(dialog.isVisible()) << "a refused address keeps the dialog open";
    EXPECT_FALSE(Messages().empty());

    Click(dialog, CDiaMacroEvent::kJumpRadio);
    auto* number = Item<QComboBox>(dialog, CDiaMacroEvent::kBlockNumber);
    auto* name = Item<QComboBox>(dialog, CDiaMacroEvent::kBlockName);
    EXPECT_TRUE(number->isEnabled());
    // Typing a number selects the matching name, here "Pumps" for block 3. An unknown number such
    // as 99 clears the selection to -1 rather than leaving the earlier name.
    number->setEditText("3");
    EXPECT_EQ(name->currentText(), "Pumps");
    number->setEditText("99");
    EXPECT_EQ(name->currentIndex(), -1);
    // Back to an existing block, so that OK can accept the step.
    number->setEditText("3");
    Click(dialog, 1);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    DMacroKey step;
    dialog.GetMacroStep(step);
    EXPECT_EQ(step.type.GetValue(), KeyFunction::BlockJump);
    EXPECT_EQ(step.blockNo.GetValue(), 3u);
    // The number is set on the step directly, past the dialog, to show how the step's text marks a
    // jump whose block does not exist.
    step.blockNo.SetValue(99);
    EXPECT_TRUE(GetEventText(step).ends_with("99 *** MISSING BLOCK ***")) << GetEventText(step);
}

TEST_F(MacroDialog, PicturesOfTheDialogs)
{
    OpenFixture(kKeysProject);
    Open();
    // Expanded so that the picture shows the steps of Stop as well as the macro names.
    Macro(1)->setExpanded(true);
    // The pictures go to the current directory for a person to look at; the test does not compare
    // them with anything.
    m_dialog->grab().save(QString::fromStdString((std::filesystem::current_path() / "macro-dialog.png").string()));
    CDiaMacroEvent step;
    step.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&step));
    step.grab().save(QString::fromStdString((std::filesystem::current_path() / "macro-step-dialog.png").string()));
    CDiaNewMacro name;
    name.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&name));
    name.grab().save(QString::fromStdString((std::filesystem::current_path() / "macro-name-dialog.png").string()));
    EXPECT_GT(m_dialog->GetTree()->iconSize().width(), 0);
}

} // namespace
} // namespace td::test

