// The text block editor window offscreen in the real shell, on real project files: opened
// as the program opens it, driven with keys, characters and the mouse, its commands and
// their enable rules, the clipboard in both formats, the cells drawn in the terminal's font,
// and the edits saved and read back.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/Dib.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "project/DProject.h"
#include "render/CTextFont.h"
#include "render/front/TerminalPainter.h"
#include "support/ChooseLanguage.h"
#include "support/ColourChoice.h"
#include "support/LanguageTables.h"
#include "support/PrintCanvas.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CDataTipCtrl.h"
#include "ui/controls/COemCharComboBox.h"
#include "ui/shell/CIconStatusBar.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CPaletteBar.h"
#include "ui/shell/MenuResources.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/StatusBarPanes.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/text/CViewText.h"
#include "widgets/DibPainting.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>

#include <fstream>
#include <set>

namespace td::test {
namespace {

constexpr int32_t kBlockNo = 5;
// Commands of the Edit menu that the text editor does not handle.
constexpr uint32_t kUndo = 57643;
constexpr uint32_t kSelectAll = 30151;

class TextEditorView : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CViewText::Register();
    }
    void TearDown() override
    {
        RegisterViewFactory(kViewTextBlockEditor, {});
        ShellTest::TearDown();
    }
    // A project of the model with text block 5 named "Main" of the given row width,
    // opened as a document, and the editor opened on the block. With the frame shown, the
    // editor opens in the active main window and has the keyboard only if it kept it.
    CViewText* Open(const std::string& model, int32_t width, bool frameShown = false)
    {
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        EXPECT_TRUE(Start());
        if (frameShown) {
            GetMainFrame()->resize(1000, 800);
            GetMainFrame()->show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(GetMainFrame()));
        }
        path = m_temp / "text.hna";
        std::ofstream(path) << "; TAVIRO PROG project\n\n[Project]\nTerminal=" << model
                            << "\nPLCDriver=Intern\nPLCProtocol=Intern\nPLCModel=Intern\n";
        document = OpenProjectDocument(path);
        if (!document)
            return nullptr;
        DBlock* made = GetBlockContainer()->CreateBlock(kBlockNo, false);
        auto* block = dynamic_cast<DTextBlock*>(made);
        EXPECT_NE(block, nullptr);
        if (!block)
            return nullptr;
        block->name.SetText("Main");
        block->blockWidth.SetValue(static_cast<uint32_t>(width));
        document->SetModifiedFlag(false);
        EXPECT_TRUE(OpenTextBlockEditor(kBlockNo));
        auto* view = dynamic_cast<CViewText*>(GetActiveChildView());
        EXPECT_NE(view, nullptr);
        if (frameShown)
            RunUntil([] { return false; }, 50);
        else if (view)
            view->setFocus();
        QCoreApplication::processEvents();
        return view;
    }
    DTextBlock& Block(CViewText& view) { return *view.GetTextBlock(); }
    // Saves the project, closes it, opens it again and the editor on its block.
    CViewText* SaveAndReopen()
    {
        EXPECT_TRUE(document->DoSave(path.string(), true));
        App().GetDocTemplate()->CloseDocument(document);
        RunEventLoop();
        document = OpenProjectDocument(path);
        if (!document || !OpenTextBlockEditor(kBlockNo))
            return nullptr;
        return dynamic_cast<CViewText*>(GetActiveChildView());
    }
    // Open on a free-width block of a TAVIRO70_420 project given the languages "English" and
    // "Deutsch", saved and opened again, the first language current and the editor focused.
    CViewText* OpenInTwoLanguages()
    {
        if (!Open("TAVIRO70_420", 0))
            return nullptr;
        EXPECT_EQ(document->GetProject()->AddLanguage(nullptr, "English"), 0);
        EXPECT_EQ(document->GetProject()->AddLanguage(nullptr, "Deutsch"), 1);
        // Saved with English current, which the reopened project keeps.
        document->GetProject()->SetCurrentLanguage(0, false);
        CViewText* view = SaveAndReopen();
        if (view)
            view->setFocus();
        return view;
    }
    // The block's rows as text, '.' for a blank.
    static std::string Rows(CViewText& view)
    {
        std::string text;
        for (const std::string& row : view.GetTextBlock()->RenderRows(40))
            text += (text.empty() ? "" : "|") + row;
        std::replace(text.begin(), text.end(), ' ', '.');
        return text;
    }
    static std::pair<int32_t, int32_t> At(CViewText& view)
    {
        return {view.GetCursor().GetRow(), view.GetCursor().GetColumn()};
    }
    static bool Enabled(CViewText& view, uint32_t id)
    {
        bool enabled = false;
        EXPECT_TRUE(view.HandlesCommand(id, enabled));
        return enabled;
    }
    // The texts of after that before lacks, as "table:text".
    static std::set<std::string> AddedTexts(const LanguageTables& before, const LanguageTables& after)
    {
        std::set<std::string> added;
        for (const auto& [table, texts] : after) {
            for (const auto& [number, text] : texts) {
                if (!before.count(table) || !before.at(table).count(number))
                    added.insert(std::to_string(table) + ":" + text);
            }
        }
        return added;
    }
    static void RunEventLoop()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::filesystem::path path;
    CKDWinDoc* document = nullptr;
};

TEST_F(TextEditorView, OpensOnItsBlockWithTheBlocksTitle)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTextBlock()->GetNo(), kBlockNo);
    EXPECT_EQ(view->GetTitle(), "Text 5 - Main");
    EXPECT_NE(GetActiveChildFrame()->windowTitle().toStdString().find("Text 5 - Main"), std::string::npos);
    // The small character display is shown at zoom 2 in the terminal's own font.
    EXPECT_EQ(view->GetZoom(), 2);
    ASSERT_NE(view->GetTextFont(), nullptr);
    // Opening it again activates the same window.
    EXPECT_TRUE(OpenTextBlockEditor(kBlockNo));
    EXPECT_EQ(GetActiveChildView(), view);
}

