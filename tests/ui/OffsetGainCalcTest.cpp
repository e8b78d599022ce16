// The offset and gain calculator and the I/O dialog, driven offscreen as a user drives them:
// the calculator over the edits and variables of a caller, the I/O dialog over a signal of
// a project whose controller is the real register test plug-in.

#include "core/Validation.h"
#include "core/fields/DIOValue.h"
#include "driverhost/IORefFixture.h"
#include "platform/UserPrompt.h"
#include "support/ReplaceText.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/sheets/CDiaIO.h"
#include "ui/sheets/CDiaOffsetGainCalc.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>

namespace td {
namespace {

using test::Type;

// Checks a calculator that turns a panel range and a controller range into the gain and offset of
// a linear scaling, panel = gain * controller + offset, and a dialog that edits a controller
// address. The calculator tests type into its edits, read the results at once, then press OK and
// look at the caller's edits or variables. The address tests do the same over a field and a real
// driver, with a scripted prompt that records the messages. The dialogs are shown without a modal
// loop, so OK has done its work when the click returns.
void PressOk(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// The caller's page: its offset and gain edits and its panel range edits.
struct CallerEdits {
    QLineEdit offset;
    QLineEdit gain;
    QLineEdit low;
    QLineEdit high;
};

class OffsetGainCalc : public ::testing::Test {
protected:
    void Show(CDiaOffsetGainCalc& dialog)
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
    }
    CallerEdits m_caller;
};

TEST_F(OffsetGainCalc, RangesGiveTheGainAndOffsetThatMapThemEndToEnd)
{
    struct Case {
        const char* controllerLow;
        const char* controllerHigh;
        const char* panelLow;
        const char* panelHigh;
        const char* gain;
        const char* offset;
    };
    // Gain is the panel span over the controller span; offset is the lower panel end minus gain
    // times the lower controller end. Row two: 100 / 16000 = 0.00625 and 0 - 0.00625 * 4000 = -25.
    // Row three: 1000 / 20 = 50 and 0 - 50 * -10 = 500.
    const Case cases[] = {
        {"0", "4000", "0", "100", "0.025", "0"},
        {"4000", "20000", "0", "100", "0.00625", "-25"},
        {"-10", "10", "0", "1000", "50", "500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controllerHigh);
        // OK wrote the last pass's result into these edits, so both start afresh.
        m_caller.offset.setText("0");
        m_caller.gain.setText("1");
        CDiaOffsetGainCalc dialog(&m_caller.low, &m_caller.high, &m_caller.offset, &m_caller.gain, nullptr);
        Show(dialog);
        Type(dialog.PanelLowEdit(), c.panelLow);
        Type(dialog.PanelHighEdit(), c.panelHigh);
        Type(dialog.ControllerLowEdit(), c.controllerLow);
        Type(dialog.ControllerHighEdit(), c.controllerHigh);
        // Checked before OK, which shows that typing alone recalculates.
        EXPECT_EQ(dialog.GainEdit()->text(), c.gain);
        EXPECT_EQ(dialog.OffsetEdit()->text(), c.offset);
        PressOk(dialog);
        EXPECT_EQ(m_caller.gain.text(), c.gain);
        EXPECT_EQ(m_caller.offset.text(), c.offset);
        EXPECT_EQ(m_caller.low.text(), c.panelLow);
        EXPECT_EQ(m_caller.high.text(), c.panelHigh);
    }
}

TEST_F(OffsetGainCalc, OpeningShowsTheControllerRangeThatTheScalingGives)
{
    m_caller.low.setText("0");
    m_caller.high.setText("100");
    // The reverse calculation, (panel - offset) / gain: the second row gives (0 + 25) / 0.00625 =
    // 4000 and (100 + 25) / 0.00625 = 20000.
    for (const auto& [offset, gain, low, high] :
         {std::tuple {"0", "1", "0", "100"}, std::tuple {"-25", "0.00625", "4000", "20000"}}) {
        m_caller.offset.setText(offset);
        m_caller.gain.setText(gain);
        CDiaOffsetGainCalc dialog(&m_caller.low, &m_caller.high, &m_caller.offset, &m_caller.gain, nullptr);
        Show(dialog);
        EXPECT_EQ(dialog.ControllerLowEdit()->text(), low);
        EXPECT_EQ(dialog.ControllerHighEdit()->text(), high);
        // Filling in the controller range on opening must not rewrite the offset it was derived
        // from.
        EXPECT_EQ(dialog.OffsetEdit()->text(), offset);
        dialog.reject();
    }
}

TEST_F(OffsetGainCalc, TypingIntoTheOutputsRecalculatesNothing)
{
    m_caller.offset.setText("0");
    m_caller.gain.setText("1");
    m_caller.low.setText("0");
    m_caller.high.setText("100");
    CDiaOffsetGainCalc dialog(&m_caller.low, &m_caller.high, &m_caller.offset, &m_caller.gain, nullptr);
    Show(dialog);
    Type(dialog.GainEdit(), "7");
    Type(dialog.OffsetEdit(), "3");
    // A gain of 7 would give another controller range if the outputs fed back. The ranges stay,
    // and OK hands over the typed values although they no longer match them.
    EXPECT_EQ(dialog.ControllerHighEdit()->text(), "100");
    EXPECT_EQ(dialog.PanelHighEdit()->text(), "100");
    EXPECT_EQ(dialog.GainEdit()->text(), "7");
    PressOk(dialog);
    EXPECT_EQ(m_caller.gain.text(), "7");
    EXPECT_EQ(m_caller.offset.text(), "3");
}

TEST_F(OffsetGainCalc, WholeNumberTargetsAreCutAtThePointAndRealTargetsTakeTheValue)
{
    m_caller.offset.setText("0");
    m_caller.gain.setText("2");
    double realLow = 4;
    double realHigh = 8;
    int32_t intLow = 10;
    int32_t intHigh = 20;
    {
        // Without panel edits the range is read from and written to the number variables passed
        // last.
        CDiaOffsetGainCalc dialog(nullptr, nullptr, &m_caller.offset, &m_caller.gain, nullptr, nullptr, nullptr,
                                  &intLow, &intHigh);
        Show(dialog);
        EXPECT_EQ(dialog.PanelLowEdit()->text(), "10");
        // The upper end 20 becomes (20 - 0) / 2 = 10.
        EXPECT_EQ(dialog.ControllerHighEdit()->text(), "10");
        Type(dialog.PanelLowEdit(), "12.75");
        Type(dialog.PanelHighEdit(), "99.9");
        PressOk(dialog);
        // Cut, not rounded: 12.75 gives 12 and 99.9 gives 99.
        EXPECT_EQ(intLow, 12);
        EXPECT_EQ(intHigh, 99);
    }
    {
        // The real variables come before the whole numbers.
        CDiaOffsetGainCalc dialog(nullptr, nullptr, &m_caller.offset, &m_caller.gain, nullptr, &realLow, &realHigh,
                                  &intLow, &intHigh);
        Show(dialog);
        // 8 is realHigh; intHigh holds 99 by now and is neither shown nor written.
        EXPECT_EQ(dialog.PanelHighEdit()->text(), "8");
        Type(dialog.PanelHighEdit(), "2.5");
        PressOk(dialog);
        EXPECT_EQ(realHigh, 2.5);
        EXPECT_EQ(intHigh, 99);
    }
}

TEST_F(OffsetGainCalc, NoPanelSourceLeavesTheRangeEmptyAndWritesBackOnlyOffsetAndGain)
{
    m_caller.offset.setText("5");
    m_caller.gain.setText("1");
    CDiaOffsetGainCalc dialog(nullptr, nullptr, &m_caller.offset, &m_caller.gain, nullptr);
    Show(dialog);
    EXPECT_EQ(dialog.PanelLowEdit()->text(), "");
    // An empty panel end counts as 0 here: (0 - 5) / 1 = -5.
    EXPECT_EQ(dialog.ControllerLowEdit()->text(), "-5");
    PressOk(dialog);
    EXPECT_EQ(m_caller.offset.text(), "5");
}

// A gain of 0 used to divide by zero; letters used to be taken as undefined numbers.
TEST_F(OffsetGainCalc, AZeroGainOrTextThatIsNoNumberChangesNothingAndDoesNotCrash)
{
    m_caller.offset.setText("0");
    m_caller.gain.setText("0");
    m_caller.low.setText("abc");
    m_caller.high.setText("100");
    CDiaOffsetGainCalc dialog(&m_caller.low, &m_caller.high, &m_caller.offset, &m_caller.gain, nullptr);
    Show(dialog);
    // With a gain of 0 the reverse calculation has no result, so the controller edits stay empty
    // even for the valid upper end 100.
    EXPECT_EQ(dialog.ControllerLowEdit()->text(), "");
    EXPECT_EQ(dialog.ControllerHighEdit()->text(), "");
    Type(dialog.ControllerLowEdit(), "0");
    Type(dialog.ControllerHighEdit(), "10");
    // The panel's lower end is no number: nothing is recalculated.
    EXPECT_EQ(dialog.GainEdit()->text(), "0");
    Type(dialog.PanelLowEdit(), "x1");
    EXPECT_EQ(dialog.GainEdit()->text(), "0");
    Type(dialog.PanelLowEdit(), "0");
    // Now all four ends are numbers: (100 - 0) / (10 - 0) = 10.
    EXPECT_EQ(dialog.GainEdit()->text(), "10");
    Type(dialog.ControllerHighEdit(), "zz");
    // An unreadable end keeps the last result, and OK hands that result over.
    EXPECT_EQ(dialog.GainEdit()->text(), "10");
    PressOk(dialog);
    EXPECT_EQ(m_caller.gain.text(), "10");
    EXPECT_EQ(m_caller.low.text(), "0");
}

TEST_F(OffsetGainCalc, TextThatIsNoNumberLeavesANumberTargetAlone)
{
    m_caller.offset.setText("0");
    m_caller.gain.setText("1");
    double low = 3;
    double high = 9;
    CDiaOffsetGainCalc dialog(nullptr, nullptr, &m_caller.offset, &m_caller.gain, nullptr, &low, &high);
    Show(dialog);
    Type(dialog.PanelLowEdit(), "low");
    PressOk(dialog);
    // The text cannot become a number, so the variable keeps its old 3; letters are not taken as
    // 0.
    EXPECT_EQ(low, 3.0);
    EXPECT_EQ(high, 9.0);
}

class IODialog : public test::IORefTest {
protected:
    void SetUp() override
    {
        IORefTest::SetUp();
        Bind("drv_ioref_d", 1);
        // A message left from an earlier test could otherwise show up in place of the driver's.
        ClearValidationMessage();
    }
    ScriptedUserPrompt m_prompt;
    UserPromptScope m_promptScope {m_prompt};
};

TEST_F(IODialog, AnEmptyAddressIsStoredAndAnAcceptedOneReachesTheCallersField)
{
    DIOValue field;
    field.SetText("D1");
    {
        CDiaIO dialog(field, nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_EQ(dialog.AddressEdit()->text(), "D1");
        Type(dialog.AddressEdit(), "D100");
        PressOk(dialog);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(field.GetAddress(), "D100");
    {
        CDiaIO dialog(field, nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        Type(dialog.AddressEdit(), "");
        PressOk(dialog);
        // An empty address closes the dialog and clears the field; it is not treated like text the
        // driver refuses.
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(field.GetAddress(), "");
}

TEST_F(IODialog, AnAddressTheDriverRefusesKeepsTheDialogOpenWithTheMessage)
{
    DIOValue field;
    field.SetText("D1");
    CDiaIO dialog(field, nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    Type(dialog.AddressEdit(), "X100");
    PressOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    // The driver's message, not the dialog's "Undefined validation error.".
    EXPECT_NE(m_prompt.Asked()[0].text, "Undefined validation error.");
    EXPECT_FALSE(m_prompt.Asked()[0].text.empty());
    // A refusal leaves the field alone while the dialog is still open, and cancelling afterwards
    // writes nothing either.
    EXPECT_EQ(field.GetAddress(), "D1");
    dialog.reject();
    EXPECT_EQ(field.GetAddress(), "D1");
}

} // namespace
} // namespace td
