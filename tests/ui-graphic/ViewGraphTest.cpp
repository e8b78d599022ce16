// The graphic block editor window offscreen in the real shell, on committed project files:
// opened as the block list opens it, its picture checked pixel by pixel (display frame and
// marks, grid dots, handles), zoom and frame fitting, the pointer keys, the position pane,
// data tips, the commands with their enable rules, check marks and shortcuts, the hints,
// saving and reading back, and hostile clicks.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrTrend.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "render/RasterGlyphs.h"
#include "setup/DSetupCountry.h"
#include "setup/SetupAccessors.h"
#include "project/DProject.h"
#include "terminal/TDisplay.h"
#include "render/front/TerminalPainter.h"
#include "support/PlantProject.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CDataTipCtrl.h"
#include "ui/graphic/CViewGraph.h"
#include "ui/graphic/GridSettings.h"
#include "ui/project/CDlgBlockTemplates.h"
#include "ui/shell/CIconStatusBar.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CPaletteBar.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/ObjectClipboard.h"
#include "platform/CodePage.h"
#include "platform/DynamicLibrary.h"

#include "ComBase.h"
#include "ControlWindow.h"
#include "IJQCatalogue.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QMdiArea>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace td::test {
namespace {

constexpr int32_t kFrameBlock = 1;
constexpr int32_t kMonoBlock = 5;

class GraphicEditorView : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CViewGraph::Register();
        GetGridSettings().Reset();
    }
    void TearDown() override
    {
        GetGridSettings().Reset();
        RegisterViewFactory(kViewGraphicBlockEditor, {});
        ShellTest::TearDown();
    }

    // The committed project (a copy, so that saving leaves the fixture alone) opened as a
    // document, and the editor opened on the block as the block list opens it.
    CViewGraph* Open(const std::string& fixture, int32_t blockNo)
    {
        if (!App().GetMainFrame()) {
            EXPECT_TRUE(Start());
            // Room for the largest display at zoom 2.
            GetMainFrame()->resize(1200, 900);
        }
        path = CopyTestProject(std::filesystem::path("graphic") / fixture);
        document = OpenProjectDocument(path);
        return document ? OpenEditor(blockNo) : nullptr;
    }
    CViewGraph* OpenEditor(int32_t blockNo)
    {
        EXPECT_TRUE(OpenGraphicBlockEditor(blockNo));
        auto* view = dynamic_cast<CViewGraph*>(GetActiveChildView());
        EXPECT_NE(view, nullptr);
        if (view) {
            view->setFocus();
            RunEventLoop();
        }
        return view;
    }
    static void RunEventLoop()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static bool Enabled(CViewGraph& view, uint32_t id)
    {
        bool enabled = false;
        EXPECT_TRUE(view.HandlesCommand(id, enabled)) << id;
        return enabled;
    }
    // The block's objects from the front to the back.
    static std::vector<DGrObject*> Objects(CViewGraph& view)
    {
        std::vector<DGrObject*> objects;
        DContainer::Position at;
        for (DBase* child = view.GetGraphicBlock()->GetFirst(at); child; child = view.GetGraphicBlock()->GetNext(at))
            if (auto* object = dynamic_cast<DGrObject*>(child))
                objects.push_back(object);
        return objects;
    }
    template <class T>
    static T* Find(CViewGraph& view)
    {
        for (DGrObject* object : Objects(view))
            if (auto* found = dynamic_cast<T*>(object); found && !dynamic_cast<DGrGroup*>(object))
                return found;
        return nullptr;
    }
    static QString MessagePane() { return GetMainFrame()->GetStatusBar()->GetPaneText(0); }

    std::filesystem::path path;
    CKDWinDoc* document = nullptr;
};

TEST_F(GraphicEditorView, OpensOnItsBlockActivatesTheOpenWindowAndCreatesAMissingBlock)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGraphicBlock()->GetNo(), kPlantBlock);
    EXPECT_EQ(view->GetTitle(), "Graphic 2 - Plant");
    EXPECT_NE(GetActiveChildFrame()->windowTitle().toStdString().find("Graphic 2 - Plant"), std::string::npos);
    EXPECT_EQ(view->GetZoom(), 2);
    // The display, 320 x 240, at zoom 2 inside margins of 10.
    EXPECT_EQ(view->ToDevice(GrPoint(0, 0)), QPoint(10, 10));
    EXPECT_EQ(view->ToDevice(GrPoint(319, 239)), QPoint(648, 488));
    const int windows = GetMainFrame()->GetMdiArea()->subWindowList().size();
    EXPECT_TRUE(OpenGraphicBlockEditor(kPlantBlock));
    EXPECT_EQ(GetActiveChildView(), view);
    EXPECT_EQ(GetMainFrame()->GetMdiArea()->subWindowList().size(), windows);

    // A number without a block makes a graphic block of it.
    ASSERT_EQ(GetBlockContainer()->FindBlock(7), nullptr);
    CViewGraph* created = OpenEditor(7);
    ASSERT_NE(created, nullptr);
    ASSERT_NE(GetBlockContainer()->FindBlock(7), nullptr);
    EXPECT_TRUE(GetBlockContainer()->FindBlock(7)->IsGraphicBlock());
    EXPECT_EQ(created->GetGraphicBlock(), GetBlockContainer()->FindBlock(7));
}

// The rectangle wizard palette stayed on the screen after another tool was chosen.
TEST_F(GraphicEditorView, TheRectangleWizardPaletteFollowsItsTool)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    CMainFrame& frame = *GetMainFrame();
    CPaletteBar* wizard = frame.GetPalette(CMainFrame::RectWizardPalette);
    frame.UpdateCommandStates();
    EXPECT_FALSE(wizard->isVisible());
    frame.OnCommand(CViewGraph::kToolRectWizard);
    EXPECT_TRUE(wizard->isVisible());
    // One of the wizard's own rectangles keeps it.
    frame.OnCommand(30076);
    frame.UpdateCommandStates();
    EXPECT_TRUE(wizard->isVisible());
    frame.OnCommand(CViewGraph::kToolRectangle);
    frame.UpdateCommandStates();
    EXPECT_FALSE(wizard->isVisible());
}

// The align palette comes while two objects or more are selected, as long as its setting
// is on; it stood beside the editor whatever the selection.
TEST_F(GraphicEditorView, TheAlignPaletteShowsWhileTwoObjectsOrMoreAreSelected)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    ASSERT_GE(Objects(*view).size(), 2u);
    CMainFrame& frame = *GetMainFrame();
    CPaletteBar* align = frame.GetPalette(CMainFrame::AlignPalette);
    ASSERT_EQ(frame.GetViewSettings().showAlignPalette, 1);
    frame.UpdateToolPalettes();
    EXPECT_TRUE(frame.GetPalette(CMainFrame::GraphicPalette)->isVisible());
    EXPECT_FALSE(align->isVisible()) << "nothing selected";
    frame.OnCommand(CViewGraph::kSelectAll);
    EXPECT_TRUE(align->isVisible());
    // Switched off, it stays away with any selection.
    frame.OnCommand(CViewGraph::kAlignToolbox);
    EXPECT_FALSE(align->isVisible());
    EXPECT_EQ(frame.GetViewSettings().showAlignPalette, 0);
    frame.OnCommand(CViewGraph::kSelectAll);
    EXPECT_FALSE(align->isVisible());
    frame.OnCommand(CViewGraph::kAlignToolbox);
    EXPECT_TRUE(align->isVisible());
}

