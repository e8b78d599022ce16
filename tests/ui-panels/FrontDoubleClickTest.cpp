// Double-clicks on a real front panel widget of a project of the 70-line model open the
// real dialogs: a defined local key its key dialog at once, a key on a strip the question
// first, a strip the text strip dialog, and an LED on the expansion keyboard's front the
// LED dialog at its row. What each changes is saved, reopened and saved again unchanged.

#include "PanelFixture.h"

#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "render/front/TermObject.h"
#include "render/front/TerminalPainter.h"
#include "setup/DSetup.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "ui/panels/CDiaFKey.h"
#include "ui/panels/CDiaLed.h"
#include "ui/panels/CDiaQStripOrKey.h"
#include "ui/panels/CDiaTextStrip.h"
#include "ui/panels/CTextStripEdit.h"
#include "ui/panels/FrontPanelWidget.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <cmath>
#include <optional>

namespace td::test {
namespace {

// Opens a project, shows a real front panel widget and checks which dialog a double-click on it
// brings up and what that dialog stores. Show must come first, since it sets both the widget and
// the painter that DoubleClick reads. FindPoint then scans the painter's objects for a point that
// hits just the wanted kind, and WhenModal registers what to do with the dialog. That registration
// has to precede DoubleClick, because the dialog runs and closes within the double-click and the
// tests read its results right afterwards.
class FrontDoubleClick : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        OpenFixture(kKeysProject);
    }
    void TearDown() override
    {
        // The widget was built on a painter and a block of the open project, so it goes before the
        // base class tears down.
        m_front.reset();
        PanelTest::TearDown();
    }
    DBlock& Block() { return *GetBlockContainer()->FindBlock(kGraphicBlockNo); }
    DQkey& Keyboard()
    {
        DQkey* keyboard = FirstKeyboard();
        EXPECT_NE(keyboard, nullptr);
        return *keyboard;
    }
    FrontPanelWidget& Show(TerminalPainter& painter, DBlock* block)
    {
        m_painter = &painter;
        // The block is null for the front of an expansion keyboard, which belongs to no block.
        m_front = std::make_unique<FrontPanelWidget>(painter, block);
        m_front->resize(m_front->sizeHint());
        m_front->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_front.get()));
        return *m_front;
    }
    // The first display point inside an element of the list where the test holds.
    template <typename Test>
    std::optional<QPoint> FindPoint(const TerminalPainter::ObjectList& elements, Test test) const
    {
        for (const auto& element : elements) {
            const FrontRect& r = element->rect;
            // Rounding the top edge up gives the first whole row inside the element: a rect from
            // 10.3 to 20.7 is scanned from 11 to 20. The columns work alike.
            for (int32_t y = static_cast<int32_t>(std::ceil(r.top)); y <= r.bottom; ++y) {
                for (int32_t x = static_cast<int32_t>(std::ceil(r.left)); x <= r.right; ++x) {
                    // The element is passed along with the point, so a caller can demand that the
                    // painter reports this very element there and not one that overlaps it.
                    if (test(*element, x, y))
                        return QPoint(x, y);
                }
            }
        }
        return std::nullopt;
    }
    // Double-clicks the widget where its display point lies.
    void DoubleClick(const QPoint& display)
    {
        // The border may be fractional, hence the rounding up: display 100 with a border of 12.4
        // gives widget 113, and 113 less 12.4 is 100.6, still within pixel 100. Rounding down to
        // 112 would give 99.6 and miss it.
        const QPoint widget(static_cast<int>(std::ceil(display.x() + m_painter->GetBorderLeft())),
                            static_cast<int>(std::ceil(display.y() + m_painter->GetBorderTop())));
        // A failed assertion leaves only this helper: the click is skipped and the calling test
        // goes on to its own checks.
        ASSERT_EQ(m_front->ToDisplay(widget), display);
        QTest::mouseDClick(m_front.get(), Qt::LeftButton, {}, widget);
    }

    std::unique_ptr<FrontPanelWidget> m_front;
    TerminalPainter* m_painter = nullptr;
};

TEST_F(FrontDoubleClick, ADefinedLocalKeyOpensTheKeyDialogAtOnce)
{
    TerminalPainter& painter = *GetCurrentTerminal()->GetTerminalPainter();
    Show(painter, &Block());
    const std::optional<QPoint> at = FindPoint(painter.GetKeys(), [&](const TermObject& key, int32_t x, int32_t y) {
        // Strips and LEDs are ruled out because a key lying on a strip brings up the question
        // instead of the key dialog.
        return painter.KeyAtPoint(x, y) == key.number && !painter.TextStripAtPoint(x, y) && !painter.LedAtPoint(x, y) &&
               Block().GetKeyContainer().FindKey(key.number);
    });
    ASSERT_TRUE(at.has_value());
    const int32_t keyNo = painter.KeyAtPoint(at->x(), at->y());
    // No row has this number, so the check at the end fails if the handler never reads the dialog.
    int selected = -1;
    WhenModal([&selected](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaFKey*>(modal);
        ASSERT_NE(dialog, nullptr) << "no question comes first";
        selected = dialog->GetSelectedRow();
        dialog->reject();
    });
    DoubleClick(*at);
    // Rows count from 0 and keys from 1: key 5 is row 4.
    EXPECT_EQ(selected, keyNo - 1);
}

