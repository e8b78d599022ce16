// The LED view on the 70-line fixture project (LED 2 lights with D8192): opened through the
// document's command and by the front's editing, its rows with and without stored LEDs,
// Update and Clear with their questions and the hints the other views get, the rebuild
// after a driver change, the start row, the text strip of an LED and a model without LEDs.

#include "BlockDialogFixture.h"

#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "render/front/TermObject.h"
#include "render/front/TerminalPainter.h"
#include "support/ReplaceText.h"
#include "terminal/ModelFactory.h"
#include "terminal/THardware.h"
#include "widgets/CJQListCtrl.h"
#include "ui/panels/CDiaTextStrip.h"
#include "ui/panels/CTextStripEdit.h"
#include "ui/panels/FrontPainters.h"
#include "support/LongestAddress.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/project/CViewLed.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewSelections.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace td::test {
namespace {

constexpr uint32_t kLedCommand = 30014;

class LedView : public BlockDialogTest {
protected:
    void TearDown() override
    {
        GetViewSelections().LedViewStartRow = 0;
        BlockDialogTest::TearDown();
    }
    CViewLed* OpenView()
    {
        App().GetMainFrame()->OnCommand(kLedCommand);
        m_view = dynamic_cast<CViewLed*>(FindViewOfKind(kViewLeds));
        return m_view;
    }
    CJQListCtrl& List() { return *m_view->GetEditor().GetListControl(); }
    std::string Row(int row) { return RowText(List(), row); }
    void ClickRow(int row) { ClickListRow(List(), row); }
    int Selected() { return m_view->GetEditor().GetSelectedRow(); }
    void TypeAddress(const QString& text) { test::Type(Item<QLineEdit>(*m_view, CViewLed::kAddress), text); }
    DLEDContainer& Leds() { return *GetLEDContainer(); }
    int32_t LedCount() { return Model().GetLeds()->GetLedCount(); }

    // The view's rows: L1 to the model's count, LED 2 with its signal when stored.
    void ExpectRows(bool stored)
    {
        ASSERT_NE(OpenView(), nullptr);
        EXPECT_EQ(m_view->GetViewTitle(), "LEDS");
        ASSERT_EQ(List().columnCount(), 3);
        EXPECT_EQ(List().headerItem()->text(0), "LED");
        EXPECT_EQ(List().headerItem()->text(1), "I/O Address");
        EXPECT_EQ(List().headerItem()->text(2), "Name");
        ASSERT_GE(LedCount(), 2);
        ASSERT_EQ(List().topLevelItemCount(), LedCount());
        for (int row = 0; row < LedCount(); ++row) {
            const std::string number = "L" + std::to_string(row + 1);
            EXPECT_EQ(Row(row), number + (stored && row == 1 ? "|D8192|" : "||"));
        }
        EXPECT_EQ(Selected(), 0);
        EXPECT_EQ(Item<QLabel>(*m_view, CViewLed::kLabel)->text(), "&L1\t");
        EXPECT_FALSE(DocumentModified());
    }

    CViewLed* m_view = nullptr;
};

TEST_F(LedView, EveryLedOfTheModelIsARowWithStoredLeds)
{
    OpenFixture(kKeysProject);
    ExpectRows(true);
}

TEST_F(LedView, EveryLedOfTheModelIsARowWithoutStoredLeds)
{
    OpenModel("TAVIRO70_420");
    ExpectRows(false);
}

TEST_F(LedView, UpdateStoresAndAnEmptyAddressRemovesTheStoredLed)
{
    OpenFixture(kKeysProject);
    HintRecorder& views = Recorder(kViewIOXReference);
    ASSERT_NE(OpenView(), nullptr);
    const std::string before = SavedBytes();

    // Typing and going elsewhere with No keeps the edit; Cancel paths change nothing.
    ClickRow(2);
    TypeAddress("M8195");
    EXPECT_TRUE(m_view->IsModified());
    m_prompt.Script(UserPrompt::Answer::No);
    ClickRow(4);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());

