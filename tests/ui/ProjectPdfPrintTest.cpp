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
    for (const char* pattern : {"Graphblock 0: Main", "Completion signal\\s+:", "Password sec\\. level\\s+1",
                                "INDEX REGISTERS", "DATE/TIME FORMAT", "Baud rate\\s*:\\s*9600",
                                "Timeout \\(s\\)\\s*:\\s*5", "Expansion card slot 1\\s*:\\s*Not used"})
        EXPECT_TRUE(hasLine(QString::fromLatin1(pattern))) << pattern;
    for (const QString& text : lines)
        EXPECT_NE(text.trimmed().size(), 1) << "a column cut to one character: " << text.toStdString();
}

} // namespace
} // namespace td::test
