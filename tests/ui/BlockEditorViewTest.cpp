// The base of the block editors in a real project window: it follows its block through
// the document's hints and closes its window when the block goes, tells the views when the
// block's size changed, shows data tips by the tool-tip setting and stores the window's
// placement. The view here is the base with the smallest binding: it keeps the block.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "terminal/Terminal.h"
#include "project/DProject.h"
#include "ui/controls/CDataTipCtrl.h"
#include "widgets/CJQListCtrl.h"
#include "ui/project/CDiaVerifyErrors.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CViewBlockEditor.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"

#include <QMdiArea>
#include <QPointer>
#include <QMouseEvent>
#include <QToolTip>

namespace td::test {
namespace {

class BoundView : public CViewBlockEditor {
public:
    BoundView(CKDWinDoc& document, int32_t blockNo) : CViewBlockEditor(document, false)
    {
        OpenBlock(blockNo, false);
    }
    void SetBlock(DBlock* block) override { m_block = block; }
    DBlock* GetBlock() const override { return m_block; }
    bool GetToolTipText(const QPoint& point, std::string& text, const DBase*& object) override
    {
        if (point.x() >= 50)
            return false;
        text = tip;
        object = m_block;
        return true;
    }
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override
    {
        hints.push_back(hint);
        CViewBlockEditor::OnUpdate(sender, hint, object);
    }

    std::string tip;
    std::vector<int32_t> hints;

private:
    DBlock* m_block = nullptr;
};

// The mouse resting over a point of the view, as the window system reports it.
void moveMouse(QWidget* view, const QPoint& point)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(view->mapToGlobal(point)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
}

class BlockEditorView : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        ASSERT_TRUE(Start());
        document = App().GetDocTemplate()->OpenDocumentFile(std::string());
        ASSERT_NE(document, nullptr);
        SetCurrentProject(document->GetProject());
    }

    // A text editor window on block blockNo of the document.
    BoundView* Open(int32_t blockNo)
    {
        const ViewFactory factory = [blockNo](CKDWinDoc& doc) -> QWidget* { return new BoundView(doc, blockNo); };
        auto* view = dynamic_cast<BoundView*>(App().GetMainFrame()->CreateViewFrame(kViewTextBlockEditor, &factory));
        EXPECT_NE(view, nullptr);
        return view;
    }
    static QPointer<QWidget> ActiveFrame() { return QPointer<QWidget>(GetActiveChildFrame()); }
    static void RunEventLoop()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DBlockContainer& Blocks() { return *GetBlockContainer(); }

    CKDWinDoc* document = nullptr;
};

TEST_F(BlockEditorView, BlockHintsRepaintOrCloseOnlyTheirOwnEditor)
{
    BoundView* view = Open(12);
    ASSERT_NE(view->GetBlock(), nullptr);
    EXPECT_EQ(view->GetBlock()->GetNo(), 12);
    QPointer<QWidget> frame = ActiveFrame();
    DBlock* other = Blocks().CreateBlock(13, false);
    ASSERT_NE(other, nullptr);

    // A change of another block, and the deletion of another block, leave it open.
    document->UpdateAllViews(nullptr, CViewBlockEditor::kHintBlockChanged, other);
    document->UpdateAllViews(nullptr, CViewBlockEditor::kHintBlockDeleted, other);
    RunEventLoop();
    ASSERT_FALSE(frame.isNull());
    EXPECT_NE(view->GetBlock(), nullptr);

    // Hint 3 for its own block closes the window once control is back in the event loop.
    document->UpdateAllViews(nullptr, CViewBlockEditor::kHintBlockDeleted, view->GetBlock());
    EXPECT_FALSE(frame.isNull());
    RunEventLoop();
    EXPECT_TRUE(frame.isNull());
}

TEST_F(BlockEditorView, ABlockThatVanishedClosesTheEditorAtTheNextCheck)
{
    BoundView* view = Open(12);
    QPointer<QWidget> frame = ActiveFrame();
    DBlock* block = Blocks().FindBlock(12);
    ASSERT_NE(block, nullptr);
    DBlockContainer::Position position = Blocks().Find(block);
    ASSERT_TRUE(Blocks().RemoveAt(position));
    EXPECT_FALSE(view->CheckBlock());
    EXPECT_EQ(view->GetBlock(), nullptr);
    RunEventLoop();
    EXPECT_TRUE(frame.isNull());
}