    // The model's LEDs take word signals: a bit is refused at Update with the reason, where the
    // view once stored it and left the refusal to the project test.
    const size_t asked = m_prompt.Asked().size();
    Click(*m_view, CViewLed::kUpdate);
    EXPECT_EQ(Leds().FindLED(3), nullptr);
    ASSERT_GT(m_prompt.Asked().size(), asked);
    EXPECT_EQ(m_prompt.Asked().back().text, "I/O must be of word type");
    EXPECT_EQ(SavedBytes(), before);

    TypeAddress("D8195");
    Click(*m_view, CViewLed::kUpdate);
    ASSERT_NE(Leds().FindLED(3), nullptr);
    EXPECT_EQ(Leds().FindLED(3)->io.GetAddress(), "D8195");
    EXPECT_EQ(Row(2), "L3|D8195|");
    EXPECT_EQ(Selected(), 3);
    EXPECT_FALSE(m_view->IsModified());
    EXPECT_EQ(views.Hints(), std::vector<int32_t>{19});
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();

    ClickRow(1);
    TypeAddress("");
    Click(*m_view, CViewLed::kUpdate);
    EXPECT_EQ(Leds().FindLED(2), nullptr);
    EXPECT_EQ(Row(1), "L2||");
    ExpectReopensEqualAndResavesIdentical();

    // Updating the last row selects the first.
    ClickRow(LedCount() - 1);
    Click(*m_view, CViewLed::kUpdate);
    EXPECT_EQ(Selected(), 0);
}

TEST_F(LedView, ClearAsksAndNoKeepsTheLed)
{
    OpenFixture(kKeysProject);
    HintRecorder& views = Recorder(kViewTest);
    ASSERT_NE(OpenView(), nullptr);
    const std::string before = SavedBytes();
    ClickRow(1);
    m_prompt.Script(UserPrompt::Answer::No);
    Click(*m_view, CViewLed::kClear);
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().text, "Selected LED will be deleted. Proceed?");
    EXPECT_EQ(m_prompt.Asked().back().caption, "Delete");
    EXPECT_NE(Leds().FindLED(2), nullptr);
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());

    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_view, CViewLed::kClear);
    EXPECT_EQ(Leds().FindLED(2), nullptr);
    EXPECT_EQ(Row(1), "L2||");
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(views.Hints(), std::vector<int32_t>{18});
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(LedView, DriverChangeRebuildsTheRowsWithoutSelection)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    ClickRow(3);
    Leds().StoreLED(4, DLED(4));
    DLED lit(5);
    lit.io.SetText("M8196");
    Leds().StoreLED(5, lit);
    UpdateAllViewsOfActiveDoc(nullptr, 16, nullptr);
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(List().topLevelItemCount(), LedCount());
    EXPECT_EQ(Row(4), "L5|M8196|");
    EXPECT_FALSE(Item(*m_view, CViewLed::kTextStrip)->isEnabled());

    // A project rebuild keeps the selected row.
    ClickRow(4);
    UpdateAllViewsOfActiveDoc(nullptr, 4, nullptr);
    EXPECT_EQ(Selected(), 4);
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewLed::kAddress)->text(), "M8196");
}

TEST_F(LedView, StartRowFromTheFrontIsSelectedOnce)
{
    OpenFixture(kKeysProject);
    GetViewSelections().LedViewStartRow = 1;
    ASSERT_NE(OpenView(), nullptr);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewLed::kAddress)->text(), "D8192");
    EXPECT_EQ(GetViewSelections().LedViewStartRow, 0);
}

