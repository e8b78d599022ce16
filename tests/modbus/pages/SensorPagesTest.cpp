// The configuration sheet of the sensor driver.

#include "SheetTest.h"

#include <QFrame>

namespace {

// Acts on the sheet of drv_ascii_data_eth as a user would and then reads the stored configuration
// back. The fixture opens its own driver session for each test, Configure runs the sheet, the
// lambda has to close it, and ConfigValue is read once it has closed.
class SensorPages : public SheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_ascii_data_eth"};
};

TEST_F(SensorPages, OkStoresAddressesAsTypedAndTheTelegramWithoutInterval)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"&Settings", "Advanced", "About"}));
                            EXPECT_EQ(Text(sheet, 1012), "192.168.98.1");
                            // IP_Addr6 is edited in control 1019 and IP_Addr1 in control 1012, so
                            // the ids do not run in step with the address numbers.
                            Enter(sheet, 1019, "sensor six");
                            Enter(sheet, 1012, "");
                            EXPECT_FALSE(Control(sheet, 27000)->isEnabled());
                            Enter(sheet, 27023, "1500");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_EQ(m_driver.ConfigValue("IP_Addr1"), "");
    EXPECT_EQ(m_driver.ConfigValue("IP_Addr6"), "sensor six");
    EXPECT_EQ(m_driver.ConfigValue("Timeout"), "1500");
}

TEST_F(SensorPages, AboutPageHasNoPlatformLineButASeparator)
{
    Configure(m_driver, [](QDialog* sheet) {
        // findChild is called directly because Control would report the absent label as a failure.
        EXPECT_EQ(sheet->findChild<QLabel*>("27024"), nullptr);
        ASSERT_NE(sheet->findChild<QLabel*>("27019"), nullptr);
        bool separator = false;
        for (QFrame* frame : sheet->findChildren<QFrame*>())
            separator = separator || frame->frameShape() == QFrame::HLine;
        EXPECT_TRUE(separator);
        Press(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(m_driver.ConfigValue("IP_Addr1"), "192.168.98.1");
}

} // namespace
