// The symbol editor on the fixture projects, driven with the mouse and keys: the zoom it
// opens at, every drawing tool checked pixel by pixel on the picture, the selection, the
// clipboard, the undo list, the transforms and their dialogs, saving into the project and
// the question when a modified editor closes; the project saved and opened again.

#include "SymbolFixture.h"

#include "objects/lists/Dib.h"
#include "support/ColourChoice.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CPaletteBar.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewOpening.h"
#include "ui/symbol/CDiaSymbEdResize.h"
#include "ui/symbol/CDiaSymbEdText.h"
#include "ui/symbol/CSymbolView.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>

namespace td::test {
namespace {

class SymbolEditorTest : public SymbolTest {
protected:
    void SetUp() override
    {
        SymbolTest::SetUp();
        CSymbolView::Register();
        // Clicks in quick succession stay single clicks unless a test double-clicks.
        m_doubleClickInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    }
    void TearDown() override
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_doubleClickInterval);
        RegisterViewFactory(kViewSymbol, {});
        SymbolTest::TearDown();
    }

    static const TDisplay& Display() { return *GetCurrentTerminal()->GetDisplay(); }
    static QRgb Rgb(uint32_t index) { return QRgb(Display().GetPaletteColor(index)) | 0xFF000000u; }
    // A symbol of one colour added to the library.
    DSymbol* AddSymbol(const std::string& name, int32_t width, int32_t height, uint32_t colour)
    {
        DSymbol symbol;
        symbol.InitSymbol();
        symbol.name.SetText(name);
        EXPECT_TRUE(symbol.AllocBitmap(width, height));
        DibFill(*symbol.GetDIB(), colour);
        return Library().AddSymbol(symbol);
    }
    CSymbolView* Edit(DSymbol& symbol, bool modified = false)
    {
        EXPECT_TRUE(OpenSymbolEditor(symbol, modified));
        auto* view = dynamic_cast<CSymbolView*>(GetActiveChildView());
        EXPECT_NE(view, nullptr);
        QCoreApplication::processEvents();
        return view;
    }
    // A 40 x 30 white symbol on the plant project, open in the editor at zoom 8.
    CSymbolView* WhiteCanvas()
    {
        if (!OpenFixture("graphic/plant.hna"))
            return nullptr;
        DSymbol* canvas = AddSymbol("CANVAS", 40, 30, 15);
        CSymbolView* view = Edit(*canvas);
        if (!view)
            return nullptr;
        EXPECT_EQ(view->GetZoom(), 8);
        return view;
    }
    static void Tool(CSymbolView& view, SymbolTool tool) { view.OnCommand(CSymbolView::ToolCommand(tool)); }
    static QPoint At(CSymbolView& view, QPoint pixel) { return view.PictureToClient(pixel.x(), pixel.y()); }
    static void Press(CSymbolView& view, QPoint pixel, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(view.viewport(), button, modifiers, At(view, pixel));
    }
    static void Release(CSymbolView& view, QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(view.viewport(), button, {}, At(view, pixel));
    }
    static void MoveClient(CSymbolView& view, const QPoint& client, Qt::MouseButtons buttons)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(client), view.viewport()->mapToGlobal(QPointF(client)), Qt::NoButton,
                         buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
    }
    static void Move(CSymbolView& view, QPoint pixel, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        MoveClient(view, At(view, pixel), buttons);
    }
    static void Drag(CSymbolView& view, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = {})
    {
        Press(view, from, button, modifiers);
        Move(view, (from + to) / 2, button);
        Move(view, to, button);
        Release(view, to, button);
    }
    static void Click(CSymbolView& view, QPoint pixel) { QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, At(view, pixel)); }
    static QRgb Pixel(CSymbolView& view, int x, int y) { return view.GetPicture().pixel(x, y); }
    static bool Enabled(CSymbolView& view, uint32_t id)
    {
        bool enabled = false;
        EXPECT_TRUE(view.HandlesCommand(id, enabled)) << id;
        return enabled;
    }

    int m_doubleClickInterval = 0;
};

TEST_F(SymbolEditorTest, OpensAtTheZoomThatFitsTheDisplayWithTheSymbolsNameInTheTitle)
{
    ASSERT_NE(OpenFixture("graphic/plant.hna"), nullptr);
    ASSERT_EQ(Display().GetWidth(), 320);
    ASSERT_EQ(Display().GetHeight(), 240);
    CSymbolView* square = Edit(*AddSymbol("SQUARE", 16, 16, 15));
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->GetZoom(), 15);
    EXPECT_FALSE(Enabled(*square, CSymbolView::kZoomIn));
    EXPECT_TRUE(Enabled(*square, CSymbolView::kZoomOut));
    square->OnCommand(CSymbolView::kZoomOut);
    EXPECT_EQ(square->GetZoom(), 10);
    EXPECT_EQ(GetActiveChildFrame()->windowTitle().toStdString(), document->GetTitle() + ":Symbol Editor: SQUARE");
    EXPECT_EQ(square->GetTool(), SymbolTool::None);
    EXPECT_EQ(CSymbolView::GetLivingCount(), 1);

    CSymbolView* wide = Edit(*AddSymbol("WIDE", 320, 10, 15));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->GetZoom(), 1);
    // The view shows the whole display with its margins.
    EXPECT_GE(wide->viewport()->width(), 340);
    EXPECT_GE(wide->viewport()->height(), 260);

    // The editor of a symbol already open comes to the front.
    const size_t frames = document->GetFrames().size();
    EXPECT_TRUE(OpenSymbolEditor(*Library().FindSymbol("SQUARE"), false));
    EXPECT_EQ(GetActiveChildView(), square);
    EXPECT_EQ(document->GetFrames().size(), frames);

    CSymbolView* pump = Edit(*Library().FindSymbol("PUMP"));
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(pump->GetPicture().size(), QSize(16, 12));
    EXPECT_EQ(pump->GetZoom(), 20);
    QTest::qWait(50);
    GetActiveChildFrame()->grab().save("symbol-editor.png");
}

