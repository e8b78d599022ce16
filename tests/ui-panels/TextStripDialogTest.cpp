// The text strip dialog on a real project of a model with a front: the strip's text, its
// size and font on screen, alignment, font and colour choices, storing and Cancel.

#include "PanelFixture.h"

#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "render/front/TermObject.h"
#include "render/front/TerminalPainter.h"
#include "terminal/Terminal.h"
#include "ui/panels/CDiaTextStrip.h"
#include "ui/panels/CTextStripEdit.h"
#include "ui/panels/TextStripFontDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QTextDocument>

namespace td::test {
namespace {

// Runs the text strip dialog against the keys project and compares three things: what the edit
// shows, what the strip container holds after OK, and the bytes the project would save. Open()
// makes the dialog that Edit(), Ok() and ChooseBackground() then work on, so it has to come first
// in a test. Choices in the dialog show in the edit at once but reach the stored strip only with
// OK. Nested colour and font dialogs are answered by WhenModal callbacks set up before the click
// that opens them.
constexpr int32_t kStoredStrip = 1;   // "RUN" and "STOP" on yellow
constexpr int32_t kUnknownStrip = 999; // no strip of the front has this number

class TextStripDialog : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        OpenFixture(kKeysProject);
    }
    // The dialog goes before the base fixture is taken down, the reverse of the order in which
    // they were set up.
    void TearDown() override
    {
        m_dialog.reset();
        PanelTest::TearDown();
    }
    // A second call in the same test replaces the dialog, so references from an earlier Open() or
    // Edit() no longer hold. The dialog has no parent, which leaves m_dialog its only owner.
    // EXPECT is used because gtest's ASSERT macros need a function returning void.
    CDiaTextStrip& Open(int32_t stripNo)
    {
        m_dialog = std::make_unique<CDiaTextStrip>(stripNo, nullptr);
        m_dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        return *m_dialog;
    }
    CTextStripEdit& Edit() { return m_dialog->GetEdit(); }
    // Looks the strip up afresh on each call, as OK may have removed it; the result is then null.
    DTextStrip* Stored(int32_t stripNo) { return GetTextStripContainer()->FindStrip(stripNo); }
    // The dialog's button 1 ends it with Accepted; button 2, clicked in the Cancel test, ends it
    // with Rejected.
    void Ok() { QTest::mouseClick(Item<QAbstractButton>(*m_dialog, 1), Qt::LeftButton); }
    // Chooses the background colour in the colour dialog.
    void ChooseBackground(const QColor& color)
    {
        WhenModal([color](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(color);
            dialog->accept();
        });
        Click(*m_dialog, CDiaTextStrip::kBackground);
    }

    std::unique_ptr<CDiaTextStrip> m_dialog;
};

