// The block list in the first window of a real project (the 70-line fixture with graphic,
// text and system blocks, and a project of only a system block), driven through its
// buttons, its list and the main window's Edit commands: rows and headings, the default
// button, which blocks may go, deleting after the question, the hints of other views,
// opening editors, the header, and copy, cut and paste of whole blocks with the renumber
// dialog. Every changed project saves, reopens and saves again the same.

#include "BlockDialogFixture.h"

#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "support/LanguageTables.h"
#include "ui/ListRows.h"
#include "widgets/CJQListCtrl.h"
#include "ui/graphic/CViewGraph.h"
#include "ui/project/CDiaBlockChange.h"
#include "ui/project/CDiaBlockHeader.h"
#include "ui/project/CViewBlockList.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/text/CViewText.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>

namespace td::test {
namespace {

using Hints = std::vector<std::pair<int32_t, DBase*>>;

constexpr uint32_t kEditCopy = 57634;
constexpr uint32_t kEditCut = 57635;
constexpr uint32_t kEditPaste = 57637;
constexpr uint32_t kEditClear = 57632;
constexpr const char* kDeleteQuestion = "Selected blocks will be deleted. Proceed?";
const std::string kTextBlockQuestion = LoadResString(913);

class BlockListView : public BlockDialogTest {
protected:
    void SetUp() override
    {
        BlockDialogTest::SetUp();
        CViewText::Register();
        CViewGraph::Register();
        QApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        RegisterViewFactory(kViewTextBlockEditor, {});
        RegisterViewFactory(kViewGraphicBlockEditor, {});
        BlockDialogTest::TearDown();
    }

    // The fixture opened; its first window shows the block list.
    CViewBlockList& OpenList(const char* name = kKeysProject, const char* folder = "panels")
    {
        OpenFixture(name, folder);
        SetCurrentProject(&Project());
        return List();
    }
    CViewBlockList& List()
    {
        auto* view = dynamic_cast<CViewBlockList*>(FindViewOfKind(kViewBlockList));
        EXPECT_NE(view, nullptr);
        return *view;
    }
    CJQListCtrl& Rows() { return *List().GetList(); }
    // A view of another kind that records the hints; the block list stays the active window.
    HintRecorder& Listener(int32_t kind = kViewLeds)
    {
        HintRecorder& recorder = Recorder(kind);
        ActivateViewOfKind(kViewBlockList, std::nullopt, true);
        return recorder;
    }

    int RowOf(int32_t blockNo)
    {
        for (int row = 0; row < Rows().CountItems(); ++row)
            if (Rows().topLevelItem(row)->text(0).toInt() == blockNo)
                return row;
        return -1;
    }
    std::vector<int32_t> Numbers()
    {
        std::vector<int32_t> numbers;
        for (int row = 0; row < Rows().CountItems(); ++row)
            numbers.push_back(Rows().topLevelItem(row)->text(0).toInt());
        return numbers;
    }
    // Selects the rows of the blocks as a user does: a click, then Ctrl+clicks.
    void Select(const std::vector<int32_t>& blockNos)
    {
        for (size_t n = 0; n < blockNos.size(); ++n) {
            const int row = RowOf(blockNos[n]);
            ASSERT_GE(row, 0) << blockNos[n];
            td::test::ClickListRow(Rows(), row, n == 0 ? Qt::NoModifier : Qt::ControlModifier);
        }
        ASSERT_EQ(Rows().CountSelected(), static_cast<int>(blockNos.size()));
    }
    QPushButton* Button(int32_t id) { return Item<QPushButton>(*List().GetForm(), id); }
    bool CommandEnabled(uint32_t id)
    {
        bool enabled = false;
        EXPECT_TRUE(List().HandlesCommand(id, enabled));
        return enabled;
    }
    void Command(uint32_t id) { App().GetMainFrame()->OnCommand(id); }