TEST_F(SymbolEditorTest, PenBrushAndLineSetThePixelsOfTheDesktopConventions)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    const QRgb fg = Rgb(view->GetForeground());
    const QRgb white = Rgb(15);
    ASSERT_NE(fg, white);

    Tool(*view, SymbolTool::Pen);
    Click(*view, {3, 3});
    EXPECT_EQ(Pixel(*view, 3, 3), fg);
    EXPECT_EQ(Pixel(*view, 4, 3), white);
    EXPECT_TRUE(view->IsModified());
    // A stroke sets every pixel it passes, its end too.
    Drag(*view, {5, 6}, {9, 6});
    for (int x = 5; x <= 9; ++x)
        EXPECT_EQ(Pixel(*view, x, 6), fg) << x;
    EXPECT_EQ(Pixel(*view, 10, 6), white);

    // A brush of width 3 is a dot three pixels across.
    view->OnPaletteCommand(CSymbolView::kPenWidthCombo, 2, "3");
    EXPECT_EQ(view->GetPenWidth(), 3);
    Tool(*view, SymbolTool::Brush);
    Click(*view, {20, 20});
    for (int y = 19; y <= 21; ++y)
        for (int x = 19; x <= 21; ++x)
            EXPECT_EQ(Pixel(*view, x, y), fg) << x << "," << y;
    EXPECT_EQ(Pixel(*view, 22, 20), white);
    EXPECT_EQ(Pixel(*view, 20, 22), white);

    // A line of width 1 leaves out its last pixel.
    view->OnPaletteCommand(CSymbolView::kPenWidthCombo, 0, "1");
    Tool(*view, SymbolTool::Line);
    Drag(*view, {2, 12}, {8, 12});
    for (int x = 2; x < 8; ++x)
        EXPECT_EQ(Pixel(*view, x, 12), fg) << x;
    EXPECT_EQ(Pixel(*view, 8, 12), white);
    EXPECT_EQ(Pixel(*view, 2, 13), white);
}

// The view as the window shows it.
QImage Screen(CSymbolView& view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Zoom 3 was drawn 3 x 2 columns wide: the picture spreads over 3 x width + 1 columns and
// 3 x height + 1 rows, each screen pixel showing the picture pixel it falls in; the last
// column and row lie under the frame.
TEST_F(SymbolEditorTest, ZoomThreeSpreadsThePictureOverOneMoreColumnAndRow)
{
    ASSERT_NE(OpenFixture("graphic/plant.hna"), nullptr);
    CSymbolView* view = Edit(*AddSymbol("PAIR", 2, 2, 15));
    ASSERT_NE(view, nullptr);
    Tool(*view, SymbolTool::Pen);
    Click(*view, {0, 0});
    Click(*view, {1, 1});
    while (view->GetZoom() > 3)
        view->OnCommand(CSymbolView::kZoomOut);
    ASSERT_EQ(view->GetZoom(), 3);
    const QRgb ink = Pixel(*view, 0, 0);
    const QRgb white = Pixel(*view, 1, 0);
    ASSERT_NE(ink, white);
    const QImage screen = Screen(*view);
    // Screen pixel 10 + d shows picture pixel d x 2 / 7.
    for (int d = 0; d < 6; ++d)
        for (int e = 0; e < 6; ++e)
            EXPECT_EQ(screen.pixel(10 + d, 10 + e), Pixel(*view, d * 2 / 7, e * 2 / 7)) << d << "," << e;
    EXPECT_EQ(screen.pixel(13, 10), ink);
    EXPECT_EQ(screen.pixel(16, 12), qRgb(0, 0, 0)) << "the frame";
}

// Rubber bands were drawn as the shape in its colours: a band over the foreground colour
// did not show.
TEST_F(SymbolEditorTest, RubberBandsInvertThePixelsTheyCover)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    Tool(*view, SymbolTool::Pen);
    Click(*view, {5, 5});
    const QRgb ink = Pixel(*view, 5, 5);
    const QRgb white = Pixel(*view, 6, 5);
    // The middle of a picture pixel on screen at zoom 8, clear of the grid lines.
    const auto onScreen = [](int x, int y) { return QPoint(8 * x + 14, 8 * y + 14); };
    for (const auto& [tool, end] : {std::pair {SymbolTool::Rectangle, QPoint(12, 9)}, std::pair {SymbolTool::Line, QPoint(12, 5)}}) {
        Tool(*view, tool);
        Press(*view, {5, 5});
        Move(*view, {8, 8});
        Move(*view, end);
        const QImage screen = Screen(*view);
        EXPECT_EQ(screen.pixel(onScreen(5, 5)), ink ^ 0x00FFFFFFu) << int(tool);
        EXPECT_EQ(screen.pixel(onScreen(9, 5)), white ^ 0x00FFFFFFu) << int(tool);
        EXPECT_EQ(screen.pixel(onScreen(9, 6)), white) << int(tool);
        EXPECT_EQ(Pixel(*view, 9, 5), white) << "the band is not drawn into the picture";
        view->OnCommand(CSymbolView::kUndo);
        Release(*view, end);
    }
}

// The selection frame was a black dotted pen that did not show over black pixels: it is the
// inverting focus frame, every other pixel of its edge inverted.
TEST_F(SymbolEditorTest, TheSelectionFrameInvertsEveryOtherPixelOfItsEdge)
{
    ASSERT_NE(OpenFixture("graphic/plant.hna"), nullptr);
    CSymbolView* view = Edit(*AddSymbol("DARK", 40, 30, 0));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetZoom(), 8);
    const QRgb dark = Pixel(*view, 0, 0);
    ASSERT_EQ(dark, qRgb(0, 0, 0)) << "as the grid lines";
    Tool(*view, SymbolTool::Select);
    Drag(*view, {2, 2}, {10, 8});
    ASSERT_TRUE(view->HasSelection());
    const QImage screen = Screen(*view);
    // The frame from (8 x 2 + 10, 8 x 2 + 10) to (8 x 10 + 10, 8 x 8 + 10).
    for (int x = 26; x <= 90; ++x) {
        EXPECT_EQ(screen.pixel(x, 26), (x + 26) % 2 == 0 ? dark ^ 0x00FFFFFFu : dark) << x;
        EXPECT_EQ(screen.pixel(x, 74), (x + 74) % 2 == 0 ? dark ^ 0x00FFFFFFu : dark) << x;
    }
    for (int y = 27; y < 74; ++y) {
        EXPECT_EQ(screen.pixel(26, y), (26 + y) % 2 == 0 ? dark ^ 0x00FFFFFFu : dark) << y;
        EXPECT_EQ(screen.pixel(90, y), (90 + y) % 2 == 0 ? dark ^ 0x00FFFFFFu : dark) << y;
    }
    EXPECT_EQ(screen.pixel(60, 50), dark);
}