// A model that keeps ten trends refuses trends beyond them as they are pasted; only the
// project test told of them.
TEST_F(GraphicEditorView, AModelOfTenTrendsRefusesTrendsBeyondThemAsTheyAreAdded)
{
    CViewGraph* view = Open("mono.hna", kMonoBlock);
    ASSERT_NE(view, nullptr);
    DProject& project = *document->GetProject();
    DGraphicBlock& block = *view->GetGraphicBlock();
    ASSERT_EQ(project.CountTrends(), 0);
    for (int n = 0; n < 5; ++n) {
        auto* trend = new DGrTrend;
        trend->SetCorners(GrPoint(0, 10 * n), GrPoint(40, 10 * n + 8));
        ASSERT_TRUE(block.AddTail(trend));
    }
    CMainFrame& frame = *GetMainFrame();
    frame.OnCommand(CViewGraph::kSelectAll);
    frame.OnCommand(CViewGraph::kEditCopy);
    // Five more make ten: taken.
    frame.OnCommand(CViewGraph::kEditPaste);
    EXPECT_EQ(project.CountTrends(), 10);
    EXPECT_TRUE(Messages().empty()) << testing::PrintToString(Messages());
    // Five beyond: refused whole, with the project test's message.
    const size_t objects = Objects(*view).size();
    frame.OnCommand(CViewGraph::kEditPaste);
    EXPECT_EQ(project.CountTrends(), 10);
    EXPECT_EQ(Objects(*view).size(), objects);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Too many trends in project"});
}

TEST_F(GraphicEditorView, HintsOfItsBlockCloseTheWindowAndThoseOfOtherBlocksDoNot)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    QPointer<QWidget> frame = GetActiveChildFrame();
    document->UpdateAllViews(nullptr, CViewBlockEditor::kHintBlockChanged, GetBlockContainer()->FindBlock(kFrameBlock));
    RunEventLoop();
    ASSERT_FALSE(frame.isNull());
    document->UpdateAllViews(nullptr, CViewBlockEditor::kHintBlockDeleted, view->GetGraphicBlock());
    RunEventLoop();
    EXPECT_TRUE(frame.isNull());
}

TEST_F(GraphicEditorView, ADisplayTooLargeForTheWindowAreaOpensAtZoomOne)
{
    ASSERT_TRUE(Start());
    GetMainFrame()->resize(500, 400);
    RunEventLoop();
    ASSERT_LT(GetMainFrame()->GetMdiArea()->viewport()->width(), 2 * 320 + 20);
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetZoom(), 1);
    EXPECT_EQ(view->ToDevice(GrPoint(1, 1)), QPoint(11, 11));
}

TEST_F(GraphicEditorView, ZoomRunsFromOneToSixteenWithItsEnableRules)
{
    CViewGraph* view = Open("mono.hna", kMonoBlock);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetZoom(), 2);
    EXPECT_TRUE(Enabled(*view, CViewGraph::kZoomIn));
    EXPECT_TRUE(Enabled(*view, CViewGraph::kZoomOut));
    view->OnCommand(CViewGraph::kZoomOut);
    EXPECT_EQ(view->GetZoom(), 1);
    EXPECT_FALSE(Enabled(*view, CViewGraph::kZoomOut));
    for (int32_t zoom = 2; zoom <= 16; ++zoom) {
        view->OnCommand(CViewGraph::kZoomIn);
        EXPECT_EQ(view->GetZoom(), zoom);
    }
    EXPECT_FALSE(Enabled(*view, CViewGraph::kZoomIn));
    view->ZoomIn();
    EXPECT_EQ(view->GetZoom(), 16);
    // Terminal pixels are zoom device pixels wide.
    EXPECT_EQ(view->ToDevice(GrPoint(3, 0)).x() - view->ToDevice(GrPoint(2, 0)).x(), 16);
    view->SetZoom(0);
    EXPECT_EQ(view->GetZoom(), 1);
}

// The picture of the two-colour display 240 x 128 at zoom 2: the frame one pixel outside
// the display, grey outside it, the marks right of it, the grid dots and the handles.
TEST_F(GraphicEditorView, TheDisplayFrameMarksGridDotsAndHandlesArePaintedPixelExactly)
{
    CViewGraph* view = Open("mono.hna", kMonoBlock);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetZoom(), 2);
    view->GetFrame()->resize(800, 600);
    RunEventLoop();
    const QRgb black = qRgb(0, 0, 0);
    const QRgb grey = QColor(Qt::lightGray).rgb();
    const QRgb white = qRgb(255, 255, 255);
    QImage picture = view->GrabWindow();
    const QPoint topLeft = view->ToDevice(GrPoint(0, 0));
    const QPoint bottomRight = view->ToDevice(GrPoint(239, 127)) + QPoint(1, 1);
    ASSERT_EQ(topLeft, QPoint(10, 10));
    ASSERT_EQ(bottomRight, QPoint(489, 265));
    // The display in the block's background, the frame, the grey beyond it.
    EXPECT_EQ(picture.pixel(topLeft), white);
    EXPECT_EQ(picture.pixel(bottomRight), white);
    EXPECT_EQ(picture.pixel(9, 9), black);
    EXPECT_EQ(picture.pixel(490, 266), black);
    EXPECT_EQ(picture.pixel(9, 100), black);
    EXPECT_EQ(picture.pixel(300, 266), black);
    EXPECT_EQ(picture.pixel(8, 8), grey);
    EXPECT_EQ(picture.pixel(491, 100), grey);
    // Marks 10 pixels long right of the frame at rows 21, 49, 77 and 105; none on the left.
    for (int32_t row : {21, 49, 77, 105}) {
        const int y = view->ToDevice(GrPoint(0, row)).y();
        for (int x = 491; x <= 500; ++x)
            EXPECT_EQ(picture.pixel(x, y), black) << row << " " << x;
        EXPECT_EQ(picture.pixel(501, y), grey) << row;
        EXPECT_EQ(picture.pixel(8, y), grey) << row;
        EXPECT_EQ(picture.pixel(491, y + 1), grey) << row;
    }

    // Grid dots: the device pixels of every crossing inverted, nothing else.
    ASSERT_TRUE(GetGridSettings().SetBySpacing(true, 8, 8, false));
    document->UpdateAllViews(nullptr, GraphBlockEditor::kHintBlockChanged, nullptr);
    picture = view->GrabWindow();
    for (const QPoint& offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
        EXPECT_EQ(picture.pixel(view->ToDevice(GrPoint(8, 16)) + offset), black);
    EXPECT_EQ(picture.pixel(view->ToDevice(GrPoint(9, 16))), white);
    EXPECT_EQ(picture.pixel(view->ToDevice(GrPoint(0, 0))), white);
    EXPECT_EQ(picture.pixel(view->ToDevice(GrPoint(232, 120))), black);
    // Invisible dots are not drawn.
    ASSERT_TRUE(GetGridSettings().SetBySpacing(true, 8, 8, true));
    document->UpdateAllViews(nullptr, GraphBlockEditor::kHintBlockChanged, nullptr);
    picture = view->GrabWindow();
    EXPECT_EQ(picture.pixel(view->ToDevice(GrPoint(8, 16))), white);
    GetGridSettings().Reset();

    // Handles: each square of the selected object inverted (the reference object's filled).
    auto& rectangle = *new DGrRectangle;
    rectangle.DGrObject::SetRect(GrRect(40, 40, 79, 69));
    ASSERT_TRUE(view->GetGraphicBlock()->AddTail(&rectangle));
    document->UpdateAllViews(nullptr, CViewGraph::kHintRepaint30, nullptr);
    const QImage before = view->GrabWindow();
    view->GetEditor().Select(&rectangle);
    document->UpdateAllViews(nullptr, CViewGraph::kHintRepaint30, nullptr);
    const QImage after = view->GrabWindow();
    int32_t code = 0;
    GrPoint position;
    int squares = 0;
    for (int32_t index = 0; rectangle.GetHandle(index, code, position); ++index, ++squares) {
        const GrRect square = view->GetEditor().GetHandleRect(code, position);
        EXPECT_EQ(square.Right() - square.Left() + 1, GraphBlockEditor::kHandleSize);
        for (int y = square.Top(); y <= square.Bottom(); ++y)
            for (int x = square.Left(); x <= square.Right(); ++x)
                EXPECT_EQ(after.pixel(x, y) & 0xFFFFFF, ~before.pixel(x, y) & 0xFFFFFF) << code << " " << x << "," << y;
    }
    EXPECT_EQ(squares, 8);
    // Away from the handles nothing changed.
    EXPECT_EQ(after.pixel(view->ToDevice(GrPoint(60, 55))), before.pixel(view->ToDevice(GrPoint(60, 55))));
}

