// The configuration sheet of the Danfoss FC drive driver.

#include "PageControls.h"

#include <QLabel>

namespace {

// Works the drive's configuration sheet, with the station on page 0 and the telegram settings on
// page 1, and reads the results back from the driver. The callback given to Configure runs while
// the sheet is open and must end by closing it. One test stores values with OK, the other has OK
// refused for bad stations and leaves with Cancel.
class DanfossPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_danfoss_fc"};
};

TEST_F(DanfossPages, OkStoresTheStationAndTheTelegram)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // The ampersand belongs to the caption text; Qt uses it to mark the
                            // shortcut letter.
                            EXPECT_EQ(Captions(sheet), (QStringList{"&Settings", "Advanced", "About"}));
                            EXPECT_EQ(PageText(sheet, 0, 1004), "1");
                            EXPECT_NE(PageControl<QWidget>(sheet, 0, 1005), nullptr);
                            EXPECT_EQ(PageText(sheet, 1, 27005), "3");
                            // Controls carry their id as Qt object name, so a label can be found
                            // by its number.
                            EXPECT_EQ(sheet->findChild<QLabel*>("27024")->text(), "NRX version 1.00.1");
                            // 126 is the highest valid station, one below the first refused value
                            // in the next test.
                            PageEnter(sheet, 0, 1004, "126");
                            PageEnter(sheet, 1, 27005, "7");
                            PageEnter(sheet, 1, 27023, "3000");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "126");
    EXPECT_EQ(m_driver.ConfigValue("Retries"), "7");
    EXPECT_EQ(m_driver.ConfigValue("Timeout"), "3000");
    // The poll interval was not edited, so OK must write it back as it was.
    EXPECT_EQ(m_driver.ConfigValue("PollInterval"), "0");
}

TEST_F(DanfossPages, StationsOutside1To126AreRefusedAndCancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // 0 and 127 lie just outside the range, 255 would still fit a byte,
                            // and the last two are negative or no number.
                            for (const char* bad : {"0", "127", "255", "-1", "x"}) {
                                PageEnter(sheet, 0, 1004, bad);
                                Press(sheet, QDialogButtonBox::Ok);
                                EXPECT_TRUE(sheet->isVisible()) << bad;
                            }
                            // A valid station is left in the field, so the stored 1 below proves
                            // that Cancel dropped it rather than the range check.
                            PageEnter(sheet, 0, 1004, "7");
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_EQ(Messages(), std::vector<std::string>(5, "Valid range for Default Station is 1 - 126"));
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "1");
}

} // namespace
