// The configuration sheet of the MOVILINK driver.

#include "PageControls.h"

namespace {

// Tests a sheet whose station range has a gap: 0 to 99, then 254 and 255. Stations and telegram
// values are typed on the open sheet, and the stored ones are read after Configure has returned. A
// refused station leaves the sheet open, so several can be tried in a row.
class MovilinkPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_movilink"};
};

TEST_F(MovilinkPages, OkStoresTheStationAndTheTelegram)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"&Settings", "Advanced", "About"}));
                            EXPECT_EQ(PageText(sheet, 0, 1004), "254");
                            EXPECT_NE(PageControl<QWidget>(sheet, 0, 1005), nullptr);
                            // This control must be disabled, so the test leaves it alone and edits
                            // just the other three telegram fields.
                            EXPECT_FALSE(PageControl(sheet, 1, 27000)->isEnabled());
                            EXPECT_EQ(PageText(sheet, 1, 27005), "3");
                            // 255 is above the gap and differs from the default 254, so the check
                            // below proves that it was stored.
                            PageEnter(sheet, 0, 1004, "255");
                            PageEnter(sheet, 1, 27005, "7");
                            PageEnter(sheet, 1, 27023, "3000");
                            PageEnter(sheet, 1, 27002, "20");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "255");
    EXPECT_EQ(m_driver.ConfigValue("Retries"), "7");
    EXPECT_EQ(m_driver.ConfigValue("Timeout"), "3000");
    EXPECT_EQ(m_driver.ConfigValue("LowPoll"), "20");
}

TEST_F(MovilinkPages, StationsBetweenTheRangesAreRefusedAndCancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // 100 and 253 are the two ends of the gap, 256 and -1 lie just outside
                            // the whole range, and x is no number.
                            for (const char* bad : {"100", "253", "256", "-1", "x"}) {
                                PageEnter(sheet, 0, 1004, bad);
                                Press(sheet, QDialogButtonBox::Ok);
                                EXPECT_TRUE(sheet->isVisible()) << bad;
                            }
                            PageEnter(sheet, 0, 1004, "99");
                            // The tab change goes through because 99, the last station below the
                            // gap, is valid.
                            Tabs(sheet)->setCurrentIndex(1);
                            EXPECT_EQ(Tabs(sheet)->currentIndex(), 1);
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    // The text is Swedish and is compared byte for byte, so the encoding of its letters has to
    // match as well.
    EXPECT_EQ(Messages(), std::vector<std::string>(5, "Giltiga värden för Default Station är 0 - 99, 254 och 255"));
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "254");
}

} // namespace