    // The next renumber dialogs in turn: each takes its number and OK, or Cancel for an
    // empty one.
    void AnswerRenumber(std::vector<QString> numbers)
    {
        if (numbers.empty())
            return;
        WhenModal([this, numbers](QWidget* modal) {
            auto* dialog = dynamic_cast<CDiaBlockChange*>(modal);
            ASSERT_NE(dialog, nullptr);
            // The next answer waits for the next dialog, which comes once this one ends.
            AnswerRenumber({numbers.begin() + 1, numbers.end()});
            if (numbers.front().isEmpty()) {
                dialog->reject();
                return;
            }
            Type(Item<QLineEdit>(*dialog, CDiaBlockChange::kNewNo), numbers.front());
            dialog->accept();
        });
    }

    // The saved project reopens and saves the same; the reopened blocks are the list's.
    void ExpectSavedAsListed()
    {
        ExpectReopensEqualAndResavesIdentical();
        std::unique_ptr<DProject> reopened = OpenProjectFile(m_temp / "first.hna");
        ASSERT_NE(reopened, nullptr);
        auto& blocks = *dynamic_cast<DBlockContainer*>(reopened->GetPart(DProject::Part::Blocks));
        std::vector<int32_t> numbers;
        DContainer::Position at;
        for (DBase* block = blocks.GetFirst(at); block; block = blocks.GetNext(at))
            numbers.push_back(static_cast<DBlock*>(block)->GetNo());
        EXPECT_EQ(numbers, Numbers());
    }
};

TEST_F(BlockListView, RowsShowEveryBlockWithItsKindSizeAndName)
{
    CViewBlockList& view = OpenList();
    EXPECT_EQ(GetActiveChildView(), &view);
    EXPECT_TRUE(GetActiveChildFrame()->windowTitle().endsWith("Block List"));
    CJQListCtrl& list = Rows();
    const QTreeWidgetItem& header = *list.headerItem();
    EXPECT_EQ(QStringList({header.text(0), header.text(1), header.text(2), header.text(3)}),
              QStringList({"No:", "Type", "Size", "Block Name"}));
    const auto size = [this](int32_t blockNo) { return std::to_string(Block(blockNo)->GetSize()); };
    const std::vector<std::string> rows{
        "0 | Graphic | " + size(0) + " | Main",         "3 | Graphic | " + size(3) + " | Pumps",
        "7 | Text | " + size(7) + " | ",                "12 | Graphic | " + size(12) + " | ",
        "990 | Graphic | " + size(990) + " | ",         "991 | System | " + size(991) + " | Time channels",
        "992 | Graphic | " + size(992) + " | ",         "993 | System | " + size(993) + " | Mail",
        "997 | System | " + size(997) + " | Contrast"};
    EXPECT_EQ(ListRowTexts(list), rows);
    EXPECT_GT(Block(3)->GetSize(), 0);
    // The first row is selected; with user blocks "&Open" is the default button.
    EXPECT_EQ(list.GetSingleSelection(), 0);
    EXPECT_TRUE(Button(CViewBlockList::kIdOpen)->isDefault());
    EXPECT_FALSE(Button(CViewBlockList::kIdNew)->isDefault());
    EXPECT_FALSE(DocumentModified());

    // "Exit" closes the window and stores nothing (another window keeps the document open).
    Listener();
    QTest::mouseClick(Button(CViewBlockList::kIdExit), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindViewOfKind(kViewBlockList), nullptr);
    EXPECT_FALSE(DocumentModified());
    EXPECT_TRUE(OpenBlockListView());
    EXPECT_EQ(Rows().CountItems(), static_cast<int>(rows.size()));
}

TEST_F(BlockListView, NewIsTheDefaultButtonUntilAUserBlockExists)
{
    OpenList("tiny.hna", "shell");
    ASSERT_EQ(Numbers(), std::vector<int32_t>{991});
    EXPECT_TRUE(Button(CViewBlockList::kIdNew)->isDefault());
    EXPECT_FALSE(Button(CViewBlockList::kIdOpen)->isDefault());

    // Enter in the list presses the default button: the create dialog, whose OK makes the
    // block, which gets its row and makes "&Open" the default.
    const int32_t free = GetBlockContainer()->GetFirstFreeBlockNo();
    WhenModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<CDiaBlockHeader*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->accept();
    });
    Rows().setFocus();
    QTest::keyClick(&Rows(), Qt::Key_Return);
    ASSERT_NE(Block(free), nullptr);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{free, 991}));
    EXPECT_TRUE(DocumentModified());
    ActivateViewOfKind(kViewBlockList, std::nullopt, true);
    EXPECT_TRUE(Button(CViewBlockList::kIdOpen)->isDefault());
    EXPECT_FALSE(Button(CViewBlockList::kIdNew)->isDefault());
    ExpectSavedAsListed();
}

