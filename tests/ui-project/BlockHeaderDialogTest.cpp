// The block header dialog on real projects: which controls each kind of block shows and
// enables, the reset checks, the background block, the security combos, the order of the
// checks, taken numbers, Cancel and OK through the main frame's command with the hints the
// views are told, and the screen sizes of text blocks.

#include "BlockDialogFixture.h"

#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "setup/DSetupRecipeSignals.h"
#include "support/AccessLetters.h"
#include "terminal/ModelFactory.h"
#include "terminal/TDisplay.h"
#include "ui/project/BlockHeaderDialogs.h"
#include "ui/project/BlockHeaderSeam.h"
#include "ui/project/CDiaBlockHeader.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/ViewOpening.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace td::test {
namespace {

using Header = CDiaBlockHeader;

// Opens the header dialog on existing blocks or, with no block, for creating one, then works its
// controls and checks both the dialog and the stored block. The fixture holds one dialog at a
// time, and its short helpers find controls in that dialog by id, so they may be called only after
// Open. What a test changes in the block, the model or the installed hooks is in place before the
// dialog opens, because the dialog takes its first state from there. Values reach the block on
// accept, and the tests compare the block, the document's modified flag and the view hints from
// that moment. Expectations that depend on the model are asked of the model, or the test is
// skipped.
class BlockHeaderDialog : public BlockDialogTest {
protected:
    // The dialog goes first, while everything it was opened on still exists. The two hooks are
    // then emptied because a test may have installed lambdas that refer to its own local
    // variables, which are gone by now.
    void TearDown() override
    {
        m_dialog.reset();
        SetBlockOptionsDialog({});
        SetMailRecipientsChooser({});
        BlockDialogTest::TearDown();
    }
    // A null block opens the dialog for creating. Each call replaces the dialog of the previous
    // one, so loops can call it once per case, but references and control pointers from an earlier
    // call are then no longer valid.
    CDiaBlockHeader& Open(DBlock* block)
    {
        m_dialog = std::make_unique<CDiaBlockHeader>(block);
        m_dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        return *m_dialog;
    }
    QLineEdit* Edit(int32_t id) { return Item<QLineEdit>(*m_dialog, id); }
    bool Enabled(int32_t id) { return Item(*m_dialog, id)->isEnabled(); }
    // The common button base class lets the same helper read radio buttons and check boxes.
    bool Checked(int32_t id) { return Item<QAbstractButton>(*m_dialog, id)->isChecked(); }

