// The configuration sheet of the CAN Open adapter.

#include "PageControls.h"

namespace {

// Opens a driver's configuration sheet, works its fields by page and control number, and compares
// the stored values and raised messages with the expected ones. Configure runs a lambda on the
// open sheet, which types texts and presses OK or Cancel; the stored values are read after it
// returns. GoogleTest builds a new fixture for each test, so each test has its own session, opened
// in SetUp before the body runs.
class FieldbusPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_pdo_fieldbus_adapter"};
};

TEST_F(FieldbusPages, PagesShowTheRecord)
{
    // Only these two keys are set. The 12 must turn up in control 1038 of the first page and the
    // 40 in 27000 of the third; the other expected texts are the driver's defaults.
    ASSERT_EQ(m_driver.Configure({{"Watchdog time", "12"}, {"PollInterval", "40"}}), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet),
                                      (QStringList{"&Settings", "&Master_slave", "Advanced", "About"}));
                            using Texts = std::map<int, QString>;
                            EXPECT_EQ(PageTexts(sheet, 0, {1004, 1036, 1037, 1038, 1039}),
                                      (Texts{{1004, "2"}, {1036, "1"}, {1037, "125"}, {1038, "12"}, {1039, "1"}}));
                            // 1037 to 1039 also exist on the first page with other contents, 125
                            // against 2 for 1037, so a lookup without the page index could read
                            // the wrong field.
                            EXPECT_EQ(PageTexts(sheet, 1, {1037, 1038, 1039}),
                                      (Texts{{1037, "2"}, {1038, "0"}, {1039, "1"}}));
                            EXPECT_EQ(PageTexts(sheet, 2, {27000, 27023, 27005, 27002}),
                                      (Texts{{27000, "40"}, {27023, "1000"}, {27005, "3"}, {27002, "5"}}));
                            EXPECT_TRUE(PageControl(sheet, 2, 27000)->isEnabled());
                            EXPECT_TRUE(PageControl(sheet, 2, 27005)->isEnabled());
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
}

TEST_F(FieldbusPages, OkStoresEveryPage)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // The texts differ from the defaults, so a field that OK failed to
                            // store shows up below. 255 and 4 are also the highest values their
                            // fields accept.
                            PageEnter(sheet, 0, 1004, "5");
                            PageEnter(sheet, 0, 1036, "9");
                            PageEnter(sheet, 0, 1037, "1000");
                            PageEnter(sheet, 0, 1038, "255");
                            PageEnter(sheet, 0, 1039, "0");
                            PageEnter(sheet, 1, 1037, "4");
                            PageEnter(sheet, 1, 1038, "1");
                            PageEnter(sheet, 1, 1039, "0");
                            PageEnter(sheet, 2, 27000, "250");
                            PageEnter(sheet, 2, 27023, "900");
                            PageEnter(sheet, 2, 27005, "10");
                            PageEnter(sheet, 2, 27002, "600");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    // The pairs follow the order of typing: five from the first page, three from the second, four
    // from the third.
    const std::pair<const char*, const char*> stored[] = {
        {"DefaultNode", "5"},   {"ownAddress", "9"},  {"baudRate", "1000"},     {"Watchdog time", "255"},
        {"SDO_Addr_Type", "0"}, {"EmergencyCode", "4"}, {"MasterMode", "1"},    {"SDO_Manager", "0"},
        {"PollInterval", "250"}, {"Timeout", "900"},  {"Retries", "10"},        {"LowPoll", "600"},
    };
    for (const auto& [key, value] : stored)
        EXPECT_EQ(m_driver.ConfigValue(key), value) << key;
    // The notation chosen on the page is the one addresses are read in.
    EXPECT_EQ(m_driver.Validate("SDO1A00.1.1"), 1);
}

TEST_F(FieldbusPages, ValuesOutsideTheirFieldsAreRefusedAndCancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // The watchdog time is one byte: 256 was stored as 0.
                            PageEnter(sheet, 0, 1038, "256");
                            Press(sheet, QDialogButtonBox::Ok);
                            EXPECT_TRUE(sheet->isVisible());
                            // A valid time again, so that the next refusal can come from the node
                            // number alone.
                            PageEnter(sheet, 0, 1038, "20");
                            PageEnter(sheet, 0, 1004, "0");
                            // Changing the tab tests the page being left as OK does: node 0 lies
                            // below 1, so the sheet stays on the first page.
                            Tabs(sheet)->setCurrentIndex(1);
                            EXPECT_EQ(Tabs(sheet)->currentIndex(), 0);
                            PageEnter(sheet, 0, 1004, "7");
                            // With 7 in the node field the page passes and the sheet moves on,
                            // where 5 is one above the limit of 4.
                            Tabs(sheet)->setCurrentIndex(1);
                            PageEnter(sheet, 1, 1037, "5");
                            Press(sheet, QDialogButtonBox::Ok);
                            EXPECT_TRUE(sheet->isVisible());
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    // One message per refused step, in order: OK with 256, the tab change with 0, OK with 5.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Please enter an integer between 0 and 255.",
                                                    "Please enter an integer between 1 and 127.",
                                                    "Please enter an integer between 0 and 4."}));
    EXPECT_EQ(m_driver.ConfigValue("Watchdog time"), "0");
    // The 7 passed the test on the tab change, yet Cancel still leaves the stored 2 alone.
    EXPECT_EQ(m_driver.ConfigValue("DefaultNode"), "2");
    EXPECT_EQ(m_driver.ConfigValue("EmergencyCode"), "2");
}

} // namespace