TEST_F(BlockEditorView, BlockOfTheOtherKindUnderTheNumberClosesTheEditor)
{
    ASSERT_NE(Open(12), nullptr);
    QPointer<QWidget> frame = ActiveFrame();
    DBlockContainer::Position position = Blocks().Find(Blocks().FindBlock(12));
    ASSERT_TRUE(Blocks().RemoveAt(position));
    ASSERT_NE(Blocks().CreateBlock(12, true), nullptr);
    document->UpdateAllViews(nullptr, CViewBlockEditor::kHintBlocksChanged, nullptr);
    RunEventLoop();
    EXPECT_TRUE(frame.isNull());
}

TEST_F(BlockEditorView, SizeNoticeGoesOutOncePerChangeOfTheBlocksSize)
{
    BoundView* view = Open(12);
    auto count26 = [view] { return std::count(view->hints.begin(), view->hints.end(), CViewBlockEditor::kHintBlockSize); };
    view->OnIdleUpdate();
    EXPECT_EQ(count26(), 1);
    view->OnIdleUpdate();
    EXPECT_EQ(count26(), 1);
    int32_t row = 0, col = 0;
    ASSERT_TRUE(static_cast<DTextBlock*>(view->GetBlock())->InsertChar(row, col, 'A'));
    App().GetMainFrame()->UpdateCommandStates();
    EXPECT_EQ(count26(), 2);
}

TEST_F(BlockEditorView, DataTipsFollowTheSettingAndAreCutTo79Characters)
{
    App().GetMainFrame()->SetShowToolTips(false);
    BoundView* view = Open(12);
    view->tip = std::string(100, 'x');
    ASSERT_NE(view->GetDataTip(), nullptr);
    EXPECT_FALSE(view->GetDataTip()->IsActive());

    App().GetMainFrame()->SetShowToolTips(true);
    document->UpdateAllViews(nullptr, CViewBlockEditor::kHintToolTips, nullptr);
    ASSERT_TRUE(view->GetDataTip()->IsActive());
    moveMouse(view, QPoint(10, 10));
    view->GetDataTip()->OnTimer();
    EXPECT_TRUE(view->GetDataTip()->IsTipShown());
    EXPECT_EQ(QToolTip::text(), QString(79, 'x'));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 208));
    // No text at the point: no tip.
    moveMouse(view, QPoint(60, 10));
    view->GetDataTip()->OnTimer();
    EXPECT_FALSE(view->GetDataTip()->IsTipShown());
}

// Tips are ANSI texts, as a jump's block name comes to them: a block named with a letter
// beyond ASCII showed a replacement character for it.
TEST_F(BlockEditorView, DataTipsShowAnsiTextsAsTheyRead)
{
    App().GetMainFrame()->SetShowToolTips(true);
    BoundView* view = Open(12);
    view->tip = "Graphic block 5 - \xC4LVDAL";
    document->UpdateAllViews(nullptr, CViewBlockEditor::kHintToolTips, nullptr);
    moveMouse(view, QPoint(10, 10));
    view->GetDataTip()->OnTimer();
    ASSERT_TRUE(view->GetDataTip()->IsTipShown());
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Graphic block 5 - \u00C4LVDAL"));
}

// A block editor without a title of its own had an empty one.
TEST_F(BlockEditorView, AnEditorWithoutATitleOfItsOwnIsCalledUndefined)
{
    BoundView* view = Open(12);
    EXPECT_EQ(view->GetTitle(), "Undefined block title");
}

TEST_F(BlockEditorView, ClosingStoresThePlacementUnderTheWindowTitle)
{
    BoundView* view = Open(12);
    QWidget* frame = GetActiveChildFrame();
    frame->setGeometry(20, 30, 300, 200);
    const std::string title = frame->windowTitle().toStdString();
    ASSERT_FALSE(title.empty());
    ASSERT_EQ(view->GetFrame(), frame);
    frame->close();
    RunEventLoop();
    EXPECT_EQ(Settings().GetProfileString("Position", title), "1,-1,-1,-1,-1,20,30,320,230");
}