TEST_F(LedView, TextStripOfTheLedIsEditedAndTheFrontTold)
{
    OpenFixture(kKeysProject);
    HintRecorder& views = Recorder(kViewGraphicBlockEditor);
    ASSERT_NE(OpenView(), nullptr);
    TerminalPainter* painter = GetFrontPainter(nullptr);
    ASSERT_NE(painter, nullptr);
    int withStrip = -1;
    for (int row = 0; row < LedCount(); ++row) {
        ClickRow(row);
        const bool enabled = Item(*m_view, CViewLed::kTextStrip)->isEnabled();
        EXPECT_EQ(enabled, painter->FindTextStripOfLed(row + 1) != nullptr) << "LED " << row + 1;
        if (enabled && withStrip < 0)
            withStrip = row;
    }
    if (withStrip < 0)
        GTEST_SKIP() << "the model's front has no strip beside an LED";
    ClickRow(withStrip);
    WhenModal([](QWidget* modal) {
        auto* strip = qobject_cast<CDiaTextStrip*>(modal);
        ASSERT_NE(strip, nullptr);
        QTest::keyClicks(&strip->GetEdit(), "LAMP");
        strip->accept();
    });
    Click(*m_view, CViewLed::kTextStrip);
    ASSERT_FALSE(views.hints.empty());
    EXPECT_EQ(views.hints.back().first, 22);
    ExpectReopensEqualAndResavesIdentical();
}

// Alt+U, Alt+T and Alt+E opened the Functions, Transfer and Edit menus: the view's buttons
// with those letters were out of reach of the keyboard.
TEST_F(LedView, AltAndAButtonsLetterPressesTheButtonNotTheMenu)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    m_view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view->window()));
    ClickRow(2);
    TypeAddress("D8195");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_NE(Leds().FindLED(3), nullptr);
    EXPECT_EQ(Leds().FindLED(3)->io.GetAddress(), "D8195");

    TerminalPainter* painter = GetFrontPainter(nullptr);
    ASSERT_NE(painter, nullptr);
    for (int row = 0; row < LedCount(); ++row) {
        if (!painter->FindTextStripOfLed(row + 1))
            continue;
        ClickRow(row);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        bool shown = false;
        WhenModal([&shown](QWidget* modal) {
            shown = qobject_cast<CDiaTextStrip*>(modal) != nullptr;
            static_cast<QDialog*>(modal)->reject();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        EXPECT_TRUE(shown) << "Alt+T runs Text strip";
        break;
    }

    // The closed dialog gave the focus back to the view's window.
    m_view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view->window()));
    ClickRow(0);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(FindViewOfKind(kViewLeds), nullptr) << "Alt+E is Exit";
}

// A view on a model without LEDs once reached for hardware that is not there.
TEST_F(LedView, ModelWithoutLedsShowsAnEmptyListAndNothingToPress)
{
    std::string withoutLeds;
    for (const std::string& name : GetModelClassNames()) {
        if (std::unique_ptr<Terminal> model = CreateModel(name); model && !model->GetLeds()) {
            withoutLeds = name;
            break;
        }
    }
    ASSERT_FALSE(withoutLeds.empty());
    OpenModel("TAVIRO70_420");
    Project().SetTerminal(CreateModel(withoutLeds));
    ASSERT_TRUE(OpenLedView());
    m_view = dynamic_cast<CViewLed*>(FindViewOfKind(kViewLeds));
    ASSERT_NE(m_view, nullptr);
    EXPECT_EQ(List().topLevelItemCount(), 0);
    for (const int32_t id : {CViewLed::kUpdate, CViewLed::kClear, CViewLed::kTextStrip, CViewLed::kAddress})
        EXPECT_FALSE(Item(*m_view, id)->isEnabled()) << id;
    Click(*m_view, CViewLed::kUpdate);
    EXPECT_FALSE(DocumentModified());
}

TEST_F(LedView, PictureOfTheView)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    m_view->GetFrame()->grab().save(QString::fromStdString((std::filesystem::current_path() / "led-view.png").string()));
    EXPECT_GE(m_view->width(), 100);
}

// The signal field shows the longest address of the project's driver whole beside its
// "I/O" button: it was 100 pixels wide.
TEST_F(LedView, TheSignalFieldShowsTheLongestAddressWhole)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    const QString longest = LongestAddressText();
    ASSERT_FALSE(longest.isEmpty());
    EXPECT_EQ(AddressEditsTooNarrowOrCovered<CIOEdit>(*m_view, longest), std::vector<std::string>{});
    EXPECT_TRUE(ShowsWhole(*Item<QLineEdit>(*m_view, CViewLed::kAddress), longest));
}

} // namespace
} // namespace td::test