TEST_F(SymbolEditorTest, ADragPastTheWindowsEdgeScrollsByOnePicturePixel)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    CKDMdiChildWnd* frame = GetActiveChildFrame();
    ASSERT_NE(frame, nullptr);
    frame->showNormal();
    frame->resize(220, 180);
    QCoreApplication::processEvents();
    const int width = view->viewport()->width();
    ASSERT_GT(view->horizontalScrollBar()->maximum(), 0) << "the picture is wider than the window";
    ASSERT_EQ(view->horizontalScrollBar()->value(), 0);
    const QRgb fg = Rgb(view->GetForeground());
    Tool(*view, SymbolTool::Pen);

    // Without a drag the pointer leaves the window and nothing scrolls.
    MoveClient(*view, QPoint(width + 40, 30), Qt::NoButton);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);

    // A pen stroke past the right edge scrolls by the zoom and draws up to the edge.
    Press(*view, {2, 2});
    MoveClient(*view, QPoint(width + 40, At(*view, {2, 2}).y()), Qt::LeftButton);
    EXPECT_EQ(view->horizontalScrollBar()->value(), view->GetZoom());
    const int edgePixel = (width + view->GetZoom() - 10) / view->GetZoom();
    EXPECT_EQ(Pixel(*view, edgePixel, 2), fg) << "the stroke reaches the pixel under the edge";
    // Past the left edge it scrolls back.
    MoveClient(*view, QPoint(-15, At(*view, {2, 2}).y()), Qt::LeftButton);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    Release(*view, {0, 2});
}

TEST_F(SymbolEditorTest, ShapesExcludeTheirRightAndBottomEdgesAndReachTheLastPixel)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    const QRgb fg = Rgb(view->GetForeground());
    const QRgb bg = Rgb(view->GetBackground());
    const QRgb white = Rgb(15);
    view->OnPaletteCommand(CSymbolView::kBackground, 4, {});
    const QRgb filling = Rgb(4);
    ASSERT_NE(filling, white);

    Tool(*view, SymbolTool::Rectangle);
    Drag(*view, {2, 2}, {8, 6});
    for (int x = 2; x <= 7; ++x) {
        EXPECT_EQ(Pixel(*view, x, 2), fg) << x;
        EXPECT_EQ(Pixel(*view, x, 5), fg) << x;
    }
    for (int y = 2; y <= 5; ++y) {
        EXPECT_EQ(Pixel(*view, 2, y), fg) << y;
        EXPECT_EQ(Pixel(*view, 7, y), fg) << y;
    }
    EXPECT_EQ(Pixel(*view, 8, 3), white);
    EXPECT_EQ(Pixel(*view, 3, 6), white);
    EXPECT_EQ(Pixel(*view, 4, 4), white);

    // A drag to the bottom right corner reaches the last column and row.
    Drag(*view, {35, 25}, {40, 30});
    EXPECT_EQ(Pixel(*view, 39, 29), fg);
    EXPECT_EQ(Pixel(*view, 39, 27), fg);
    EXPECT_EQ(Pixel(*view, 37, 27), white);

    Tool(*view, SymbolTool::FilledRectangle);
    Drag(*view, {10, 2}, {16, 8});
    EXPECT_EQ(Pixel(*view, 10, 2), fg);
    EXPECT_EQ(Pixel(*view, 12, 4), filling);
    EXPECT_EQ(Pixel(*view, 14, 6), filling);
    EXPECT_EQ(Pixel(*view, 16, 8), white);
    (void)bg;

    // An ellipse touches the middle of each side of its rectangle, not the corners.
    Tool(*view, SymbolTool::Ellipse);
    Drag(*view, {20, 10}, {31, 21});
    EXPECT_EQ(Pixel(*view, 20, 10), white);
    EXPECT_EQ(Pixel(*view, 30, 20), white);
    EXPECT_EQ(Pixel(*view, 20, 15), fg);
    EXPECT_EQ(Pixel(*view, 25, 10), fg);
    EXPECT_EQ(Pixel(*view, 25, 15), white);

    // The arc of a drag to the right is the upper half, of a drag to the left the lower.
    Tool(*view, SymbolTool::Arc);
    Drag(*view, {2, 10}, {13, 21});
    const auto rowHas = [&](int y, int from, int to) {
        for (int x = from; x <= to; ++x)
            if (Pixel(*view, x, y) == fg)
                return true;
        return false;
    };
    EXPECT_TRUE(rowHas(10, 2, 12));
    EXPECT_FALSE(rowHas(20, 2, 12));
    Drag(*view, {13, 22}, {2, 29});
    EXPECT_FALSE(rowHas(22, 2, 12));
    EXPECT_TRUE(rowHas(28, 2, 12));
}