TEST_F(BlockListView, SystemBlocksAndTheFirstAndThirdSystemNumbersCannotGo)
{
    CViewBlockList& view = OpenList();
    struct Case {
        int32_t blockNo;
        bool removable;
    };
    for (const Case c : {Case{991, false}, Case{3, true}, Case{990, false}, Case{7, true}, Case{992, false},
                         Case{997, false}, Case{12, true}}) {
        SCOPED_TRACE(c.blockNo);
        Select({c.blockNo});
        EXPECT_EQ(Button(CViewBlockList::kIdDelete)->isEnabled(), c.removable);
        EXPECT_EQ(view.IsCutRefused(), !c.removable);
        EXPECT_EQ(CommandEnabled(kEditCut), c.removable);
        EXPECT_TRUE(CommandEnabled(kEditCopy));
        EXPECT_TRUE(CommandEnabled(kEditClear));
        EXPECT_TRUE(Button(CViewBlockList::kIdHeader)->isEnabled());
        EXPECT_TRUE(Button(CViewBlockList::kIdOpen)->isEnabled());
    }
    // Several rows: Delete and Open, no Header; Cut keeps the last single row's answer.
    Select({12, 991});
    EXPECT_TRUE(Button(CViewBlockList::kIdDelete)->isEnabled());
    EXPECT_FALSE(Button(CViewBlockList::kIdHeader)->isEnabled());
    EXPECT_TRUE(Button(CViewBlockList::kIdOpen)->isEnabled());
    EXPECT_TRUE(CommandEnabled(kEditCut));
}

TEST_F(BlockListView, DeleteAsksFirstAndRemovesOnlyTheBlocksThatMayGo)
{
    OpenList();
    HintRecorder& views = Listener(kViewTest);
    const std::string before = SavedBytes();
    DBlock* pumps = Block(3);
    DBlock* text = Block(7);
    Select({3, 7, 990, 991});

    m_prompt.Script(UserPrompt::Answer::No);
    QTest::mouseClick(Button(CViewBlockList::kIdDelete), Qt::LeftButton);
    ASSERT_EQ(Messages(), std::vector<std::string>{kDeleteQuestion});
    EXPECT_EQ(m_prompt.Asked().back().caption, "Delete");
    EXPECT_EQ(m_prompt.Asked().back().buttons, UserPrompt::Buttons::YesNo);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{0, 3, 7, 12, 990, 991, 992, 993, 997}));
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());
    EXPECT_TRUE(views.hints.empty());

    // Yes: last row first, each block announced (3, and 18 for the open test view) before
    // it goes; the system block and 990 stay without a word.
    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::Yes);
    Command(kEditClear);
    EXPECT_EQ(Messages(), std::vector<std::string>{kDeleteQuestion});
    EXPECT_EQ(views.hints, (Hints{{3, text}, {18, text}, {3, pumps}, {18, pumps}}));
    EXPECT_EQ(Block(3), nullptr);
    EXPECT_EQ(Block(7), nullptr);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{0, 12, 990, 991, 992, 993, 997}));
    EXPECT_TRUE(DocumentModified());
    ExpectSavedAsListed();

    // The Delete key asks as well.
    Select({12});
    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::keyClick(&Rows(), Qt::Key_Delete);
    EXPECT_EQ(Messages(), std::vector<std::string>{kDeleteQuestion});
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{0, 990, 991, 992, 993, 997}));
}

TEST_F(BlockListView, AnotherViewsDeletionDropsTheRowBeforeTheBlockGoes)
{
    OpenList();
    HintRecorder& other = Listener();
    DBlock* pumps = Block(3);
    m_document->UpdateAllViews(&other, 3, pumps);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{0, 7, 12, 990, 991, 992, 993, 997}));
    EXPECT_EQ(Block(3), pumps);
    // The block still there comes back on the next refresh.
    m_document->UpdateAllViews(&other, 4, nullptr);
    EXPECT_EQ(RowOf(3), 1);
}