// The grey feedback of dithering displays was drawn with (127, 127, 127): over white it
// left 127 grey and over that grey it did not give white back.
// A text in the Swedish character set showed "St?rt" for "St\x94rt" and lost its "\x99":
// the preview converted the text's OEM bytes once more as ANSI text. The window shows the
// glyphs of the code page the terminal has for the character set.
TEST_F(GraphicEditorView, ATextShowsTheTerminalsGlyphsOfItsCharacterSet)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    DSetupCountry* country = GetSetupCountry();
    ASSERT_NE(country, nullptr);
    country->characterSet.SetValue(1);  // "Swedish", code page 437 on the terminal
    auto text = std::make_unique<DGrStaticText>(40, 100);
    text->frame.SetValue(0);
    DFFont font;
    ASSERT_TRUE(font.SetSizeText("8x8"));
    text->SetFontKeepSize(font);
    text->textColor.SetValue(0);
    text->text = std::string("St\x94rt \x99");
    DGrStaticText& shown = *text;
    ASSERT_TRUE(view->GetGraphicBlock()->AddTail(text.release()));
    document->UpdateAllViews(nullptr, GraphBlockEditor::kHintBlockChanged, nullptr);
    RunEventLoop();
    const QImage picture = view->GrabWindow();
    const QRgb ink = picture.pixel(view->ToDevice(GrPoint(0, 0)) + QPoint(-1, -1));  // the frame's black
    // Whether the glyph of the code lies with its top left at the terminal pixel.
    const auto glyphAt = [&](uint8_t code, int32_t left, int32_t top) {
        const GlyphRows glyph = FindGlyphOfCodePage(RasterSet::Q700, GlyphLayout::k8x8, code, 437);
        for (int32_t r = 0; r < glyph.height; ++r)
            for (int32_t c = 0; c < glyph.width; ++c) {
                const bool lit = (glyph.rows[r] >> (glyph.width - 1 - c) & 1) != 0;
                if (lit != (picture.pixel(view->ToDevice(GrPoint(left + c, top + r))) == ink))
                    return false;
            }
        return true;
    };
    // The characters stand 8 pixels apart from where the 'S' stands.
    int32_t left = -1;
    int32_t top = -1;
    for (int32_t dy = -2; dy <= 4 && left < 0; ++dy)
        for (int32_t dx = -2; dx <= 4 && left < 0; ++dx)
            if (glyphAt('S', shown.GetX() + dx, shown.GetY() + dy)) {
                left = shown.GetX() + dx;
                top = shown.GetY() + dy;
            }
    ASSERT_GE(left, 0) << "the text's S";
    EXPECT_TRUE(glyphAt('t', left + 8, top));
    EXPECT_TRUE(glyphAt(0x94, left + 16, top));
    EXPECT_FALSE(glyphAt('?', left + 16, top));
    EXPECT_TRUE(glyphAt(0x99, left + 48, top));
}

TEST_F(GraphicEditorView, GreyFeedbackIsMidGreyOverWhiteAndDrawnTwiceRemovesItself)
{
    CViewGraph* view = Open("mono.hna", kMonoBlock);
    ASSERT_NE(view, nullptr);
    view->GetFrame()->resize(800, 600);
    RunEventLoop();
    const QPoint at = view->ToDevice(GrPoint(100, 60));
    const GrRect frame(at.x(), at.y(), at.x() + 20, at.y() + 10);
    ASSERT_EQ(view->GrabWindow().pixel(at), qRgb(255, 255, 255));
    view->InvertFrame(frame, true);
    view->InvertLine(GrPoint(at.x(), at.y() + 5), GrPoint(at.x() + 20, at.y() + 5), true);
    QImage picture = view->GrabWindow();
    EXPECT_EQ(picture.pixel(at), qRgb(128, 128, 128));
    EXPECT_EQ(picture.pixel(at + QPoint(20, 10)), qRgb(128, 128, 128));
    EXPECT_EQ(picture.pixel(at + QPoint(10, 5)), qRgb(128, 128, 128));
    EXPECT_EQ(picture.pixel(at + QPoint(10, 3)), qRgb(255, 255, 255));
    view->InvertFrame(frame, true);
    view->InvertLine(GrPoint(at.x(), at.y() + 5), GrPoint(at.x() + 20, at.y() + 5), true);
    picture = view->GrabWindow();
    EXPECT_EQ(picture.pixel(at), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(at + QPoint(10, 5)), qRgb(255, 255, 255));
}

TEST_F(GraphicEditorView, ADisplay240HighHasMarksOnBothSides)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    view->GetFrame()->resize(900, 700);
    RunEventLoop();
    const QImage picture = view->GrabWindow();
    const int left = view->ToDevice(GrPoint(0, 0)).x() - 1;
    const int right = view->ToDevice(GrPoint(319, 0)).x() + view->GetZoom();
    for (int32_t row : {60, 120, 180}) {
        const int y = view->ToDevice(GrPoint(0, row)).y();
        // Left of the frame the margin of 10 holds all but the mark's first pixel.
        EXPECT_EQ(picture.pixel(left - 9, y), qRgb(0, 0, 0)) << row;
        EXPECT_EQ(picture.pixel(left - 1, y), qRgb(0, 0, 0)) << row;
        EXPECT_EQ(picture.pixel(right + 1, y), qRgb(0, 0, 0)) << row;
        EXPECT_EQ(picture.pixel(right + 10, y), qRgb(0, 0, 0)) << row;
    }
}

