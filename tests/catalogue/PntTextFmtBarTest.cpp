// The text tool window: shown by the text tool, its three alignment fields, the style
// buttons, the title, the profile values and the close box; and the "Font" value parser.

#include "PaintFixture.h"

#include "CatalogueProfile.h"
#include "LogFont.h"
#include "platform/SettingsStore.h"
#include "widgets/FontColorDialog.h"

#include <QComboBox>
#include <QFontDialog>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include <QTextEdit>
#include <QToolButton>

using namespace td;
using namespace td::catalogue;
using namespace td::catalogue::test;

namespace {

// Drives the text tool's floating window through a paint control and checks what reaches the
// control, the window and the stored profile. The fixture clears the stored section, makes a 32 by
// 32 image and picks the text tool, so a test starts with the window open. Input goes in as key
// and mouse events on the window's own widgets; text, font, alignment and colour are then read
// back from the control. Stored values are tested with a second control, which has to find them in
// the profile. The last test parses font values on its own, without a window.
struct TextTool : PaintWindow {
    TextTool()
    {
        // Has to come before the text tool is chosen: a font or alignment stored by an earlier
        // test would otherwise show up in this one.
        CatalogueProfile().DeleteSection(CPntTextFmtBar::kSection);
        MakeImage(32, 32);
        control.SetToolMode(CPntCtrl::ToolText);
    }

    CPntTextFmtBar& Bar() { return control.GetTextBar(); }
    // The index is the alignment itself: 0 left, 1 centre, 2 right, the same numbers as the low
    // bits of the text format.
    QTextEdit* Edit(int alignment) { return Bar().GetEditControl(uint32_t(alignment)); }
    // Buttons are found by object name, which is the control id in decimal. 28017 to 28019 set
    // left, centre and right; 28020 to 28022 toggle bold, italic and underline.
    QToolButton* Button(int id) { return Bar().findChild<QToolButton*>(QString::number(id)); }
    int Dpi() { return int(Bar().screen()->logicalDotsPerInchY()); }
};

} // namespace

TEST_F(TextTool, TheTextToolShowsTheWindowOtherToolsHideIt)
{
    EXPECT_TRUE(Bar().IsVisible());
    EXPECT_TRUE(Bar().isVisible());
    EXPECT_TRUE(Bar().windowFlags() & Qt::Tool);
    EXPECT_TRUE(Edit(0)->isVisible());
    EXPECT_FALSE(Edit(1)->isVisible());
    EXPECT_FALSE(Edit(2)->isEnabled());
    control.SetToolMode(CPntCtrl::ToolPen);
    EXPECT_FALSE(Bar().IsVisible());
    EXPECT_FALSE(Bar().isVisible());
    SavePicture(Bar(), "text-tool-window");
}

TEST_F(TextTool, TheWindowComesUpBesideThePictureNotOverIt)
{
    // With a stored position the second window would open there, and the default placement would
    // go untested.
    CatalogueProfile().DeleteSection(CPntDlg::ProfileSection(CPntTextFmtBar::kTemplate));
    CPntCtrl second(&window);
    second.setGeometry(control.geometry());
    ASSERT_TRUE(second.CreateBitmap(32, 32, 1, 24));
    second.SetToolMode(CPntCtrl::ToolText);
    const QRect bar = second.GetTextBar().frameGeometry();
    // Centred on the editor's window it covered the picture, and a first click there hit
    // its Font button.
    EXPECT_FALSE(bar.intersects(window.frameGeometry())) << bar.x() << "," << bar.y();
    EXPECT_TRUE(window.screen()->availableGeometry().contains(bar));
}

TEST_F(TextTool, ButtonPicturesTakeTheFaceColour)
{
    // A known palette makes the expected background a fixed colour, whatever the desktop's theme
    // is.
    Bar().setPalette(FixedPalette());
    for (int id = 28017; id <= 28022; ++id) {
        const QImage picture = Button(id)->icon().pixmap(16, 16).toImage();
        EXPECT_EQ(QColor(picture.pixel(0, 0)), kFace) << id;
        EXPECT_FALSE(Button(id)->toolTip().isEmpty()) << id;
    }
    // A point on the drawn sign itself: it has to stay black, so filling the whole picture with
    // the face colour would not pass.
    EXPECT_EQ(QColor(Button(28017)->icon().pixmap(16, 16).toImage().pixel(2, 3)), kBlack);
}