TEST_F(TextEditorView, KeysAndCharactersEditTheBlockAndMarkTheDocumentModified)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view, "AB#C");
    // "#" is no character of a character display.
    EXPECT_EQ(Rows(*view), "ABC");
    EXPECT_TRUE(document->IsModified());
    // Enter in a fixed-width block: line break, next row, column 0.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(At(*view), std::make_pair(1, 0));
    QTest::keyClicks(view, "DE");
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(At(*view), std::make_pair(0, 0));
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    const DTextBlock::Cell end = view->GetCursor().GetEndOfBlock();
    EXPECT_EQ(At(*view), std::make_pair(end.row, end.col));
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(At(*view).second, 0);
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(At(*view), std::make_pair(end.row, 2));
    // Backspace takes the character before the cursor; Delete the one under it.
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Delete);
    // Fixed rows are one stream: what follows moves back one cell.
    EXPECT_EQ(Rows(*view).substr(0, 2), "BC");
    EXPECT_EQ(Rows(*view).substr(Rows(*view).size() - 1), "D");
    // Insert switches to overwrite: the caret becomes a cell wide.
    const int insertWidth = view->GetCaretRect().width();
    QTest::keyClick(view, Qt::Key_Insert);
    EXPECT_TRUE(view->GetCursor().IsOverwrite());
    EXPECT_GT(view->GetCaretRect().width(), insertWidth);
    QTest::keyClicks(view, "x");
    EXPECT_EQ(Rows(*view).substr(0, 2), "xC");
}

// The position was shown only when the mouse moved, one step behind the caret, and the
// overwrite pane read "OVR" while typing inserted.
TEST_F(TextEditorView, TheStatusBarFollowsTheCaretAndShowsOvrOnlyWhileTypingOverwrites)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    CIconStatusBar& bar = *GetMainFrame()->GetStatusBar();
    const auto message = [&bar] { return bar.GetPaneText(0).toStdString(); };
    QTest::keyClicks(view, "AB");
    EXPECT_EQ(message(), "1, 3");
    EXPECT_EQ(bar.GetPaneText(kOverwritePane), "");
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(message(), "2, 1");
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(message(), "1, 1");
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(message(), "1, 2");
    QTest::keyClick(view, Qt::Key_Insert);
    EXPECT_EQ(bar.GetPaneText(kOverwritePane), "OVR");
    QTest::keyClick(view, Qt::Key_Insert);
    EXPECT_EQ(bar.GetPaneText(kOverwritePane), "");
}

TEST_F(TextEditorView, KeysThatChangeNothingLeaveASavedDocumentUnmodified)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view, "AB");
    ASSERT_TRUE(document->IsModified());
    // As after a save: moving about, a click and a zoom change nothing of the block.
    document->SetModifiedFlag(false);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(view, key);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    view->OnCommand(30061);
    EXPECT_FALSE(document->IsModified());
    QTest::keyClicks(view, "C");
    EXPECT_TRUE(document->IsModified());
}

// The idle passes after a save (command states, the block-size notice to the other views)
// write nothing into the project: only the next edit marks it.
TEST_F(TextEditorView, IdleTimeAfterASaveLeavesTheDocumentUnmodified)
{
    CViewText* view = Open("TAVIRO71_410", 0, true);
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view, "Pumpe 1");
    ASSERT_TRUE(document->DoSave(path.string(), true));
    ASSERT_FALSE(document->IsModified());
    RunUntil([this] { return document->IsModified(); }, 300);
    EXPECT_FALSE(document->IsModified());
    QTest::keyClicks(view, "2");
    EXPECT_TRUE(document->IsModified());
}

// Ctrl+F11 lays the block's text out anew: characters standing side by side become one
// string, which the project has to save.
TEST_F(TextEditorView, CtrlF11JoinsNeighbouringCharactersAndMarksTheDocumentModified)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    Block(*view).AddTail(new DTxStaticChar('A', 0, 0));
    Block(*view).AddTail(new DTxStaticChar('B', 0, 1));
    document->SetModifiedFlag(false);
    QTest::keyClick(view, Qt::Key_F11);
    EXPECT_EQ(Block(*view).GetCount(), 2);
    EXPECT_FALSE(document->IsModified());
    QTest::keyClick(view, Qt::Key_F11, Qt::ControlModifier);
    EXPECT_EQ(Rows(*view), "AB");
    ASSERT_EQ(Block(*view).GetCount(), 1);
    DContainer::Position at;
    EXPECT_NE(dynamic_cast<DTxStaticString*>(Block(*view).GetFirst(at)), nullptr);
    EXPECT_TRUE(document->IsModified());
    // Laid out once more, nothing changes and the saved state stays.
    document->SetModifiedFlag(false);
    QTest::keyClick(view, Qt::Key_F11, Qt::ControlModifier);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(TextEditorView, EnterInAFreeWidthBlockTypesOnlyALineBreak)
{
    CViewText* view = Open("TAVIRO10_200", 0);
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view, "AB");
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(At(*view), std::make_pair(1, 0));
    QTest::keyClicks(view, "C");
    EXPECT_EQ(view->GetTextBlock()->RenderRows(40).size(), 2u);
}

TEST_F(TextEditorView, AClickInTheMarginWhileScrolledPicksTheColumnBeforeTheFirstShown)
{
    CViewText* view = Open("TAVIRO10_200", 0);
    ASSERT_NE(view, nullptr);
    // A window narrower than the row, so that it scrolls sideways.
    GetActiveChildFrame()->resize(8 * view->CellWidth(), 300);
    RunEventLoop();
    ASSERT_LT(view->GetCursor().GetVisibleColumns(), 10);
    QTest::keyClicks(view, "ABCDEFGHIJ");
    view->GetCursor().MoveTo(0, 5, false);
    view->GetCursor().ScrollTo(0, 2);
    const int y = view->RowToY(0) + 1;
    EXPECT_EQ(view->XToColumn(CViewText::kLeftMargin - 3), 1);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(CViewText::kLeftMargin - 3, y));
    EXPECT_EQ(At(*view), std::make_pair(0, 1));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(CViewText::kLeftMargin - 3, y));
    // A click on a cell puts the cursor there; Shift-click selects up to it.
    view->GetCursor().ScrollTo(0, 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->ColumnToX(5) + 1, y));
    EXPECT_EQ(At(*view), std::make_pair(0, 5));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(view->ColumnToX(3) + 1, y));
    EXPECT_EQ(At(*view), std::make_pair(0, 3));
    EXPECT_TRUE(view->GetCursor().HasSelection());
    EXPECT_TRUE(view->GetCursor().HasSelection());
}