TEST_F(SymbolEditorTest, PolyLinesEndByDoubleClickOrEnterAndFillStaysInsideTheOutline)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    const QRgb fg = Rgb(view->GetForeground());
    const QRgb white = Rgb(15);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(400);

    Tool(*view, SymbolTool::PolyLine);
    Click(*view, {2, 2});
    Click(*view, {10, 2});
    EXPECT_EQ(Pixel(*view, 5, 2), fg);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, At(*view, {10, 8}));
    EXPECT_EQ(Pixel(*view, 10, 5), fg);
    // A new press starts a poly line of its own (the test's mouse events lie a double-click
    // interval apart by their own times: the press is no second click).
    const size_t snapshots = view->GetUndoCount();
    Click(*view, {20, 2});
    EXPECT_EQ(view->GetUndoCount(), snapshots + 1);
    Click(*view, {30, 2});
    Move(*view, {30, 12}, Qt::NoButton);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(Pixel(*view, 25, 2), fg);
    EXPECT_EQ(Pixel(*view, 30, 7), fg);
    EXPECT_EQ(Pixel(*view, 15, 2), white);

    // A closed outline, filled inside only.
    Tool(*view, SymbolTool::Rectangle);
    Drag(*view, {2, 14}, {12, 24});
    view->OnPaletteCommand(CSymbolView::kForeground, 4, {});
    Tool(*view, SymbolTool::Fill);
    Click(*view, {5, 18});
    EXPECT_EQ(Pixel(*view, 5, 18), Rgb(4));
    EXPECT_EQ(Pixel(*view, 10, 22), Rgb(4));
    EXPECT_EQ(Pixel(*view, 2, 14), fg);
    EXPECT_EQ(Pixel(*view, 14, 18), white);
}

TEST_F(SymbolEditorTest, TextIsDrawnInTheForegroundAtThePress)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    const QRgb fg = Rgb(view->GetForeground());
    Tool(*view, SymbolTool::Text);
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaSymbEdText*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Text");
        EXPECT_EQ(dialog->GetFont().faceName, "Arial");
        EXPECT_EQ(dialog->GetFont().height, 12);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("296"), "HI");
        dialog->accept();
    });
    Click(*view, {2, 2});
    int set = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb pixel = Pixel(*view, x, y);
            EXPECT_TRUE(pixel == fg || pixel == Rgb(15)) << x << "," << y;
            if (pixel == fg) {
                ++set;
                EXPECT_GE(x, 2);
                EXPECT_GE(y, 2);
            }
        }
    EXPECT_GT(set, 6);
}

// The text tool rebuilt its font from face, size, boldness and slant only: the next text
// lost the underline and strike-out chosen, and a weight became normal or bold.
TEST_F(SymbolEditorTest, TheTextToolKeepsUnderlineStrikeOutAndWeightForTheNextText)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    const QRgb fg = Rgb(view->GetForeground());
    Tool(*view, SymbolTool::Text);
    int chosenWeight = 0;
    WhenModal([&chosenWeight](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaSymbEdText*>(modal);
        ASSERT_NE(dialog, nullptr);
        WhenModal([&chosenWeight](QWidget* fonts) {
            auto* choice = qobject_cast<QFontDialog*>(fonts);
            ASSERT_NE(choice, nullptr);
            QFont light = choice->currentFont();
            light.setWeight(QFont::Light);
            choice->setCurrentFont(light);
            const QList<QCheckBox*> effects = choice->findChildren<QCheckBox*>();
            ASSERT_EQ(effects.size(), 2);
            for (QCheckBox* effect : effects)
                if (!effect->isChecked())
                    effect->click();
            ASSERT_TRUE(choice->currentFont().underline());
            ASSERT_TRUE(choice->currentFont().strikeOut());
            chosenWeight = choice->currentFont().weight();
            choice->accept();
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>("781"), Qt::LeftButton);
        EXPECT_EQ(dialog->GetFont().underline, 1);
        EXPECT_EQ(dialog->GetFont().strikeOut, 1);
        EXPECT_EQ(dialog->GetFont().weight, chosenWeight);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("296"), "HI");
        dialog->accept();
    });
    Click(*view, {2, 2});
    ASSERT_NE(chosenWeight, 0);

    LogFont offered;
    WhenModal([&offered](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaSymbEdText*>(modal);
        ASSERT_NE(dialog, nullptr);
        offered = dialog->GetFont();
        QTest::keyClicks(dialog->findChild<QLineEdit*>("296"), "HI");
        dialog->accept();
    });
    Click(*view, {2, 16});
    EXPECT_EQ(offered.underline, 1);
    EXPECT_EQ(offered.strikeOut, 1);
    EXPECT_EQ(offered.weight, chosenWeight);
    // The second text is lined through: one row of it is inked from its first column to its
    // last, across the gap between the letters.
    int first = 40;
    int last = -1;
    for (int y = 16; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (Pixel(*view, x, y) == fg) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    ASSERT_LT(first, last);
    bool lined = false;
    for (int y = 16; y < 30 && !lined; ++y) {
        lined = true;
        for (int x = first; x <= last && lined; ++x)
            lined = Pixel(*view, x, y) == fg;
    }
    EXPECT_TRUE(lined);
}

// Every mouse move of a stroke repainted, and enlarged again, the whole picture.
TEST_F(SymbolEditorTest, AMouseMoveRepaintsOnlyTheAreaItChanged)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->horizontalScrollBar()->value(), 0);
    ASSERT_EQ(view->verticalScrollBar()->value(), 0);
    std::vector<QRegion> painted;
    struct PaintSpy : QObject {
        std::vector<QRegion>* regions;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                regions->push_back(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
    } spy;
    spy.regions = &painted;
    view->viewport()->installEventFilter(&spy);
    const struct {
        SymbolTool tool;
        int penWidth;
        QPoint from, to;
        QRect repainted; // screen pixels at zoom 8, the picture at (10, 10)
    } cases[] = {
        // The pen: one pixel around the two pixels, right and bottom edge two further.
        {SymbolTool::Pen, 3, {5, 5}, {6, 5}, QRect(QPoint(8 * 4 + 10, 8 * 4 + 10), QPoint(8 * 7 + 11, 8 * 6 + 11))},
        // A line band: the old and the new band, each with the pen width around it.
        {SymbolTool::Line, 2, {10, 10}, {12, 11}, QRect(QPoint(8 * 8 + 10, 8 * 8 + 10), QPoint(8 * 14 + 11, 8 * 13 + 11))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.tool));
        view->ReadPenWidth(std::to_string(c.penWidth));
        Tool(*view, c.tool);
        painted.clear();
        Press(*view, c.from);
        QTRY_VERIFY(!painted.empty());
        painted.clear();
        Move(*view, c.to);
        QTRY_VERIFY(!painted.empty());
        EXPECT_EQ(painted.front().boundingRect(), c.repainted);
        painted.clear();
        Release(*view, c.to);
        QTRY_VERIFY(!painted.empty());
    }
    // The stroke is on the picture and on the screen.
    const QRgb fg = Rgb(view->GetForeground());
    EXPECT_EQ(Pixel(*view, 6, 5), fg);
    EXPECT_EQ(view->viewport()->grab().toImage().pixel(8 * 6 + 14, 8 * 5 + 14), fg);
}