TEST_F(GraphicEditorView, ArrowKeysMoveThePointerByTenOrOneTerminalPixelsAndThePaneFollows)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    GetMainFrame()->UpdateCommandStates();
    const int zoom = view->GetZoom();
    const QPoint start = view->ToDevice(GrPoint(100, 100));
    QCursor::setPos(view->mapToGlobal(start));
    const auto at = [view] { return view->mapFromGlobal(QCursor::pos()); };
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint step;
    } cases[] = {
        {Qt::Key_Right, Qt::NoModifier, {10, 0}},       {Qt::Key_Left, Qt::NoModifier, {-10, 0}},
        {Qt::Key_Down, Qt::NoModifier, {0, 10}},        {Qt::Key_Up, Qt::NoModifier, {0, -10}},
        {Qt::Key_Right, Qt::ShiftModifier, {1, 0}},     {Qt::Key_Down, Qt::ShiftModifier, {0, 1}},
        {Qt::Key_Right, Qt::ControlModifier, {10, 0}},
        {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, {0, 10}},
    };
    for (const auto& c : cases) {
        const QPoint before = at();
        QTest::keyClick(view, c.key, c.modifiers);
        EXPECT_EQ(at() - before, c.step * zoom) << c.key << " " << int(c.modifiers);
    }
    // The pane shows the terminal point under the pointer.
    EXPECT_EQ(MessagePane(), "111, 111");
    // Ctrl+Home and Ctrl+End: the display's corners; Home and End: its sides at the row.
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(at(), view->ToDevice(GrPoint(319, 239)));
    EXPECT_EQ(MessagePane(), "319, 239");
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(at(), view->ToDevice(GrPoint(0, 239)));
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(at(), view->ToDevice(GrPoint(0, 0)));
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(at(), view->ToDevice(GrPoint(319, 0)));
    // Leaving the window gives the pane back to the idle text.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
    EXPECT_EQ(MessagePane(), "For Help, press F1");
}

TEST_F(GraphicEditorView, ThePaneShowsWhereTheSelectionGoesWhileTheButtonIsDown)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    QTest::mouseMove(view, view->ToDevice(GrPoint(30, 41)));
    EXPECT_EQ(MessagePane(), "30, 41");
    EXPECT_EQ(view->CursorPositionText(view->ToDevice(GrPoint(5, 6))), "5, 6");
}

TEST_F(GraphicEditorView, ThePointerShowsWhatAPressWouldDo)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    auto* text = Find<DGrStaticText>(*view);
    ASSERT_NE(text, nullptr);
    const auto shapeAt = [view](const QPoint& device) {
        QTest::mouseMove(view, device);
        return view->cursor().shape();
    };
    // Off the display the arrow, on an empty place the cross, over an object the mover.
    EXPECT_EQ(shapeAt(QPoint(2, 2)), Qt::ArrowCursor);
    EXPECT_EQ(shapeAt(view->ToDevice(GrPoint(300, 10))), Qt::CrossCursor);
    EXPECT_EQ(shapeAt(view->ToDevice(GrPoint(text->GetX() + 1, text->GetY() + 1))), Qt::SizeAllCursor);
    // Over the handles of a selected object that can change its size: the edge's arrows.
    auto* rectangle = dynamic_cast<DGrRectangle*>(Objects(*view)[1]);
    ASSERT_NE(rectangle, nullptr);
    view->GetEditor().Select(rectangle);
    const std::pair<int32_t, Qt::CursorShape> handles[] = {
        {DGrObject::kHandleTop, Qt::SizeVerCursor},       {DGrObject::kHandleRight, Qt::SizeHorCursor},
        {DGrObject::kHandleTopLeft, Qt::SizeFDiagCursor}, {DGrObject::kHandleTopRight, Qt::SizeBDiagCursor}};
    int32_t code = 0;
    GrPoint position;
    for (int32_t index = 0; rectangle->GetHandle(index, code, position); ++index) {
        for (const auto& [handle, shape] : handles) {
            if (handle != code)
                continue;
            const GrRect square = view->GetEditor().GetHandleRect(code, position);
            EXPECT_EQ(shapeAt(QPoint((square.Left() + square.Right()) / 2, (square.Top() + square.Bottom()) / 2)), shape)
                << code;
        }
    }
    // The static text tool on the display: the text cursor.
    view->OnCommand(30035);
    EXPECT_EQ(shapeAt(view->ToDevice(GrPoint(300, 10))), Qt::IBeamCursor);
}

TEST_F(GraphicEditorView, DataTipsNameTheObjectAndItsSignalsButNotDrawingPrimitives)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    auto* numeric = Find<DGrAnaNumeric>(*view);
    ASSERT_NE(numeric, nullptr);
    std::string text;
    const DBase* object = nullptr;
    EXPECT_TRUE(view->GetToolTipText(view->ToDevice(GrPoint(numeric->GetX() + 1, numeric->GetY() + 1)), text, object));
    EXPECT_EQ(object, numeric);
    EXPECT_EQ(text, numeric->GetIOSummaryText());
    EXPECT_NE(text.find("D100"), std::string::npos);
    // A rectangle, the group of two rectangles, an empty place, a place off the display.
    for (const GrPoint& point : {GrPoint(30, 30), GrPoint(210, 130), GrPoint(300, 10)}) {
        object = nullptr;
        EXPECT_FALSE(view->GetToolTipText(view->ToDevice(point), text, object)) << point.x;
        EXPECT_EQ(object, nullptr);
    }
    EXPECT_FALSE(view->GetToolTipText(QPoint(2, 2), text, object));
}

// The mouse resting on an object of an editor behind the active one shows no tip; once its
// window is active, it does. Every editor under the mouse showed its tips.
TEST_F(GraphicEditorView, DataTipsShowOnlyOverTheActiveEditor)
{
    CViewGraph* plant = Open("plant.hna", kPlantBlock);
    ASSERT_NE(plant, nullptr);
    auto* numeric = Find<DGrAnaNumeric>(*plant);
    ASSERT_NE(numeric, nullptr);
    CDataTipCtrl* tip = plant->GetDataTip();
    ASSERT_NE(tip, nullptr);
    const QPoint at = plant->ToDevice(GrPoint(numeric->GetX() + 1, numeric->GetY() + 1));
    const auto rest = [&] {
        // The tips taken up again as the tool-tip option does it.
        document->UpdateAllViews(nullptr, CViewBlockEditor::kHintToolTips, nullptr);
        ASSERT_TRUE(tip->IsActive());
        QMouseEvent move(QEvent::MouseMove, at, plant->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plant, &move);
        ASSERT_TRUE(tip->GetTimer().isActive());
        QTRY_VERIFY(!tip->GetTimer().isActive());
    };
    CViewGraph* frame = OpenEditor(kFrameBlock);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame, plant);
    rest();
    EXPECT_FALSE(tip->IsTipShown());
    ASSERT_EQ(OpenEditor(kPlantBlock), plant);
    rest();
    EXPECT_TRUE(tip->IsTipShown());
}

