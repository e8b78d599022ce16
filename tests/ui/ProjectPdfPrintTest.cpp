// The project documentation printed from a form view into a PDF file with the real Qt
// printer: the pages the layout counted, each with its page header, and the headings of
// the chosen sections. The file's text is read back from its compressed page contents.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DDocHeader.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "ui/dialogs/CFormViewGeneral.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"

#include <QByteArray>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace td::test {
namespace {

class PlainView : public CFormViewGeneral {
public:
    PlainView() : CFormViewGeneral(230, QSize(300, 200)) {}
    std::string GetViewTitle() const override { return "Documentation"; }
};

// The streams of a PDF file, inflated.
std::vector<QByteArray> inflatedStreams(const QByteArray& pdf)
{
    std::vector<QByteArray> streams;
    static const QRegularExpression start(QStringLiteral("stream\\r?\\n"));
    qsizetype at = 0;
    for (;;) {
        const QRegularExpressionMatch match = start.match(QString::fromLatin1(pdf), at);
        if (!match.hasMatch())
            return streams;
        const qsizetype begin = match.capturedEnd();
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0)
            return streams;
        QByteArray packed(4, '\0');
        qToBigEndian<quint32>(quint32((end - begin) * 64 + 4096), packed.data());
        packed += pdf.mid(begin, end - begin);
        const QByteArray plain = qUncompress(packed);
        streams.push_back(plain.isEmpty() ? pdf.mid(begin, end - begin) : plain);
        at = end + qsizetype(sizeof("endstream") - 1);
    }
}

using GlyphMap = std::map<unsigned, QChar>;

// The glyph to character maps of the fonts' ToUnicode tables.
std::vector<GlyphMap> glyphMaps(const std::vector<QByteArray>& streams)
{
    std::vector<GlyphMap> maps;
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>|\\[|\\]|end(bfrange|bfchar)|begin(bfrange|bfchar)"));
    for (const QByteArray& stream : streams) {
        if (!stream.contains("begincmap"))
            continue;
        GlyphMap map;
        QString mode;
        std::vector<unsigned> values;
        bool inArray = false;
        auto it = hex.globalMatch(QString::fromLatin1(stream));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString token = m.captured(0);
            if (token.startsWith(QStringLiteral("begin"))) {
                mode = m.captured(3);
                values.clear();
            } else if (token.startsWith(QStringLiteral("end"))) {
                mode.clear();
            } else if (token == QStringLiteral("[")) {
                inArray = true;
            } else if (token == QStringLiteral("]")) {
                inArray = false;
                values.clear();
            } else if (!mode.isEmpty()) {
                const unsigned value = m.captured(1).left(4).toUInt(nullptr, 16);
                values.push_back(value);
                if (mode == QStringLiteral("bfchar") && values.size() == 2) {
                    map[values[0]] = QChar(char16_t(values[1]));
                    values.clear();
                } else if (mode == QStringLiteral("bfrange") && inArray && values.size() > 2) {
                    map[values[0] + unsigned(values.size() - 3)] = QChar(char16_t(values.back()));
                } else if (mode == QStringLiteral("bfrange") && !inArray && values.size() == 3) {
                    for (unsigned g = values[0]; g <= values[1]; ++g)
                        map[g] = QChar(char16_t(values[2] + g - values[0]));
                    values.clear();
                }
            }
        }
        maps.push_back(map);
    }
    return maps;
}

// The text of each page's content as each font would read its glyphs: a text drawn in one
// font reads whole in that font's reading.
std::vector<QString> pageReadings(const QByteArray& pdf)
{
    const std::vector<QByteArray> streams = inflatedStreams(pdf);
    const std::vector<GlyphMap> maps = glyphMaps(streams);
    static const QRegularExpression glyph(QStringLiteral("<([0-9A-Fa-f]{4})> Tj"));
    std::vector<QString> readings;
    for (const QByteArray& stream : streams) {
        // Page contents select fonts and show glyphs; font files do neither as text.
        if (!stream.contains(" Tf") || !glyph.match(QString::fromLatin1(stream)).hasMatch())
            continue;
        QString reading;
        for (const GlyphMap& map : maps) {
            auto it = glyph.globalMatch(QString::fromLatin1(stream));
            while (it.hasNext()) {
                const auto found = map.find(it.next().captured(1).toUInt(nullptr, 16));
                reading += found == map.end() ? QChar(u'\x1') : found->second;
            }
            reading += u'\n';
        }
        readings.push_back(reading);
    }
    return readings;
}