TEST_F(TextEditorView, ZoomStopsAtOneAndEight)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    while (view->GetZoom() > 1)
        view->OnCommand(CViewText::kZoomOut);
    EXPECT_FALSE(Enabled(*view, CViewText::kZoomOut));
    EXPECT_TRUE(Enabled(*view, CViewText::kZoomIn));
    const int cellAtOne = view->CellWidth();
    for (int i = 0; i < 10; ++i) {
        if (Enabled(*view, CViewText::kZoomIn))
            view->OnCommand(CViewText::kZoomIn);
    }
    EXPECT_EQ(view->GetZoom(), CViewText::kMaxZoom);
    EXPECT_FALSE(Enabled(*view, CViewText::kZoomIn));
    EXPECT_TRUE(Enabled(*view, CViewText::kZoomOut));
    EXPECT_EQ(view->CellWidth(), cellAtOne * CViewText::kMaxZoom);
}

TEST_F(TextEditorView, CopyPutsObjectsAndRowsOfTextOnTheClipboard)
{
    CViewText* view = Open("TAVIRO10_200", 0);
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view, "AB");
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClicks(view, "CD");
    EXPECT_FALSE(Enabled(*view, CViewText::kEditCopy));
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(Enabled(*view, CViewText::kEditCopy));
    view->OnCommand(CViewText::kEditCopy);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QString("AB\r\nCD\r\n"));
    EXPECT_TRUE(ClipboardHasObjectsOfType(DTextBlock::kTypeId));

    // Pasted at the end, the objects come back as they were.
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(Enabled(*view, CViewText::kEditPaste));
    view->OnCommand(CViewText::kEditPaste);
    EXPECT_EQ(Rows(*view), "AB|CDAB|CD");

    // Cut stores the same and takes the selection away.
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    view->OnCommand(CViewText::kEditCut);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(), QString("AB\r\n"));
    EXPECT_EQ(Rows(*view), "CDAB|CD");
}

// The Edit menu as a user meets it after opening the editor and typing: its items follow
// the editor's selection and the clipboard, run from the menu and by their keys, and Undo
// and Select all, which the text editor does not have, stay greyed.
TEST_F(TextEditorView, TheEditMenuFollowsTheSelectionAndTheClipboardAfterTyping)
{
    CViewText* view = Open("TAVIRO10_200", 0, true);
    ASSERT_NE(view, nullptr);
    QGuiApplication::clipboard()->clear();
    // Without it the text palette that appeared with the editor took the keyboard, and the
    // typing went into its character list instead of the block.
    ASSERT_EQ(QApplication::focusWidget(), view);
    QTest::keyClicks(QApplication::focusWidget(), "ABCD");
    EXPECT_EQ(Rows(*view), "ABCD");
    CMainFrame* frame = GetMainFrame();
    QMenu* edit = frame->GetDocumentPopup(kEditPopup);
    const auto states = [frame, edit] {
        emit edit->aboutToShow();
        std::string shown;
        for (uint32_t id : std::initializer_list<uint32_t>{kUndo, CViewText::kEditCut, CViewText::kEditCopy, CViewText::kEditPaste,
                            CViewText::kEditClear, kSelectAll})
            shown += frame->FindMenuAction(id)->isEnabled() ? '1' : '0';
        return shown;
    };
    // Undo, Cut, Copy, Paste, Delete, Select all.
    EXPECT_EQ(states(), "000000");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(states(), "011010");
    frame->FindMenuAction(CViewText::kEditCopy)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("ABCD\r\n"));
    EXPECT_EQ(states(), "011110");
    frame->FindMenuAction(CViewText::kEditClear)->trigger();
    EXPECT_EQ(Rows(*view), "");
    EXPECT_EQ(states(), "000100");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Rows(*view), "ABCD");
    // Cut by its key; the paste left the cursor where it was.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::ShiftModifier);
    // The idle time between two key presses updates the items.
    RunUntil([] { return false; }, 30);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Rows(*view), "ABC");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("D\r\n"));
}

TEST_F(TextEditorView, PastedTextTakesLineBreaksAndRefusedCharactersBecomeQuestionMarks)
{
    CViewText* view = Open("TAVIRO10_200", 0);
    ASSERT_NE(view, nullptr);
    QGuiApplication::clipboard()->setText("A#B\r\nC");
    ASSERT_TRUE(Enabled(*view, CViewText::kEditPaste));
    view->OnCommand(CViewText::kEditPaste);
    EXPECT_EQ(Rows(*view), "A?B|C");
    EXPECT_TRUE(document->IsModified());
    // Nothing to paste: the command is off.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(Enabled(*view, CViewText::kEditPaste));
}

// Text pasted before text that stands in the block: the pasted text lay over what was there
// and the block's repair of overlaps took it out again, so nothing was pasted.
TEST_F(TextEditorView, PastedTextMakesRoomForItselfBeforeTheText)
{
    CViewText* view = Open("TAVIRO10_200", 0);
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view, "Hello");
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClicks(view, "World");
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("AB");
    view->OnCommand(CViewText::kEditPaste);
    EXPECT_EQ(Rows(*view), "ABHello|World");
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("C\r\nD");
    view->OnCommand(CViewText::kEditPaste);
    EXPECT_EQ(Rows(*view), "C|DABHello|World");
    EXPECT_TRUE(document->IsModified());
}

