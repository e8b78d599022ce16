// The configuration sheet of the DirectNET driver: the serial drivers' settings page with
// stations 1 to 90, and the short about page.

#include "PageControls.h"

namespace {

// Tests a station field whose lowest value is 1, not 0. A refused entry leaves the sheet open, so
// one lambda can try several and then end with OK or Cancel. The stored station is read after
// Configure has returned.
class KoyoPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_koyo_serial"};
};

TEST_F(KoyoPages, OkStoresTheStation)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(sheet->windowTitle(), "Driver Configuration");
                            EXPECT_EQ(Captions(sheet), (QStringList{"Settings", "About"}));
                            EXPECT_EQ(PageText(sheet, 0, 1004), "1");
                            // 90 is the highest station allowed, so this also proves that the
                            // upper limit itself belongs to the range.
                            PageEnter(sheet, 0, 1004, "90");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "90");
}

TEST_F(KoyoPages, StationsOutside1To90AreRefusedAndCancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // 0 and 91 lie one step outside the range on either side. Each entry
                            // in the list adds one message to the three expected below.
                            for (const char* bad : {"0", "91", ""}) {
                                PageEnter(sheet, 0, 1004, bad);
                                Press(sheet, QDialogButtonBox::Ok);
                                EXPECT_TRUE(sheet->isVisible()) << bad;
                            }
                            // 7 is in range and differs from the default 1, so storing it in spite
                            // of Cancel would be noticed.
                            PageEnter(sheet, 0, 1004, "7");
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_EQ(Messages(), std::vector<std::string>(3, "Please enter an integer between 1 and 90."));
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "1");
}

} // namespace