// Whether a page shows the text. Blanks and tabs share one glyph, which reads as either,
// so both are left out on both sides.
bool shows(QString page, QString text)
{
    static const QRegularExpression blanks(QStringLiteral("[ \t]"));
    return page.remove(blanks).contains(text.remove(blanks));
}

class ProjectPdfPrint : public ShellTest {
protected:
    // Opens the fixture project, lets prepare set its parts and the print choices, prints
    // it from a form view into a PDF file and gives the file's bytes.
    QByteArray PrintToPdf(const std::function<void(DProject&, PrintOptions&)>& prepare)
    {
        EXPECT_TRUE(Start());
        CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile(WriteProject("plant.hna").string());
        EXPECT_NE(document, nullptr);
        if (!document)
            return {};
        PrintOptions& options = GetMain()->GetPrintOptions();
        options = PrintOptions();
        prepare(*document->GetProject(), options);
        const ViewFactory factory = [](CKDWinDoc&) -> QWidget* { return new PlainView; };
        auto* view = dynamic_cast<PlainView*>(App().GetMainFrame()->CreateViewFrame(kViewLeds, &factory));
        EXPECT_NE(view, nullptr);
        if (!view)
            return {};
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const std::filesystem::path pdf = m_temp / "plant.pdf";
        printer.setOutputFileName(FromPath(pdf));
        EXPECT_TRUE(view->PrintTo(printer));
        return QByteArray::fromStdString(ReadBytes(pdf));
    }
};

TEST_F(ProjectPdfPrint, ViewPrintWritesTheCountedPagesWithHeadersAndHeadings)
{
    const QByteArray bytes = PrintToPdf([](DProject& project, PrintOptions& options) {
        auto* header = dynamic_cast<DDocHeader*>(project.GetPart(DProject::Part::DocHeader));
        ASSERT_NE(header, nullptr);
        header->drawNo.SetText("DRW-4711");
        header->plcProgram.SetText("FILLER");
        options.flyLeaf = 1;
        options.contents = 1;
        options.passwords = 1;
        options.setup = 1;
    });
    ASSERT_TRUE(bytes.startsWith("%PDF-"));

    const std::vector<QString> pages = pageReadings(bytes);
    const qsizetype pageObjects = bytes.count("/Type /Page\n") + bytes.count("/Type /Page ") + bytes.count("/Type /Page/");
    ASSERT_GE(pages.size(), 3u);  // fly-leaf, contents and the sections
    EXPECT_EQ(qsizetype(pages.size()), pageObjects);
    const QString count = QString::number(pages.size());
    for (size_t n = 0; n < pages.size(); ++n) {
        // Every page carries its number out of the number the layout counted.
        EXPECT_TRUE(shows(pages[n], QStringLiteral("Page:%1/%2").arg(n + 1).arg(count))) << n;
        EXPECT_TRUE(shows(pages[n], QStringLiteral("Project: plant.hna"))) << n;
    }
    // The large header of page 1 holds the drawing number and the program.
    EXPECT_TRUE(shows(pages[0], QStringLiteral("DRW-4711")));
    EXPECT_TRUE(shows(pages[0], QStringLiteral("Controller Program: FILLER")));
    EXPECT_TRUE(shows(pages[0], QStringLiteral("PLANT")));
    EXPECT_FALSE(shows(pages[1], QStringLiteral("DRW-4711")));
    EXPECT_TRUE(shows(pages[1], QStringLiteral("Contents")));
}

