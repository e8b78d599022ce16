// The print engine on a Qt painter: the fonts' metrics, rules drawn where the layout puts
// them, and only the page being output drawn.

#include "ui/dialogs/CPrintContext.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace td::test {
namespace {

// Rows of the image that hold a black pixel in column x.
std::vector<int> blackRows(const QImage& image, int x)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == Qt::black)
            rows.push_back(y);
    }
    return rows;
}

TEST(PrintContext, LinesAreAsHighAsTheFontWithItsLeading)
{
    QImage image(600, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    CPrintContext page(painter, {1, 0, 0, 600, 800}, false, 320);
    const QFontMetrics normal(page.GetFont(PrintFont::Normal), &image);
    EXPECT_EQ(page.LineHeight(PrintFont::Normal), normal.height() + normal.leading());
    EXPECT_EQ(page.GetBodyLeft(), 4 * normal.averageCharWidth());
    EXPECT_EQ(page.GetFont(PrintFont::Title).pointSize(), 30);
    EXPECT_TRUE(page.GetFont(PrintFont::Heading).bold());
    EXPECT_FALSE(page.GetFont(PrintFont::Normal).bold());
    page.PrintLine("Pump", PrintContext::kLabelMode);
    EXPECT_EQ(page.GetPagePos().top, normal.height() + normal.leading());
}

// A print job keeps the widths it measured; a width kept for one font and given for
// another, or for a text's prefix, would move the columns and the cuts of the lines.
TEST(PrintContext, EachFontMeasuresEveryTextItsOwnWidthEveryTime)
{
    QImage image(600, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    CPrintContext page(painter, {1, 0, 0, 600, 800}, false, 320);
    EXPECT_NE(page.TextWidth(PrintFont::Normal, "Pump 1 overload"), page.TextWidth(PrintFont::Title, "Pump 1 overload"));
    for (int round = 0; round < 2; ++round) {
        for (const PrintFont font : {PrintFont::Normal, PrintFont::Title, PrintFont::Bold, PrintFont::Heading}) {
            const QFontMetrics metrics(page.GetFont(font), &image);
            for (const char* text : {"Pump 1 overload", "Pump", ""})
                EXPECT_EQ(page.TextWidth(font, text), metrics.horizontalAdvance(QString::fromLatin1(text)))
                    << int(font) << " " << text;
        }
    }
}

TEST(PrintContext, RulesAreDrawnHalfALineBelowTheirTopOnlyOnTheOutputPage)
{
    QImage image(600, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPrintContext page(painter, {1, 0, 0, 600, 800}, false, 320);
    const int32_t line = page.LineHeight(PrintFont::Normal);
    page.SetCountingPass(false);
    page.SetOutputPage(1);
    page.AdvanceY(line);
    page.PrintSeparator();
    page.NewPage();
    page.PrintLine("", 0);
    page.PrintSeparator();
    painter.end();
    // One thin rule across the body of page 1 at line + line / 2; page 2's rule is not drawn.
    const int32_t x = page.GetBodyLeft() + 10;
    EXPECT_EQ(blackRows(image, x), (std::vector<int> {line + line / 2}));
    EXPECT_TRUE(blackRows(image, page.GetBodyLeft() - 2).empty());
}

TEST(PrintContext, APdfPrinterTakesTextsRulesAndImages)
{
    TempDir temp;
    const QString file = QString::fromStdString((temp / "page.pdf").string());
    QPdfWriter writer(file);
    QPainter painter(&writer);
    const QRect area = painter.viewport();
    CPrintContext page(painter, {1, area.left(), area.top(), area.right(), area.bottom()}, false, 320);
    EXPECT_TRUE(page.CanDrawBitmaps());
    page.SetCountingPass(false);
    page.SetOutputPage(1);
    EXPECT_TRUE(page.PrintHeading("Contents"));
    EXPECT_TRUE(page.PrintDoubleSeparator());
    page.SetTabStopsInChars({10, 20});
    EXPECT_TRUE(page.PrintLabelValueMode("Block", "Pump \x81", PrintContext::kLineMode));
    EXPECT_TRUE(painter.end());
    EXPECT_GT(QFile(file).size(), 0);
}

} // namespace
} // namespace td::test