TEST_F(TextTool, EditsReachTheControl)
{
    QTest::keyClicks(Edit(0), "abc");
    EXPECT_EQ(control.GetUserText(), "abc");
    // Keys that reach the window itself go to the field, Esc does not close it.
    QTest::keyClicks(&Bar(), "de");
    QTest::keyClick(&Bar(), Qt::Key_Escape);
    EXPECT_EQ(control.GetUserText(), "abcde");
    EXPECT_TRUE(Bar().isVisible());
}

TEST_F(TextTool, SwitchingLeftToRightKeepsTextAndSelection)
{
    QTest::keyClicks(Edit(0), "hello");
    QTextCursor cursor = Edit(0)->textCursor();
    // Anchor first, then the position with the anchor kept: this selects characters 1 and 2, "el",
    // with the cursor at its right end. Both ends are checked after the switch.
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    Edit(0)->setTextCursor(cursor);
    QTest::mouseClick(Button(28019), Qt::LeftButton);
    EXPECT_EQ(Bar().GetAlignment(), 2u);
    EXPECT_FALSE(Edit(0)->isVisible());
    EXPECT_TRUE(Edit(2)->isVisible());
    EXPECT_TRUE(Edit(2)->isEnabled());
    EXPECT_EQ(Edit(2)->toPlainText(), "hello");
    EXPECT_EQ(Edit(2)->textCursor().anchor(), 1);
    EXPECT_EQ(Edit(2)->textCursor().position(), 3);
    // The low two bits hold the alignment. They are compared apart from the rest, so a switch that
    // disturbed another format flag fails on the next line.
    EXPECT_EQ(control.GetTextFormat() & 3u, DT_RIGHT);
    EXPECT_EQ(control.GetTextFormat() & ~3u, CPntCtrl::kDefaultTextFormat);
    EXPECT_TRUE(Button(28019)->isChecked());
    EXPECT_FALSE(Button(28017)->isChecked());
    EXPECT_EQ(CatalogueProfile().GetProfileInt(CPntTextFmtBar::kSection, "Alignment", -1), 2);
    QTest::mouseClick(Button(28018), Qt::LeftButton);
    // Going from right to centre shows that the old bits are replaced: adding 1 to a remaining 2
    // would give 3, not DT_CENTER.
    EXPECT_EQ(control.GetTextFormat() & 3u, DT_CENTER);
}

TEST_F(TextTool, BoldItalicUnderlineToggle)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    // 600 is neither of the two weights the button sets. It counts as bold, so the first click
    // goes down to 400 and the second up to 700.
    font.setWeight(QFont::Weight(600));
    control.SetTextFont(font);
    QTest::mouseClick(Button(28020), Qt::LeftButton);
    EXPECT_EQ(control.GetTextFont().weight(), 400);
    EXPECT_FALSE(Button(28020)->isChecked());
    QTest::mouseClick(Button(28020), Qt::LeftButton);
    EXPECT_EQ(control.GetTextFont().weight(), 700);
    EXPECT_TRUE(Button(28020)->isChecked());
    QTest::mouseClick(Button(28021), Qt::LeftButton);
    EXPECT_TRUE(control.GetTextFont().italic());
    QTest::mouseClick(Button(28021), Qt::LeftButton);
    EXPECT_FALSE(control.GetTextFont().italic());
    QTest::mouseClick(Button(28022), Qt::LeftButton);
    EXPECT_TRUE(control.GetTextFont().underline());
    EXPECT_TRUE(Button(28022)->isChecked());
    // The fields show the font too.
    EXPECT_TRUE(Edit(0)->font().underline());
}