// Block 990 is edited like any other block; only the system-monitor block 992 is not. Its
// objects cannot move: a drag leaves them in the picture. Block 990 had its tools disabled,
// and a drag in block 992 took the objects it could not move out of the picture.
TEST_F(GraphicEditorView, OnlyTheSystemMonitorBlockIsClosedToEditingAndADragLeavesItsObjects)
{
    constexpr uint32_t kStaticTextTool = 30035;
    CViewGraph* view = Open("plant.hna", 990);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Enabled(*view, kStaticTextTool));
    auto& rectangle = *new DGrRectangle;
    rectangle.DGrObject::SetRect(GrRect(40, 40, 79, 69));
    ASSERT_TRUE(GetBlockContainer()->FindBlock(992)->AddTail(&rectangle));
    view = OpenEditor(992);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Enabled(*view, kStaticTextTool));
    ASSERT_FALSE(rectangle.IsEditable());
    const QPoint edge = view->ToDevice(GrPoint(40, 55));
    const QImage before = view->GrabWindow();
    ASSERT_NE(before.pixel(edge), before.pixel(view->ToDevice(GrPoint(60, 55))));
    QTest::mouseClick(view, Qt::LeftButton, {}, edge);
    ASSERT_TRUE(view->GetEditor().IsSelected(&rectangle));
    QTest::mousePress(view, Qt::LeftButton, {}, edge);
    QTest::mouseMove(view, edge + QPoint(60, 60));
    EXPECT_EQ(view->GrabWindow().pixel(edge), before.pixel(edge));
    QTest::mouseRelease(view, Qt::LeftButton, {}, edge + QPoint(60, 60));
    EXPECT_EQ(GraphBlockEditor::NormalizedRect(rectangle).Left(), 40);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(GraphicEditorView, ToolCommandsFollowTheModelTheBlockAndTheChosenTool)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    Terminal* terminal = GetCurrentTerminal();
    const std::pair<uint32_t, TObject* (Terminal::*)()> converters[] = {
        {30084, &Terminal::GetTOGrKeyBox},     {30085, &Terminal::GetTOGrTouchKey},
        {30086, &Terminal::GetTOGrOPC},        {30070, &Terminal::GetTOGrDiagram},
        {30075, &Terminal::GetTOGrAnaFill},    {30148, &Terminal::GetTOGrNumericTable},
        {30071, &Terminal::GetTOGrAlarmBanner}, {30109, &Terminal::GetTOGrLibText},
        {30185, &Terminal::GetTOGrTCPIPCmdPrompt}};
    for (const auto& [id, converter] : converters)
        EXPECT_EQ(Enabled(*view, id), (terminal->*converter)() != nullptr) << id;
    for (uint32_t id : {30027u, 30028u, 30029u, 30030u, 30032u, 30035u, 30082u, 30076u, 30052u})
        EXPECT_TRUE(Enabled(*view, id)) << id;
    // Choosing a tool checks its command alone.
    view->OnCommand(30066);
    EXPECT_EQ(view->GetEditor().GetTool(), GraphBlockEditor::kToolCreateObject);
    EXPECT_EQ(view->GetEditor().GetCreateType(), 55);
    EXPECT_EQ(view->GetEditor().GetFill(), 1);
    EXPECT_TRUE(view->IsCommandChecked(30066));
    EXPECT_FALSE(view->IsCommandChecked(30032));
    EXPECT_FALSE(view->IsCommandChecked(30027));
    view->OnCommand(30083);
    EXPECT_EQ(view->GetEditor().GetFrameStyle(), 1);
    EXPECT_TRUE(view->IsCommandChecked(30083));
    EXPECT_TRUE(view->IsCommandChecked(30052));
    view->OnCommand(30027);
    EXPECT_TRUE(view->IsCommandChecked(30027));
    // The main frame's buttons show the check mark.
    GetMainFrame()->UpdateCommandStates();
    for (QAction* action : GetMainFrame()->GetCommandActions(30027))
        EXPECT_TRUE(action->isChecked());

    // The system-monitor block takes no new objects; the pointer stays.
    CViewGraph* monitor = OpenEditor(terminal->GetSystemBlockNo2());
    ASSERT_NE(monitor, nullptr);
    for (uint32_t id : {30030u, 30032u, 30035u, 30039u, 30082u})
        EXPECT_FALSE(Enabled(*monitor, id)) << id;
    EXPECT_TRUE(Enabled(*monitor, 30027));
    EXPECT_TRUE(Enabled(*monitor, 30028));
}

// The plant's model has no touch keys; a model of another family has them.
TEST_F(GraphicEditorView, OnAModelWithoutTouchKeysTheTouchKeyToolIsOffFromTheStart)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = GetMainFrame();
    frame->resize(1200, 900);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const std::filesystem::path touchProject = m_temp / "touch.hna";
    std::ofstream(touchProject) << "; TAVIRO PROG project\n\n[Project]\nTerminal=TAVIRO71_420\n"
                                   "PLCDriver=Intern\nPLCProtocol=Intern\nPLCModel=Intern\n";
    ASSERT_NE(OpenProjectDocument(touchProject), nullptr);
    ASSERT_NE(GetCurrentTerminal()->GetTOGrTouchKey(), nullptr);
    ASSERT_NE(GetBlockContainer()->CreateBlock(kFrameBlock, true), nullptr);
    ASSERT_NE(OpenEditor(kFrameBlock), nullptr);
    const auto button = [frame](uint32_t id) -> QToolButton* {
        for (auto* shown : frame->GetPalette(CMainFrame::GraphicPalette)->findChildren<QToolButton*>())
            if (shown->defaultAction() && shown->defaultAction()->data().toUInt() == id)
                return shown;
        return nullptr;
    };
    QToolButton* touchKey = button(30085);
    ASSERT_NE(touchKey, nullptr);
    RunUntil([] { return false; }, 50);
    EXPECT_TRUE(touchKey->isEnabled());

    // Without it the button kept the other window's state until the program was next idle:
    // it looked on, a click on it did nothing and the next click placed the last tool's object.
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(GetCurrentTerminal()->GetTOGrTouchKey(), nullptr);
    EXPECT_FALSE(touchKey->isEnabled());
    EXPECT_FALSE(frame->FindMenuAction(30085)->isEnabled());
    EXPECT_EQ(touchKey->toolTip(), "Touch key");
    QTest::mouseClick(button(30035), Qt::LeftButton);
    QTest::mouseClick(touchKey, Qt::LeftButton);
    EXPECT_EQ(view->GetEditor().GetCreateType(), 57);
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(button(30035)->defaultAction()->isChecked());
    EXPECT_FALSE(touchKey->defaultAction()->isChecked());
}

TEST_F(GraphicEditorView, TheTwoColourModelHasNoThreeDimensionalRectanglesOrColourButtons)
{
    CViewGraph* view = Open("mono.hna", kMonoBlock);
    ASSERT_NE(view, nullptr);
    for (uint32_t id : {30082u, 30076u, 30083u, 30077u, 30052u})
        EXPECT_FALSE(Enabled(*view, id)) << id;
    EXPECT_TRUE(Enabled(*view, 30032));
    EXPECT_TRUE(Enabled(*view, 30066));
    auto* colour = GetMainFrame()->GetBarControl(CViewGraph::kForegroundColour);
    ASSERT_NE(colour, nullptr);
    EXPECT_FALSE(colour->isEnabled());
}

