// The configuration sheet of the tightening controller driver: the station with spin arrows
// and the time between polls, then the short about page.

#include "PageControls.h"

namespace {

// Enters values in the controller's configuration sheet and checks which of them reach the
// driver's configuration. Each test opens the sheet through Configure, whose callback fills in the
// station (1004) and the pause between polls (1008) and then presses a button. An accepted OK
// closes the sheet and stores both values, while a refused one raises a message and keeps the
// sheet open. The caught messages are compared after the sheet is gone.
class CopcoPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_copco_ctl"};
};

TEST_F(CopcoPages, OkStoresTheStationAndThePollPause)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(sheet->windowTitle(), "Driver Configuration");
                            EXPECT_EQ(Captions(sheet), (QStringList{"Settings", "About"}));
                            EXPECT_EQ(PageText(sheet, 0, 1004), "0");
                            EXPECT_EQ(PageText(sheet, 0, 1008), "0");
                            // Controls 1005 and 1006 are only checked for being there; the values
                            // are typed into the edits.
                            EXPECT_NE(PageControl<QWidget>(sheet, 0, 1005), nullptr);
                            EXPECT_NE(PageControl<QWidget>(sheet, 0, 1006), nullptr);
                            PageEnter(sheet, 0, 1004, "126");
                            // 9999 is the longest pause the page accepts, as 10000 is refused
                            // further down.
                            PageEnter(sheet, 0, 1008, "9999");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "126");
    EXPECT_EQ(m_driver.ConfigValue("TimeBetweenPolls"), "9999");
}

// The spin arrows stop at 126, but the station edit was refused from 127 on.
TEST_F(CopcoPages, TheStationEditTakesValuesPastItsSpinArrows)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // 127 is the first value that the arrows cannot reach.
                            PageEnter(sheet, 0, 1004, "127");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "127");
}

TEST_F(CopcoPages, ValuesOutsideTheirRangesAreRefusedAndCancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // The station is 16 bits: 65536 would be stored as 0.
                            PageEnter(sheet, 0, 1004, "65536");
                            Press(sheet, QDialogButtonBox::Ok);
                            EXPECT_TRUE(sheet->isVisible());
                            // The station is made valid again, so the next OK gets past it and
                            // fails on the pause alone.
                            PageEnter(sheet, 0, 1004, "5");
                            PageEnter(sheet, 0, 1008, "10000");
                            Press(sheet, QDialogButtonBox::Ok);
                            EXPECT_TRUE(sheet->isVisible());
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    // One message per refused OK, in the order of the presses. The upper limits differ: 65535 for
    // the station, 9999 for the pause.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Please enter an integer between 0 and 65535.",
                                                    "Please enter an integer between 0 and 9999."}));
    // The station was a valid 5 when the second OK was refused, yet it still reads 0: a sheet with
    // one bad value stores nothing of the rest.
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "0");
    EXPECT_EQ(m_driver.ConfigValue("TimeBetweenPolls"), "0");
}

} // namespace