// Rows of text pasted in a two-language project: each keystroke of the paste changed a
// text of the library in one language only, so the other language kept the first two
// letters ("Pu") of the pasted rows, all of them in one text across the line break.
TEST_F(TextEditorView, RowsOfPastedTextAreTheSameTextsInBothLanguages)
{
    CViewText* view = OpenInTwoLanguages();
    ASSERT_NE(view, nullptr);
    const LanguageTables before = ReadLanguageTables(path);
    QGuiApplication::clipboard()->setText("Pumpe\r\nTank 2");
    view->OnCommand(CViewText::kEditPaste);
    EXPECT_EQ(Rows(*view), "Pumpe|Tank.2");
    view = SaveAndReopen();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(AddedTexts(before, ReadLanguageTables(path)),
              (std::set<std::string>{"1000:Pumpe", "1001:Pumpe", "1000:Tank 2", "1001:Tank 2"}));
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(Rows(*view), "Pumpe|Tank.2");
    ChooseLanguage(*App().GetMainFrame(), 1);
    EXPECT_EQ(Rows(*view), "Pumpe|Tank.2");
}

// Text pasted just before a row that has its own wording in the second language: the two
// texts were joined into the pasted one, and the second language lost its wording of the row.
TEST_F(TextEditorView, PastingBeforeATranslatedRowKeepsItsTranslation)
{
    CViewText* view = OpenInTwoLanguages();
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view, "Pumpe");
    ChooseLanguage(*App().GetMainFrame(), 1);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_Insert);
    QTest::keyClicks(view, "Pompe");
    QTest::keyClick(view, Qt::Key_Insert);
    ChooseLanguage(*App().GetMainFrame(), 0);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("AB");
    view->OnCommand(CViewText::kEditPaste);
    EXPECT_EQ(Rows(*view), "ABPumpe");
    view = SaveAndReopen();
    ASSERT_NE(view, nullptr);
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(Rows(*view), "ABPumpe");
    ChooseLanguage(*App().GetMainFrame(), 1);
    EXPECT_EQ(Rows(*view), "ABPompe");
}

TEST_F(TextEditorView, CreateCommandsFollowTheModelsConvertersAndTheCursorCell)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    Terminal* terminal = GetCurrentTerminal();
    ASSERT_NE(terminal, nullptr);
    const std::vector<std::pair<uint32_t, TObject* (Terminal::*)()>> commands{
        {CViewText::kCreateBarGraph, &Terminal::GetTOTxAnaBar},
        {CViewText::kCreateJump, &Terminal::GetTOTxJump},
        {CViewText::kCreateMultipleChoice, &Terminal::GetTOTxMultipleChoice},
        {CViewText::kCreateDateTime, &Terminal::GetTOTxDateTime},
        {CViewText::kCreateText, &Terminal::GetTOTxText},
        {CViewText::kCreateMessage, &Terminal::GetTOTxLibText}};
    ASSERT_TRUE(view->GetCursor().CanInsertHere());
    EXPECT_TRUE(Enabled(*view, CViewText::kCreateNumeric));
    EXPECT_TRUE(Enabled(*view, CViewText::kCreateDigitalText));
    for (const auto& [id, converter] : commands)
        EXPECT_EQ(Enabled(*view, id), (terminal->*converter)() != nullptr) << id;
}

TEST_F(TextEditorView, EditsAreSavedAndReadBackEqual)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view, "HELLO");
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClicks(view, "WORLD");
    const std::string rows = Rows(*view);
    ASSERT_TRUE(document->IsModified());
    ASSERT_TRUE(document->DoSave(path.string(), true));
    EXPECT_FALSE(document->IsModified());
    App().GetDocTemplate()->CloseDocument(document);
    RunEventLoop();

    document = OpenProjectDocument(path);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(OpenTextBlockEditor(kBlockNo));
    auto* reopened = dynamic_cast<CViewText*>(GetActiveChildView());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Rows(*reopened), rows);
    EXPECT_EQ(rows, "HELLO|WORLD");
}

// A row typed in the second language: the editor had written every keystroke into a text
// of the library, so English kept the first letters ("Dr") of what was typed in German and
// the single characters became texts of their own that nothing used.
TEST_F(TextEditorView, ARowTypedInTheSecondLanguageIsOneTextInTheLibrary)
{
    CViewText* view = Open("TAVIRO70_420", 0);
    ASSERT_NE(view, nullptr);
    DProject& project = *document->GetProject();
    ASSERT_EQ(project.AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(project.AddLanguage(nullptr, "Deutsch"), 1);
    ASSERT_TRUE(document->DoSave(path.string(), true));
    App().GetDocTemplate()->CloseDocument(document);
    RunEventLoop();
    document = OpenProjectDocument(path);
    ASSERT_NE(document, nullptr);
    ChooseLanguage(*App().GetMainFrame(), 1);
    const LanguageTables before = ReadLanguageTables(path);
    ASSERT_TRUE(OpenTextBlockEditor(kBlockNo));
    view = dynamic_cast<CViewText*>(GetActiveChildView());
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QTest::keyClicks(view, "Druck 123");
    EXPECT_EQ(Rows(*view), "Druck.123");
    ASSERT_TRUE(document->DoSave(path.string(), true));
    const LanguageTables after = ReadLanguageTables(path);
    const std::set<std::string> added = AddedTexts(before, after);
    EXPECT_EQ(added, (std::set<std::string>{"1000:Druck 123", "1001:Druck 123"}));

    // Typed on in English, the text is a translation: German keeps its wording.
    ChooseLanguage(*App().GetMainFrame(), 0);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End);
    QTest::keyClicks(view, "4");
    EXPECT_EQ(Rows(*view), "Druck.1234");
    ASSERT_TRUE(document->DoSave(path.string(), true));
    LanguageTables translated = after;
    for (auto& [table, texts] : translated) {
        for (auto& [number, text] : texts) {
            if (text == "Druck 123" && table == 1000)
                text = "Druck 1234";
        }
    }
    EXPECT_EQ(ReadLanguageTables(path), translated);
}

