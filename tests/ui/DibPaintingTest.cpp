// Bitmaps shown through Qt: the image of a bitmap and back, a sharp stretched paint, and a
// block of shapes rendered on the emulated display saved as a picture for a person to
// look at.

#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrTrend.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "render/LegacyRasterRenderer.h"
#include "render/RasterPaintScope.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"
#include "widgets/DibPainting.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

// Fills a bitmap with a pattern that differs along both axes, so swapped or shifted pixels show
// up. The value at (4, 2) is 4 * 3 + 2 * 5 = 22; with one bit it is taken modulo 2 and becomes 0.
HDIB patterned(int32_t width, int32_t height, int32_t bits)
{
    HDIB dib = DibCreate(width, height, bits);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            DibSetPixel(*dib, uint32_t(x), uint32_t(y), uint32_t(x * 3 + y * 5) % (bits == 1 ? 2 : 200));
    for (uint32_t i = 0; i < DibNumColors(*dib); ++i)
        DibSetColor(*dib, i, 0x010203 * i);
    return dib;
}

TEST(DibPainting, ImagesOfBitmapsComeBackEqual)
{
    for (int32_t bits : {1, 8}) {
        // A width of 13 does not fill whole 32-bit units: at 8 bits a row has 13 bytes of pixels
        // and 3 of padding. A conversion that ignored the padding would shift each row after the
        // first.
        HDIB dib = patterned(13, 5, bits);
        const QImage image = DibToImage(*dib);
        ASSERT_FALSE(image.isNull()) << bits;
        EXPECT_EQ(image.format(), bits == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
        EXPECT_EQ(image.pixelIndex(4, 2), int(DibGetPixel(*dib, 4, 2)));
        EXPECT_EQ(image.color(1), qRgb(1, 2, 3));
        HDIB back = ImageToDib(image);
        // The whole bitmap is compared after the round trip, which covers the pixels that the
        // single check above does not look at.
        EXPECT_TRUE(DibEqual(back.get(), dib.get())) << bits;
        EXPECT_EQ(DibGetColor(*back, 1), 0x010203u);
    }
    // Four bits show as indices too; an image of any other format comes back as 24 bits.
    HDIB four = patterned(5, 3, 4);
    // The pattern gives 3 * 3 + 1 * 5 = 14 at this place, which still fits the 0 to 15 of four
    // bits.
    EXPECT_EQ(DibToImage(*four).pixelIndex(3, 1), int(DibGetPixel(*four, 3, 1)));
    QImage colours(3, 2, QImage::Format_RGB32);
    colours.fill(qRgb(10, 20, 30));
    HDIB wide = ImageToDib(colours);
    ASSERT_TRUE(wide);
    EXPECT_EQ(DibBitCount(*wide), 24);
    EXPECT_EQ(DibToImage(*wide).pixel(2, 1), qRgb(10, 20, 30));
    // A null image gives a null bitmap, so a caller has to test the result before using it.
    EXPECT_EQ(ImageToDib(QImage()), nullptr);
}

TEST(DibPainting, PaintStretchesEachPixelToASharpBlock)
{
    HDIB dib = DibCreate(2, 2, 8);
    const uint32_t rgb[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    // The index runs through the picture row by row: red and green in row 0, blue and white in row
    // 1, each with a palette entry of its own.
    for (uint32_t i = 0; i < 4; ++i) {
        DibSetColor(*dib, i, rgb[i]);
        DibSetPixel(*dib, i % 2, i / 2, i);
    }
    QImage canvas(4, 4, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        // The block ends the painter before the canvas is read.
        QPainter painter(&canvas);
        // Smoothing is switched on to show that DibPaint still gives sharp blocks, and that it
        // leaves the caller's hint as it was. Blended edges would fail the pixel checks below.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        EXPECT_EQ(DibPaint(painter, QRect(0, 0, 4, 4), dib.get(), QRect(0, 0, 2, 2)), 2);
        EXPECT_TRUE(painter.testRenderHint(QPainter::SmoothPixmapTransform));
    }
    // Each source pixel covers a block of 2 by 2. The canvas pixel (3, 1) belongs to index (1 / 2)
    // * 2 + 3 / 2 = 1, which is green. The mask drops the alpha byte, which the table of colours
    // does not have.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(canvas.pixel(x, y) & 0xFFFFFF, rgb[(y / 2) * 2 + x / 2]) << x << "," << y;
    // Source rows count from the bottom: row 0 is the lower row of the picture.
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        // One source row of two pixels is stretched to four, so blue lands on the left half and
        // white on the right. Counted from the top, the same rectangle would give red and green.
        DibPaint(painter, QRect(0, 0, 4, 1), dib.get(), QRect(0, 0, 2, 1));
        // A null bitmap returns 0 and must paint nothing; the two pixel checks below would also
        // notice if it wiped the canvas.
        EXPECT_EQ(DibPaint(painter, QRect(0, 0, 4, 4), nullptr, QRect(0, 0, 2, 2)), 0);
    }
    EXPECT_EQ(canvas.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(canvas.pixel(3, 0) & 0xFFFFFF, 0xFFFFFFu);
}

// Leaves td-rendered-shapes.png in the working folder.
TEST(DibPainting, RenderedBlockOfShapesIsSavedForAPersonToLookAt)
{
    test::ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    // The objects are drawn without a target of their own, and the result is read from the screen
    // of this scope, so it has to stay open from the first Draw until the image is made.
    RasterPaintScope scope(7);
    DGrRectangle frame;
    frame.SetX(10), frame.SetY(10), frame.SetXSize(120), frame.SetYSize(80);
    frame.FgColor().SetValue(3), frame.Frame().SetValue(1), frame.Filled().SetValue(true);
    frame.LineWidth().SetValue(3);
    DGrEllipse ellipse;
    // The shapes stand side by side: the rectangle spans x 10 to 130, the ellipse 150 to 211 and
    // the arc 230 to 290, so each can be judged alone.
    ellipse.SetX(150), ellipse.SetY(20), ellipse.SetXSize(61), ellipse.SetYSize(41);
    ellipse.FgColor().SetValue(12), ellipse.Filled().SetValue(true), ellipse.LineWidth().SetValue(1);
    DGrArc arc;
    arc.SetX(230), arc.SetY(20), arc.SetXSize(60), arc.SetYSize(60);
    arc.FgColor().SetValue(1), arc.LineWidth().SetValue(3);
    DGrLine line;
    line.SetEnds({10, 200}, {300, 120});
    line.FgColor().SetValue(4), line.LineWidth().SetValue(2);
    DGrDigFill fill(60, 50);
    // The element type is written out because the pointers have different types and none could be
    // deduced from them. The order of the list is the order of drawing, so a later object paints
    // over an earlier one.
    for (DGrObject* object : std::initializer_list<DGrObject*> {&frame, &ellipse, &arc, &line, &fill})
        object->Draw(nullptr, 0);
    const QImage image = DibToImage(*scope.Screen().GetDib());
    ASSERT_EQ(image.size(), QSize(320, 240));
    const std::filesystem::path path = std::filesystem::current_path() / "td-rendered-shapes.png";
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    // Reading the file back proves that a usable picture of the right size was written. Its
    // content is left to the person who looks at it.
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(320, 240));
}

// Leaves td-rendered-texts-colour.png and td-rendered-texts-two-colour.png in the working
// folder: every text object, framed and not, in each alignment and the resizable font.
TEST(DibPainting, RenderedBlockOfTextsIsSavedForAPersonToLookAt)
{
    struct Model {
        const char* file;
        std::function<std::unique_ptr<Terminal>()> make;
        // The font index for the scaled text, kept per model because the two differ: 127 and 32.
        int32_t resizable;
    };
    const Model models[] = {
        {"td-rendered-texts-colour.png", [] { return std::make_unique<TAVIRO70_420>(); }, 127},
        {"td-rendered-texts-two-colour.png", [] { return std::make_unique<TAVIRO30_420>(); }, 32},
    };
    for (const Model& model : models) {
        // The project takes the terminal over, and the reference below is valid only while the
        // project lives. The texts are declared after it and so are destroyed before it.
        test::ProjectWithTerminal project(model.make());
        Terminal& terminal = *project.GetTerminal();
        std::vector<std::unique_ptr<DGrDynText>> texts;
        for (int32_t frame : {0, 1}) {
            for (int32_t alignment : {0, 1, 2}) {
                // Alignments go across and frames go down: the columns start at x 4, 104 and 204,
                // the rows at y 4 and 30. The framed right-aligned text is therefore at (204, 30).
                auto text = std::make_unique<DGrStaticText>(4 + 100 * alignment, 4 + 26 * frame);
                text->text = alignment == 0 ? "Left" : alignment == 1 ? "Centre" : "Right";
                text->frame.SetValue(frame);
                SetAlignmentFromCode(alignment, text->adjust);
                SetFontOfIndex(terminal, *text, 2);
                texts.push_back(std::move(text));
            }
        }
        auto scaled = std::make_unique<DGrStaticText>(4, 60);
        scaled->text = "Scaled";
        scaled->frame.SetValue(1);
        SetFontOfIndex(terminal, *scaled, model.resizable);
        scaled->SetRect(GrRect(4, 60, 160, 110));
        texts.push_back(std::move(scaled));
        auto digital = std::make_unique<DGrDigText>(180, 60);
        digital->textOff = "Off";
        digital->textOn = "On";
        SetFontOfIndex(terminal, *digital, 1);
        texts.push_back(std::move(digital));
        auto jump = std::make_unique<DGrJump>(180, 90);
        jump->Text() = "Next";
        SetFontOfIndex(terminal, *jump, 2);
        texts.push_back(std::move(jump));
        auto choice = std::make_unique<DGrMultipleChoice>(4, 130);
        choice->texts[1] = "Second";
        SetFontOfIndex(terminal, *choice, 3);
        texts.push_back(std::move(choice));
        auto ascii = std::make_unique<DGrAscii>(180, 130);
        ascii->positions.SetValue(6);
        SetFontOfIndex(terminal, *ascii, 1);
        texts.push_back(std::move(ascii));

        // Opened once per model, after its terminal exists, and closed before the project goes, as
        // locals are destroyed in reverse order.
        RasterPaintScope scope(7);
        for (const auto& text : texts)
            text->Draw(nullptr, 0);
        DGrStaticSymbol picture(4, 180);
        picture.Symbol().SetText("PUMP.BMP");
        picture.SetStoredXSize(100);
        picture.SetStoredYSize(30);
        picture.Draw(nullptr, 0);
        const QImage image = DibToImage(*scope.Screen().GetDib());
        ASSERT_FALSE(image.isNull()) << model.file;
        const std::filesystem::path path = std::filesystem::current_path() / model.file;
        ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
        // The size is compared with that of the image and not with fixed numbers, so the same
        // check serves both models.
        EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), image.size());
    }
}

