// The configuration sheet of the IDEC PLC driver: the serial form's settings page with
// stations 0 to 31 and the short about page.

#include "PageControls.h"

#include <QToolButton>

namespace {

// Tests a station field that can be typed into or stepped with arrow buttons, both bound to 0 to
// 31. The lambdas work the open sheet, and the stored station is compared after Configure has
// returned. Typed numbers outside the range are refused on OK, while the arrows stop at the limit.
class IdecPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_idec_plc"};
};

TEST_F(IdecPages, OkStoresTheStation)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(sheet->windowTitle(), "Driver Configuration");
                            EXPECT_EQ(Captions(sheet), (QStringList{"Settings", "About"}));
                            EXPECT_EQ(PageText(sheet, 0, 1004), "0");
                            PageEnter(sheet, 0, 1004, "31");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "31");
}

TEST_F(IdecPages, SpinArrowsStayInsideZeroToThirtyOne)
{
    Configure(m_driver, [](QDialog* sheet) {
        // The spin control is no line edit, so the widget type has to be named in place of the
        // default QLineEdit.
        QWidget* spin = PageControl<QWidget>(sheet, 0, 1005);
        ASSERT_NE(spin, nullptr);
        PageEnter(sheet, 0, 1004, "30");
        auto* up = spin->findChild<QToolButton*>("up");
        ASSERT_NE(up, nullptr);
        // The first click goes from 30 to 31 and the second has to leave it there, neither
        // reaching 32 nor wrapping to 0.
        up->click();
        up->click();
        EXPECT_EQ(PageText(sheet, 0, 1004), "31");
        Press(sheet, QDialogButtonBox::Cancel);
    });
}

// The edit stored any number, outside the range of its spin arrows.
TEST_F(IdecPages, StationsAbove31AreRefusedAndCancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // 32 and -1 lie one step outside the range, 254 far outside, and x is
                            // no number.
                            for (const char* bad : {"32", "254", "-1", "x"}) {
                                PageEnter(sheet, 0, 1004, bad);
                                Press(sheet, QDialogButtonBox::Ok);
                                EXPECT_TRUE(sheet->isVisible()) << bad;
                            }
                            // A valid station, so that Cancel alone explains the unchanged 0.
                            PageEnter(sheet, 0, 1004, "7");
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_EQ(Messages(), std::vector<std::string>(4, "Value out of range!"));
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "0");
}

} // namespace