// Rows typed with Enter in a two-language project: the engine moved the cursor to the new
// row and the view's Enter moved it down once more, so every row stood one empty row below
// the one before, on the screen, in the saved file and in the print-out.
TEST_F(TextEditorView, RowsTypedWithEnterInTwoLanguagesFollowEachOther)
{
    CViewText* view = OpenInTwoLanguages();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(document->GetProject()->IsMultiLanguageOn());
    QTest::keyClicks(view, "Tank");
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(At(*view), std::make_pair(1, 0));
    QTest::keyClicks(view, "Level");
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClicks(view, "Temp");
    EXPECT_EQ(Rows(*view), "Tank|Level|Temp");

    // In the second language the first row is overwritten and a row is added below the last.
    ChooseLanguage(*App().GetMainFrame(), 1);
    view->setFocus();
    EXPECT_EQ(Rows(*view), "Tank|Level|Temp");
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Insert);
    QTest::keyClicks(view, "Tonk");
    QTest::keyClick(view, Qt::Key_Insert);
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClicks(view, "Druck");
    EXPECT_EQ(Rows(*view), "Tonk|Level|Temp|Druck");
    view = SaveAndReopen();
    ASSERT_NE(view, nullptr);
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(Rows(*view), "Tank|Level|Temp|Druck");
    ChooseLanguage(*App().GetMainFrame(), 1);
    EXPECT_EQ(Rows(*view), "Tonk|Level|Temp|Druck");
    std::vector<std::string> printed;
    for (const std::string& line : PrintedLines(Block(*view))) {
        if (line.size() >= 5 && line[0] == '\t' && line[4] == '!')
            printed.push_back(line);
    }
    EXPECT_EQ(printed, (std::vector<std::string> {"\t  1!Tonk", "\t  2!Level", "\t  3!Temp", "\t  4!Druck"}));
}

// Overwriting a row in the second language: the editor sized each keystroke on a copy of
// the row's text, and every copy stayed in the library as a text that nothing used.
TEST_F(TextEditorView, OverwritingInTheSecondLanguageChangesOnlyThatLanguagesText)
{
    CViewText* view = OpenInTwoLanguages();
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view, "Tank 1");
    ASSERT_TRUE(document->DoSave(path.string(), true));
    const LanguageTables before = ReadLanguageTables(path);

    ChooseLanguage(*App().GetMainFrame(), 1);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_Insert);
    QTest::keyClicks(view, "Tonk 2");
    EXPECT_EQ(Rows(*view), "Tonk.2");
    ASSERT_TRUE(document->DoSave(path.string(), true));
    LanguageTables translated = before;
    for (auto& [number, text] : translated[1001]) {
        if (text == "Tank 1")
            text = "Tonk 2";
    }
    EXPECT_EQ(ReadLanguageTables(path), translated);
}

// A whole text selected in the first language and typed over: the text went and the typed
// one was a new text in every language, so the second language lost its wording ("DRUCK").
TEST_F(TextEditorView, TypingOverAWholeSelectedTextChangesOnlyTheCurrentLanguage)
{
    struct Case {
        const char* name;
        Qt::Key from;
        Qt::Key to;
    };
    const Case cases[] = {{"forwards", Qt::Key_Home, Qt::Key_End}, {"backwards", Qt::Key_End, Qt::Key_Home}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CViewText* view = OpenInTwoLanguages();
        ASSERT_NE(view, nullptr);
        DProject* project = document->GetProject();
        QTest::keyClicks(view, "PRESS");
        ChooseLanguage(*App().GetMainFrame(), 1);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Home);
        QTest::keyClick(view, Qt::Key_Insert);
        QTest::keyClicks(view, "DRUCK");
        QTest::keyClick(view, Qt::Key_Insert);
        ChooseLanguage(*App().GetMainFrame(), 0);
        view->setFocus();
        ASSERT_TRUE(document->DoSave(path.string(), true));
        const LanguageTables before = ReadLanguageTables(path);
        auto* text = dynamic_cast<DTxStaticString*>(Block(*view).GetFirst());
        ASSERT_NE(text, nullptr);
        const uint32_t number = text->GetTextField().GetValue().GetLibraryIndex();
        ASSERT_NE(number, 0u);
        ASSERT_EQ(before.at(1000).at(number), "PRESS");
        ASSERT_EQ(before.at(1001).at(number), "DRUCK");
        const std::set<uint32_t> numbers = project->LibraryTextNumbers();

        QTest::keyClick(view, c.from);
        QTest::keyClick(view, c.to, Qt::ShiftModifier);
        QTest::keyClicks(view, "PRESSURE");
        EXPECT_EQ(Rows(*view), "PRESSURE");
        EXPECT_TRUE(document->IsModified());
        // The same text, at its place, with a new wording in English only.
        ASSERT_EQ(Block(*view).GetFirst(), text);
        EXPECT_EQ(text->GetTextField().GetValue().GetLibraryIndex(), number);
        EXPECT_EQ(text->GetRow(), 0);
        EXPECT_EQ(text->GetColumn(), 0);
        EXPECT_EQ(project->LibraryTextNumbers(), numbers);
        ChooseLanguage(*App().GetMainFrame(), 1);
        EXPECT_EQ(Rows(*view), "DRUCK");
        ChooseLanguage(*App().GetMainFrame(), 0);
        EXPECT_EQ(Rows(*view), "PRESSURE");

        ASSERT_TRUE(document->DoSave(path.string(), true));
        LanguageTables expected = before;
        expected[1000][number] = "PRESSURE";
        EXPECT_EQ(ReadLanguageTables(path), expected);
        view = SaveAndReopen();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Rows(*view), "PRESSURE");
        Restart();
    }
}

