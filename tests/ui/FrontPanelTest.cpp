// Fronts drawn with Qt: pixel checks of the picture, the display window, the strips and
// the grey around, the front widget driven with the mouse, and a rendered front saved as
// a picture for a person to look at.

#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "render/front/FrontEditActions.h"
#include "render/front/ModelPainters.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/ZevModels.h"
#include "ui/panels/FrontPanelWidget.h"
#include "ui/panels/QPainterFrontCanvas.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace td {
namespace {

constexpr QRgb kSentinel = 0xFFFF00FF;
constexpr QRgb kGrey = 0xFFC0C0C0;

// A 100 x 80 picture (borders 10 / 20 around the current model's 320 x 240 display) with
// one strip at (-10, -20, 30, -11), the picture's top-left corner; its pictures are one colour per density: red at 1, green at 2, blue at
// 4, the top picture row yellow.
class ColourFront : public TerminalPainter {
public:
    explicit ColourFront(std::vector<int32_t> densities) : TerminalPainter(nullptr), m_densities(densities)
    {
        BuildLayout();
    }
    double GetBorderLeft() const override { return 10; }
    double GetBorderTop() const override { return 20; }
    double GetBorderRight() const override { return 30; }
    double GetBorderBottom() const override { return 40; }

protected:
    void BuildLayout() override { AddTextStrip(1, {-10, -20, 30, -11}, -1, -1)->textRect = {0, 0, 20, 5}; }
    void LoadFrontBitmap() override
    {
        for (const int32_t density : m_densities) {
            const int32_t slot = DensitySlot(density);
            HDIB dib = DibCreate(100 * density, 80 * density, 8);
            DibSetColorTable(*dib, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00});
            DibFill(*dib, static_cast<uint32_t>(slot));
            for (int32_t y = 0; y < density; ++y) {
                for (int32_t x = 0; x < 100 * density; ++x)
                    DibSetPixel(*dib, uint32_t(x), uint32_t(y), 3);
            }
            m_frontWidth[slot] = 100 * density;
            m_frontHeight[slot] = 80 * density;
            m_frontDib[slot] = std::move(dib);
        }
    }

private:
    std::vector<int32_t> m_densities;
};

QImage drawn(TerminalPainter& front, const QSize& size, int32_t zoom, const DeviceRect& clip)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kSentinel);
    QPainter painter(&image);
    QPainterFrontCanvas canvas(painter);
    front.DrawFront(canvas, clip, 0, 0, zoom);
    return image;
}

class FrontDrawing : public testing::Test {
protected:
    FrontDrawing() : m_project(std::make_unique<ZEVQ700_400>()) { m_project.Project().CreateParts(0); }

    test::ProjectWithTerminal m_project;
};

// A zoom shown with the wrong picture, a picture not one zoom step above the origin.
TEST_F(FrontDrawing, ZoomPicksThePictureAndItStartsOneStepHigher)
{
    struct Case {
        std::vector<int32_t> densities;
        int32_t zoom;
        QRgb colour;
    };
    const Case cases[] = {
        {{1, 2, 4}, 1, 0xFFFF0000}, {{1, 2, 4}, 2, 0xFF00FF00}, {{1, 2, 4}, 3, 0xFF0000FF},
        {{2}, 1, 0xFF00FF00},       {{4}, 1, 0xFF0000FF},       {{1, 2}, 3, 0xFF00FF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << ", " << c.densities.size() << " pictures");
        ColourFront front(c.densities);
        const int32_t size = 100 * c.zoom;
        const QImage image = drawn(front, {size, size}, c.zoom, {0, 0, size, size});
        // The yellow top row lies above the image; the picture fills the rest.
        EXPECT_EQ(image.pixel(1, 12 * c.zoom), c.colour);
        EXPECT_EQ(image.pixel(5, 78 * c.zoom - 1), c.colour);
    }

    ColourFront front({1, 2});
    front.SetOrigin(0, 2);
    const QImage image = drawn(front, {200, 200}, 2, {0, 0, 200, 200});
    EXPECT_EQ(image.pixel(90, 0), 0xFFFFFF00u);
    EXPECT_EQ(image.pixel(90, 1), 0xFFFFFF00u);
    EXPECT_EQ(image.pixel(90, 2), 0xFF00FF00u);
}

// The picture painted over the screen, past the picture left unpainted, a strip painted
// over by the picture or in the wrong colour.
TEST_F(FrontDrawing, DisplayStaysStripsTakeTheirColourAndGreyFillsAround)
{
    // The display of the current model (320 x 240) at (10, 20): its pixels keep what was
    // there.
    ColourFront front({1});
    const QImage image = drawn(front, {150, 300}, 1, {0, 0, 150, 300});
    EXPECT_EQ(image.pixel(10, 20), kSentinel);
    EXPECT_EQ(image.pixel(89, 78), kSentinel);
    EXPECT_EQ(image.pixel(9, 20), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(10, 19), 0xFFFF0000u);
    // Grey right of the picture's last column and below its last row, up to the clip.
    EXPECT_EQ(image.pixel(99, 5), kGrey);
    EXPECT_EQ(image.pixel(149, 299), kGrey);
    EXPECT_EQ(image.pixel(98, 5), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(5, 78), kGrey);
    EXPECT_EQ(image.pixel(5, 77), 0xFFFF0000u);

    // An undefined strip is white; a defined one takes its background colour.
    EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(39, 8), 0xFFFFFFFFu);
    DTextStrip strip(1);
    strip.colorBg.SetRgb(0x00FF80);  // red in the low byte
    GetTextStripContainer()->SetStrip(1, strip);
    const QImage coloured = drawn(front, {150, 300}, 1, {0, 0, 150, 300});
    EXPECT_EQ(coloured.pixel(0, 0), 0xFF80FF00u);
    EXPECT_EQ(coloured.pixel(39, 8), 0xFF80FF00u);
    EXPECT_EQ(coloured.pixel(40, 8), 0xFFFF0000u);
    EXPECT_EQ(coloured.pixel(39, 9), 0xFFFF0000u);
}

