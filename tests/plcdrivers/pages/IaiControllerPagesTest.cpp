// The configuration sheet of the IAI robot controller driver: the telegram page with all
// four fields and the about page.

#include "PageControls.h"

namespace {

// Checks the four telegram fields of a controller driver against both ends of their ranges. One
// test stores values that are just allowed, the other tries values just outside and then cancels.
// In both, the lambda edits the open sheet and the driver is asked for its values after Configure
// has returned.
class IaiControllerPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_iai_controller"};
};

TEST_F(IaiControllerPages, OkStoresTheFourTelegramValues)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"Advanced", "About"}));
                            EXPECT_EQ(PageTexts(sheet, 0, {27000, 27002, 27023, 27005}),
                                      (std::map<int, QString>{{27000, "0"}, {27002, "5"}, {27023, "2000"},
                                                              {27005, "3"}}));
                            EXPECT_TRUE(PageControl(sheet, 0, 27000)->isEnabled());
                            // Each value sits on an edge of its range: 1000 and 600 are the
                            // highest allowed, 0 and 1 the lowest.
                            PageEnter(sheet, 0, 27000, "1000");
                            PageEnter(sheet, 0, 27002, "600");
                            PageEnter(sheet, 0, 27023, "0");
                            PageEnter(sheet, 0, 27005, "1");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("PollInterval"), "1000");
    EXPECT_EQ(m_driver.ConfigValue("LowPoll"), "600");
    EXPECT_EQ(m_driver.ConfigValue("Timeout"), "0");
    EXPECT_EQ(m_driver.ConfigValue("Retries"), "1");
}

TEST_F(IaiControllerPages, ValuesOutsideTheirRangesAreRefusedAndCancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // Each value is one step past a limit. Control 27005 appears twice
                            // because its range starts at 1, so both 0 and 11 have to be refused.
                            const std::pair<int, const char*> bad[] = {
                                {27000, "1001"}, {27002, "601"}, {27023, "10001"}, {27005, "0"}, {27005, "11"}};
                            for (const auto& [id, text] : bad) {
                                PageEnter(sheet, 0, id, text);
                                Press(sheet, QDialogButtonBox::Ok);
                                EXPECT_TRUE(sheet->isVisible()) << id << " " << text;
                                // Puts all four fields back to valid values, so that each round
                                // has just one bad field. Without it the 1001 of the first round
                                // would still be there when 601 is tried.
                                PageEnter(sheet, 0, 27000, "0");
                                PageEnter(sheet, 0, 27002, "5");
                                PageEnter(sheet, 0, 27023, "2000");
                                PageEnter(sheet, 0, 27005, "3");
                            }
                            // A valid change from 0 to 10, which only Cancel keeps out of the
                            // configuration.
                            PageEnter(sheet, 0, 27000, "10");
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    // The messages come in the order of the array. The last two are equal because 0 and 11 break
    // the same range of 1 to 10.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Please enter an integer between 0 and 1000.",
                                                    "Please enter an integer between 0 and 600.",
                                                    "Please enter an integer between 0 and 10000.",
                                                    "Please enter an integer between 1 and 10.",
                                                    "Please enter an integer between 1 and 10."}));
    EXPECT_EQ(m_driver.ConfigValue("PollInterval"), "0");
}

} // namespace