TEST_F(BlockListView, OpenOpensEverySelectedBlockTheLowestRowLast)
{
    OpenList();
    Select({3, 7, 12});
    QTest::mouseClick(Button(CViewBlockList::kIdOpen), Qt::LeftButton);
    EXPECT_NE(FindViewOfKind(kViewGraphicBlockEditor, 3), nullptr);
    EXPECT_NE(FindViewOfKind(kViewTextBlockEditor, 7), nullptr);
    EXPECT_NE(FindViewOfKind(kViewGraphicBlockEditor, 12), nullptr);
    ASSERT_NE(GetActiveChildFrame(), nullptr);
    EXPECT_EQ(GetActiveChildFrame()->GetViewKind(), kViewGraphicBlockEditor);
    EXPECT_EQ(GetActiveChildFrame()->GetView()->GetViewKey(), 3);
    EXPECT_FALSE(DocumentModified());
}

TEST_F(BlockListView, HeaderTwiceToldGivesOneCorrectRow)
{
    OpenList();
    HintRecorder& views = Listener();
    Select({3});
    WhenModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<CDiaBlockHeader*>(modal);
        ASSERT_NE(dialog, nullptr);
        Type(Item<QLineEdit>(*dialog, CDiaBlockHeader::kName), "Tanks");
        dialog->accept();
    });
    QTest::mouseClick(Button(CViewBlockList::kIdHeader), Qt::LeftButton);
    EXPECT_EQ(views.hints, (Hints{{2, Block(3)}, {2, Block(3)}}));
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{0, 3, 7, 12, 990, 991, 992, 993, 997}));
    EXPECT_EQ(RowText(Rows(), 1), "3|Graphic|" + std::to_string(Block(3)->GetSize()) + "|Tanks");
    // The row kept its selection through both refreshes.
    EXPECT_EQ(Rows().GetSingleSelection(), 1);
    ExpectSavedAsListed();
}

TEST_F(BlockListView, CopyPutsTheBlocksAndTheirRowsOnTheClipboard)
{
    OpenList();
    Select({3, 991});
    Command(kEditCopy);
    EXPECT_TRUE(DocumentModified());
    const QString size = QString::number(Block(3)->GetSize());
    EXPECT_EQ(QApplication::clipboard()->text(),
              "3\tGraphic\t" + size + "\tPumps\r\n991\tSystem\t" + QString::number(Block(991)->GetSize()) +
                  "\tTime channels\r\n");
    EXPECT_TRUE(ClipboardHasObjectsOfType(DBlockContainer::kTypeId));
    EXPECT_TRUE(CommandEnabled(kEditPaste));
    // The copy holds block 3 only, with the symbols its objects use.
    std::unique_ptr<DBase> copied = PasteObjectsFromClipboard(DBlockContainer::kTypeId);
    auto* blocks = dynamic_cast<DBlockContainer*>(copied.get());
    ASSERT_NE(blocks, nullptr);
    ASSERT_EQ(blocks->GetCount(), 1);
    ASSERT_NE(blocks->FindBlock(3), nullptr);
    EXPECT_TRUE(blocks->FindBlock(3)->IsGraphicBlock());
}