// The font chosen with "Font" keeps its height in pixels: a size of 12 points is as many
// pixels as 12 points make on the screen, and OK on the shown font keeps its 12 pixels. The
// point size was stored as the pixel height: 12 points drew 12 pixels high, and OK on the
// default font shrank it to 9.
TEST_F(SymbolEditorTest, TheTextFontKeepsItsHeightInPixels)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    Tool(*view, SymbolTool::Text);
    // Font pressed in the text dialog; in the font dialog the size typed when not empty, then OK.
    const auto chooseFont = [](CDiaSymbEdText& dialog, const QString& size) {
        WhenModal([size](QWidget* modal) {
            auto* fonts = qobject_cast<QFontDialog*>(modal);
            ASSERT_NE(fonts, nullptr);
            if (!size.isEmpty()) {
                QLineEdit* sizeEdit = nullptr;
                for (QLineEdit* edit : fonts->findChildren<QLineEdit*>())
                    if (edit->validator())
                        sizeEdit = edit;
                ASSERT_NE(sizeEdit, nullptr);
                sizeEdit->selectAll();
                QTest::keyClicks(sizeEdit, size);
            }
            QTest::mouseClick(fonts->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(dialog.findChild<QWidget*>("781")), Qt::LeftButton);
    };
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaSymbEdText*>(modal);
        ASSERT_NE(dialog, nullptr);
        chooseFont(*dialog, {});
        EXPECT_EQ(dialog->GetFont().height, 12);
        chooseFont(*dialog, "12");
        EXPECT_EQ(dialog->GetFont().height, qRound(12 * dialog->logicalDpiY() / 72.0));
        dialog->reject();
    });
    Click(*view, {2, 2});
}

TEST_F(SymbolEditorTest, TheRightButtonStrokesWhiteOnMonochromeAndTheBackgroundOnColour)
{
    struct Case {
        const char* fixture;
        bool colour;
    };
    for (const Case& c : {Case{"graphic/mono.hna", false}, Case{"graphic/plant.hna", true}}) {
        SCOPED_TRACE(c.fixture);
        ASSERT_NE(OpenFixture(c.fixture), nullptr);
        const uint32_t ground = Rgb(0) == qRgb(255, 255, 255) ? 1 : 0;
        CSymbolView* view = Edit(*AddSymbol("DARK", 20, 20, ground));
        ASSERT_NE(view, nullptr);
        const QRgb expected = c.colour ? Rgb(view->GetBackground()) : qRgb(255, 255, 255);
        ASSERT_NE(expected, Pixel(*view, 0, 0));
        Tool(*view, SymbolTool::Pen);
        Drag(*view, {2, 5}, {8, 5}, Qt::RightButton);
        for (int x = 2; x <= 8; ++x)
            EXPECT_EQ(Pixel(*view, x, 5), expected) << x;
        EXPECT_EQ(Pixel(*view, 9, 5), Pixel(*view, 0, 0));
        Restart();
    }
}

// The palette's "FG" and "BG" buttons were claimed by the editor and dropped: the colour
// choice never opened and the drawing colours could not be set from the palette.
TEST_F(SymbolEditorTest, ThePalettesColourButtonsSetTheDrawingColoursOnAColourDisplay)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    CMainFrame& frame = *GetMainFrame();
    frame.UpdateCommandStates();
    for (const uint32_t id : {CSymbolView::kForeground, CSymbolView::kBackground}) {
        SCOPED_TRACE(id);
        auto* button = dynamic_cast<CColorSelectButton*>(frame.GetBarControl(id));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        WhenColourChoiceClickCell(id == CSymbolView::kForeground ? 4 : 2);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(view->GetForeground(), 4u);
    EXPECT_EQ(view->GetBackground(), 2u);
    Tool(*view, SymbolTool::Pen);
    Click(*view, {3, 3});
    EXPECT_EQ(Pixel(*view, 3, 3), Rgb(4));

    // Two colours: the buttons are disabled.
    Restart();
    ASSERT_NE(OpenFixture("graphic/mono.hna"), nullptr);
    ASSERT_NE(Edit(*AddSymbol("MONO", 20, 20, 0)), nullptr);
    GetMainFrame()->UpdateCommandStates();
    for (const uint32_t id : {CSymbolView::kForeground, CSymbolView::kBackground})
        EXPECT_FALSE(GetMainFrame()->GetBarControl(id)->isEnabled()) << id;
}

// Hiding the symbol palette with the toolbox command did not change its setting, so the
// palette came back at the editor's next activation.
TEST_F(SymbolEditorTest, TheToolboxCommandHidesThePaletteForGoodAndShowsItAgain)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    CMainFrame& frame = *GetMainFrame();
    CPaletteBar* palette = frame.GetPalette(CMainFrame::SymbolPalette);
    frame.UpdateToolPalettes();
    ASSERT_TRUE(palette->isVisible());
    frame.OnCommand(CSymbolView::kToolbox);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_FALSE(frame.GetShowSymbolEditorPalette());
    frame.UpdateToolPalettes();
    EXPECT_FALSE(palette->isVisible());
    frame.UpdateCommandStates();
    EXPECT_FALSE(frame.FindMenuAction(CSymbolView::kToolbox)->isChecked());
    frame.OnCommand(CSymbolView::kToolbox);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(frame.GetShowSymbolEditorPalette());
    frame.UpdateCommandStates();
    EXPECT_TRUE(frame.FindMenuAction(CSymbolView::kToolbox)->isChecked());
}