TEST_F(GraphicEditorView, EditCommandsFollowTheSelectionTheUndoListAndTheClipboard)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    QGuiApplication::clipboard()->clear();
    for (uint32_t id : {CViewGraph::kEditCopy, CViewGraph::kEditCut, CViewGraph::kEditClear, CViewGraph::kEditUndo,
                        CViewGraph::kEditPaste})
        EXPECT_FALSE(Enabled(*view, id)) << id;
    EXPECT_TRUE(Enabled(*view, CViewGraph::kSelectAll));
    // Select all: every object that is no group member, undoable.
    view->OnCommand(CViewGraph::kSelectAll);
    EXPECT_EQ(view->GetEditor().GetSelectionCount(), static_cast<int32_t>(Objects(*view).size()));
    for (uint32_t id : {CViewGraph::kEditCopy, CViewGraph::kEditCut, CViewGraph::kEditClear, CViewGraph::kEditUndo})
        EXPECT_TRUE(Enabled(*view, id)) << id;
    // A picture on the clipboard may be pasted.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    EXPECT_TRUE(Enabled(*view, CViewGraph::kEditPaste));
    // Layout: the selection's reference object decides; grouping wants two or more.
    EXPECT_TRUE(Enabled(*view, GraphBlockEditor::kAlignLeft));
    EXPECT_FALSE(Enabled(*view, GraphBlockEditor::kUngroup));
    view->OnCommand(CViewGraph::kEditUndo);
    EXPECT_EQ(view->GetEditor().GetSelectionCount(), 0);
    EXPECT_FALSE(Enabled(*view, GraphBlockEditor::kAlignLeft));
}

TEST_F(GraphicEditorView, MenusCarryTheEditorsItemsWithTheirShortcuts)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    CMainFrame* frame = GetMainFrame();
    const std::pair<uint32_t, const char*> shortcuts[] = {
        {57635, "Ctrl+X"}, {57634, "Ctrl+C"}, {57637, "Ctrl+V"}, {57643, "Ctrl+Z"}, {30151, "Ctrl+A"},
        {30088, "Ctrl+Left"}, {30089, "Ctrl+Right"}, {30090, "Ctrl+Up"}, {30091, "Ctrl+Down"},
        {30104, "Ctrl+G"}, {30105, "Ctrl+U"}};
    for (const auto& [id, keys] : shortcuts) {
        QAction* action = frame->FindMenuAction(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_EQ(action->shortcut(), QKeySequence(keys)) << id;
    }
    for (uint32_t id : {30061u, 30062u, 30068u, 30106u, 30147u, 30072u, 30074u})
        EXPECT_NE(frame->FindMenuAction(id), nullptr) << id;
    EXPECT_EQ(frame->FindMenuAction(30072)->text(), "Grid &settings...");
    // Ctrl+A selects everything through the menu's shortcut.
    frame->UpdateCommandStates();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(view->GetEditor().GetSelectionCount(), static_cast<int32_t>(Objects(*view).size()));
}

TEST_F(GraphicEditorView, TheGridCommandWritesSnappingAloneAndTheSettingsCommandRunsTheDialog)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(GetGridSettings().SetBySpacing(false, 10, 12, false));
    EXPECT_FALSE(view->IsCommandChecked(CViewGraph::kGrid));
    view->OnCommand(CViewGraph::kGrid);
    EXPECT_TRUE(GetGridSettings().IsSnap());
    EXPECT_EQ(GetGridSettings().GetSpacingX(), 10u);
    EXPECT_EQ(GetGridSettings().GetSpacingY(), 12u);
    EXPECT_TRUE(view->IsCommandChecked(CViewGraph::kGrid));
    EXPECT_EQ(Settings().GetProfileInt("GridSettings", "SnapToGrid", -1), 1);
    EXPECT_EQ(Settings().GetProfileInt("GridSettings", "GridX", -1), -1);
    view->OnCommand(CViewGraph::kGrid);
    EXPECT_EQ(Settings().GetProfileInt("GridSettings", "SnapToGrid", -1), 0);

    bool shown = false;
    WhenModal([&shown](QWidget* dialog) {
        shown = dialog->windowTitle() == "Grid settings";
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    view->OnCommand(CViewGraph::kGridSettings);
    EXPECT_TRUE(shown);
}

TEST_F(GraphicEditorView, TheLibraryCommandSavesASelectedGroupAndPastesALoadedOne)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    DGrGroup* group = nullptr;
    for (DGrObject* object : Objects(*view))
        if (auto* found = dynamic_cast<DGrGroup*>(object))
            group = found;
    ASSERT_NE(group, nullptr);
    const std::filesystem::path library = m_temp / "group.hnl";
    auto answer = [&library](QWidget* modal) {
        auto* files = dynamic_cast<CDlgBlockTemplates*>(modal);
        ASSERT_NE(files, nullptr);
        files->SetFileNameText(library.string());
        files->accept();
    };
    QAction* command = GetMainFrame()->FindMenuAction(CViewGraph::kLibrary);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), "Lib&rary");

    // The selected group is saved; the block stays as it was.
    view->GetEditor().Select(group);
    const size_t objects = Objects(*view).size();
    GetMainFrame()->UpdateCommandStates();
    ASSERT_TRUE(command->isEnabled());
    EXPECT_FALSE(document->IsModified());
    WhenModal(answer);
    command->trigger();
    ASSERT_TRUE(std::filesystem::exists(library));
    EXPECT_EQ(Objects(*view).size(), objects);
    EXPECT_FALSE(document->IsModified());

    // Nothing selected: the library's group is pasted at the front, alone selected.
    view->GetEditor().ClearSelection();
    WhenModal(answer);
    command->trigger();
    ASSERT_EQ(Objects(*view).size(), objects + 1);
    auto* pasted = dynamic_cast<DGrGroup*>(Objects(*view).front());
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted, group);
    EXPECT_EQ(pasted->CountLeaves(), group->CountLeaves());
    EXPECT_EQ(view->GetEditor().GetSelection(), std::list<DGrObject*> {pasted});
    EXPECT_TRUE(document->IsModified());
}