// The symbol names of a block's symbol children, in order.
std::vector<std::string> symbolChildren(DBlock& block)
{
    std::vector<std::string> names;
    DContainer::Position position;
    for (DBase* child = block.GetFirst(position); child; child = block.GetNext(position)) {
        if (auto* symbol = dynamic_cast<DSymbol*>(child))
            names.push_back(symbol->name.Get());
    }
    return names;
}

TEST_F(BlockEditorView, BlockCopiesCarryTheLibrarySymbolsTheirObjectsUseAndPastesMergeThem)
{
    for (const char* name : {"PUMP", "VALVE", "TANK"}) {
        DSymbol symbol;
        symbol.name.SetText(name);
        ASSERT_TRUE(symbol.AllocBitmap(4, 4));
        ASSERT_NE(GetSymbolContainer()->AddSymbol(symbol), nullptr);
    }
    // A built-in name of the model, when it has one, is never copied.
    std::string builtIn;
    for (const char* name : {"MAGNIFY", "rocker0", "A_UP", "ARROW_UP"}) {
        const BuiltInSymbol* found = nullptr;
        if (builtIn.empty() && GetCurrentTerminal()->FindBuiltInSymbol(name, found))
            builtIn = name;
    }
    DGraphicBlock copy;
    auto* still = new DGrStaticSymbol;
    still->Symbol().SetText("PUMP");
    auto* digital = new DGrDigSymbol;
    digital->SymbolOff().SetText("VALVE");
    auto* key = new DGrTouchKey;
    key->Symbol().SetText(builtIn.empty() ? "PUMP" : builtIn);
    auto* multi = new DGrMultiSymbol;
    multi->Symbol(0).SetText("PUMP");
    multi->Symbol(3).SetText("MISSING");
    for (DBase* object : std::initializer_list<DBase*>{still, digital, key, multi})
        ASSERT_TRUE(copy.AddTail(object));
    // The copy already holds a VALVE of its own; TANK is in the library but unused.
    DSymbol own;
    own.name.SetText("VALVE");
    ASSERT_TRUE(own.AllocBitmap(2, 2));
    auto* held = new DSymbol;
    held->Assign(own);
    ASSERT_TRUE(copy.AddTail(held));

    CViewBlockEditor::AttachBlockSymbols(copy);
    EXPECT_EQ(symbolChildren(copy), (std::vector<std::string>{"VALVE", "PUMP"}));

    // Pasted into a project that lacks PUMP but has VALVE: PUMP joins the library (hint 5),
    // the library's VALVE stays as it was, and the block keeps no symbols.
    BoundView* view = Open(12);
    DSymbolContainer& library = *GetSymbolContainer();
    ASSERT_TRUE(library.Remove(library.FindSymbol("PUMP")));
    DSymbol* valve = library.FindSymbol("VALVE");
    CViewBlockEditor::MergeBlockSymbols(copy);
    EXPECT_TRUE(symbolChildren(copy).empty());
    EXPECT_EQ(copy.GetCount(), 4);
    ASSERT_NE(library.FindSymbol("PUMP"), nullptr);
    EXPECT_EQ(library.FindSymbol("VALVE"), valve);
    EXPECT_EQ(std::count(view->hints.begin(), view->hints.end(), CViewBlockEditor::kHintSymbolAdded), 1);
}

TEST_F(BlockEditorView, ComparisonShowsDifferencesOfTheFirstOtherProjectThatDiffers)
{
    BoundView* view = Open(12);
    CKDWinDoc* other = App().GetDocTemplate()->OpenDocumentFile(std::string());
    ASSERT_NE(other, nullptr);
    auto& blocks = *dynamic_cast<DBlockContainer*>(other->GetProject()->GetPart(DProject::Part::Blocks));
    ASSERT_NE(blocks.CreateBlock(12, false), nullptr);
    view->CompareWithOtherProjects();
    EXPECT_TRUE(Messages().empty());

    // The differences come up in the verify errors dialog.
    ASSERT_NE(blocks.CreateBlock(40, false), nullptr);
    int rows = -1;
    WhenModal([&rows](QWidget* modal) {
        if (auto* errors = dynamic_cast<CDiaVerifyErrors*>(modal))
            rows = errors->GetList()->CountItems();
        static_cast<QDialog*>(modal)->reject();
    });
    view->CompareWithOtherProjects();
    EXPECT_GT(rows, 0);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
} // namespace td::test