TEST_F(SymbolEditorTest, TheDropperTakesTheNearestEntryAndOfATieTheLowerIndex)
{
    ASSERT_NE(OpenFixture("graphic/plant.hna"), nullptr);
    // Every entry is nearest to itself; a colour halfway between two entries that no
    // third entry comes closer to goes to the lower one.
    const TDisplay& display = Display();
    for (int32_t i = 0; i < display.GetColorCount(); ++i)
        EXPECT_EQ(CSymbolView::NearestPaletteIndex(display.GetPaletteColor(i)),
                  uint32_t(std::find(display.GetColorTable().begin(), display.GetColorTable().end(),
                                     display.GetPaletteColor(i)) -
                           display.GetColorTable().begin()));
    const QRgb black = display.GetPaletteColor(0);
    const QRgb white = display.GetPaletteColor(15);
    const QRgb grey = qRgb((qRed(black) + qRed(white)) / 2, (qGreen(black) + qGreen(white)) / 2,
                           (qBlue(black) + qBlue(white)) / 2);
    const uint32_t nearest = CSymbolView::NearestPaletteIndex(grey);
    const auto distance = [](QRgb a, QRgb b) {
        return (qRed(a) - qRed(b)) * (qRed(a) - qRed(b)) + (qGreen(a) - qGreen(b)) * (qGreen(a) - qGreen(b)) +
               (qBlue(a) - qBlue(b)) * (qBlue(a) - qBlue(b));
    };
    for (int32_t i = 0; i < display.GetColorCount(); ++i) {
        const int d = distance(grey, display.GetPaletteColor(i));
        const int best = distance(grey, display.GetPaletteColor(nearest));
        EXPECT_TRUE(d > best || (d == best && uint32_t(i) >= nearest)) << i;
    }

    // On the picture: the left button takes the foreground, the right the background,
    // and the tool goes back to Pointer.
    CSymbolView* view = Edit(*AddSymbol("DROP", 10, 10, 4));
    ASSERT_NE(view, nullptr);
    Tool(*view, SymbolTool::Dropper);
    Click(*view, {3, 3});
    EXPECT_EQ(view->GetForeground(), 4u);
    EXPECT_EQ(view->GetTool(), SymbolTool::Pointer);
    Tool(*view, SymbolTool::Dropper);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, At(*view, {3, 3}));
    EXPECT_EQ(view->GetBackground(), 4u);
}

TEST_F(SymbolEditorTest, ASelectionIsLiftedMovedAndWrittenInByTheNextTool)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    const QRgb fg = Rgb(view->GetForeground());
    const QRgb white = Rgb(15);
    Tool(*view, SymbolTool::FilledRectangle);
    view->OnPaletteCommand(CSymbolView::kBackground, 4, {});
    Drag(*view, {2, 2}, {6, 6});

    Tool(*view, SymbolTool::Select);
    Click(*view, {10, 10});
    EXPECT_FALSE(view->HasSelection());
    Drag(*view, {2, 2}, {6, 6});
    ASSERT_TRUE(view->HasSelection());
    EXPECT_EQ(view->GetSelection(), QRect(2, 2, 4, 4));
    EXPECT_FALSE(view->IsSelectionFloating());

    // Dragged without Control the pixels leave a white hole.
    Drag(*view, {3, 3}, {13, 3});
    EXPECT_TRUE(view->IsSelectionFloating());
    EXPECT_EQ(view->GetSelection(), QRect(12, 2, 4, 4));
    EXPECT_EQ(Pixel(*view, 2, 2), white);
    EXPECT_EQ(Pixel(*view, 4, 4), white);
    // Pointer keeps it floating; another tool writes it in.
    Tool(*view, SymbolTool::Pointer);
    EXPECT_TRUE(view->IsSelectionFloating());
    EXPECT_EQ(Pixel(*view, 12, 2), white);
    Tool(*view, SymbolTool::Pen);
    EXPECT_FALSE(view->HasSelection());
    EXPECT_EQ(Pixel(*view, 12, 2), fg);
    EXPECT_EQ(Pixel(*view, 14, 4), Rgb(4));

    // With Control held at the press the pixels also stay where they were.
    Tool(*view, SymbolTool::Select);
    Drag(*view, {12, 2}, {16, 6});
    Drag(*view, {13, 3}, {13, 13}, Qt::LeftButton, Qt::ControlModifier);
    Tool(*view, SymbolTool::Pen);
    EXPECT_EQ(Pixel(*view, 12, 2), fg);
    EXPECT_EQ(Pixel(*view, 12, 12), fg);
    EXPECT_EQ(Pixel(*view, 14, 14), Rgb(4));
}

TEST_F(SymbolEditorTest, DeleteWhitensWithoutASnapshotCutWithOneAndPasteRoundTrips)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    const QRgb white = Rgb(15);
    view->OnPaletteCommand(CSymbolView::kBackground, 4, {});
    Tool(*view, SymbolTool::FilledRectangle);
    Drag(*view, {0, 0}, {40, 30});
    Tool(*view, SymbolTool::Select);
    Drag(*view, {2, 2}, {6, 5});
    size_t snapshots = view->GetUndoCount();
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_FALSE(view->HasSelection());
    EXPECT_EQ(Pixel(*view, 3, 3), white);
    EXPECT_EQ(view->GetUndoCount(), snapshots);

    Drag(*view, {10, 10}, {14, 13});
    snapshots = view->GetUndoCount();
    EXPECT_TRUE(Enabled(*view, CSymbolView::kCut));
    view->OnCommand(CSymbolView::kCut);
    EXPECT_EQ(view->GetUndoCount(), snapshots + 1);
    EXPECT_EQ(Pixel(*view, 11, 11), white);
    EXPECT_FALSE(Enabled(*view, CSymbolView::kCopy));
    const QImage cut = QApplication::clipboard()->image();
    ASSERT_EQ(cut.size(), QSize(4, 3));
    EXPECT_EQ(cut.pixel(1, 1) | 0xFF000000u, Rgb(4));

    ASSERT_TRUE(Enabled(*view, CSymbolView::kPaste));
    view->OnCommand(CSymbolView::kPaste);
    EXPECT_EQ(view->GetTool(), SymbolTool::Select);
    EXPECT_TRUE(view->IsSelectionFloating());
    EXPECT_EQ(view->GetSelection(), QRect(0, 0, 4, 3));
    EXPECT_EQ(view->GetSelectionImage().pixel(2, 2), Rgb(4));
    view->OnCommand(CSymbolView::kCopy);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              view->GetSelectionImage().convertToFormat(QImage::Format_RGB32));

    // A picture larger than the display is cut to it, and to the picture.
    QImage large(400, 300, QImage::Format_RGB32);
    large.fill(QColor(QRgb(Rgb(4))));
    QApplication::clipboard()->setImage(large);
    view->OnCommand(CSymbolView::kPaste);
    EXPECT_EQ(view->GetSelection(), QRect(0, 0, 40, 30));
    EXPECT_EQ(view->GetSelectionImage().size(), QSize(40, 30));
}