// The block diagram's section was left out of the print, or its contents line pointed
// at another page.
TEST_F(ProjectPdfPrint, BlockDiagramPrintsOnAPageOfItsOwnListedInTheContents)
{
    const std::vector<QString> pages = pageReadings(PrintToPdf([](DProject&, PrintOptions& options) {
        options.contents = 1;
        options.passwords = 1;
        options.blockDiagram = 1;
    }));
    ASSERT_GE(pages.size(), 2u);
    const QString last = QString::number(pages.size());
    // The contents name the diagram's page, the last one, which draws the start block's
    // box with its name and the Global root's box.
    EXPECT_TRUE(shows(pages[0], QStringLiteral("Block Manager") + last));
    EXPECT_TRUE(shows(pages.back(), QStringLiteral("Block Manager")));
    EXPECT_TRUE(shows(pages.back(), QStringLiteral("Main")));
    EXPECT_TRUE(shows(pages.back(), QStringLiteral("Global")));
    for (size_t n = 0; n + 1 < pages.size(); ++n)
        EXPECT_FALSE(shows(pages[n], QStringLiteral("Global"))) << n;
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

// The documentation as a reader sees it, in the text pdftotext extracts with its layout:
// every label on the line of its value, every heading whole, no column cut to a character
// per line.
TEST_F(ProjectPdfPrint, EverySectionReadsAsWholeLabelsValuesAndHeadings)
{
    const QByteArray bytes = PrintToPdf([](DProject&, PrintOptions& options) {
        options.printAll = 1;
        options.blockList = 1;
        options.passwords = 1;
        options.setup = 1;
        options.contents = 1;
        options.flyLeaf = 1;
    });
    ASSERT_TRUE(bytes.startsWith("%PDF-"));
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), FromPath(m_temp / "plant.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(60000)) << "pdftotext (poppler-utils) did not run";
    ASSERT_EQ(extract.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(extract.readAllStandardOutput()).split(u'\n');
    const auto hasLine = [&](const QString& pattern) {
        const QRegularExpression line(QStringLiteral("^\\s*") + pattern + QStringLiteral("\\s*$"));
        return std::any_of(lines.begin(), lines.end(), [&](const QString& text) { return line.match(text).hasMatch(); });
    };
    // (Without a print signal the block prints no completion line, and a password level
    // without a password no line.)
    for (const char* pattern : {"Graphblock 0: Main",
                                "INDEX REGISTERS", "DATE/TIME FORMAT", "Baud rate\\s*:\\s*9600",
                                "Timeout \\(s\\)\\s*:\\s*5", "Expansion card slot\\s+1\\s*:\\s*Not used"})
        EXPECT_TRUE(hasLine(QString::fromLatin1(pattern))) << pattern;
    for (const QString& text : lines)
        EXPECT_NE(text.trimmed().size(), 1) << "a column cut to one character: " << text.toStdString();
}

} // namespace
} // namespace td::test

#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/CLangTool.h"
#include "platform/CodePage.h"
#include "platform/DibLayout.h"
#include "render/CTextFont.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/ViewPrinting.h"

#include <QDir>
#include <QImage>
#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <QRadioButton>

#include <utility>

namespace td::test {
namespace {

// Every choice of the print dialog on, the Block Manager fitted to its page.
void chooseEverySection(PrintOptions& options)
{
    for (int32_t PrintOptions::*choice :
         {&PrintOptions::blockList, &PrintOptions::alarms, &PrintOptions::timeChannels, &PrintOptions::functionKeys,
          &PrintOptions::leds, &PrintOptions::symbols, &PrintOptions::setup, &PrintOptions::textLibrary,
          &PrintOptions::blockDiagram, &PrintOptions::textStrips, &PrintOptions::xref, &PrintOptions::ioNameList,
          &PrintOptions::ioNameList2, &PrintOptions::ioNameListIntern, &PrintOptions::passwords,
          &PrintOptions::contents, &PrintOptions::flyLeaf, &PrintOptions::testList, &PrintOptions::macros,
          &PrintOptions::dataExchange, &PrintOptions::loggers, &PrintOptions::printAll})
        options.*choice = 1;
}

// The lines pdftotext reads from a PDF file with its layout; empty when it did not run.
QStringList pdfLines(const std::filesystem::path& pdf)
{
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), FromPath(pdf), QStringLiteral("-")});
    if (!extract.waitForFinished(60000) || extract.exitCode() != 0)
        return {};
    return QString::fromUtf8(extract.readAllStandardOutput()).split(u'\n');
}

// The index of the first line matching the pattern whole, blanks around it left out; -1
// for none.
qsizetype findLine(const QStringList& lines, const QString& pattern, qsizetype from = 0)
{
    const QRegularExpression line(QStringLiteral("^\\s*") + pattern + QStringLiteral("\\s*$"));
    for (qsizetype n = from; n < lines.size(); ++n)
        if (line.match(lines[n]).hasMatch())
            return n;
    return -1;
}