    std::unique_ptr<CDiaBlockHeader> m_dialog;
};

TEST_F(BlockHeaderDialog, EachKindOfBlockShowsAndEnablesItsControls)
{
    // The project has Unicode texts: a new block cannot be a text block.
    OpenFixture(kKeysProject);
    ASSERT_TRUE(DUnicodeCharacters::UsesUnicode());
    // Whether the key field can be enabled at all depends on the model, so the expected value is
    // taken from it for every case but the system block, where it stays disabled.
    const bool keyFields = Model().GetTOKeyField() != nullptr;
    struct Case {
        const char* name;
        int32_t blockNo;  // -1: creating
        bool typeShown, graphicChecked, graphicEnabled, textEnabled, widthShown, numberEnabled, templateEnabled,
            cursorEnabled, keyFieldEnabled;
    };
    // An existing block offers only its own kind, so the graphic row has text disabled and the
    // text row has graphic disabled. The system block hides the type group, which makes the state
    // of its radios invisible to the user. The creating row has text disabled because of the
    // project's Unicode texts.
    const Case cases[] = {
        {"graphic", kGraphicBlockNo, true, true, true, false, false, true, true, true, keyFields},
        {"text", kTextBlockNo, true, false, false, true, true, true, true, false, keyFields},
        {"system", 991, false, false, true, true, false, false, false, false, false},
        {"creating", -1, true, true, true, false, true, true, true, true, keyFields},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDiaBlockHeader& dialog = Open(c.blockNo < 0 ? nullptr : Block(c.blockNo));
        EXPECT_EQ(Shown(dialog.GetTypeGroup()), c.typeShown);
        EXPECT_EQ(Checked(Header::kGraphic), c.graphicChecked);
        EXPECT_EQ(Enabled(Header::kGraphic), c.graphicEnabled);
        EXPECT_EQ(Enabled(Header::kText), c.textEnabled);
        EXPECT_EQ(Shown(dialog.GetWidthGroup()), c.widthShown);
        // The 70-line model has no text sizes: the screen size is never shown.
        EXPECT_FALSE(Shown(dialog.GetSizeGroup()));
        EXPECT_EQ(Enabled(Header::kNumber), c.numberEnabled);
        // Name and number are enabled together in all four cases, so they share one column of the
        // table.
        EXPECT_EQ(Enabled(Header::kName), c.numberEnabled);
        EXPECT_EQ(Enabled(Header::kTemplate), c.templateEnabled);
        // The cursor colour needs both a suitable kind of block and a model that supports it.
        // Support is asked of block 0, because the creating case has no block of its own.
        EXPECT_EQ(Enabled(Header::kCursorColor), c.cursorEnabled && Block(0)->cursorColor.IsSupported());
        EXPECT_EQ(Enabled(Header::kKeyField), c.keyFieldEnabled);
        // "&Print signal:" and "Mail com&pletion:" shared "p".
        EXPECT_EQ(SharedAccessLetters(dialog), std::set<std::string>());
        if (c.blockNo < 0) {
            // A new graphic block takes the lowest free number; its width radios wait for "Text".
            EXPECT_EQ(Edit(Header::kNumber)->text(), "1");
            EXPECT_FALSE(dialog.GetWidthGroup()->isEnabled());
        }
    }
}

// The counterpart of the creating case above: without Unicode texts both kinds can be chosen, and
// switching between them must carry the width controls along in both directions.
TEST_F(BlockHeaderDialog, NewBlockOfAProjectWithoutUnicodeMayBeAText)
{
    OpenModel("TAVIRO70_420");
    // Guards the premise of the test. With Unicode in use the text radio would be disabled and the
    // clicks below would prove nothing.
    ASSERT_FALSE(DUnicodeCharacters::UsesUnicode());
    CDiaBlockHeader& dialog = Open(nullptr);
    EXPECT_TRUE(Checked(Header::kGraphic));
    EXPECT_TRUE(Enabled(Header::kText));
    Click(dialog, Header::kText);
    EXPECT_TRUE(dialog.GetWidthGroup()->isEnabled());
    EXPECT_EQ(Item<QRadioButton>(dialog, Header::kFixedWidth)->text(),
              QString::number(Model().GetDisplay()->GetCharacterColumns()));
    // A throwaway block that is never added to the project. It only answers which properties the
    // current model supports, so it has to be made after the model is opened.
    const DTextBlock probe(1);
    if (probe.blockWidth.IsSupported()) {
        // A fixed width first; "EOL" needs a printer setup.
        EXPECT_TRUE(Checked(Header::kFixedWidth));
        // Fixed width is preselected here, and the line break radio is open only where the model
        // has a printer setup.
        EXPECT_EQ(Enabled(Header::kLineBreaks), Model().GetTOSetupPrinter() != nullptr);
    } else {
        // Rows end with line breaks; the width group goes where the block has a screen size.
        EXPECT_TRUE(Checked(Header::kLineBreaks));
        EXPECT_FALSE(Enabled(Header::kFixedWidth));
        EXPECT_EQ(Shown(dialog.GetWidthGroup()), !probe.screenSize.IsSupported());
    }
    // Back to graphic: no width at all.
    Click(dialog, Header::kGraphic);
    EXPECT_FALSE(dialog.GetWidthGroup()->isEnabled());
    // Going back to graphic must clear both radios and not just disable the group, or a width
    // would stay chosen for a block that has none.
    EXPECT_FALSE(Checked(Header::kFixedWidth) || Checked(Header::kLineBreaks));
}

// The stored width decides which radio is checked, and only that radio is enabled, so the choice
// can be seen but not changed. With 40 the fixed width is checked and enabled and line breaks are
// neither; with 0 it is the other way round.
TEST_F(BlockHeaderDialog, ExistingTextBlockKeepsItsWidthChoice)
{
    OpenFixture(kKeysProject);
    auto* text = dynamic_cast<DTextBlock*>(Block(kTextBlockNo));
    ASSERT_NE(text, nullptr);
    for (const int32_t width : {0, 40}) {
        SCOPED_TRACE(width);
        // Set before Open, because the dialog reads the width when it is built. The second pass
        // gets a new dialog for the same reason.
        text->blockWidth.SetValue(static_cast<uint32_t>(width));
        Open(text);
        const bool fixed = width > 0;
        EXPECT_EQ(Checked(Header::kFixedWidth), fixed);
        EXPECT_EQ(Checked(Header::kLineBreaks), !fixed);
        EXPECT_EQ(Enabled(Header::kFixedWidth), fixed);
        EXPECT_EQ(Enabled(Header::kLineBreaks), !fixed);
    }
}

TEST_F(BlockHeaderDialog, ScreenSizesFollowTheDisplaysTextSizes)
{
    struct Case {
        const char* model;
        const char* primary;
        const char* alternative;
        bool alternativeShown;
    };
    // Models with text sizes belong to another brand: the project of a character display
    // takes them over.
    OpenModel("TAVIRO10_200");
    for (const Case& c : {Case{"ZEVQ300_100", "8x40", "4x20", true}, Case{"ZEVQ200_100", "4x20", "4x20", false}}) {
        SCOPED_TRACE(c.model);
        // The model is exchanged inside the open document. The block is then made again, so that
        // its properties belong to the new model and not to the one of the previous pass.
        m_document->GetProject()->SetTerminal(CreateModel(c.model));
        GetBlockContainer()->DeleteBlock(5);
        ASSERT_TRUE(Model().GetDisplay()->IsTextDisplay());
        // The false asks for a text block, which the cast to DTextBlock further down relies on.
        DBlock* made = GetBlockContainer()->CreateBlock(5, false);
        ASSERT_NE(made, nullptr);
        CDiaBlockHeader& dialog = Open(made);
        EXPECT_TRUE(Shown(dialog.GetSizeGroup()));
        EXPECT_EQ(Item<QRadioButton>(dialog, Header::kPrimarySize)->text(), c.primary);
        EXPECT_EQ(Item<QRadioButton>(dialog, Header::kAlternativeSize)->text(), c.alternative);
        // The second model has the single size 4x20. Its alternative radio still carries that text
        // but is hidden, so text and visibility are checked separately.
        EXPECT_EQ(Shown(Item(dialog, Header::kAlternativeSize)), c.alternativeShown);

        // "Report" stores ScreenSize 1.
        Click(dialog, Header::kReport);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(static_cast<DTextBlock*>(Block(5))->screenSize.GetValue(), DFScreenSize::kReport);
        // The dialog refers to block 5, which the next pass deletes after exchanging the model, so
        // it has to be gone before that.
        m_dialog.reset();
    }
}

TEST_F(BlockHeaderDialog, ResetChecksFollowTheirCompletionSignals)
{
    OpenFixture(kKeysProject);
    CDiaBlockHeader& dialog = Open(Block(kGraphicBlockNo));
    // Both pairs of signal and reset follow the same rule, so one loop body covers them. A pair
    // whose signal edit is disabled is skipped.
    for (const auto& [signal, reset] : {std::pair{Header::kPrintCompletion, Header::kPrintReset},
                                        std::pair{Header::kMailCompletion, Header::kMailReset}}) {
        SCOPED_TRACE(reset);
        QLineEdit* edit = dialog.GetSignalEdit(signal);
        if (!edit->isEnabled())
            continue;
        // With no signal entered there is nothing to reset, so the check starts disabled. It is
        // enabled as soon as an address stands in the edit, before any OK.
        EXPECT_FALSE(Enabled(reset));
        Type(edit, "M8192");
        EXPECT_TRUE(Enabled(reset));
        Click(dialog, reset);
        EXPECT_TRUE(Checked(reset));
        // Emptying the signal unchecks and disables its reset.
        Type(edit, "");
        EXPECT_FALSE(Checked(reset));
        EXPECT_FALSE(Enabled(reset));
    }
}

// Walks the three ways in which the number edit and the list influence each other: the proposal
// when the check is set, typing in the edit, and choosing in the list.
TEST_F(BlockHeaderDialog, BackgroundBlockNumberAndListStayInStep)
{
    OpenFixture(kKeysProject);
    DBlock* block = Block(12);
    ASSERT_NE(block, nullptr);
    if (!block->preloadBlock.IsSupported())
        GTEST_SKIP() << "the model has no background blocks";
    CDiaBlockHeader& dialog = Open(block);
    auto* list = Item<QComboBox>(dialog, Header::kBackgroundBlock);
    EXPECT_FALSE(Enabled(Header::kBackgroundNo));
    Click(dialog, Header::kBackground);
    // The first named graphic block above 0 is proposed.
    EXPECT_EQ(Edit(Header::kBackgroundNo)->text(), "3");
    EXPECT_EQ(list->currentText(), "Pumps");
    // Text that is no number empties the edit and deselects the list.
    Type(Edit(Header::kBackgroundNo), "abc");
    EXPECT_EQ(Edit(Header::kBackgroundNo)->text(), "");
    EXPECT_EQ(list->currentIndex(), -1);
    // Choosing in the list writes the number.
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_EQ(Edit(Header::kBackgroundNo)->text(), "3");
    // Clearing the check empties and disables both.
    Click(dialog, Header::kBackground);
    EXPECT_EQ(Edit(Header::kBackgroundNo)->text(), "");
    EXPECT_FALSE(Enabled(Header::kBackgroundNo));
    EXPECT_FALSE(Enabled(Header::kBackgroundBlock));
}

// The two lists show one level in two forms, so a choice in either must move the other to the same
// index. It is tried once in each direction, with different indexes, so that a leftover from the
// first step cannot pass for the second.
TEST_F(BlockHeaderDialog, SecurityCombosChooseTheSameLevel)
{
    OpenFixture(kKeysProject);
    CDiaBlockHeader& dialog = Open(Block(kGraphicBlockNo));
    auto* number = Item<QComboBox>(dialog, Header::kLevelNumber);
    auto* name = Item<QComboBox>(dialog, Header::kLevelName);
    if (!Shown(number))
        GTEST_SKIP() << "the model has no block security level";
    number->setCurrentIndex(3);
    emit number->activated(3);
    EXPECT_EQ(name->currentIndex(), 3);
    name->setCurrentIndex(5);
    emit name->activated(5);
    EXPECT_EQ(number->currentIndex(), 5);
    dialog.accept();
    // The stored text is compared with entry 5 of the number list. The list can still be read
    // after accept because the fixture keeps the dialog alive until the next Open or the teardown.
    EXPECT_EQ(Block(kGraphicBlockNo)->securityLevel.GetTextValue(), number->itemText(5).toStdString());
}

TEST_F(BlockHeaderDialog, ChecksStopAtTheFirstFailingEntryAndFocusIt)
{
    OpenFixture(kKeysProject);
    CDiaBlockHeader& dialog = Open(Block(kGraphicBlockNo));
    QLineEdit* display = dialog.GetSignalEdit(Header::kDisplaySignal);
    QLineEdit* print = dialog.GetSignalEdit(Header::kPrintSignal);
    // Both entries are wrong at once, so the focus shows which is checked first. After the display
    // signal is corrected, the same OK gets past it and stops at the print signal.
    Type(display, "Q99999");
    Type(print, "Q99999");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), display);
    ASSERT_FALSE(Messages().empty());
    Type(display, "M8192");
    // Without clearing, the message of the first attempt would satisfy the check below even if the
    // second attempt said nothing.
    m_prompt.ClearAsked();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), print);
    EXPECT_FALSE(Messages().empty());
    // A failed check must come before anything is stored: the display signal was valid the second
    // time, yet the document is still unmodified.
    EXPECT_FALSE(DocumentModified());
}