TEST_F(SymbolEditorTest, TheUndoListKeepsEightPicturesAndTransformsUndoInOneStep)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    Tool(*view, SymbolTool::Pen);
    for (int i = 0; i < 9; ++i)
        Click(*view, {i, 0});
    EXPECT_EQ(view->GetUndoCount(), 8u);
    EXPECT_TRUE(Enabled(*view, CSymbolView::kUndo));
    view->OnCommand(CSymbolView::kUndo);
    EXPECT_EQ(view->GetUndoCount(), 7u);
    EXPECT_EQ(view->GetTool(), SymbolTool::None);
    EXPECT_FALSE(view->IsCommandChecked(CSymbolView::ToolCommand(SymbolTool::Pen)));
    EXPECT_EQ(Pixel(*view, 8, 0), Rgb(15));
    EXPECT_NE(Pixel(*view, 7, 0), Rgb(15));

    const QImage before = view->GetPicture();
    for (uint32_t id : {CSymbolView::kMirror, CSymbolView::kFlip, CSymbolView::kRotate}) {
        view->OnCommand(id);
        EXPECT_NE(view->GetPicture(), before) << id;
        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_EQ(view->GetPicture(), before) << id;
    }
    view->OnCommand(CSymbolView::kMirror);
    EXPECT_EQ(view->GetPicture().pixel(39, 0), before.pixel(0, 0));
    view->OnCommand(CSymbolView::kFlip);
    EXPECT_EQ(view->GetPicture().pixel(39, 29), before.pixel(0, 0));
}

TEST_F(SymbolEditorTest, RotatingKeepsThePictureWithinTheDisplay)
{
    ASSERT_NE(OpenFixture("graphic/plant.hna"), nullptr);
    struct Case {
        int width, height;
        QSize rotated;
    };
    for (const Case& c : {Case{100, 40, {40, 100}}, Case{300, 100, {100, 240}}}) {
        CSymbolView* view = Edit(*AddSymbol("R" + std::to_string(c.width), c.width, c.height, 15));
        ASSERT_NE(view, nullptr);
        // A mark at the top left corner goes to the top right corner.
        Tool(*view, SymbolTool::Pen);
        Click(*view, {0, 0});
        view->OnCommand(CSymbolView::kRotate);
        EXPECT_EQ(view->GetPicture().size(), c.rotated);
        EXPECT_EQ(view->GetPicture().pixel(c.rotated.width() - 1, 0), Rgb(view->GetForeground()));
        EXPECT_TRUE(view->IsModified());
    }
}

TEST_F(SymbolEditorTest, InvertIsForTwoColourSymbolsOnly)
{
    ASSERT_NE(OpenFixture("graphic/mono.hna"), nullptr);
    CSymbolView* mono = Edit(*AddSymbol("MONO", 8, 8, 0));
    ASSERT_NE(mono, nullptr);
    ASSERT_EQ(mono->GetCopy().GetColorCount(), 2);
    ASSERT_TRUE(Enabled(*mono, CSymbolView::kInvert));
    const QRgb before = Pixel(*mono, 0, 0);
    mono->OnCommand(CSymbolView::kInvert);
    EXPECT_EQ(Pixel(*mono, 0, 0), (~before & 0x00FFFFFFu) | 0xFF000000u);
    Restart();

    ASSERT_NE(OpenFixture("graphic/plant.hna"), nullptr);
    for (int32_t colours : {DSymbol::kColors16, DSymbol::kColors256}) {
        DSymbol* symbol = AddSymbol("C" + std::to_string(colours), 8, 8, 15);
        symbol->SetColorCount(colours);
        CSymbolView* view = Edit(*symbol);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(Enabled(*view, CSymbolView::kInvert)) << colours;
    }
}

TEST_F(SymbolEditorTest, ResizeCorrectsAnInvalidSizeAndStaysOpen)
{
    CSymbolView* view = WhiteCanvas();
    ASSERT_NE(view, nullptr);
    const auto enter = [](QWidget* modal, const QString& width, const QString& height) {
        for (auto [id, text] : {std::pair{CDiaSymbEdResize::kIdWidth, width}, std::pair{CDiaSymbEdResize::kIdHeight, height}}) {
            auto* edit = modal->findChild<QLineEdit*>(QString::number(id));
            ASSERT_NE(edit, nullptr);
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
    };
    QString shownWidth;
    QString shownHeight;
    bool stayedOpen = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaSymbEdResize*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Resize");
        EXPECT_EQ(dialog->findChild<QLineEdit*>("528")->text(), "40");
        enter(modal, "0", "0");
        dialog->accept();
        stayedOpen = dialog->isVisible();
        shownWidth = dialog->findChild<QLineEdit*>("528")->text();
        shownHeight = dialog->findChild<QLineEdit*>("529")->text();
        dialog->accept();
    });
    view->OnCommand(CSymbolView::kResize);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(shownWidth, "1");
    EXPECT_EQ(shownHeight, "1");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid size."});
    EXPECT_EQ(view->GetPicture().size(), QSize(1, 1));

    m_prompt.ClearAsked();
    WhenModal([&](QWidget* modal) {
        enter(modal, "500", "20");
        qobject_cast<QDialog*>(modal)->accept();
        shownWidth = modal->findChild<QLineEdit*>("528")->text();
        qobject_cast<QDialog*>(modal)->accept();
    });
    view->OnCommand(CSymbolView::kResize);
    EXPECT_EQ(shownWidth, "320");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid size."});
    EXPECT_EQ(view->GetPicture().size(), QSize(320, 20));
    // One undo brings the picture back.
    view->OnCommand(CSymbolView::kUndo);
    EXPECT_EQ(view->GetPicture().size(), QSize(1, 1));
}

