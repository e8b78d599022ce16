// The configuration sheet of the Lenze drive driver: the framework's pages with stations 0
// to 99.

#include "PageControls.h"

namespace {

// Tests a station field with the range 0 to 99 and a default of 1. The lambda types into the open
// sheet and closes it; the stored station is read after Configure has returned.
class LenzePages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_lenze_drive"};
};

TEST_F(LenzePages, OkStoresTheStation)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"&Settings", "Advanced", "About"}));
                            EXPECT_EQ(PageText(sheet, 0, 191), "1");
                            // 99 is the upper limit, the counterpart of the 100 refused in the
                            // next test.
                            PageEnter(sheet, 0, 191, "99");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "99");
}

TEST_F(LenzePages, StationsAbove99AreRefusedAndCancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // 100 and -1 lie just outside the range, 127 further above it, and x
                            // is no number.
                            for (const char* bad : {"100", "127", "-1", "x"}) {
                                PageEnter(sheet, 0, 191, bad);
                                Press(sheet, QDialogButtonBox::Ok);
                                EXPECT_TRUE(sheet->isVisible()) << bad;
                            }
                            // 0 is the lowest valid station and differs from the default. Were
                            // Cancel to store it, the last check would read 0 and not 1.
                            PageEnter(sheet, 0, 191, "0");
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_EQ(Messages(), std::vector<std::string>(4, "Please enter an integer between 0 and 99."));
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "1");
}

} // namespace