// Characters typed at the end of a row whose text is longer in the other language: each
// key got one more blank before it than the last ("AB" and "xyz" became "ABx y  z").
TEST_F(TextEditorView, TypingAtTheEndOfARowLongerInTheOtherLanguageInsertsNoBlanks)
{
    CViewText* view = OpenInTwoLanguages();
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view, "ABCDEFG");
    ChooseLanguage(*App().GetMainFrame(), 1);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right);
    for (int n = 0; n < 5; ++n)
        QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(Rows(*view), "AB");
    // Right after the text and at the row's end (the end of its longest wording) the
    // characters stand where they were typed.
    QTest::keyClicks(view, "xy");
    EXPECT_EQ(Rows(*view), "ABxy");
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(At(*view), std::make_pair(0, 7));
    QTest::keyClicks(view, "xyz");
    EXPECT_EQ(Rows(*view), "ABxy...xyz");
    EXPECT_EQ(At(*view), std::make_pair(0, 10));
    QTest::keyClicks(view, "12");
    EXPECT_EQ(Rows(*view), "ABxy...xyz12");
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(Rows(*view), "ABCDEFG");
    view = SaveAndReopen();
    ASSERT_NE(view, nullptr);
    ChooseLanguage(*App().GetMainFrame(), 1);
    EXPECT_EQ(Rows(*view), "ABxy...xyz12");
}

// Four characters of a row copied and pasted on a new row of a two-language project: the
// copy, the clipboard's reading and the paste each put the texts into the library, so
// three texts that nothing used stayed in both languages of the saved file.
TEST_F(TextEditorView, ACopiedAndPastedTextLeavesNoUnusedTextsInTheLibrary)
{
    CViewText* view = Open("TAVIRO71_410", 0, true);
    ASSERT_NE(view, nullptr);
    DProject* project = document->GetProject();
    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(project->AddLanguage(nullptr, "Deutsch"), 1);
    ASSERT_TRUE(document->DoSave(path.string(), true));
    App().GetDocTemplate()->CloseDocument(document);
    RunEventLoop();
    document = OpenProjectDocument(path);
    ASSERT_NE(document, nullptr);
    project = document->GetProject();
    ASSERT_TRUE(OpenTextBlockEditor(kBlockNo));
    view = dynamic_cast<CViewText*>(GetActiveChildView());
    ASSERT_NE(view, nullptr);
    RunUntil([] { return false; }, 50);
    ASSERT_EQ(QApplication::focusWidget(), view);
    QTest::keyClicks(view, "Pumpe 1");
    QTest::keyClick(view, Qt::Key_Home);
    for (int n = 0; n < 4; ++n)
        QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_TRUE(document->DoSave(path.string(), true));
    const LanguageTables before = ReadLanguageTables(path);
    // The idle time between two key presses enables the Edit menu's items and their keys.
    RunUntil([] { return false; }, 30);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(ClipboardHasObjectsOfType(DTextBlock::kTypeId));
    // The copy leaves the library as it was.
    EXPECT_EQ(project->LibraryTextNumbers(), (std::set<uint32_t>{0, 1, 3}));
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Home);
    RunUntil([] { return false; }, 30);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Rows(*view), "Pumpe.1|Pump");
    EXPECT_TRUE(document->IsModified());
    ASSERT_TRUE(document->DoSave(path.string(), true));
    const LanguageTables after = ReadLanguageTables(path);
    const std::set<std::string> added = AddedTexts(before, after);
    EXPECT_EQ(added, (std::set<std::string>{"1000:Pump", "1001:Pump"}));
    EXPECT_EQ(after.at(1000).size(), after.at(1001).size());
}

// The palette's colour buttons were claimed by the editor and dropped: the colour choice
// never opened and the block's colours could not be set from the palette. They showed no
// tip either.
TEST_F(TextEditorView, ThePalettesColourButtonsSetTheBlocksColoursOnAColourDisplay)
{
    CViewText* view = Open("TAVIRO70_420", 20, true);
    ASSERT_NE(view, nullptr);
    CMainFrame& frame = *GetMainFrame();
    frame.UpdateCommandStates();
    DTextBlock& block = Block(*view);
    const uint32_t background = block.bgColor.GetValue();
    for (const uint32_t id : {uint32_t(CViewText::kForegroundColour), uint32_t(CViewText::kBackgroundColour)}) {
        SCOPED_TRACE(id);
        auto* button = dynamic_cast<CColorSelectButton*>(frame.GetBarControl(id));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        // The buttons tell what they set, as tip and in the status bar.
        const QString tip = id == CViewText::kForegroundColour ? "Fore ground color" : "Background color";
        EXPECT_EQ(button->toolTip(), tip);
        EXPECT_EQ(button->statusTip(), tip);
        WhenColourChoiceClickCell(id == CViewText::kForegroundColour ? 4 : 2);
        QTest::mouseClick(button, Qt::LeftButton);
        RunEventLoop();
        EXPECT_EQ(button->GetColor().GetValue(), id == CViewText::kForegroundColour ? 4u : 2u);
    }
    EXPECT_EQ(block.fgColor.GetValue(), 4u);
    EXPECT_EQ(block.bgColor.GetValue(), 2u);
    EXPECT_NE(background, 2u);
    EXPECT_TRUE(document->IsModified());

    // Two colours: the buttons are disabled.
    Restart();
    view = Open("TAVIRO60_200", 20, true);
    ASSERT_NE(view, nullptr);
    GetMainFrame()->UpdateCommandStates();
    for (const uint32_t id : {uint32_t(CViewText::kForegroundColour), uint32_t(CViewText::kBackgroundColour)})
        EXPECT_FALSE(GetMainFrame()->GetBarControl(id)->isEnabled()) << id;
}