TEST_F(SymbolEditorTest, UpdateWritesThePictureAndTheCloseQuestionSavesDiscardsOrStays)
{
    ASSERT_NE(OpenFixture("graphic/plant.hna"), nullptr);
    DSymbol* pump = Library().FindSymbol("PUMP");
    CSymbolView* view = Edit(*pump);
    ASSERT_NE(view, nullptr);
    view->OnPaletteCommand(CSymbolView::kForeground, 4, {});
    Tool(*view, SymbolTool::Pen);
    Click(*view, {1, 1});
    EXPECT_NE(pump->GetPixel(1, 1), 4u);
    GetMainFrame()->OnCommand(CSymbolView::kUpdate);
    EXPECT_EQ(pump->GetPixel(1, 1), 4u);
    EXPECT_FALSE(view->IsModified());
    EXPECT_TRUE(document->IsModified());

    // Cancel keeps the window, No closes without saving.
    Click(*view, {2, 1});
    CKDMdiChildWnd* frame = GetActiveChildFrame();
    m_prompt.Script(Answer::Cancel);
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Save changes in symbol PUMP?"});
    m_prompt.Script(Answer::No);
    EXPECT_TRUE(frame->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(pump->GetPixel(2, 1), 4u);

    // Yes saves.
    view = Edit(*pump);
    ASSERT_NE(view, nullptr);
    view->OnPaletteCommand(CSymbolView::kForeground, 4, {});
    Tool(*view, SymbolTool::Pen);
    Click(*view, {3, 1});
    m_prompt.Script(Answer::Yes);
    EXPECT_TRUE(GetActiveChildFrame()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pump->GetPixel(3, 1), 4u);

    ASSERT_NE(SaveAndReopen(), nullptr);
    DSymbol* reopened = Library().FindSymbol("PUMP");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetPixel(1, 1), 4u);
    EXPECT_EQ(reopened->GetPixel(3, 1), 4u);
    EXPECT_NE(reopened->GetPixel(2, 1), 4u);
}

TEST_F(SymbolEditorTest, ASymbolDeletedMeanwhileIsAddedAgainUnderTheCopysName)
{
    ASSERT_NE(OpenFixture("graphic/plant.hna"), nullptr);
    DSymbol* pump = Library().FindSymbol("PUMP");
    CSymbolView* view = Edit(*pump);
    ASSERT_NE(view, nullptr);
    Tool(*view, SymbolTool::Pen);
    Click(*view, {0, 0});
    // Renamed behind the editor's back: the editor's copy keeps the old name.
    pump->name.SetText("OTHER");
    view->SaveToProject();
    DSymbol* added = Library().FindSymbol("PUMP");
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added, pump);
    EXPECT_EQ(added->GetPixel(0, 0), view->GetForeground());
    EXPECT_EQ(Library().GetSymbolCount(), 2);
}

TEST_F(SymbolEditorTest, TheManagerOpensClosesAndReloadsEditors)
{
    ASSERT_NE(OpenFixture("graphic/plant.hna"), nullptr);
    CSymbolManager* manager = OpenManager();
    ASSERT_NE(manager, nullptr);
    QPointer<QWidget> managerFrame = GetActiveChildFrame();

    // Edit opens the selected symbol, not modified.
    PressButton(manager, CSymbolManager::kIdEdit);
    auto* view = dynamic_cast<CSymbolView*>(GetActiveChildView());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(view->GetEditedSymbol(), Library().FindSymbol("PUMP"));

    // The manager's Update reaches the open editor: its copy takes the project's symbol.
    Tool(*view, SymbolTool::Pen);
    Click(*view, {0, 0});
    Activate(managerFrame);
    QTest::mouseClick(Item<QRadioButton>(manager, CSymbolManager::kId256), Qt::LeftButton);
    PressButton(manager, CSymbolManager::kIdUpdate);
    EXPECT_EQ(view->GetCopy().nbrOfColors.GetValue(), DSymbol::kColors256);

    // Delete closes the symbol's editor.
    m_prompt.Script(Answer::Yes);
    QPointer<CSymbolView> watched = view;
    PressButton(manager, CSymbolManager::kIdDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Selected symbol will be deleted from list. Proceed?"});

    // Create opens the new symbol modified; Duplicate opens the copy under its new name.
    Activate(managerFrame);
    WhenModals({AnswerName("Symbol name", "TANK")});
    PressButton(manager, CSymbolManager::kIdCreate);
    view = dynamic_cast<CSymbolView*>(GetActiveChildView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(view->GetPicture().size(), QSize(100, 100));
    EXPECT_EQ(view->GetPicture().pixel(50, 50), Rgb(15));

    Activate(managerFrame);
    WhenModals({AnswerName("Symbol name", "TANK2")});
    PressButton(manager, CSymbolManager::kIdDuplicate);
    view = dynamic_cast<CSymbolView*>(GetActiveChildView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(view->GetCopy().name.Get(), "TANK2");
    ASSERT_NE(Library().FindSymbol("TANK2"), nullptr);
    EXPECT_EQ(view->GetEditedSymbol(), Library().FindSymbol("TANK2"));
}

} // namespace
} // namespace td::test
