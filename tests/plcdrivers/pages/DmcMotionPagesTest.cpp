// The configuration sheet of the motion controller driver as the plug-in shows it.

#include "PageControls.h"

namespace {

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
    EXPECT_EQ(m_driver.ConfigValue("PLC_IP_Addr0"), "192.168.98.10");
}

TEST_F(DmcMotionPages, CancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            PageEnter(sheet, 0, 27023, "1500");
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_EQ(m_driver.ConfigValue("Timeout"), "2000");
}

} // namespace
