// The configuration sheet of the tag driver.

#include "SheetTest.h"

namespace {

// Checks that the sheet of drv_controllogix_cip stores its addresses and timing on OK, and nothing
// after a refused OK followed by Cancel. Each test has its own driver session, so values stored by
// one test are not seen by the next.
class TagPages : public SheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_controllogix_cip"};
};

TEST_F(TagPages, OkStoresAddressesAsTypedAndTheTelegramWithItsInterval)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"&Settings", "Advanced", "About"}));
                            // Fifteen characters are just enough for the longest dotted address,
                            // such as 255.255.255.255. A host name has to fit in the same space.
                            EXPECT_EQ(Control(sheet, 2012)->maxLength(), 15);
                            Enter(sheet, 2012, "10.1.2.3");
                            Enter(sheet, 2014, "plc-three");
                            EXPECT_TRUE(Control(sheet, 27000)->isEnabled());
                            Enter(sheet, 27000, "250");
                            Enter(sheet, 27023, "900");
                            Enter(sheet, 27005, "4");
                            Enter(sheet, 27002, "30");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_EQ(m_driver.ConfigValue("IP_Addr1"), "10.1.2.3");
    EXPECT_EQ(m_driver.ConfigValue("IP_Addr3"), "plc-three");
    EXPECT_EQ(m_driver.ConfigValue("PollInt"), "250");
    EXPECT_EQ(m_driver.ConfigValue("Tout"), "900");
    EXPECT_EQ(m_driver.ConfigValue("Retr"), "4");
    EXPECT_EQ(m_driver.ConfigValue("Low"), "30");
}

TEST_F(TagPages, CancelStoresNothingAndBadTimingIsRefused)
{
    // ld_Configure returns 1 after Cancel as well, so its result does not tell whether anything
    // was stored; the configuration values do.
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            Enter(sheet, 2012, "10.1.2.3");
                            Enter(sheet, 27000, "1001");
                            Press(sheet, QDialogButtonBox::Ok);
                            EXPECT_TRUE(sheet->isVisible());
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Please enter an integer between 0 and 1000."}));
    // The address was acceptable by itself, but the interval of 1001 stopped the OK, and no part
    // of the sheet was stored.
    EXPECT_EQ(m_driver.ConfigValue("IP_Addr1"), "");
    EXPECT_EQ(m_driver.ConfigValue("PollInt"), "0");
}

} // namespace