class DocumentationPrint : public ShellTest {
protected:
    // Opens the documentation fixture (a project with something of every part) as the
    // program's document.
    CKDWinDoc* OpenFixture()
    {
        EXPECT_TRUE(Start());
        return OpenProjectDocument(CopyTestProject("print/documentation.hna"));
    }
    // Prints the open document on a PDF printer with the choices and gives the file.
    std::filesystem::path PrintFixture(CKDWinDoc& document, const std::function<void(PrintOptions&)>& choose)
    {
        PrintOptions& options = GetMain()->GetPrintOptions();
        options = PrintOptions();
        choose(options);
        const std::filesystem::path pdf = m_temp / "documentation.pdf";
        SetPdfPrinter("Documentation PDF", pdf.string());
        EXPECT_TRUE(PrintDocumentOnPrinter(document, "Documentation PDF"));
        SetPdfPrinter("Documentation PDF", {});
        return pdf;
    }
};

// With every section chosen the contents named the IO name lists, symbols and recipes
// while the pages showed no names, no symbols, only the graphic blocks' headers, and the
// sections under the object types' class names.
TEST_F(DocumentationPrint, EveryChosenSectionPrintsItsContentUnderItsContentsTitle)
{
    CKDWinDoc* document = OpenFixture();
    ASSERT_NE(document, nullptr);
    const QStringList lines = pdfLines(PrintFixture(*document, chooseEverySection));
    ASSERT_FALSE(lines.isEmpty()) << "pdftotext (poppler-utils) did not run";

    // The contents, each title followed by its page.
    const qsizetype contents = findLine(lines, QStringLiteral("Contents"));
    ASSERT_GE(contents, 0);
    for (const char* title : {"I/O name list 1", "Blocks", "Global function keys", "LED", "Passwords", "Alarm groups",
                              "Alarms", "Time channels", "Macros", "Controller data exchange container",
                              "Symbols", "Message library", "Setup", "SetupRecipeSignals",
                              "I/O cross reference", "Block Manager", "Project Test"})
        EXPECT_GE(findLine(lines, QRegularExpression::escape(QString::fromLatin1(title)) + QStringLiteral("\\s+\\d+"),
                           contents),
                  0)
            << title;
    // The fixture has no data logger: the section prints nothing, and the contents named
    // it with the page of the section after it.
    EXPECT_EQ(findLine(lines, QStringLiteral("Data logging.*")), -1);
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("Container"))) << line.toStdString();

    // Each section's heading and the first line of its content right below it.
    struct Section {
        const char* heading;
        const char* firstLine;
    };
    const Section sections[] = {
        {"I/O name list 1", "Name\\s+I/O\\s+Comment"},
        {"Block list", "Block No\\s+Type\\s+Block Name\\s+Page"},
        {"Graphblock 3: Pumps", "Completion signal\\s+:"},
        {"MULTISYMBOL\\s+\\[80,50\\]", "Analog signal\\s+: D8193"},
        {"Textblock 7:", "Completion signal\\s+:"},
        {"FUNCTION KEYS", "KEY\\s+TYPE\\s+USE"},
        {"LED'S", "LED\\s+SIGNAL\\s+NAME"},
        {"Passwords", "Password sec\\. level 1\\s+:\\*{8}"},
        {"Alarm groups", "Group Name 1\\s+:DEFAULT"},
        {"ALARMS", "Alarmtext 1\\s+:Pump 1 overload"},
        {"TIMECHANNELS", "Text 1\\s+:Pump, hall 2"},
        {"Macros", "Macro: Start"},
        {"Controller data exchange container", "Channel\\s+: Analog"},
        {"GRAPHIC SYMBOLS", "VALVE"},
        {"VALVE", "Size X,Y \\(pixels\\)\\s+: 12, 9"},
        {"Message library", "Library\\s+5 - Messages"},
        // The modem settings and the dynamics of the rectangle in block 0 printed nowhere.
        {"Setup of modem", "DialMode\\s+: Tone"},
        {"Dynamics", "DIGITAL PROPERTY"},
        {"TERMINAL SETUP", "SYSTEM SIGNALS"},
        {"Recipes", "Enable directories\\s+: YES"},
        {"I/O cross reference", "D8192 TANK_LEVEL"},
        {"Project Test", "Dynamics - From value must be smaller than To value"},
    };
    for (const Section& section : sections) {
        const qsizetype heading = findLine(lines, QString::fromLatin1(section.heading), contents + 1);
        ASSERT_GE(heading, 0) << section.heading;
        qsizetype next = heading + 1;
        while (next < lines.size() && lines[next].trimmed().isEmpty())
            ++next;
        ASSERT_LT(next, lines.size()) << section.heading;
        EXPECT_GE(findLine(lines.mid(next, 1), QString::fromLatin1(section.firstLine)), 0)
            << section.heading << " is followed by " << lines[next].toStdString();
    }
    // The text block's rows follow its header.
    EXPECT_GT(findLine(lines, QStringLiteral("1\\|"), findLine(lines, QStringLiteral("Textblock 7:"), contents + 1)), 0);
    EXPECT_GE(findLine(lines, QStringLiteral("PUMP_RUN\\s+M8192\\s+Pump 1 running")), 0);
    // Each block prints both completion lines, set or not, before the rest of its header.
    const qsizetype pumps = findLine(lines, QStringLiteral("Graphblock 3: Pumps"), contents + 1);
    ASSERT_GE(pumps, 0);
    const qsizetype thickness = findLine(lines, QStringLiteral("Cursor thickness\\s+:1"), pumps);
    ASSERT_GT(thickness, pumps);
    const QRegularExpression completion(QStringLiteral("^\\s*Completion signal\\s+:"));
    EXPECT_EQ(lines.mid(pumps, thickness - pumps).filter(completion).size(), 2);
    // The labelled lines of a section put their values under one column.
    const auto colonColumn = [&](const char* label) {
        const qsizetype n = findLine(lines, QString::fromLatin1(label) + QStringLiteral("\\s+:.*"));
        return n < 0 ? -1 : lines[n].indexOf(u':');
    };
    // (pdftotext places the glyphs of a proportional font to a column, give or take one.)
    const qsizetype column = colonColumn("Alarmtext 1");
    EXPECT_GT(column, 0);
    for (const char* label : {"Group name", "Signal", "Alarm when", "Jump->"})
        EXPECT_LE(std::abs(colonColumn(label) - column), 1) << label;
}