TEST_F(BlockHeaderDialog, TakenNumberIsRefusedAndTheStartingNumberAccepted)
{
    OpenFixture(kKeysProject);
    CDiaBlockHeader& dialog = Open(Block(kGraphicBlockNo));
    Type(Edit(Header::kNumber), QString::number(kTextBlockNo));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Selected block already exists!"});
    EXPECT_EQ(m_prompt.Asked().back().caption, "Warning");
    EXPECT_EQ(QApplication::focusWidget(), Edit(Header::kNumber));
    // The block's own number is also in use, by the block itself, and must not count as taken.
    // Otherwise a header could not be confirmed without renumbering.
    Type(Edit(Header::kNumber), QString::number(kGraphicBlockNo));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_NE(Block(kGraphicBlockNo), nullptr);
}

TEST_F(BlockHeaderDialog, CancelLeavesTheSavedProjectByteIdentical)
{
    OpenFixture(kKeysProject);
    // Taken before the dialog opens, so that a change made by merely opening it would be noticed
    // too. A name, a signal and the number are then edited to cover different kinds of entry.
    const std::string before = SavedBytes();
    CDiaBlockHeader& dialog = Open(Block(kGraphicBlockNo));
    Type(Edit(Header::kName), "Changed");
    Type(dialog.GetSignalEdit(Header::kDisplaySignal), "M8192");
    Type(Edit(Header::kNumber), "44");
    dialog.reject();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());
}