TEST_F(GraphicEditorView, HintsRepaintForTheBackgroundBlockAndItsSymbolsAndShowOrDropObjects)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsShowingBackgroundBlock());
    ASSERT_TRUE(Enabled(*view, CViewGraph::kShowBackgroundBlock));
    // The background block's band across the bottom shows under the block.
    const QPoint band = view->ToDevice(GrPoint(5, 230));
    const QRgb shown = view->GrabWindow().pixel(band);
    EXPECT_NE(shown, view->GrabWindow().pixel(view->ToDevice(GrPoint(5, 150))));
    view->OnCommand(CViewGraph::kShowBackgroundBlock);
    EXPECT_FALSE(view->IsShowingBackgroundBlock());
    EXPECT_FALSE(view->IsCommandChecked(CViewGraph::kShowBackgroundBlock));
    EXPECT_EQ(GetMainFrame()->GetViewSettings().showBackgroundBlock, 0);
    EXPECT_EQ(view->GrabWindow().pixel(band), view->GrabWindow().pixel(view->ToDevice(GrPoint(5, 150))));
    view->OnCommand(CViewGraph::kShowBackgroundBlock);
    EXPECT_EQ(view->GrabWindow().pixel(band), shown);

    // The band moves up in the background block's own editor: its hint repaints this view.
    CViewGraph* background = OpenEditor(kFrameBlock);
    ASSERT_NE(background, nullptr);
    auto* rectangle = Find<DGrRectangle>(*background);
    ASSERT_NE(rectangle, nullptr);
    rectangle->DGrObject::SetRect(GrRect(0, 100, 319, 119));
    background->SendHint(GraphBlockEditor::kHintBlockChanged, nullptr);
    EXPECT_EQ(view->GrabWindow().pixel(view->ToDevice(GrPoint(5, 110))), shown);

    // Hint 12 shows an object of this block: it alone is selected (its sheet opens).
    auto* text = Find<DGrStaticText>(*view);
    ASSERT_NE(text, nullptr);
    view->GetEditor().Select(Find<DGrAnaNumeric>(*view));
    document->UpdateAllViews(nullptr, CViewGraph::kHintShowObject, text);
    EXPECT_EQ(view->GetEditor().GetSelection(), std::list<DGrObject*>{text});
    // An object of another block changes nothing.
    document->UpdateAllViews(nullptr, CViewGraph::kHintShowObject, rectangle);
    EXPECT_EQ(view->GetEditor().GetSelection(), std::list<DGrObject*>{text});
    // Hint 29 empties the selection; hint 10 the undo list too.
    document->UpdateAllViews(nullptr, CViewGraph::kHintEmptySelection, nullptr);
    EXPECT_EQ(view->GetEditor().GetSelectionCount(), 0);
    view->OnCommand(CViewGraph::kSelectAll);
    ASSERT_TRUE(view->GetEditor().CanUndo());
    document->UpdateAllViews(nullptr, CViewGraph::kHintObjectsReplaced, nullptr);
    EXPECT_EQ(view->GetEditor().GetSelectionCount(), 0);
    EXPECT_FALSE(view->GetEditor().CanUndo());
}

TEST_F(GraphicEditorView, ASymbolHintRepaintsTheBlocksThatUseTheSymbol)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    DSymbol* pump = GetSymbolContainer()->FindSymbol("PUMP");
    ASSERT_NE(pump, nullptr);
    const QPoint inside = view->ToDevice(GrPoint(141, 21));
    const QRgb before = view->GrabWindow().pixel(inside);
    // The symbol's pixels all set: shown only once the hint came.
    ASSERT_TRUE(pump->AllocBitmap(16, 12));
    DibFill(*pump->GetDIB(), 1);
    EXPECT_EQ(view->GrabWindow().pixel(inside), before);
    document->UpdateAllViews(nullptr, CViewGraph::kHintSymbolChanged, pump);
    EXPECT_NE(view->GrabWindow().pixel(inside), before);
}

TEST_F(GraphicEditorView, EditsAreSavedReadBackEqualAndSavedAgainByteForByte)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(document->IsModified());
    // Two objects aligned left to the second chosen, through the menu command.
    auto* text = Find<DGrStaticText>(*view);
    auto* numeric = Find<DGrAnaNumeric>(*view);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(numeric, nullptr);
    view->GetEditor().Select(numeric);
    view->GetEditor().Select(text);
    view->OnCommand(GraphBlockEditor::kAlignLeft);
    EXPECT_EQ(numeric->GetX(), text->GetX());
    // The block's colour from the style bar.
    view->OnPaletteCommand(CViewGraph::kBlockColour, 3, {});
    EXPECT_EQ(view->GetGraphicBlock()->bgColor.GetValue(), 3u);
    auto* blockColour = dynamic_cast<CColorSelectButton*>(GetMainFrame()->GetBarControl(CViewGraph::kBlockColour));
    ASSERT_NE(blockColour, nullptr);
    EXPECT_EQ(blockColour->GetColor().GetValue(), 3u);
    EXPECT_TRUE(blockColour->isEnabled());
    ASSERT_TRUE(document->IsModified());
    ASSERT_TRUE(document->DoSave(path.string(), true));
    EXPECT_FALSE(document->IsModified());
    const std::string saved = ReadBytes(path);
    App().GetDocTemplate()->CloseDocument(document);
    RunEventLoop();

    document = OpenProjectDocument(path);
    ASSERT_NE(document, nullptr);
    CViewGraph* reopened = OpenEditor(kPlantBlock);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetGraphicBlock()->bgColor.GetValue(), 3u);
    EXPECT_EQ(Find<DGrAnaNumeric>(*reopened)->GetX(), Find<DGrStaticText>(*reopened)->GetX());
    const std::filesystem::path again = m_temp / "again.hna";
    ASSERT_TRUE(document->DoSave(again.string(), true));
    EXPECT_EQ(ReadBytes(again), saved);
}

TEST_F(GraphicEditorView, WithTheFrontShownItsBordersAreTheMarginsAndItsKeysGiveTheTips)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    TerminalPainter* painter = GetCurrentTerminal()->GetTerminalPainter();
    ASSERT_NE(painter, nullptr);
    ASSERT_TRUE(painter->HasFront());
    ASSERT_FALSE(painter->GetKeys().empty());
    document->GetProject()->showTerminalAround.SetValue(true);
    document->UpdateAllViews(nullptr, CViewGraph::kHintReloaded, nullptr);
    ASSERT_TRUE(view->IsFrontShown());
    const int zoom = view->GetZoom();
    EXPECT_EQ(view->ToDevice(GrPoint(0, 0)), QPoint(static_cast<int>(painter->GetBorderLeft() * zoom),
                                                    static_cast<int>(painter->GetBorderTop() * zoom)));
    // The middle of the first key, in terminal points beyond the display.
    const FrontRect& key = painter->GetKeys().front()->rect;
    const GrPoint middle(static_cast<int32_t>((key.left + key.right) / 2), static_cast<int32_t>((key.top + key.bottom) / 2));
    std::string text;
    const DBase* object = nullptr;
    EXPECT_TRUE(view->GetToolTipText(view->ToDevice(middle) + QPoint(zoom / 2, zoom / 2), text, object));
    EXPECT_EQ(object, view->GetGraphicBlock());
    EXPECT_FALSE(text.empty());
    // A press on the key selects nothing and starts nothing.
    view->OnCommand(CViewGraph::kSelectAll);
    const int32_t selected = view->GetEditor().GetSelectionCount();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->ToDevice(middle));
    EXPECT_EQ(view->GetEditor().GetSelectionCount(), selected);
    view->GrabWindow();
}

TEST_F(GraphicEditorView, PrintingFromTheEditorPrintsTheProjectDocumentation)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    bool enabled = false;
    ASSERT_TRUE(view->HandlesCommand(CViewBlockEditor::kFilePrint, enabled));
    EXPECT_TRUE(enabled);
    // The print dialog answered as a user does: into a PDF file.
    const std::filesystem::path pdf = m_temp / "plant.pdf";
    WhenModal([&pdf](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(QString::fromStdString(pdf.string()));
        // Closed as accepted without the dialog's own page setup taking the printer back.
        dialog->done(QDialog::Accepted);
    });
    view->OnCommand(CViewBlockEditor::kFilePrint);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(ReadBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

TEST_F(GraphicEditorView, APictureOfTheWindowWithASelectionAndTheGridIsLeftForAPerson)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(GetGridSettings().SetBySpacing(true, 10, 10, false));
    view->GetEditor().Select(Find<DGrStaticText>(*view));
    view->GetEditor().Select(Find<DGrAnaNumeric>(*view));
    document->UpdateAllViews(nullptr, CViewGraph::kHintRepaint30, nullptr);
    view->GrabWindow();
    const QImage picture = view->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QString::fromStdString((std::filesystem::temp_directory_path() / "td-graphic-editor.png").string())));
}