// With blocks, macros and the test result chosen the contents named the recipe settings
// for a page without them and the recipe directories were printed nowhere; a key that runs
// a macro prints its key function alone.
TEST_F(DocumentationPrint, RecipesAndMacroKeysPrintWhatTheyHold)
{
    CKDWinDoc* document = OpenFixture();
    ASSERT_NE(document, nullptr);
    const QStringList lines = pdfLines(PrintFixture(*document, [](PrintOptions& options) {
        options.contents = 1;
        options.printAll = 1;
        options.macros = 1;
        options.testList = 1;
        options.functionKeys = 1;
        options.setup = 1;
    }));
    ASSERT_FALSE(lines.isEmpty()) << "pdftotext (poppler-utils) did not run";
    const qsizetype contents = findLine(lines, QStringLiteral("Contents"));
    ASSERT_GE(contents, 0);
    for (const char* title : {"Blocks", "Global function keys", "Macros", "Setup", "SetupRecipeSignals", "Project Test"})
        EXPECT_GE(findLine(lines, QString::fromLatin1(title) + QStringLiteral("\\s+\\d+"), contents), 0) << title;

    EXPECT_GE(findLine(lines, QStringLiteral("F3\\s+Run macro")), 0);
    EXPECT_EQ(findLine(lines, QStringLiteral("F3\\s+Run macro\\s+\\S.*")), -1);
    const qsizetype recipes = findLine(lines, QStringLiteral("Recipes"), contents + 1);
    ASSERT_GE(recipes, 0);
    const qsizetype enabled = findLine(lines, QStringLiteral("Enable directories\\s+: YES"), recipes);
    ASSERT_GE(enabled, 0);
    EXPECT_EQ(findLine(lines, QStringLiteral("Directory 1\\s+:DEFAULT"), recipes), enabled + 1);
    EXPECT_EQ(findLine(lines, QStringLiteral("Directory 2\\s+:BATCH1"), recipes), enabled + 2);
    const qsizetype test = findLine(lines, QStringLiteral("Project Test"), contents + 1);
    ASSERT_GE(test, 0);
    EXPECT_GE(findLine(lines, QStringLiteral("Dynamics - From value must be smaller than To value"), test), 0);
}