// The recipe directory box selects the block's own named directory and nothing else; OK
// stores the chosen directory's number, 0 without a choice, and Cancel nothing. A block on a
// number without a name had the first named directory selected and stored.
TEST_F(BlockHeaderDialog, RecipeDirectoryBoxSelectsOnlyTheBlocksNamedDirectory)
{
    OpenFixture(kKeysProject);
    DSetupRecipeSignals* recipes = GetSetupRecipeSignals();
    ASSERT_NE(recipes, nullptr);
    ASSERT_TRUE(recipes->enableDirectories.IsSupported());
    recipes->enableDirectories.SetValue(true);
    // Directory numbers count from 1: index 0 is number 1 and index 2 is number 3. Number 2 stays
    // without a name, which is why the box lists two entries and not three.
    recipes->directory[0].SetText("Alpha");
    recipes->directory[2].SetText("Gamma");
    DBlock* block = Block(kGraphicBlockNo);
    ASSERT_TRUE(block->recipeDirectory.IsSupported());
    const struct {
        uint32_t stored;
        const char* shown;
        uint32_t afterOk;
    } cases[] = {{3, "Gamma", 3}, {2, "", 0}, {0, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        block->recipeDirectory.SetValue(c.stored);
        m_document->SetModifiedFlag(false);
        // Cancel has to come first. OK turns a stored 2 into 0, and a Cancel after that would no
        // longer be tried on the value of the case.
        for (const bool ok : {false, true}) {
            CDiaBlockHeader& dialog = Open(block);
            auto* box = Item<QComboBox>(dialog, Header::kRecipe);
            ASSERT_TRUE(box->isEnabled());
            ASSERT_EQ(box->count(), 2);
            EXPECT_EQ(box->currentText(), c.shown);
            if (ok)
                dialog.accept();
            else
                dialog.reject();
            EXPECT_EQ(block->recipeDirectory.GetValue(), ok ? c.afterOk : c.stored);
            // Cancel leaves the flag clear, and OK sets it even where the number stays the same,
            // as with 3.
            EXPECT_EQ(DocumentModified(), ok);
        }
    }
    // A directory chosen with the keyboard is stored by its number.
    m_document->SetModifiedFlag(false);
    CDiaBlockHeader& dialog = Open(block);
    auto* box = Item<QComboBox>(dialog, Header::kRecipe);
    box->setFocus();
    // The last case left 0 stored, so the box starts without a selection. The first key press goes
    // to Alpha, the second to Gamma, whose position in the list is 1 but whose directory number is
    // 3.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentText(), "Gamma");
    dialog.accept();
    EXPECT_EQ(block->recipeDirectory.GetValue(), 3u);
    EXPECT_TRUE(DocumentModified());
}

TEST_F(BlockHeaderDialog, CommandStoresTheHeaderAndTellsTheViewsTwice)
{
    OpenFixture(kKeysProject);
    // The alarm view, the active window, stands for the alarm system block.
    HintRecorder& views = Recorder(kViewAlarms);
    // Fetched before the command runs, so that the test checks the very block the active window
    // gave, and its name can be remembered for comparison.
    DBlock* block = GetActiveFrameBlock();
    ASSERT_NE(block, nullptr);
    const std::string hadName = block->name.Get();
    // The command shows the dialog modally and does not return until it is closed. What is to
    // happen inside it must therefore be set up beforehand.
    WhenModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<CDiaBlockHeader*>(modal);
        ASSERT_NE(dialog, nullptr);
        Type(dialog->GetSignalEdit(Header::kDisplaySignal), "M8192");
        dialog->accept();
    });
    App().GetMainFrame()->OnCommand(30019);
    EXPECT_EQ(block->ioDisplay.GetAddress(), "M8192");
    // Only the signal was typed. Accepting writes the whole header, so the untouched name has to
    // come through unchanged.
    EXPECT_EQ(block->name.Get(), hadName);
    EXPECT_TRUE(DocumentModified());
    const std::vector<std::pair<int32_t, DBase*>> expected{{2, block}, {2, block}};
    EXPECT_EQ(views.hints, expected);
}