TEST_F(GraphicEditorView, ClicksKeysAndDragsFarOutsideTheDisplayDoNoHarm)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    const size_t objects = Objects(*view).size();
    for (const QPoint& point : {QPoint(-5000, -5000), QPoint(100000, 3), QPoint(3, 100000), QPoint(0, 0),
                                QPoint(view->width() - 1, view->height() - 1)}) {
        QTest::mouseClick(view, Qt::LeftButton, {}, point);
        QTest::mouseDClick(view, Qt::LeftButton, {}, point);
        QTest::mousePress(view, Qt::LeftButton, {}, point);
        QTest::mouseMove(view, point + QPoint(7, 7));
        QTest::mouseRelease(view, Qt::LeftButton, {}, point);
        std::string text;
        const DBase* object = nullptr;
        view->GetToolTipText(point, text, object);
        view->CursorPositionText(point);
    }
    QCursor::setPos(view->mapToGlobal(QPoint(-3000, -3000)));
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(view, key);
    view->SetZoom(16);
    view->GrabWindow();
    EXPECT_EQ(Objects(*view).size(), objects);
}


namespace {

// The fields of two objects of one type that differ, each as "keyword: value != value";
// their time stamps aside, which every paste sets to the day it was made.
std::vector<std::string> DifferingFields(const DBase& original, const DBase& copy)
{
    std::vector<std::string> differing;
    if (original.GetTypeId() != copy.GetTypeId())
        return {"type " + std::to_string(original.GetTypeId()) + " != " + std::to_string(copy.GetTypeId())};
    auto& left = const_cast<DBase&>(original);
    auto& right = const_cast<DBase&>(copy);
    for (int32_t level = 0; FieldEnumerator fields = left.GetFieldEnumerator(level); ++level) {
        FieldRef a;
        FieldRef b;
        for (int n = 0; fields(left, n, &a) && fields(right, n, &b); ++n)
            if (a.inCompare && !dynamic_cast<const DFTimeStamp*>(a.field) && !a.field->IsEqual(*b.field))
                differing.push_back(std::string(a.field->GetKeyword()) + ": " + a.field->GetTextValue() +
                                    " != " + b.field->GetTextValue());
    }
    return differing;
}

// The object catalogue control made by its library's class factory, the library loaded
// as the component host loads it; its window shown alone.
class CatalogueControl {
public:
    CatalogueControl()
    {
        // Component libraries stay loaded until the process ends.
        static const DynamicLibrary library(TD_CATALOGUE_LIBRARY);
        const auto classObject =
            reinterpret_cast<DllGetClassObjectFunction>(library.Symbol(kDllGetClassObjectName));
        ComPtr<IClassFactory> factory;
        EXPECT_TRUE(classObject &&
                    classObject(CLSID_JQCatalogue, IID_IClassFactory, factory.PutVoid()) == S_OK &&
                    factory->CreateInstance(nullptr, IID_IJQCatalogue, m_control.PutVoid()) == S_OK);
    }
    ~CatalogueControl() { Close(); }

    void Show()
    {
        ASSERT_TRUE(m_control);
        ASSERT_EQ(m_control.As(IID_IControlWindow, m_placed), S_OK);
        m_placed->CreateControlWindow(nullptr, &m_window);
        ASSERT_NE(m_window, nullptr);
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
        m_window->repaint();
    }
    void Close()
    {
        if (m_placed)
            m_placed->DestroyControlWindow();
        m_placed.Reset();
        m_control.Reset();
        m_window = nullptr;
    }
    IJQCatalogue& Control() { return *m_control.Get(); }
    // The window of the active catalogue's items, with the keyboard focus.
    QWidget* Items()
    {
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window));
        auto* items = m_window->findChild<QWidget*>("28610");
        if (items)
            items->setFocus();
        return items;
    }

private:
    ComPtr<IJQCatalogue> m_control;
    ComPtr<IControlWindow> m_placed;
    QWidget* m_window = nullptr;
};

} // namespace

TEST_F(GraphicEditorView, ObjectsKeptInACataloguePasteBackAsTheyWereCopied)
{
    CViewGraph* view = Open("plant.hna", kPlantBlock);
    ASSERT_NE(view, nullptr);
    // Three objects of different kinds, in the block's order.
    std::vector<DGrObject*> originals;
    for (DGrObject* object : Objects(*view)) {
        const bool seen = std::any_of(originals.begin(), originals.end(),
                                      [object](DGrObject* kept) { return kept->GetTypeId() == object->GetTypeId(); });
        if (!seen && originals.size() < 3)
            originals.push_back(object);
    }
    ASSERT_EQ(originals.size(), 3u);
    view->GetEditor().ClearSelection();
    for (DGrObject* object : originals)
        view->GetEditor().Select(object);
    view->OnCommand(CViewGraph::kEditCopy);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied && copied->hasFormat(GetObjectClipboardFormat()) && copied->hasImage());
    const QImage picture = qvariant_cast<QImage>(copied->imageData());

    // Pasted into a new catalogue, which saves it at once.
    const std::filesystem::path file = m_temp / "Objects.cat";
    {
        CatalogueControl catalogue;
        catalogue.Show();
        WhenModal([&file](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(file.string()));
            QTest::keyClick(name, Qt::Key_Return);
        });
        catalogue.Control().Close();
        ASSERT_TRUE(std::filesystem::exists(file));
        ASSERT_NE(catalogue.Items(), nullptr);
        QTest::keyClick(catalogue.Items(), Qt::Key_V, Qt::ControlModifier);
    }
    // The catalogue opened again, its item copied: the objects and their picture as copied.
    // The item kept only a bitmap, which the editor pasted as a new symbol.
    QGuiApplication::clipboard()->clear();
    {
        CatalogueControl catalogue;
        catalogue.Show();
        catalogue.Control().Open(Utf8ToWide(file.string()));
        QWidget* items = catalogue.Items();
        ASSERT_NE(items, nullptr);
        QTest::mouseClick(items, Qt::LeftButton, Qt::NoModifier, QPoint(25, 19));
        QTest::keyClick(items, Qt::Key_C, Qt::ControlModifier);
    }
    const QMimeData* restored = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(restored && restored->hasFormat(GetObjectClipboardFormat()));
    EXPECT_EQ(qvariant_cast<QImage>(restored->imageData()).convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32));

    // Pasted into a new block of another project of the same model.
    const std::filesystem::path other = m_temp / "other.hna";
    std::filesystem::copy_file(std::filesystem::path(TD_TEST_DATA_DIR) / "graphic" / "plant.hna", other);
    ASSERT_NE(OpenProjectDocument(other), nullptr);
    CViewGraph* target = OpenEditor(7);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(Enabled(*target, CViewGraph::kEditPaste));
    target->OnCommand(CViewGraph::kEditPaste);
    const std::vector<DGrObject*> pasted = Objects(*target);
    ASSERT_EQ(pasted.size(), originals.size());
    for (size_t i = 0; i < pasted.size(); ++i)
        EXPECT_EQ(DifferingFields(*originals[i], *pasted[i]), std::vector<std::string>{}) << i;
}

} // namespace
} // namespace td::test