// The rows of a text block were printed as text in the page's font; they are pictures
// of the terminal's raster font, each row's cells the glyphs of its characters.
TEST_F(DocumentationPrint, TextBlockRowsPrintInTheTerminalsRasterFont)
{
    CKDWinDoc* document = OpenFixture();
    ASSERT_NE(document, nullptr);
    DProject& project = *document->GetProject();
    const std::filesystem::path pdf = PrintFixture(*document, [](PrintOptions& options) {
        options.printAll = 2;
        options.fromBlock = 7;
        options.toBlock = 7;
    });
    const QStringList lines = pdfLines(pdf);
    ASSERT_FALSE(lines.isEmpty()) << "pdftotext (poppler-utils) did not run";
    // Each row keeps its number and the mark of a raster row.
    EXPECT_GE(findLine(lines, QStringLiteral("1\\|")), 0);
    EXPECT_EQ(findLine(lines, QStringLiteral("1!.*")), -1);

    // The font the text block editor shows the block in.
    CurrentProjectScope current(&project);
    auto* block = dynamic_cast<DTextBlock*>(GetBlockContainer()->FindBlock(7));
    ASSERT_NE(block, nullptr);
    int32_t unicodeFont = -1;
    const CTextFont* font = project.GetTerminal()->GetPreviewTextFont(
        block->screenSize.GetValue(), 0, project.GetLangTool().GetEditCharSet(unicodeFont));
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->GetGlyphBitmap(), nullptr);
    const std::string row = block->RenderRows().at(0);
    ASSERT_FALSE(row.empty());
    const int32_t cellWidth = font->GetCellWidth();
    const int32_t cellHeight = font->GetCellHeight();

    // The pictures of the file as they are stored in it.
    const std::filesystem::path images = m_temp / "images";
    std::filesystem::create_directories(images);
    QProcess extract;
    extract.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), FromPath(pdf), FromPath(images / "row")});
    ASSERT_TRUE(extract.waitForFinished(60000) && extract.exitCode() == 0) << "pdfimages (poppler-utils) did not run";
    std::vector<QImage> rows;
    for (const QString& name : QDir(FromPath(images)).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        const QImage image(FromPath(images) + u'/' + name);
        if (image.height() == cellHeight && image.width() % cellWidth == 0)
            rows.push_back(image);
    }
    ASSERT_FALSE(rows.empty());
    // Row 1: each cell shows ink exactly where the font's glyph of its character has it.
    const QImage& first = rows.front();
    const DibBytes& strip = *font->GetGlyphBitmap();
    ASSERT_GE(first.width(), int(row.size()) * cellWidth);
    for (size_t column = 0; column < row.size(); ++column) {
        const int32_t code = uint8_t(row[column]);
        ASSERT_GE(code, font->GetFirstCode());
        for (int32_t y = 0; y < cellHeight; ++y) {
            for (int32_t x = 0; x < cellWidth; ++x) {
                // In the strip a 0 bit is ink.
                const bool ink = DibGetPixel(strip, uint32_t((code - font->GetFirstCode()) * cellWidth + x), uint32_t(y)) == 0;
                const bool printed = qGray(first.pixel(int(column) * cellWidth + x, y)) < 128;
                ASSERT_EQ(printed, ink) << "'" << row[column] << "' at " << x << "," << y;
            }
        }
    }
}

// "All" in the block range printed only the blocks of the range a print before had
// chosen, its From and To still stored.
TEST_F(DocumentationPrint, AllBlocksPrintAfterARangePrintWithTheRangeStillStored)
{
    CKDWinDoc* document = OpenFixture();
    ASSERT_NE(document, nullptr);
    // Each block's heading as its section prints it.
    std::vector<std::pair<int32_t, QString>> headings;
    {
        CurrentProjectScope current(document->GetProject());
        DBlockContainer* blocks = GetBlockContainer();
        ASSERT_NE(blocks, nullptr);
        DContainer::Position at;
        for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at)) {
            const auto* block = static_cast<DBlock*>(child);
            const QString kind = block->IsGraphicBlock() ? QStringLiteral("Graphblock")
                                 : block->IsTextBlock()  ? QStringLiteral("Textblock")
                                                         : QStringLiteral("Systemblock");
            const QString heading =
                QStringLiteral("%1 %2: %3").arg(kind).arg(block->GetNo()).arg(FromAnsi(OemToAnsi(block->name.Get())));
            headings.emplace_back(block->GetNo(), QRegularExpression::escape(heading.trimmed()));
        }
    }
    ASSERT_GT(headings.size(), 2u);
    const auto blocks = [](int32_t printAll) {
        return [printAll](PrintOptions& options) {
            options.printAll = printAll;
            options.fromBlock = 7;
            options.toBlock = 7;
        };
    };
    const QStringList range = pdfLines(PrintFixture(*document, blocks(2)));
    ASSERT_FALSE(range.isEmpty()) << "pdftotext (poppler-utils) did not run";
    for (const auto& [number, heading] : headings)
        EXPECT_EQ(findLine(range, heading) >= 0, number == 7) << heading.toStdString();
    const QStringList all = pdfLines(PrintFixture(*document, blocks(1)));
    ASSERT_FALSE(all.isEmpty());
    for (const auto& [number, heading] : headings)
        EXPECT_GE(findLine(all, heading), 0) << heading.toStdString();
}