// Leaves td-rendered-oldest-texts.png in the working folder: the text objects and a trend
// of the oldest generation, drawn by its own renderer.
TEST(DibPainting, RenderedBlockOfTheOldestTextsAndTrendIsSavedForAPersonToLookAt)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV90_100>());
    ASSERT_TRUE(project.Project().CreateParts(0));
    Terminal& terminal = *project.GetTerminal();
    // The code page is chosen before any font is set or any text is drawn.
    terminal.SelectCodePage(437);
    DGrStaticText text(4, 4);
    text.text = "Static";
    SetFontOfIndex(terminal, text, 1);
    DGrDigText digital(70, 4);
    digital.textOff = "Off";
    digital.textOn = "On";
    digital.frame.SetValue(1);
    SetFontOfIndex(terminal, digital, 1);
    DGrJump jump(130, 4);
    jump.Text() = "Next";
    jump.Frame().SetValue(1);
    SetFontOfIndex(terminal, jump, 1);
    DGrMultipleChoice choice(4, 24);
    choice.texts[1] = "Second";
    SetFontOfIndex(terminal, choice, 2);
    DGrTrend trend;
    // The qualified name calls the base version directly, even if the trend has an override of its
    // own.
    trend.DGrObject::SetRect(GrRect(4, 50, 235, 125));
    trend.yScale.SetValue(DGrTrend::kScaleBoth);
    // The numbers divide evenly, which makes the scale easy to judge by eye: 50 holds five steps
    // of 10, and the time range is twice its division and ten times its tic.
    trend.scaleDiv.SetValue(50);
    trend.scaleTic.SetValue(10);
    trend.xTimeRange.SetText("00:10:00");
    trend.timeScaleDiv.SetText("00:05:00");
    trend.timeScaleTic.SetText("00:01:00");

    RasterPaintScope scope(1);
    for (DGrObject* object : std::initializer_list<DGrObject*> {&text, &digital, &jump, &choice, &trend})
        object->Draw(nullptr, 0);
    const QImage image = DibToImage(*scope.Screen().GetDib());
    ASSERT_FALSE(image.isNull());
    // This resets state that belongs to the renderer class and not to an object, so it would
    // outlast the test. It comes after the screen has been read and before the checks on saving,
    // which could leave the test early.
    LegacyRasterRenderer::ResetForTest();
    const std::filesystem::path path = std::filesystem::current_path() / "td-rendered-oldest-texts.png";
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), image.size());
}

} // namespace
} // namespace td