// On this model no key lies on a strip; a key that can be a local key but is not defined
// in the block asks between the global and the local key.
TEST_F(FrontDoubleClick, AnUndefinedLocalKeyAsksAndCancelChangesNothing)
{
    TerminalPainter& painter = *GetCurrentTerminal()->GetTerminalPainter();
    const TFKey* local = GetCurrentTerminal()->GetKeyboardKeys();
    ASSERT_NE(local, nullptr);
    Show(painter, &Block());
    const std::optional<QPoint> at = FindPoint(painter.GetKeys(), [&](const TermObject& key, int32_t x, int32_t y) {
        // The key range is half-open: with a first key 1 and a count of 16, keys 1 to 16 pass and
        // 17 does not.
        return painter.KeyAtPoint(x, y) == key.number && !painter.TextStripAtPoint(x, y) && !painter.LedAtPoint(x, y) &&
               !Block().GetKeyContainer().FindKey(key.number) && key.number >= local->GetFirstKeyNo() &&
               key.number < local->GetFirstKeyNo() + local->GetKeyCount();
    });
    ASSERT_TRUE(at.has_value());
    const std::string before = SavedBytes();
    QString caption;
    // Both start as the opposite of what is expected, so a handler that never ran cannot pass.
    bool localOffered = false, stripOffered = true;
    WhenModal([&](QWidget* modal) {
        auto* question = qobject_cast<CDiaQStripOrKey*>(modal);
        ASSERT_NE(question, nullptr);
        caption = question->windowTitle();
        localOffered = Item(*question, CDiaQStripOrKey::kLocalKey)->isEnabled();
        stripOffered = Item(*question, CDiaQStripOrKey::kTextStrip)->isEnabled();
        Click(*question, CDiaQStripOrKey::kCancel);
    });
    DoubleClick(*at);
    EXPECT_EQ(caption, "Edit global or local function key?");
    EXPECT_TRUE(localOffered);
    EXPECT_FALSE(stripOffered);
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());
}

TEST_F(FrontDoubleClick, AStripOpensItsDialogAndOkStoresTheText)
{
    TerminalPainter& painter = *GetCurrentTerminal()->GetTerminalPainter();
    Show(painter, &Block());
    const std::optional<QPoint> at = FindPoint(painter.GetTextStrips(), [&](const TermObject&, int32_t x, int32_t y) {
        return painter.TextStripAtPoint(x, y) && !painter.KeyAtPoint(x, y) && !painter.LedAtPoint(x, y);
    });
    ASSERT_TRUE(at.has_value());
    const int32_t stripNo = painter.TextStripAtPoint(at->x(), at->y());
    // The spy has to be connected before the double-click, or it would miss the signal.
    QSignalSpy edited(m_front.get(), &FrontPanelWidget::frontEdited);
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaTextStrip*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Selecting everything makes the typed text replace what the strip held, so the stored
        // text can be compared as a whole.
        dialog->GetEdit().selectAll();
        QTest::keyClicks(&dialog->GetEdit(), "FAN");
        Click(*dialog, 1);
    });
    DoubleClick(*at);
    // The strip is looked up only now, by its number, so the test also holds if the dialog had to
    // create it.
    DTextStrip* stored = GetTextStripContainer()->FindStrip(stripNo);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->text.GetTextValue(), "FAN");
    EXPECT_EQ(edited.count(), 1);
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(FrontDoubleClick, AnLedOnTheKeyboardFrontOpensTheLedDialogAtItsRow)
{
    TerminalPainter* painter = Keyboard().GetKeyboardPainter(nullptr);
    ASSERT_NE(painter, nullptr);
    Show(*painter, nullptr);
    const std::optional<QPoint> at = FindPoint(painter->GetLeds(), [&](const TermObject& led, int32_t x, int32_t y) {
        // LED 1 is skipped because its row 0 is also where a dialog that ignored the clicked LED
        // could start. LED 2 or higher proves that the row was chosen.
        return led.number > 1 && painter->LedAtPoint(x, y) == led.number;
    });
    ASSERT_TRUE(at.has_value());
    const int32_t ledNo = painter->LedAtPoint(at->x(), at->y());
    int selected = -1;
    WhenModal([&selected](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaLed*>(modal);
        ASSERT_NE(dialog, nullptr);
        selected = dialog->GetSelectedRow();
        auto* address = Item<QLineEdit>(*dialog, CDiaLed::kAddress);
        ASSERT_NE(address, nullptr);
        address->setFocus();
        QTest::keyClicks(address, "M8195");
        // Update comes before Exit, since the address is expected in the keyboard's LED list once
        // the dialog has closed.
        Click(*dialog, CDiaLed::kUpdate);
        Click(*dialog, CDiaLed::kExit);
    });
    DoubleClick(*at);
    EXPECT_EQ(selected, ledNo - 1);
    DLED* stored = Keyboard().GetLEDs().FindLED(ledNo);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->io.GetAddress(), "M8195");
    ExpectReopensEqualAndResavesIdentical();
}

} // namespace
} // namespace td::test