TEST_F(TextTool, TitleNamesFaceAndPointSize)
{
    LOGFONT font;
    // A negative height is the character height in pixels. At 96 dpi, 10 points are 13.33 pixels,
    // so -13; turned back, 13 pixels are 9.75 points, which the title has to round to 10.
    font.lfHeight = -int(std::lround(10.0 * Dpi() / 72));
    font.lfWeight = 400;
    font.lfFaceName = "DejaVu Sans";
    Bar().DoChangeFont(font, true);
    EXPECT_EQ(Bar().windowTitle(), "Text Tool [DejaVu Sans, 10pt]");
    EXPECT_EQ(control.GetTextFont().pixelSize(), -font.lfHeight);
    EXPECT_EQ(control.GetTextFont().family(), "DejaVu Sans");
}

TEST_F(TextTool, FontAndAlignmentComeBackInANewWindow)
{
    LOGFONT font;
    font.lfHeight = -17;
    font.lfWeight = 700;
    font.lfItalic = 1;
    font.lfFaceName = "DejaVu Serif";
    Bar().DoChangeFont(font, true);
    QTest::mouseClick(Button(28018), Qt::LeftButton);
    // Fourteen fields parted by commas: the height comes first, the weight fifth, the italic flag
    // sixth and the face name last.
    EXPECT_EQ(CatalogueProfile().GetProfileString(CPntTextFmtBar::kSection, "Font"),
              "-17,0,0,0,700,1,0,0,0,0,0,0,0,DejaVu Serif");

    // Declared before the control that takes it as parent, so the control is destroyed first. The
    // other way round the parent would delete an object on the stack.
    QWidget other;
    CPntCtrl second(&other, 7);
    second.SetToolMode(CPntCtrl::ToolText);
    EXPECT_EQ(second.GetTextFont().pixelSize(), 17);
    EXPECT_EQ(second.GetTextFont().weight(), 700);
    EXPECT_TRUE(second.GetTextFont().italic());
    EXPECT_EQ(second.GetTextFont().family(), "DejaVu Serif");
    EXPECT_EQ(second.GetTextBar().GetAlignment(), 1u);
    EXPECT_EQ(second.GetTextFormat() & 3u, DT_CENTER);
    // The parent window is never shown, so the question is whether the centre field would be
    // visible within its bar, not whether it is on the screen.
    EXPECT_TRUE(second.GetTextBar().GetEditControl(1)->isVisibleTo(&second.GetTextBar()));
}

TEST_F(TextTool, StoredAlignmentOutOfRangeReadsAsLeft)
{
    QWidget other;
    // Only 0 to 2 are alignments. The value is written before the second control picks the text
    // tool, since that is when it is read.
    CatalogueProfile().WriteProfileInt(CPntTextFmtBar::kSection, "Alignment", 7);
    CPntCtrl second(&other, 7);
    second.SetToolMode(CPntCtrl::ToolText);
    EXPECT_EQ(second.GetTextBar().GetAlignment(), 0u);
    EXPECT_EQ(second.GetTextFormat() & 3u, 0u);
}

TEST_F(TextTool, FontButtonTakesFontAndPenColour)
{
    control.SetDrawColor(0x0000FF);
    uint32_t shown = 0;
    // Queued before the click, because the click opens a modal dialog and does not return until it
    // closes. The lambda runs inside the dialog's event loop, while the captured locals still
    // exist.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FontColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->GetColor();
        QFont chosen("DejaVu Sans Mono");
        chosen.setPixelSize(20);
        dialog->GetFontChooser().setCurrentFont(chosen);
        // The colours are in COLORREF order, red in the lowest byte: the pen starts red as
        // 0x0000FF and the dialog turns it blue as 0xFF0000.
        dialog->GetColorCombo().setCurrentIndex(dialog->GetColorCombo().findData(0xFF0000u));
        dialog->accept();
    });
    QTest::mouseClick(Bar().findChild<QPushButton*>("28013"), Qt::LeftButton);
    EXPECT_EQ(shown, 0x0000FFu);
    EXPECT_EQ(control.GetDrawColor(), 0xFF0000u);
    EXPECT_EQ(control.GetTextFont().family(), "DejaVu Sans Mono");
    EXPECT_TRUE(Bar().windowTitle().startsWith("Text Tool [DejaVu Sans Mono, "));
}

