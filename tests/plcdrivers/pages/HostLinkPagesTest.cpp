// The configuration sheet of the Host Link driver: the station page with stations 0 to 63
// and the about page.

#include "PageControls.h"

#include <QLabel>
#include <QTreeWidget>

namespace {

// Drives the sheet of a station driver and checks what OK stores, what Cancel leaves alone and
// which widgets the about page holds. The lambda given to Configure acts on the open sheet, and
// the driver's values are read once it has closed. HookMessages is called in SetUp, so the
// refusals raised while the sheet is open can be compared afterwards.
class HostLinkPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_hostlink_c_cs1"};
};

TEST_F(HostLinkPages, OkStoresTheStationAndKeepsTheModel)
{
    // Configure takes a station of 300 although the page refuses it, and the sheet then shows it
    // unchanged. The limit of 63 is tested on the page's own input.
    ASSERT_EQ(m_driver.Configure({{"DefaultStation", "300"}, {"PLCModel", "1"}}), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"&Settings", "About"}));
                            EXPECT_EQ(PageText(sheet, 0, 191), "300");
                            PageEnter(sheet, 0, 191, "63");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "63");
    // The sheet is not asked to change the model, so OK must leave the configured 1 in place.
    EXPECT_EQ(m_driver.ConfigString(1), std::make_pair(std::string("PLCModel"), std::string("1")));
}

// The about page showed the framework's platform line, which this driver's page has not.
TEST_F(HostLinkPages, AboutPageShowsTheVersionListAndThreeLinesOnly)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            ASSERT_EQ(Captions(sheet).size(), 2);
                            QWidget* about = Tabs(sheet)->widget(1);
                            ASSERT_NE(about, nullptr);
                            EXPECT_NE(about->findChild<QTreeWidget*>("1011"), nullptr);
                            EXPECT_EQ(about->findChild<QTreeWidget*>("1004"), nullptr);
                            QStringList statics;
                            for (const QLabel* label : about->findChildren<QLabel*>())
                                statics << label->objectName();
                            // Sorting makes the comparison independent of the order in which the
                            // labels were created. A fourth label, even one without a name, would
                            // make the lists differ.
                            statics.sort();
                            EXPECT_EQ(statics, (QStringList{"27018", "27019", "27020"}));
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
}

TEST_F(HostLinkPages, StationsAbove63AreRefusedAndCancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // 64 is the first number above the range, -1 the first below it, and x
                            // is no number at all. Each is refused with the same message, which
                            // gives the four expected below.
                            for (const char* bad : {"64", "300", "-1", "x"}) {
                                PageEnter(sheet, 0, 191, bad);
                                Press(sheet, QDialogButtonBox::Ok);
                                EXPECT_TRUE(sheet->isVisible()) << bad;
                            }
                            // A valid station, so it is Cancel and not the range test that keeps
                            // it from being stored.
                            PageEnter(sheet, 0, 191, "5");
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_EQ(Messages(), std::vector<std::string>(4, "Please enter an integer between 0 and 63."));
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "0");
}

} // namespace