TEST_F(TextStripDialog, EditShowsTheStripAtItsSizeOnTheFrontInItsFontAndColours)
{
    TerminalPainter* painter = GetCurrentTerminal()->GetTerminalPainter();
    ASSERT_NE(painter, nullptr);
    const TermObject* strip = painter->FindTextStrip(kStoredStrip);
    ASSERT_NE(strip, nullptr);
    const FrontRect& mm = strip->textRect;
    // With an offset of 0, a size wrongly taken from right or bottom alone would equal the true
    // one, so both offsets must be above 0.
    ASSERT_GT(mm.left, 0);
    ASSERT_GT(mm.top, 0);
    Open(kStoredStrip);
    EXPECT_EQ(Edit().toPlainText(), "RUN\nSTOP");
    // The divisor is 25.1 and the result is cut to whole pixels: a width of 50 at 96 dpi gives
    // 4800 / 25.1 = 191.2, so 191.
    EXPECT_EQ(Edit().width(), int((mm.right - mm.left) * Edit().logicalDpiX() / 25.1));
    EXPECT_EQ(Edit().height(), int((mm.bottom - mm.top) * Edit().logicalDpiY() / 25.1));
    // The stored font is 8 points: (dpi * 8) / -72 pixels high.
    EXPECT_EQ(Edit().font().pixelSize(), Edit().logicalDpiY() * 8 / 72);
    EXPECT_EQ(Edit().palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(Edit().palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_TRUE(Item<QAbstractButton>(*m_dialog, CDiaTextStrip::kLeft)->isChecked());
    EXPECT_TRUE(Item<QAbstractButton>(*m_dialog, CDiaTextStrip::kTop)->isChecked());
}

TEST_F(TextStripDialog, StripUnknownToTheFrontKeepsTheEditsOwnSize)
{
    Open(kUnknownStrip);
    EXPECT_EQ(Edit().size(), QSize(CTextStripEdit::kDefaultWidth, CTextStripEdit::kDefaultHeight));
    EXPECT_TRUE(Edit().toPlainText().isEmpty());
}

TEST_F(TextStripDialog, AlignmentChangesKeepTextAndFont)
{
    Open(kStoredStrip);
    Edit().setFocus();
    // Ctrl+End puts the cursor behind "STOP", so that Return and "AUTO" add a third line instead
    // of splitting the text.
    QTest::keyClick(&Edit(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&Edit(), Qt::Key_Return);
    QTest::keyClicks(&Edit(), "AUTO");
    // Taken after typing and before the alignment clicks, so the later comparison sees only what
    // those clicks change.
    const QFont font = Edit().font();
    Click(*m_dialog, CDiaTextStrip::kRight);
    EXPECT_EQ(Edit().document()->defaultTextOption().alignment(), Qt::AlignRight);
    Click(*m_dialog, CDiaTextStrip::kCentered);
    EXPECT_EQ(Edit().document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(Edit().toPlainText(), "RUN\nSTOP\nAUTO");
    EXPECT_EQ(Edit().font(), font);
    Click(*m_dialog, CDiaTextStrip::kBottom);
    Ok();
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    ASSERT_NE(Stored(kStoredStrip), nullptr);
    // The edit separates lines with \n, the stored text with \r\n.
    EXPECT_EQ(Stored(kStoredStrip)->text.GetTextValue(), "RUN\r\nSTOP\r\nAUTO");
    // Centred was the last horizontal choice, after right, so 3 is centred here; in vertAdjust
    // below, 3 is bottom.
    EXPECT_EQ(Stored(kStoredStrip)->adjust.GetValue(), 3);
    EXPECT_EQ(Stored(kStoredStrip)->vertAdjust.GetValue(), 3);
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(TextStripDialog, EmptyWhiteStripIsRemovedAndAnyOtherKept)
{
    HintRecorder& views = Recorder(kViewLeds);
    Open(kStoredStrip);
    // Only the text goes; the yellow background stays, and that alone keeps the strip in the
    // container.
    Edit().clear();
    Ok();
    ASSERT_NE(Stored(kStoredStrip), nullptr) << "an empty strip on yellow is still a strip";
    EXPECT_TRUE(Stored(kStoredStrip)->text.GetTextValue().empty());
    // Exactly one hint is expected: storing tells the views once.
    EXPECT_EQ(views.Hints(), std::vector<int32_t>{27});

    // The strip stored by the first half is already empty, so white is the only change left to
    // make it removable.
    Open(kStoredStrip);
    ChooseBackground(Qt::white);
    EXPECT_EQ(Edit().palette().color(QPalette::Base), QColor(Qt::white));
    Ok();
    EXPECT_EQ(Stored(kStoredStrip), nullptr);
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(TextStripDialog, FontChoiceSetsFontSizeAndTextColour)
{
    Open(kStoredStrip);
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TextStripFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetColor(), 0u) << "the strip's text colour is preset";
        QFont chosen = dialog->GetFont();
        // Only the size is changed on the font the dialog came with, so the rest of the strip's
        // font is carried along.
        chosen.setPointSize(12);
        dialog->GetFontChooser().setCurrentFont(chosen);
        dialog->GetColorCombo().setCurrentIndex(dialog->GetColorCombo().findText("Red"));
        dialog->accept();
    });
    Click(*m_dialog, CDiaTextStrip::kFont);
    // Whole-number division: at 96 dpi, 96 * 12 / 72 = 16 pixels.
    EXPECT_EQ(Edit().font().pixelSize(), Edit().logicalDpiY() * 12 / 72);
    EXPECT_EQ(Edit().palette().color(QPalette::Text), QColor(255, 0, 0));
    Ok();
    ASSERT_NE(Stored(kStoredStrip), nullptr);
    LogFont font;
    int32_t points = 0;
    Stored(kStoredStrip)->font.GetLogFont(font, points);
    EXPECT_EQ(points, 12);
    // The stored height is the same figure made negative: at 96 dpi, 1152 / -72 = -16.
    EXPECT_EQ(font.height, Edit().logicalDpiY() * 12 / -72);
    // The stored colour has red in its lowest byte, so the QColor(255, 0, 0) seen in the edit is
    // 0x0000FF here.
    EXPECT_EQ(Stored(kStoredStrip)->colorText.GetRgb(), 0x0000FFu);
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(TextStripDialog, CancelAfterFontAndColourChangesLeavesTheProjectUnchanged)
{
    // Taken before the dialog opens, so a change made merely by opening it would show in the
    // comparison as well.
    const std::string before = SavedBytes();
    Open(kStoredStrip);
    ChooseBackground(Qt::blue);
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TextStripFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->GetColorCombo().setCurrentIndex(dialog->GetColorCombo().findText("Green"));
        dialog->accept();
    });
    Click(*m_dialog, CDiaTextStrip::kFont);
    // Text is typed too, so background, font colour and text are all pending when Cancel is
    // clicked.
    QTest::keyClicks(&Edit(), "more");
    QTest::mouseClick(Item<QAbstractButton>(*m_dialog, 2), Qt::LeftButton);
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());
}

} // namespace
} // namespace td::test