TEST_F(BlockListView, PastedUserBlocksAskForANumberAndCancelSkipsOnlyThatBlock)
{
    OpenList();
    HintRecorder& views = Listener();
    Select({3, 7});
    Command(kEditCopy);

    // Two blocks, the first refused: the second alone arrives, told as one new block (a
    // text block in this project, which uses Unicode, after the user's word).
    m_document->SetModifiedFlag(false);
    AnswerRenumber({"", "21"});
    m_prompt.Script(UserPrompt::Answer::Ok);
    Command(kEditPaste);
    EXPECT_EQ(Messages(), std::vector<std::string>{kTextBlockQuestion});
    ASSERT_NE(Block(21), nullptr);
    EXPECT_TRUE(Block(21)->IsTextBlock());
    EXPECT_EQ(Block(21)->GetCount(), Block(7)->GetCount());
    EXPECT_EQ(views.hints, (Hints{{1, Block(21)}}));
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{0, 3, 7, 12, 21, 990, 991, 992, 993, 997}));
    EXPECT_TRUE(DocumentModified());
    ExpectSavedAsListed();

    // Both taken: each block is told once as the first is pasted, then every view rebuilds.
    views.hints.clear();
    AnswerRenumber({"30", "31"});
    m_prompt.Script(UserPrompt::Answer::Ok);
    Command(kEditPaste);
    ASSERT_NE(Block(30), nullptr);
    ASSERT_NE(Block(31), nullptr);
    EXPECT_TRUE(Block(30)->IsGraphicBlock());
    EXPECT_EQ(Block(30)->GetCount(), Block(3)->GetCount());
    EXPECT_EQ(Block(30)->name.Get(), "Pumps");
    EXPECT_EQ(views.hints, (Hints{{1, Block(30)}, {4, nullptr}}));
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{0, 3, 7, 12, 21, 30, 31, 990, 991, 992, 993, 997}));
    ExpectSavedAsListed();

    // Cancel on a single block changes no block, yet the document counts as changed.
    const std::string before = SavedBytes();
    Select({12});
    Command(kEditCopy);
    m_document->SetModifiedFlag(false);
    views.hints.clear();
    AnswerRenumber({""});
    Command(kEditPaste);
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_TRUE(views.hints.empty());
    EXPECT_TRUE(DocumentModified());
}

// The texts of a copied block came as new library texts of the clipboard's copy, and
// those of a pasted block as new library texts of the pasted copy, which the project then
// copied once more into texts of the added block's own: every copy, and every paste of a
// block with texts, a refused one too, left library texts without a user.
TEST_F(BlockListView, CopyAndPasteLeaveNoLibraryTextWithoutAUser)
{
    OpenList();
    const std::filesystem::path saved = m_temp / "texts.hna";
    ASSERT_TRUE(WriteProjectFile(Project(), saved));
    ASSERT_EQ(UnusedLanguageTexts(saved), std::set<uint32_t>{});
    const std::set<uint32_t> before = Project().LibraryTextNumbers();
    Select({3});
    Command(kEditCopy);
    EXPECT_EQ(Project().LibraryTextNumbers(), before) << "a copy adds no text";
    AnswerRenumber({""});
    Command(kEditPaste);
    EXPECT_EQ(Project().LibraryTextNumbers(), before) << "a refused block adds no text";
    AnswerRenumber({"30"});
    Command(kEditPaste);
    ASSERT_NE(Block(30), nullptr);
    ASSERT_TRUE(WriteProjectFile(Project(), saved));
    EXPECT_EQ(UnusedLanguageTexts(saved), std::set<uint32_t>{});
}

TEST_F(BlockListView, CutAndPasteBringsTheBlockBackUnderItsNumber)
{
    OpenList();
    HintRecorder& views = Listener(kViewTest);
    Select({7});
    DBlock* text = Block(7);
    const int32_t objects = text->GetCount();
    const std::string name = text->name.Get();
    Command(kEditCut);
    // Copying a text block asks nothing, although the project uses Unicode.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Block(7), nullptr);
    EXPECT_EQ(views.hints, (Hints{{3, text}, {18, text}}));

    // The number is free again: no new number is asked, the block is made (after the text
    // block question) and told (1, and 20 for the open test view).
    views.hints.clear();
    m_prompt.Script(UserPrompt::Answer::Ok);
    Command(kEditPaste);
    EXPECT_EQ(Messages(), std::vector<std::string>{kTextBlockQuestion});
    ASSERT_NE(Block(7), nullptr);
    EXPECT_EQ(views.hints, (Hints{{1, Block(7)}, {20, Block(7)}}));
    EXPECT_TRUE(Block(7)->IsTextBlock());
    EXPECT_EQ(Block(7)->GetCount(), objects);
    EXPECT_EQ(Block(7)->name.Get(), name);
    ExpectSavedAsListed();

    // A system block or 990 is never cut.
    Select({990});
    EXPECT_FALSE(CommandEnabled(kEditCut));
}