// Print Setup's choice held for the next print of the run: a landscape page stays
// landscape.
TEST_F(DocumentationPrint, PrintSetupKeepsItsChoiceForTheNextPrint)
{
    CKDWinDoc* document = OpenFixture();
    ASSERT_NE(document, nullptr);
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QPageSetupDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        QRadioButton* landscape = nullptr;
        for (QRadioButton* button : dialog->findChildren<QRadioButton*>())
            if (button->text().remove(u'&') == QStringLiteral("Landscape"))
                landscape = button;
        ASSERT_NE(landscape, nullptr);
        landscape->click();
        dialog->accept();
    });
    App().GetMainFrame()->OnCommand(57606);
    QPrinter printer;
    ApplyPrinterChoice(printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    const std::filesystem::path pdf = PrintFixture(*document, [](PrintOptions& options) { options.passwords = 1; });
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {FromPath(pdf)});
    ASSERT_TRUE(info.waitForFinished(60000) && info.exitCode() == 0) << "pdfinfo (poppler-utils) did not run";
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    ASSERT_TRUE(size.hasMatch());
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
}

// The print request of the command line printed nothing: it opened the project and ended.
TEST_F(DocumentationPrint, PrintToRequestPrintsWithTheStoredChoicesAndEnds)
{
    for (const char* key : {"PrintContents", "PrintFlyLeaf", "PrintBlockList", "PrintAlarms", "PrintTimeChannels",
                            "PrintFunctionKeys", "PrintLeds", "PrintSymbol", "PrintSetup", "PrintTextLibrary",
                            "PrintBlockDiagram", "PrintTextStrips", "PrintXRef", "PrintPasswords", "PrintTestList"})
        Settings().WriteProfileInt("Settings", key, 0);
    Settings().WriteProfileInt("Settings", "PrintIONameList", 1);
    const std::filesystem::path project = CopyTestProject("print/documentation.hna");
    const std::filesystem::path pdf = m_temp / "request.pdf";
    SetPdfPrinter("Office PDF", pdf.string());
    EXPECT_FALSE(Start({"-pt", FromPath(project), "Office PDF", "pdfdriver", "LPT1:"}));
    SetPdfPrinter("Office PDF", {});
    EXPECT_EQ(App().GetMainFrame(), nullptr);
    EXPECT_EQ(App().ExitInstance(), 0);
    const QStringList lines = pdfLines(pdf);
    ASSERT_FALSE(lines.isEmpty()) << "no PDF was printed";
    EXPECT_GE(findLine(lines, QStringLiteral("I/O name list 1")), 0);
    EXPECT_GE(findLine(lines, QStringLiteral("TANK_LEVEL\\s+D8192\\s+Level of tank 2 in mm")), 0);
    EXPECT_EQ(findLine(lines, QStringLiteral("Block list")), -1);
}

TEST_F(DocumentationPrint, PrintRequestOnAnUnknownPrinterOrWithoutOneFails)
{
    const std::filesystem::path project = CopyTestProject("print/documentation.hna");
    EXPECT_FALSE(Start({"-pt", FromPath(project), "Nowhere"}));
    EXPECT_EQ(App().ExitInstance(), 1);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "The printer \"Nowhere\" is not known.");
    Restart();
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer: -p prints on it";
    EXPECT_FALSE(Start({"-p", FromPath(project)}));
    EXPECT_EQ(App().ExitInstance(), 1);
    EXPECT_EQ(Messages().back(), "No printer installed, add printer.");
}

} // namespace
} // namespace td::test

