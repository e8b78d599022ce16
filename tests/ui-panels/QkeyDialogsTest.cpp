// The expansion keyboard's properties and front dialogs on the keys fixture (keyboard
// station 3): the properties dialog titled by the keyboard, refusing a wrong signal
// without touching the keyboard and telling the views on OK; the front dialog as large as
// the keyboard's picture, drawing it pixel for pixel, opening a key's dialog on a
// double-click and naming the element under the mouse in a bubble while tool tips are on.

#include "ui-panels/PanelFixture.h"

#include "render/front/TerminalPainter.h"
#include "support/ReplaceText.h"
#include "ui/controls/CBubble.h"
#include "ui/panels/CDiaFKey.h"
#include "ui/panels/FrontPanelWidget.h"
#include "ui/panels/QPainterFrontCanvas.h"
#include "ui/settings/CDiaQkey.h"
#include "ui/settings/SettingsLaunchers.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>

namespace td::test {
namespace {

constexpr int32_t kCrossReferenceView = 14;
constexpr int32_t kChangedHint = 19;
// Bits of the fixture's internal-variables driver that exist without settings.
constexpr char kEnableBit[] = "M8196";
constexpr char kDimBit[] = "M8197";

class QkeyDialogs : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        OpenFixture(kKeysProject);
    }
    DQkey& Keyboard()
    {
        DQkey* keyboard = FirstKeyboard();
        EXPECT_NE(keyboard, nullptr);
        return *keyboard;
    }
    static void Press(QWidget* dialog, QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }
    static std::string textOf(const DDataField& field)
    {
        std::string text;
        field.GetText(text);
        return text;
    }
    // The mouse moved onto the widget's point. Sent to the widget itself: the offscreen
    // platform hands a moved cursor to whichever window it lists first, here the main frame.
    static void Hover(QWidget* widget, const QPoint& at)
    {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // The widget point of a display point of the painter.
    static QPoint ToWidget(const TerminalPainter& painter, const QPoint& display)
    {
        return {static_cast<int>(std::ceil(display.x() + painter.GetBorderLeft())),
                static_cast<int>(std::ceil(display.y() + painter.GetBorderTop()))};
    }
    // The first display point of a key that is no LED and no strip.
    static std::optional<QPoint> KeyPoint(const TerminalPainter& painter)
    {
        for (const auto& key : painter.GetKeys()) {
            const FrontRect& r = key->rect;
            for (int32_t y = static_cast<int32_t>(std::ceil(r.top)); y <= r.bottom; ++y) {
                for (int32_t x = static_cast<int32_t>(std::ceil(r.left)); x <= r.right; ++x) {
                    if (painter.KeyAtPoint(x, y) == key->number && !painter.LedAtPoint(x, y) &&
                        !painter.TextStripAtPoint(x, y))
                        return QPoint(x, y);
                }
            }
        }
        return std::nullopt;
    }
};

TEST_F(QkeyDialogs, PropertiesRefuseAWrongSignalAndStoreOnOk)
{
    DQkey& keyboard = Keyboard();
    ASSERT_EQ(keyboard.station.GetValue(), 3u);
    HintRecorder& view = Recorder(kCrossReferenceView);
    const std::string before = SavedBytes();
    WhenModal([this](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "T-Key 3");
        // For a person to look at.
        dialog->grab().save(QString::fromStdString((std::filesystem::current_path() / "td-DiaQkeyProperties.png").string()));
        Type(Item<QLineEdit>(*dialog, 1529), "QQ7");
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(Messages().empty());
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(RunQkeyPropertiesDialog(keyboard));
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());

    view.hints.clear();
    WhenModal([this](QWidget* dialog) {
        Click(*dialog, 1527);
        Type(Item<QLineEdit>(*dialog, 1529), kEnableBit);
        Type(Item<QLineEdit>(*dialog, 160), kDimBit);
        Press(dialog, QDialogButtonBox::Ok);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open: " << testing::PrintToString(Messages());
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    EXPECT_TRUE(RunQkeyPropertiesDialog(keyboard));
    EXPECT_TRUE(DocumentModified());
    EXPECT_TRUE(keyboard.ledAck.GetValue());
    EXPECT_EQ(textOf(keyboard.ioEnable), kEnableBit);
    EXPECT_EQ(textOf(keyboard.ioDim), kDimBit);
    const std::vector<std::pair<int32_t, DBase*>> expected = {{kChangedHint, &keyboard}};
    EXPECT_EQ(view.hints, expected);
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(QkeyDialogs, FrontShowsTheWholePictureAtFullSize)
{
    TerminalPainter* painter = Keyboard().GetKeyboardPainter(nullptr);
    ASSERT_NE(painter, nullptr);
    int32_t width = 0;
    int32_t height = 0;
    ASSERT_TRUE(painter->GetFrontSize(width, height));
    CDiaQkey dialog(Keyboard());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), "T-Key 3");
    // The client area is the picture: the right and bottom keys can be reached.
    EXPECT_EQ(dialog.size(), QSize(width, height));
    ASSERT_NE(dialog.GetPanel(), nullptr);
    EXPECT_EQ(dialog.GetPanel()->geometry(), QRect(0, 0, width, height));
    QImage expected(width, height, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter into(&expected);
        QPainterFrontCanvas canvas(into);
        painter->DrawFront(canvas, {0, 0, width, height}, 0, 0, 1);
    }
    const QImage shown = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint at : {QPoint(width / 2, height / 2), QPoint(width - 1, height - 1), QPoint(3, 3)})
        EXPECT_EQ(shown.pixel(at), expected.pixel(at)) << at.x() << "," << at.y();
    // For a person to look at.
    shown.save(QString::fromStdString((std::filesystem::current_path() / "td-keyboard-front.png").string()));
}

TEST_F(QkeyDialogs, DoubleClickOnAKeyOpensItsDialog)
{
    TerminalPainter* painter = Keyboard().GetKeyboardPainter(nullptr);
    ASSERT_NE(painter, nullptr);
    const std::optional<QPoint> at = KeyPoint(*painter);
    ASSERT_TRUE(at.has_value());
    bool opened = false;
    WhenModal([&](QWidget* front) {
        auto* dialog = qobject_cast<CDiaQkey*>(front);
        ASSERT_NE(dialog, nullptr);
        WhenModal([&opened](QWidget* keyDialog) {
            opened = qobject_cast<CDiaFKey*>(keyDialog) != nullptr;
            static_cast<QDialog*>(keyDialog)->reject();
        });
        QTest::mouseDClick(dialog->GetPanel(), Qt::LeftButton, {}, ToWidget(*painter, *at));
        dialog->reject();
    });
    EXPECT_TRUE(RunQkeyViewDialog(Keyboard()));
    EXPECT_TRUE(opened);
}

TEST_F(QkeyDialogs, BubbleNamesTheElementUnderTheMouseWhileToolTipsAreOn)
{
    TerminalPainter* painter = Keyboard().GetKeyboardPainter(nullptr);
    ASSERT_NE(painter, nullptr);
    const std::optional<QPoint> key = KeyPoint(*painter);
    ASSERT_TRUE(key.has_value());
    std::string described;
    uintptr_t identity = 0;
    ASSERT_TRUE(painter->DescribeAtPoint(nullptr, key->x(), key->y(), described, identity));
    for (bool tips : {true, false}) {
        GetMainFrame()->SetShowToolTips(tips);
        CDiaQkey dialog(Keyboard());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        FrontPanelWidget* panel = dialog.GetPanel();
        const CBubble& bubble = dialog.GetBubble();
        const QPoint onKey = ToWidget(*painter, *key);
        Hover(panel, onKey);
        const bool pending = bubble.IsShown() || bubble.GetTimer().isActive();
        EXPECT_EQ(pending, tips);
        if (tips) {
            EXPECT_EQ(bubble.GetText(), FromAnsi(described));
        }
        // Within the same key: shown once, the first delay not started again.
        const int remaining = bubble.GetTimer().remainingTime();
        Hover(panel, onKey + QPoint(1, 0));
        if (tips) {
            EXPECT_TRUE(bubble.GetTimer().isActive());
            EXPECT_LE(bubble.GetTimer().remainingTime(), remaining);
        }
        // Over nothing the bubble goes.
        Hover(panel, QPoint(0, 0));
        EXPECT_FALSE(bubble.IsShown() || bubble.GetTimer().isActive());
    }
}

} // namespace
} // namespace td::test
