// The terminal font files the build makes, registered with Qt's font database offscreen
// through the terminal font cache: every file a model asks for loads under its face, and
// its glyphs draw the glyph tables' pixels for the OEM texts the edits hold.

#include "platform/CodePage.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"
#include "render/CCachedFont.h"
#include "render/CFontCache.h"
#include "render/RasterGlyphs.h"
#include "render/TerminalFontCaches.h"
#include "setup/DSetupCountry.h"
#include "setup/SetupAccessors.h"
#include "support/ProjectWithTerminal.h"
#include "support/TempDir.h"
#include "support/TestLanguageDisplay.h"
#include "terminal/ModelFactory.h"
#include "terminal/Terminal.h"
#include "terminal/models/Taviro70.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/controls/OemText.h"
#include "ui/controls/TerminalFontRegistrar.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace td::test {
namespace {

class TerminalFontFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettingsStore::UseFile(m_dir / "settings.ini");
        SettingsStore::Instance().WriteProfileString("Terminal Fonts", "Dir", TD_TERMINAL_FONT_DIR);
    }
    void TearDown() override { GetFontCache().RemoveAll(); }

    TempDir m_dir;
    ScriptedUserPrompt m_prompt;
    UserPromptScope m_promptScope{m_prompt};
};

bool hasFamily(const std::string& face)
{
    return QFontDatabase::families().contains(QString::fromStdString(face));
}

TEST_F(TerminalFontFiles, EveryFileAModelAsksForLoadsUnderItsFace)
{
    std::set<std::string> faces;
    {
        TerminalFontRegistrar registrar;
        for (const std::string& name : GetModelClassNames()) {
            auto terminal = CreateModel(name);
            for (int32_t charSet = 0; charSet <= 13; ++charSet) {
                CCachedFont* font = terminal->GetTerminalFont(charSet);
                ASSERT_NE(font, nullptr);
                EXPECT_TRUE(font->HasFace()) << name << " " << font->GetPath();
                faces.insert(font->GetFaceName());
            }
        }
        EXPECT_EQ(faces.size(), 11u);
        // Nothing to report: each file gave its face.
        EXPECT_TRUE(m_prompt.Asked().empty());
        for (const std::string& face : faces) {
            EXPECT_TRUE(hasFamily(face)) << face;
            CCachedFont* font = GetFontCache().GetFont("", face, 0);
            const QFontInfo shown(GetTerminalQFont(*font));
            EXPECT_EQ(shown.family().toStdString(), face);
            EXPECT_EQ(shown.pixelSize(), 8);
        }
    }
    // The registrar's end took every file back.
    for (const std::string& face : faces)
        EXPECT_FALSE(hasFamily(face)) << face;
}

TEST_F(TerminalFontFiles, AMissingFileIsReportedAndKeepsItsFontObject)
{
    TerminalFontRegistrar registrar;
    CCachedFont* font = GetFontCache().GetFont("absent.fnt", "Tolvane Terminal absent", 255);
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->HasFace());
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Could not load font Tolvane Terminal absent from font file " +
                                            std::string(TD_TERMINAL_FONT_DIR) + "/absent.fnt");
}

// The text drawn in the font at its cell size, '#' for ink, rows split by '|'.
std::string drawn(const QFont& font, const QString& text, int width)
{
    QImage image(width, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(0, 7, text);
    }
    std::string rows;
    for (int y = 0; y < 8; ++y) {
        if (y)
            rows += '|';
        for (int x = 0; x < width; ++x)
            rows += qGray(image.pixel(x, y)) < 128 ? '#' : '.';
    }
    return rows;
}

// The glyph table's picture of the codes side by side.
std::string tableGlyphs(const std::string& codes, int32_t codePage)
{
    std::string rows;
    for (int y = 0; y < 8; ++y) {
        if (y)
            rows += '|';
        for (const char code : codes) {
            const GlyphRows glyph = FindGlyphOfCodePage(RasterSet::Q300, GlyphLayout::k6x8, uint8_t(code), codePage);
            for (int x = 0; x < 6; ++x)
                rows += glyph.rows && (glyph.rows[y] >> (5 - x) & 1) ? '#' : '.';
        }
    }
    return rows;
}

TEST_F(TerminalFontFiles, GlyphsDrawTheTablePixelsOfTheBytesTheEditHolds)
{
    struct Case {
        const char* face;
        int32_t codePage;
        std::string codes;
    };
    const Case cases[] = {
        {"Tolvane Terminal 6x8_850", 850, "A0g"},
        {"Tolvane Terminal 6x8_850", 850, "\x9B\xE1\xB0"},
        {"Tolvane Terminal 6x8_437", 437, "\x9B\x81"},
        {"Tolvane Terminal 6x8_866", 866, "\x80\xA0\xE9"},
        {"Tolvane Terminal 6x8_852", 852, "\xA5\xD8"},
        {"Tolvane Terminal 6x8_869", 869, "\xA4\xD6"},
    };
    TerminalFontRegistrar registrar;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const std::string file = std::string(c.face).substr(std::string("Tolvane Terminal ").size()) + ".fnt";
        CCachedFont* font = GetFontCache().GetFont(file, c.face, 255);
        ASSERT_TRUE(font->HasFace());
        // The edit holds the bytes as characters of the program's code page 850.
        const QString held = FromOemCodes(c.codes);
        const int width = int(c.codes.size()) * 6;
        EXPECT_EQ(drawn(GetTerminalQFont(*font), held, width), tableGlyphs(c.codes, c.codePage)) << c.codes;
    }
}

// With "Use terminal font" on, the OEM edits and combo boxes show the project's texts in
// the terminal's font of the project's character set; switched off, the dialog's font
// again. An edit in Unicode text mode keeps the Unicode font.
TEST_F(TerminalFontFiles, OemControlsTakeTheTerminalFontOfTheProjectCharacterSet)
{
    SettingsStore::Instance().WriteProfileString("General", "UnicodeFontFaceName", "DejaVu Sans");
    TerminalFontRegistrar registrar;
    ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    ASSERT_TRUE(project.Project().CreateParts(0));
    ASSERT_NE(GetSetupCountry(), nullptr);
    GetSetupCountry()->characterSet.SetValue(9);
    TestLanguageDisplay display;
    display.oemDisplay = true;

    QWidget dialog;
    dialog.setFont(QFont("DejaVu Serif", 13));
    auto* edit = new CZEVEditOem(&dialog);
    auto* combo = new CZEVComboBox(&dialog);
    auto* unicode = new CUniCodeEdit(&dialog);
    combo->RefreshFont();
    unicode->SetUnicodeMode(true);
    unicode->SetText(u"\u0416");
    unicode->RefreshFont();
    for (QWidget* control : {static_cast<QWidget*>(edit), static_cast<QWidget*>(combo)}) {
        EXPECT_EQ(QFontInfo(control->font()).family().toStdString(), "Tolvane Terminal 6x8_866");
    }
    EXPECT_EQ(QFontInfo(unicode->font()).family().toStdString(), "DejaVu Sans");

    // Another character set on the next refresh.
    GetSetupCountry()->characterSet.SetValue(10);
    edit->RefreshFont();
    EXPECT_EQ(QFontInfo(edit->font()).family().toStdString(), "Tolvane Terminal 6x8_852");

    display.oemDisplay = false;
    edit->RefreshFont();
    combo->RefreshFont();
    EXPECT_EQ(edit->font(), dialog.font());
    EXPECT_EQ(combo->font(), dialog.font());
    EXPECT_TRUE(m_prompt.Asked().empty());
}

} // namespace
} // namespace td::test