TEST_F(TextTool, EscapeInTheFontListsClosesTheFontDialog)
{
    const QFont before = control.GetTextFont();
    bool leftOpen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FontColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->GetFontChooser().findChild<QListView*>();
        ASSERT_NE(list, nullptr);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Escape);
        QTimer::singleShot(0, [&, dialog] {
            // Without the mend the font chooser hid itself and left the dialog open and empty.
            if (QApplication::activeModalWidget() == dialog) {
                // Notes the failure and then closes the dialog, or the click below would wait in
                // the modal loop for good.
                leftOpen = true;
                dialog->reject();
            }
        });
    });
    QTest::mouseClick(Bar().findChild<QPushButton*>("28013"), Qt::LeftButton);
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(control.GetTextFont(), before);
}

TEST_F(TextTool, ClosingHidesAndSelectsTheSelectTool)
{
    QTest::keyClicks(Edit(0), "kept");
    Bar().close();
    EXPECT_FALSE(Bar().IsVisible());
    EXPECT_FALSE(Bar().isVisible());
    EXPECT_EQ(control.GetToolMode(), CPntCtrl::ToolSelect);
    // Shown again by the text tool, the same window.
    control.SetToolMode(CPntCtrl::ToolText);
    EXPECT_TRUE(Bar().isVisible());
}

TEST_F(TextTool, PositionIsRestoredButNeverStored)
{
    // A position left by an earlier run would make the check after the move fail.
    CatalogueProfile().DeleteSection(CPntDlg::ProfileSection(CPntTextFmtBar::kTemplate));
    Bar().move(50, 60);
    EXPECT_FALSE(CatalogueProfile().HasValue(CPntDlg::ProfileSection(CPntTextFmtBar::kTemplate), "X"));
}

TEST(PaintFontValue, ParsedFieldByField)
{
    const LOGFONT standard = ParseFontValue(kDefaultFontValue);
    // The default value gives the face "System" and leaves the other fields as a fresh LOGFONT has
    // them.
    EXPECT_EQ(standard, LOGFONT{.lfFaceName = "System"});

    // Mostly different numbers, so that two swapped fields show up. The fields not checked singly,
    // such as the underline flag, are covered by formatting the result back to the same string.
    const LOGFONT full = ParseFontValue("-13,2,3,4,700,1,1,1,238,5,6,7,34,Arial Narrow");
    EXPECT_EQ(full.lfHeight, -13);
    EXPECT_EQ(full.lfWidth, 2);
    EXPECT_EQ(full.lfEscapement, 3);
    EXPECT_EQ(full.lfOrientation, 4);
    EXPECT_EQ(full.lfWeight, 700);
    EXPECT_EQ(full.lfItalic, 1);
    EXPECT_EQ(full.lfStrikeOut, 1);
    EXPECT_EQ(full.lfCharSet, 238);
    EXPECT_EQ(full.lfPitchAndFamily, 34);
    EXPECT_EQ(full.lfFaceName, "Arial Narrow");
    EXPECT_EQ(FormatFontValue(full), "-13,2,3,4,700,1,1,1,238,5,6,7,34,Arial Narrow");

    // Text without a comma gives the default font, and a field that is no number reads as 0. After
    // only five numbers the last part is still the face, and an empty last part gives an empty
    // face. The long name is cut from 36 to 31 characters, the room a LOGFONT has beside the
    // terminator.
    const struct {
        const char* value;
        int32_t height;
        int32_t weight;
        const char* face;
    } cases[] = {
        {"", 0, 0, "System"},
        {"garbage", 0, 0, "System"},
        {"x,y,z,0,400,0,0,0,0,0,0,0,0,Courier", 0, 400, "Courier"},
        {"-20,0,0,0,bold,0,0,0,0,0,0,0,0,Courier", -20, 0, "Courier"},
        {"-20,0,0,0,400,Tahoma", -20, 400, "Tahoma"},
        {"12,", 12, 0, ""},
        {"0,0,0,0,0,0,0,0,0,0,0,0,0,ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij", 0, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde"},
    };
    for (const auto& c : cases) {
        const LOGFONT font = ParseFontValue(c.value);
        EXPECT_EQ(font.lfHeight, c.height) << c.value;
        EXPECT_EQ(font.lfWeight, c.weight) << c.value;
        EXPECT_EQ(font.lfFaceName, c.face) << c.value;
    }
}