TEST_F(BlockHeaderDialog, OpenTestViewIsToldOfTheChangedBlock)
{
    OpenFixture(kKeysProject);
    HintRecorder& test = Recorder(kViewTest);
    DBlock* block = Block(kGraphicBlockNo);
    CDiaBlockHeader& dialog = Open(block);
    Type(Edit(Header::kName), "Tanks");
    dialog.accept();
    EXPECT_EQ(block->name.Get(), "Tanks");
    // Only the last hint is compared, so other hints may come before it. It must carry the changed
    // block itself, under hint 19.
    EXPECT_EQ(test.hints.back(), (std::pair<int32_t, DBase*>{19, block}));
}

TEST_F(BlockHeaderDialog, StatusAndMailGoThroughTheInstalledDialogs)
{
    OpenFixture(kKeysProject);
    std::vector<std::string> runs;
    // The installed function takes the place of the options dialog: it records the block number
    // and kind it was called with, writes the status word and reports OK by returning true.
    SetBlockOptionsDialog([&runs](DBlock& block, bool graphic, QWidget*) {
        runs.push_back("options " + std::to_string(block.GetNo()) + (graphic ? " graphic" : " text"));
        block.statusWord.SetValue(1);
        return true;
    });
    // The first function fills the recipient list from the stored text, the second makes the
    // choice and writes it back through its reference. Both must be installed before Open, because
    // the list is already filled while the dialog opens.
    SetMailRecipientsChooser({[&runs](QListWidget& list, const std::string& mailTo) {
                                  runs.push_back("fill " + mailTo);
                                  list.addItem(QString::fromStdString(mailTo));
                              },
                              [&runs](std::string& mailTo, QWidget*) {
                                  runs.push_back("choose");
                                  mailTo = "ops";
                                  return true;
                              }});
    CDiaBlockHeader& dialog = Open(Block(kTextBlockNo));
    Click(dialog, Header::kStatus);
    // The mail button is not enabled on every model. The click is made only where it can work, and
    // the checks on the choice below depend on a third entry in the record.
    if (Enabled(Header::kMailChoose))
        Click(dialog, Header::kMailChoose);
    dialog.accept();
    ASSERT_FALSE(runs.empty());
    // The record shows the order of the calls: the fill with the still empty recipient at opening,
    // then the options for text block 7, then the choice where there was one.
    EXPECT_EQ(runs[0], "fill ");
    EXPECT_EQ(runs[1], "options 7 text");
    EXPECT_EQ(Block(kTextBlockNo)->statusWord.GetValue(), 1u);
    if (runs.size() > 2) {
        EXPECT_EQ(runs[2], "choose");
        EXPECT_EQ(Block(kTextBlockNo)->mailTo.Get(), "ops");
    }
}

