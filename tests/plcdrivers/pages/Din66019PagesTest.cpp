// The configuration sheet of the DIN 66019 II driver.

#include "PageControls.h"

#include <QCheckBox>

namespace {

// Drives the configuration sheet through the plug-in: the station and the service check box on
// page 0, the telegram settings on page 1. The callback given to Configure edits the open sheet
// and presses a button, and the test then reads the driver's configuration. OK has to store the
// values of both pages together, and a station out of range has to hold back the other edits too.
class Din66019Pages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_din66019"};
};

TEST_F(Din66019Pages, OkStoresTheStationTheServiceAndTheTelegram)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"&Settings", "Advanced", "About"}));
                            EXPECT_EQ(PageText(sheet, 0, 1004), "1");
                            auto* service = PageControl<QCheckBox>(sheet, 0, 1034);
                            // The assertion ends the callback before a missing check box could be
                            // used.
                            ASSERT_NE(service, nullptr);
                            EXPECT_EQ(service->text(), "Use Service 1 instead of Service 0");
                            EXPECT_FALSE(service->isChecked());
                            // Control 27000 on the telegram page is expected to be shown but
                            // locked.
                            EXPECT_FALSE(PageControl(sheet, 1, 27000)->isEnabled());
                            // 255 is the largest value that one byte holds and must be accepted.
                            PageEnter(sheet, 0, 1004, "255");
                            service->setChecked(true);
                            PageEnter(sheet, 1, 27005, "9");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("Stn"), "255");
    EXPECT_EQ(m_driver.ConfigValue("Service1"), "1");
    EXPECT_EQ(m_driver.ConfigValue("Retries"), "9");
}

TEST_F(Din66019Pages, StationPastOneByteIsRefusedAndCancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // The station is one byte: 256 was stored as 0.
                            PageEnter(sheet, 0, 1004, "256");
                            // The box is ticked alongside the bad station, so Service1 staying 0
                            // shows that a refused OK followed by Cancel stores no part of the
                            // sheet.
                            PageControl<QCheckBox>(sheet, 0, 1034)->setChecked(true);
                            Press(sheet, QDialogButtonBox::Ok);
                            // The refusal leaves the sheet open, so it still has to be closed with
                            // Cancel.
                            EXPECT_TRUE(sheet->isVisible());
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Please enter an integer between 0 and 255."}));
    EXPECT_EQ(m_driver.ConfigValue("Stn"), "1");
    EXPECT_EQ(m_driver.ConfigValue("Service1"), "0");
}

} // namespace