// A repaint of a part of one strip drawing the strip anew, a repaint of the strip leaving it.
TEST_F(FrontDrawing, ClipInsideAStripSkipsItClipEqualToItRedrawsIt)
{
    ColourFront front({1});
    QImage inside = drawn(front, {150, 300}, 1, {10, 2, 20, 6});
    EXPECT_EQ(inside.pixel(15, 4), kSentinel);
    EXPECT_EQ(inside.pixel(5, 15), 0xFFFF0000u);
    QImage whole = drawn(front, {150, 300}, 1, {0, 0, 40, 9});
    EXPECT_EQ(whole.pixel(15, 4), 0xFFFFFFFFu);
}

// Records which editor a double-click opens.
class WidgetActions : public FrontEditActions {
public:
    std::vector<std::string> calls;

    void EditKeyboardLeds(DQkey&, int32_t) override {}
    void ShowLedView(int32_t row) override { calls.push_back("led view " + std::to_string(row)); }
    void EditKeys(DBlock*, DQkey*, int32_t row) override { calls.push_back("keys " + std::to_string(row)); }
    bool EditTextStrip(int32_t strip, DQkey*) override
    {
        calls.push_back("strip " + std::to_string(strip));
        return true;
    }
    void EditProjectObject(DBase& object) override
    {
        calls.push_back("edit key " + std::to_string(dynamic_cast<DKey&>(object).no.GetValue()));
    }
    void ShowKeyView(int32_t row) override { calls.push_back("key view " + std::to_string(row)); }
    StripOrKey AskStripOrKey(bool, bool) override { return StripOrKey::Cancel; }
};

// Mouse points mapped to the wrong display point, tips not shown or not replaced.
TEST_F(FrontDrawing, WidgetEditsOnDoubleClickAndShowsTips)
{
    DBlock* block = GetBlockContainer()->CreateBlock(3, true);
    block->name.SetText("PUMPS");
    DKey& local = *block->GetKeyContainer().GetKey(3);
    local.type.SetValue(11);
    local.blockNo.SetValue(3);
    TerminalPainter_Q700 q700(nullptr);
    WidgetActions actions;
    FrontPanelWidget widget(q700, actions, block);
    widget.SetZoom(2);
    EXPECT_EQ(widget.sizeHint(), QSize(566 * 2, 501 * 2));
    widget.resize(widget.sizeHint());
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    int edited = 0;
    QObject::connect(&widget, &FrontPanelWidget::frontEdited, [&] { ++edited; });

    // Key 3 spans (-68, 122) to (-5, 177) on the display: widget (120, 496) to (246, 606).
    EXPECT_EQ(widget.ToDisplay({121, 497}), QPoint(-68, 122));
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, {150, 520});
    EXPECT_EQ(actions.calls, std::vector<std::string>{"edit key 3"});
    EXPECT_EQ(edited, 1);
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, {600, 500});
    EXPECT_EQ(actions.calls.size(), 1u);
    EXPECT_EQ(edited, 1);

    QTest::mouseMove(&widget, {150, 520});
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Local key F3 Jump to specified block to Graphic block 3 - PUMPS. Doubleclick to edit.");
    // LED 2 at (70, -61) to (84, -48): widget (396, 130).
    QTest::mouseMove(&widget, {400, 140});
    EXPECT_EQ(QToolTip::text(), "LED 2: Not in use. Doubleclick to edit.");
    // Over nothing the tip goes (Qt lets it fade first).
    QTest::mouseMove(&widget, {600, 500});
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// Saved for a person to look at: a TAVIRO-sized front with two defined strips.
TEST_F(FrontDrawing, RenderedFrontIsSavedAsPicture)
{
    DTextStrip top(1);
    top.text.SetText("START\nline two");
    top.colorBg.SetRgb(0x80FFFF);
    GetTextStripContainer()->SetStrip(1, top);
    DTextStrip bottom(9);
    bottom.text.SetText("STOP");
    bottom.adjust.SetValue(3);
    bottom.vertAdjust.SetValue(2);
    GetTextStripContainer()->SetStrip(9, bottom);
    TerminalPainter_Q700 q700(nullptr);
    int32_t width = 0, height = 0;
    ASSERT_TRUE(q700.GetFrontSize(width, height));
    const QImage image = drawn(q700, {width * 2, height * 2}, 2, {0, 0, width * 2, height * 2});
    const std::filesystem::path path = std::filesystem::current_path() / "td-front-q700.png";
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(width * 2, height * 2));
}

} // namespace
} // namespace td