// The toolbox command could hide the text palette but never show it again, and showed no
// check mark.
TEST_F(TextEditorView, TheToolboxCommandHidesAndShowsThePaletteWithACheckMark)
{
    CViewText* view = Open("TAVIRO70_420", 20, true);
    ASSERT_NE(view, nullptr);
    CMainFrame& frame = *GetMainFrame();
    CPaletteBar* palette = frame.GetPalette(CMainFrame::TextPalette);
    frame.UpdateToolPalettes();
    ASSERT_TRUE(palette->isVisible());
    const auto checked = [&frame] {
        frame.UpdateCommandStates();
        QAction* item = frame.FindMenuAction(CViewText::kToolbox);
        return item && item->isCheckable() && item->isChecked();
    };
    EXPECT_TRUE(checked());
    frame.OnCommand(CViewText::kToolbox);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_FALSE(checked());
    EXPECT_EQ(frame.GetViewSettings().showTextBlockPalette, 0);
    // Activating the editor again leaves it hidden.
    frame.UpdateToolPalettes();
    EXPECT_FALSE(palette->isVisible());
    frame.OnCommand(CViewText::kToolbox);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(checked());
    EXPECT_EQ(frame.GetViewSettings().showTextBlockPalette, 1);
}

TEST_F(TextEditorView, HintsOfItsBlockCloseTheWindowAndOthersDoNot)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    QPointer<QWidget> frame = GetActiveChildFrame();
    DBlock* other = GetBlockContainer()->CreateBlock(kBlockNo + 1, false);
    document->UpdateAllViews(nullptr, CViewBlockEditor::kHintBlockChanged, other);
    RunEventLoop();
    ASSERT_FALSE(frame.isNull());
    document->UpdateAllViews(nullptr, CViewBlockEditor::kHintBlockDeleted, view->GetTextBlock());
    RunEventLoop();
    EXPECT_TRUE(frame.isNull());
}

TEST_F(TextEditorView, CellsAreDrawnInTheTerminalFontAndColoursWithTheMargin)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view, "A");
    view->GetCursor().MoveTo(0, 0, false);
    const QImage picture = view->GrabCells();
    ASSERT_FALSE(picture.isNull());
    const QColor foreground = view->GetBlockFgColor();
    const QColor background = view->GetBlockBgColor();
    ASSERT_NE(foreground, background);

    // The cell of "A" holds the font's glyph of "A" at the view's zoom.
    const CTextFont* font = view->GetTextFont();
    ASSERT_NE(font, nullptr);
    const int w = view->CellWidth();
    const int h = view->CellHeight();
    HDIB glyph = DibCreate(w, h, 8);
    ASSERT_NE(glyph, nullptr);
    font->DrawChar(*glyph, 0, 0, 'A', 1, 0, view->GetZoom());
    int ink = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool isInk = DibGetPixel(*glyph, uint32_t(x), uint32_t(y)) == 1;
            ink += isInk;
            const QColor expected = isInk ? foreground : background;
            ASSERT_EQ(picture.pixelColor(view->ColumnToX(0) + x, view->RowToY(0) + y), expected) << x << "," << y;
        }
    }
    EXPECT_GT(ink, 0);
    // An empty cell is background; the margin is a black line at x(0) - 2 on light grey.
    EXPECT_EQ(picture.pixelColor(view->ColumnToX(3) + 1, view->RowToY(0) + 1), background);
    const int x0 = view->ColumnToX(0);
    EXPECT_EQ(picture.pixelColor(x0 - 2, 5), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(0, 5), QColor(Qt::lightGray));
    // The fixed row ends with a black line at x(20), light grey after it.
    const int xw = view->ColumnToX(20);
    if (xw + 3 < picture.width()) {
        EXPECT_EQ(picture.pixelColor(xw, 5), QColor(Qt::black));
        EXPECT_EQ(picture.pixelColor(xw + 3, 5), QColor(Qt::lightGray));
    }
    // For a person to look at.
    view->GrabCells().save(QString::fromStdString((std::filesystem::temp_directory_path() / "td-text-editor.png").string()));
}

TEST_F(TextEditorView, ToolTipsDescribeDynamicObjectsOnly)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view, "AB");
    auto* numeric = new DTxAnaNumeric;
    numeric->io.SetText("D8192");
    int32_t row = 0;
    int32_t column = 4;
    ASSERT_TRUE(view->GetTextBlock()->InsertObjectAt(row, column, numeric));
    std::string text;
    const DBase* object = nullptr;
    // Static text has no tip; the numeric field names its kind and its signal.
    EXPECT_FALSE(view->GetToolTipText(QPoint(view->ColumnToX(0) + 1, view->RowToY(0) + 1), text, object));
    ASSERT_TRUE(view->GetToolTipText(QPoint(view->ColumnToX(4) + 1, view->RowToY(0) + 1), text, object));
    EXPECT_EQ(object, numeric);
    std::string kind;
    numeric->GetTypeDisplayName(kind);
    EXPECT_EQ(text.rfind(kind, 0), 0u) << text;
    EXPECT_NE(text.find(numeric->io.GetDescription()), std::string::npos) << text;
    // Blank cells after the field: no tip.
    EXPECT_FALSE(view->GetToolTipText(QPoint(view->ColumnToX(15) + 1, view->RowToY(0) + 1), text, object));
}

// The kind of a field is an OEM text in the project: the tip, an ANSI text, showed another
// letter for a letter beyond ASCII.
TEST_F(TextEditorView, ToolTipsNameTheKindInTheLettersOfTheLanguageFile)
{
    UseLanguage("17134=Analogt tal (\xC5)\n");
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    auto* numeric = new DTxAnaNumeric;
    int32_t row = 0;
    int32_t column = 4;
    ASSERT_TRUE(view->GetTextBlock()->InsertObjectAt(row, column, numeric));
    std::string text;
    const DBase* object = nullptr;
    ASSERT_TRUE(view->GetToolTipText(QPoint(view->ColumnToX(4) + 1, view->RowToY(0) + 1), text, object));
    EXPECT_NE(text.find("Analogt tal (\xC5)"), std::string::npos) << text;
}


TEST_F(TextEditorView, DataTipsFollowTheToolTipsCommand)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    CMainFrame* frame = App().GetMainFrame();
    ASSERT_NE(view->GetDataTip(), nullptr);
    for (int turn = 0; turn < 2; ++turn) {
        const bool before = frame->GetShowToolTips();
        frame->OnCommand(30152);  // View > Options > Tool tips
        RunEventLoop();
        EXPECT_EQ(frame->GetShowToolTips(), !before);
        EXPECT_EQ(view->GetDataTip()->IsActive(), !before) << turn;
    }
}

