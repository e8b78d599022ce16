// The documentation print of a real project prints the text strips of the terminal and of
// its expansion keyboard as sheets, on image pages and into a PDF file.

#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "project/DMain.h"
#include "project/PrintOptions.h"
#include "setup/DSetup.h"
#include "support/ProjectWithTerminal.h"
#include "support/TempDir.h"
#include "terminal/models/Taviro70.h"
#include "ui/dialogs/ProjectPrintSeam.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace td {
namespace {

// Whether any pixel of the image has the colour.
bool holds(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == colour)
                return true;
        }
    }
    return false;
}

// Strip sheets missing from the documentation, or the keyboard's strips taken from the
// project.
TEST(FrontPrint, DocumentationPrintsTheStripsOfTerminalAndKeyboard)
{
    test::ProjectWithTerminal current(std::make_unique<TAVIRO70_420>());
    DProject& project = current.Project();
    ASSERT_TRUE(project.CreateParts(0));
    // The project's strip 1 red, the keyboard's strip 2 blue (red in the low byte).
    DTextStrip red(1);
    red.text.SetText("RUN");
    red.colorBg.SetRgb(0x0000FF);
    ASSERT_TRUE(GetTextStripContainer()->SetStrip(1, red));
    auto& setup = *dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup));
    auto* keyboards = dynamic_cast<DQkeyContainer*>(setup.GetMember(DSetup::QkeyContainer));
    ASSERT_NE(keyboards, nullptr);
    DQkey added;
    added.station.SetValue(3u);
    ASSERT_NE(keyboards->AppendCopy(added), nullptr);
    DQkey* keyboard = keyboards->FindByStation(3);
    ASSERT_NE(keyboard, nullptr);
    DTextStrip blue(2);
    blue.text.SetText("F1");
    blue.colorBg.SetRgb(0xFF0000);
    ASSERT_TRUE(keyboard->GetTextStrips().SetStrip(2, blue));

    // Pages of 850 x 1100 pixels at 100 dots an inch; which strip colours they show.
    ProjectPrintSeam& print = GetProjectPrint();
    const auto coloursPrinted = [&](int32_t PrintOptions::*choice) {
        PrintOptions& options = GetMain()->GetPrintOptions();
        options = PrintOptions();
        options.*choice = 1;
        QImage page(850, 1100, QImage::Format_RGB32);
        page.setDotsPerMeterX(3937);
        page.setDotsPerMeterY(3937);
        QPainter painter(&page);
        const int pages = print.BeginPrinting(&project, "Plant", painter, page.rect());
        EXPECT_GE(pages, 1);
        std::pair<bool, bool> seen;
        for (int n = 1; n <= pages; ++n) {
            page.fill(Qt::white);
            EXPECT_TRUE(print.PrintPage(painter, n, page.rect()));
            seen.first = seen.first || holds(page, qRgb(255, 0, 0));
            seen.second = seen.second || holds(page, qRgb(0, 0, 255));
        }
        print.EndPrinting();
        return seen;
    };
    // The text strip list: the terminal's strips; the settings: the keyboard with its own.
    EXPECT_EQ(coloursPrinted(&PrintOptions::textStrips), std::make_pair(true, false));
    EXPECT_EQ(coloursPrinted(&PrintOptions::setup), std::make_pair(false, true));

    // Both into a PDF file.
    GetMain()->GetPrintOptions().textStrips = 1;
    test::TempDir temp;
    const QString file = QString::fromStdString((temp / "plant.pdf").string());
    {
        QPdfWriter writer(file);
        QPainter pdf(&writer);
        const QRect area = pdf.viewport();
        const int pdfPages = print.BeginPrinting(&project, "Plant", pdf, area);
        ASSERT_GE(pdfPages, 1);
        for (int n = 1; n <= pdfPages; ++n) {
            if (n > 1)
                writer.newPage();
            ASSERT_TRUE(print.PrintPage(pdf, n, area));
        }
        print.EndPrinting();
        EXPECT_TRUE(pdf.end());
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
}

} // namespace
} // namespace td
