// The configuration sheet of the motion controller driver as the plug-in shows it.

#include "PageControls.h"

namespace {

// Checks which pages the sheet shows for a given protocol index and that edits reach the driver's
// configuration only through OK. The configuration has to be set before Configure opens the sheet,
// because it decides whether the settings page is there. That page comes first when shown, so the
// telegram page is page 0 without it and page 1 with it. Page numbers in the callbacks depend on
// this.
class DmcMotionPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_dmc_motion"};
};

// With protocol index 0, the only one this driver has, the settings page is left out.
TEST_F(DmcMotionPages, FirstProtocolShowsTheTelegramAndAboutPagesOnly)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"Advanced", "About"}));
                            // Page 0 is the telegram page here, as no settings page stands before
                            // it.
                            EXPECT_FALSE(PageControl(sheet, 0, 27000)->isEnabled());
                            EXPECT_EQ(PageText(sheet, 0, 27023), "2000");
                            PageEnter(sheet, 0, 27023, "1500");
                            PageEnter(sheet, 0, 27005, "2");
                            PageEnter(sheet, 0, 27002, "45");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_EQ(m_driver.ConfigValue("Timeout"), "1500");
    EXPECT_EQ(m_driver.ConfigValue("Retries"), "2");
    EXPECT_EQ(m_driver.ConfigValue("LowPoll"), "45");
    // The address has no page in this sheet, so OK must leave its default in place.
    EXPECT_EQ(m_driver.ConfigValue("PLC_IP_Addr0"), "192.168.98.10");
}

// A configuration with protocol index 1 shows the settings page with the controller's
// address; it was never shown.
TEST_F(DmcMotionPages, SecondProtocolIndexShowsTheSettingsPage)
{
    // Both keys are set before the sheet opens: the index brings up the settings page, and the
    // address gives its fields something other than the default to show.
    ASSERT_EQ(m_driver.Configure({{"Protocol", "1"}, {"PLC_IP_Addr0", "10.1.2.3"}}), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"&Settings", "Advanced", "About"}));
                            // The address control is made of four line edits named 0 to 3, one for
                            // each part of the address.
                            QWidget* address = PageControl<QWidget>(sheet, 0, 1032);
                            ASSERT_NE(address, nullptr);
                            QStringList parts;
                            for (int field = 0; field < 4; ++field)
                                parts << address->findChild<QLineEdit*>(QString::number(field))->text();
                            EXPECT_EQ(parts.join('.'), "10.1.2.3");
                            address->findChild<QLineEdit*>("3")->setText("9");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_EQ(m_driver.ConfigValue("PLC_IP_Addr0"), "10.1.2.9");
    // The sheet must keep the protocol index it was opened with.
    EXPECT_EQ(m_driver.ConfigValue("Protocol"), "1");
}

TEST_F(DmcMotionPages, CancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // The default protocol index is in force, so the timeout is again on
                            // page 0.
                            PageEnter(sheet, 0, 27023, "1500");
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_EQ(m_driver.ConfigValue("Timeout"), "2000");
}

} // namespace