// With the terminal shown around it, the text lies on the display of the front; the front's
// keys and LEDs have tips and open their editors on a double click.
TEST_F(TextEditorView, WithTheTerminalAroundTheCellsLieOnTheFrontsDisplay)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->IsFrontShownAround());
    App().GetMainFrame()->OnCommand(30125);  // View > Options > Show terminal
    RunEventLoop();
    ASSERT_TRUE(view->IsFrontShownAround());
    TerminalPainter* painter = GetCurrentTerminal()->GetTerminalPainter();
    ASSERT_NE(painter, nullptr);
    const int zoom = view->GetZoom();
    const auto left = static_cast<int>(painter->GetBorderLeft());
    const auto top = static_cast<int>(painter->GetBorderTop());
    EXPECT_EQ(view->ColumnToX(0), left * zoom);
    EXPECT_EQ(view->RowToY(0), top * zoom);

    // A click on a cell puts the cursor there; typing lands in that cell.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->ColumnToX(3) + 1, view->RowToY(0) + 1));
    EXPECT_EQ(At(*view), std::make_pair(0, 3));
    QTest::keyClicks(view, "X");
    EXPECT_EQ(Rows(*view), "...X");

    // The glyph is drawn at the cell's place on the front.
    const QImage picture = view->GrabCells();
    const CTextFont* font = view->GetTextFont();
    ASSERT_NE(font, nullptr);
    HDIB glyph = DibCreate(view->CellWidth(), view->CellHeight(), 8);
    ASSERT_NE(glyph, nullptr);
    font->DrawChar(*glyph, 0, 0, 'X', 1, 0, zoom);
    for (int y = 0; y < view->CellHeight(); ++y) {
        for (int x = 0; x < view->CellWidth(); ++x) {
            const QColor expected =
                DibGetPixel(*glyph, uint32_t(x), uint32_t(y)) == 1 ? view->GetBlockFgColor() : view->GetBlockBgColor();
            ASSERT_EQ(picture.pixelColor(view->ColumnToX(3) + x, view->RowToY(0) + y), expected) << x << "," << y;
        }
    }
    picture.save(QString::fromStdString((std::filesystem::temp_directory_path() / "td-text-editor-front.png").string()));

    // Key 1 of this front covers the display pixels 10 to 35 across and 26 to 45 down; on
    // the picture the display starts after the borders. Its corners belong to it.
    const auto onPicture = [&](int x, int y) { return QPoint((x + left) * zoom + zoom / 2, (y + top) * zoom + zoom / 2); };
    std::string tip;
    const DBase* object = nullptr;
    for (const QPoint corner : {QPoint(10, 26), QPoint(35, 45)}) {
        tip.clear();
        ASSERT_TRUE(view->GetToolTipText(onPicture(corner.x(), corner.y()), tip, object)) << corner.x() << "," << corner.y();
        EXPECT_EQ(object, view->GetTextBlock());
        EXPECT_NE(tip.find("F1 "), std::string::npos) << tip;
    }
    // Beside the key, between it and key 2 (from 48 on), and left of the display there is nothing.
    EXPECT_FALSE(view->GetToolTipText(onPicture(36, 30), tip, object));
    EXPECT_FALSE(view->GetToolTipText(onPicture(-33, 0), tip, object));
    const QPoint keyAt = onPicture(20, 30);

    // A double click on the key asks for or opens the key's editor; closing it changes nothing.
    const std::string before = Rows(*view);
    bool asked = false;
    WhenModal([&asked](QWidget* dialog) {
        asked = true;
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseDClick(view, Qt::LeftButton, {}, keyAt);
    RunEventLoop();
    EXPECT_TRUE(asked);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Rows(*view), before);
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

TEST_F(TextEditorView, TheCharacterListDrawsItsItemsInTheActiveEditorsFont)
{
    CViewText* view = Open("TAVIRO10_200", 20);
    ASSERT_NE(view, nullptr);
    auto* combo = dynamic_cast<COemCharComboBox*>(App().GetMainFrame()->GetBarControl(CViewText::kToolboxChar));
    ASSERT_NE(combo, nullptr);
    const CTextFont* font = view->GetTextFont();
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(combo->GetTextFont(), font);
    // Fonts of 8 pixels or less are shown twice their size.
    const int magnify = font->GetZoom() * font->GetCellHeight() <= 8 ? 2 : 1;
    const QSize cell(font->GetZoom() * font->GetCellWidth() * magnify,
                     (font->GetCellHeight() + font->GetVerticalSpacing()) * font->GetZoom() * magnify);
    const QModelIndex item = combo->model()->index('A' - COemCharComboBox::kFirstCode, 0);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), cell);
    option.palette = combo->palette();
    EXPECT_EQ(combo->view()->itemDelegate()->sizeHint(option, item), cell);

    // The item shows the glyph of "A" in the window's text colour.
    QImage picture(cell, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        combo->view()->itemDelegate()->paint(&painter, option, item);
    }
    HDIB glyph = DibCreate(cell.width(), cell.height(), 8);
    ASSERT_NE(glyph, nullptr);
    font->DrawChar(*glyph, 0, 0, 'A', 1, 0, magnify);
    const QColor text = option.palette.color(QPalette::Text);
    const QColor base = option.palette.color(QPalette::Base);
    for (int y = 0; y < font->GetZoom() * font->GetCellHeight() * magnify; ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            ASSERT_EQ(picture.pixelColor(x, y), DibGetPixel(*glyph, uint32_t(x), uint32_t(y)) == 1 ? text : base)
                << x << "," << y;
        }
    }
    // With no text editor active the items are 16 by 16 again.
    GetActiveChildFrame()->close();
    RunEventLoop();
    EXPECT_EQ(combo->GetTextFont(), nullptr);
}

} // namespace
} // namespace td::test
