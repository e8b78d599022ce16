// The configuration sheet of the IAI actuator serial driver: the serial form with stations
// 0 to 15.

#include "PageControls.h"

namespace {

// Tests the station field of a serial driver's sheet: refused numbers keep the sheet open, an
// accepted one is stored on OK, and Cancel drops an accepted one. The stored station is read after
// Configure has returned.
class IaiSerialPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_iai_serial"};
};

TEST_F(IaiSerialPages, StationsAboveFifteenAreRefusedAndOkStoresTheStation)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(sheet->windowTitle(), "Driver Configuration");
                            EXPECT_EQ(Captions(sheet), (QStringList{"Settings", "About"}));
                            EXPECT_EQ(PageText(sheet, 0, 1004), "0");
                            // 16 is the first number above the range and -1 the first below it.
                            // The sheet stays open after each, so the loop and the valid entry
                            // share one sheet.
                            for (const char* bad : {"16", "99", "-1"}) {
                                PageEnter(sheet, 0, 1004, bad);
                                Press(sheet, QDialogButtonBox::Ok);
                                EXPECT_TRUE(sheet->isVisible()) << bad;
                            }
                            PageEnter(sheet, 0, 1004, "15");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    // Three refusals and no fourth message, so the 15 was accepted.
    EXPECT_EQ(Messages(), std::vector<std::string>(3, "Value out of range!"));
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "15");
}

TEST_F(IaiSerialPages, CancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // 7 would be accepted by OK, so the unchanged 0 below is the work of
                            // Cancel.
                            PageEnter(sheet, 0, 1004, "7");
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "0");
}

} // namespace