TEST_F(BlockListView, SystemOntoSystemReplacesWithoutAQuestion)
{
    OpenList();
    HintRecorder& views = Listener();
    DBlock* mail = Block(993);
    // A clipboard holding a system block, as another copy of the program may write it.
    {
        DBlockContainer clip(1);
        clip.RemoveAll();
        DBlock* copy = clip.CreateBlock(993, false);
        ASSERT_NE(copy, nullptr);
        copy->CopyFrom(*mail);
        copy->name.SetText("Mailer");
        ASSERT_TRUE(CopyObjectsToClipboard(clip, true));
    }
    Command(kEditPaste);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Block(993), mail);
    EXPECT_EQ(mail->name.Get(), "Mailer");
    EXPECT_EQ(views.hints, (Hints{{2, mail}}));
    EXPECT_EQ(RowText(Rows(), RowOf(993)), "993|System|" + std::to_string(mail->GetSize()) + "|Mailer");
    ExpectSavedAsListed();
}

// The question before a pasted block replaces another is the string table's text under its
// number, with its caption, so that a language file translates both.
TEST_F(BlockListView, ALanguageFileTranslatesTheQuestionBeforeABlockIsOverwritten)
{
    UseLanguage("10008=Overskrive blokken?\n10101=Advarsel\n");
    OpenList();
    Select({7});
    Command(kEditCopy);
    DBlock* pumps = Block(3);
    AnswerRenumber({"3"});
    m_prompt.Script(UserPrompt::Answer::No);
    WhenModal([](QWidget* modal) { modal->close(); });
    Command(kEditPaste);
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().front().text, "Overskrive blokken?");
    EXPECT_EQ(m_prompt.Asked().front().caption, "Advarsel");
    EXPECT_EQ(Block(3), pumps);
}

TEST_F(BlockListView, TextOntoGraphicReplacesTheBlockByOneOfTheOtherKind)
{
    OpenList();
    HintRecorder& views = Listener();
    Select({7});
    Command(kEditCopy);
    DBlock* pumps = Block(3);
    const int32_t objects = pumps->GetCount();
    const std::vector<std::string> questions{"Selected block will be overwritten. Proceed?", kTextBlockQuestion};

    // The number of the graphic block, overwritten after the dialog's question; refusing
    // the text block keeps the graphic one.
    AnswerRenumber({"3"});
    m_prompt.Script(UserPrompt::Answer::Yes);
    m_prompt.Script(UserPrompt::Answer::Cancel);
    Command(kEditPaste);
    EXPECT_EQ(Messages(), questions);
    EXPECT_EQ(Block(3), pumps);
    EXPECT_EQ(views.hints, (Hints{{3, pumps}, {1, pumps}}));
    EXPECT_EQ(pumps->GetCount(), objects);
    EXPECT_EQ(RowText(Rows(), 1), "3|Graphic|" + std::to_string(pumps->GetSize()) + "|Pumps");

    m_prompt.ClearAsked();
    views.hints.clear();
    AnswerRenumber({"3"});
    m_prompt.Script(UserPrompt::Answer::Yes);
    m_prompt.Script(UserPrompt::Answer::Ok);
    Command(kEditPaste);
    EXPECT_EQ(Messages(), questions);
    ASSERT_NE(Block(3), nullptr);
    EXPECT_TRUE(Block(3)->IsTextBlock());
    EXPECT_EQ(Block(3)->GetCount(), Block(7)->GetCount());
    EXPECT_EQ(views.hints, (Hints{{3, pumps}, {1, Block(3)}}));
    EXPECT_EQ(RowText(Rows(), 1), "3|Text|" + std::to_string(Block(3)->GetSize()) + "|");
    ExpectSavedAsListed();
}

TEST_F(BlockListView, ACopyOfSystemBlocksOnlyPastesNothingButMarksTheDocument)
{
    OpenList();
    HintRecorder& views = Listener();
    Select({991, 993});
    Command(kEditCopy);
    EXPECT_TRUE(ClipboardHasObjectsOfType(DBlockContainer::kTypeId));
    const std::string before = SavedBytes();
    m_document->SetModifiedFlag(false);
    Command(kEditPaste);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(views.hints.empty());
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_TRUE(DocumentModified());
}

} // namespace
} // namespace td::test