// The registry passes its argument as text: the number of a block edits it, an empty text creates,
// and the number of a block that does not exist gives no dialog.
TEST_F(BlockHeaderDialog, RegisteredDialogEditsCreatesOrOpensNothing)
{
    OpenFixture(kKeysProject);
    std::unique_ptr<QDialog> edit = CreateRegisteredDialog("CDiaBlockHeader", nullptr, "3");
    auto* header = dynamic_cast<CDiaBlockHeader*>(edit.get());
    ASSERT_NE(header, nullptr);
    header->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(header));
    // This dialog is held by the test and not by the fixture, so its controls are looked up
    // directly. The fixture's helpers would go to its own dialog, which is not open here.
    EXPECT_EQ(qobject_cast<QLineEdit*>(FindDialogItem(header, Header::kNumber))->text(), "3");
    EXPECT_NE(dynamic_cast<CDiaBlockHeader*>(CreateRegisteredDialog("CDiaBlockHeader", nullptr, "").get()), nullptr);
    EXPECT_EQ(CreateRegisteredDialog("CDiaBlockHeader", nullptr, "77"), nullptr);
    // Opening by number takes the same view of a missing block: it returns false at once, and
    // neither way shows the user a message.
    EXPECT_FALSE(OpenBlockHeaderDialog(77));
    EXPECT_TRUE(Messages().empty());
}

} // namespace
} // namespace td::test
