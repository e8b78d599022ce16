// The configuration sheet of the PiC Ethernet driver.

#include "PicPageControls.h"

#include <QFrame>
#include <QLabel>

namespace {

// Tests a sheet that edits ports, addresses and three numbered entries, of which one is shown at a
// time. An entry's two values are typed into shared edits; stepping to another entry keeps them in
// the sheet, and OK stores them in the driver. Both stepping and changing the tab first test the
// page, which needs at least one address. The lambdas act on the open sheet, and the stored values
// are read after it has closed. These constants are the numbers of the entry controls on the first
// page.
constexpr int kNumber = 1020, kSpin = 1007, kNode = 1018, kChecksum = 191;

class PicEthernetPages : public PicSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    // Gives entry number, node and checksum in that order. The base class has to be named in the
    // call, since this function hides the one it inherits.
    static QStringList Shown(QDialog* sheet) { return PicSheetTest::Shown(sheet, 0, kNumber, kNode, kChecksum); }
    // Reads the stored entries as pairs of _N and _C. The keys count from 0 and the page from 1,
    // so the entry shown as 2 is stored under 1_N and 1_C.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> values;
        for (const char* key : {"0_N", "0_C", "1_N", "1_C", "2_N", "2_C"})
            values.push_back(m_driver.ConfigValue(key));
        return values;
    }

    DriverSession m_driver{"drv_pic_mmc_tcp"};
};

TEST_F(PicEthernetPages, OkStoresPortsAddressesAndTheShownEntry)
{
    // Fills the first entry and one address. An address is needed, or OK would be refused.
    ASSERT_EQ(m_driver.Configure({{"0_N", "5"}, {"0_C", "100"}, {"IP_Addr2", "10.1.1.2"}}), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"&Settings", "Advanced", "About"}));
                            using Texts = std::map<int, QString>;
                            EXPECT_EQ(PageTexts(sheet, 0, {1013, 1014, 1012, 1021, 1022}),
                                      (Texts{{1013, "7728"}, {1014, "6010"}, {1012, ""}, {1021, "10.1.1.2"},
                                             {1022, ""}}));
                            // 15 characters are just enough for the longest dotted IPv4 address,
                            // such as 255.255.255.255.
                            EXPECT_EQ(PageControl(sheet, 0, 1012)->maxLength(), 15);
                            EXPECT_EQ(Shown(sheet), (QStringList{"1", "5", "100"}));
                            PageEnter(sheet, 0, 1013, "7000");
                            PageEnter(sheet, 0, 1014, "65535");
                            // Taken as typed.
                            PageEnter(sheet, 0, 1022, "plc3.local");
                            // Changes the shown entry and goes straight to OK, which has to take
                            // the edits without a step to another entry.
                            PageEnter(sheet, 0, kNode, "6");
                            PageEnter(sheet, 0, kChecksum, "65535");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("Controller_Port"), "7000");
    EXPECT_EQ(m_driver.ConfigValue("My_Port"), "65535");
    EXPECT_EQ(m_driver.ConfigValue("IP_Addr2"), "10.1.1.2");
    EXPECT_EQ(m_driver.ConfigValue("IP_Addr3"), "plc3.local");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"6", "65535", "0", "0", "0", "0"}));
}

TEST_F(PicEthernetPages, PageTestNeedsAnAddressAndNodeIdsUpTo255AndCancelStoresNothing)
{
    // No address is set here, so the page test fails until one is typed further down.
    ASSERT_EQ(m_driver.Configure({{"0_N", "5"}, {"0_C", "100"}}), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            Press(sheet, QDialogButtonBox::Ok);
                            EXPECT_TRUE(sheet->isVisible());
                            // The entry stays when the test fails.
                            ClickSpin(sheet, 0, kSpin, true);
                            EXPECT_EQ(Shown(sheet), (QStringList{"1", "5", "100"}));
                            // Leaving the edit without a new number tests nothing.
                            TypeAndLeave(sheet, 0, kNumber, "1");
                            // The third try without an address. Like OK and the arrow before it,
                            // the tab change is refused and raises the same message.
                            Tabs(sheet)->setCurrentIndex(1);
                            EXPECT_EQ(Tabs(sheet)->currentIndex(), 0);

                            PageEnter(sheet, 0, 1012, "10.0.0.1");
                            // With an address in place the test gets as far as the node, where 256
                            // is one above the limit. The step is refused and the typed text stays
                            // in the edit.
                            PageEnter(sheet, 0, kNode, "256");
                            ClickSpin(sheet, 0, kSpin, true);
                            EXPECT_EQ(Shown(sheet), (QStringList{"1", "256", "100"}));
                            // 0 is a valid node, which leaves the checksum of 65536 as the one bad
                            // value.
                            PageEnter(sheet, 0, kNode, "0");
                            PageEnter(sheet, 0, kChecksum, "65536");
                            Press(sheet, QDialogButtonBox::Ok);
                            EXPECT_TRUE(sheet->isVisible());
                            // The checksum is still out of range at this point, yet OK raises one
                            // message and not two.
                            PageEnter(sheet, 0, 1013, "65536");
                            Press(sheet, QDialogButtonBox::Ok);
                            EXPECT_TRUE(sheet->isVisible());
                            // Now the port, the node and the checksum are all valid, so what
                            // follows shows the effect of Cancel alone.
                            PageEnter(sheet, 0, 1013, "1");
                            PageEnter(sheet, 0, kChecksum, "1");
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    const std::string noAddress = "At least one IP address has to be filled in";
    // Six refusals in order: OK, arrow and tab change without an address, then node 256, checksum
    // 65536 and port 65536. Leaving the number edit unchanged added none.
    EXPECT_EQ(Messages(), (std::vector<std::string>{noAddress, noAddress, noAddress,
                                                    "Please enter an integer between 0 and 255.",
                                                    "Please enter an integer between 0 and 65535.",
                                                    "Please enter an integer between 0 and 65535."}));
    EXPECT_EQ(td::test::ShownMessages().front().icon, 1);
    EXPECT_EQ(m_driver.ConfigValue("IP_Addr"), "");
    EXPECT_EQ(m_driver.ConfigValue("Controller_Port"), "7728");
    // Neither the node 0 nor the checksum 1 typed before Cancel has reached the stored entries.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"5", "100", "0", "0", "0", "0"}));
}

TEST_F(PicEthernetPages, EntriesStepWithWrapAndIgnoreNumbersFurtherOff)
{
    // Two of the three entries get values and the third stays at 0. The address lets the steps
    // pass the page test.
    ASSERT_EQ(m_driver.Configure({{"0_N", "5"}, {"0_C", "100"}, {"1_N", "7"}, {"1_C", "200"}, {"IP_Addr", "1.2.3.4"}}),
              1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            ClickSpin(sheet, 0, kSpin, true);
                            EXPECT_EQ(Shown(sheet), (QStringList{"2", "7", "200"}));
                            ClickSpin(sheet, 0, kSpin, true);
                            EXPECT_EQ(Shown(sheet), (QStringList{"3", "0", "0"}));
                            // A step up from 3 wraps to 1, and the step down after it wraps from 1
                            // back to 3.
                            ClickSpin(sheet, 0, kSpin, true);
                            EXPECT_EQ(Shown(sheet), (QStringList{"1", "5", "100"}));
                            ClickSpin(sheet, 0, kSpin, false);
                            EXPECT_EQ(Shown(sheet), (QStringList{"3", "0", "0"}));
                            // These edits belong to entry 3. Leaving for entry 2 must keep them in
                            // the sheet, which shows when entry 3 comes back with 9 and 900.
                            PageEnter(sheet, 0, kNode, "9");
                            PageEnter(sheet, 0, kChecksum, "900");
                            TypeAndLeave(sheet, 0, kNumber, "2");
                            EXPECT_EQ(Shown(sheet), (QStringList{"2", "7", "200"}));
                            // 4 is one past the last entry and counts as a step up from it, so
                            // entry 1 is shown. In the same way 0 leads to entry 3.
                            TypeAndLeave(sheet, 0, kNumber, "4");
                            EXPECT_EQ(Shown(sheet), (QStringList{"1", "5", "100"}));
                            TypeAndLeave(sheet, 0, kNumber, "0");
                            EXPECT_EQ(Shown(sheet), (QStringList{"3", "9", "900"}));
                            // Numbers more than one step outside 1 to 3 are dropped without a
                            // message, and the edit returns to the 3 it showed before.
                            for (const char* ignored : {"5", "-1", "40"}) {
                                TypeAndLeave(sheet, 0, kNumber, ignored);
                                EXPECT_EQ(Shown(sheet), (QStringList{"3", "9", "900"})) << ignored;
                            }
                            EXPECT_TRUE(Messages().empty());
                            TypeAndLeave(sheet, 0, kNumber, "x");
                            EXPECT_EQ(Shown(sheet), (QStringList{"3", "9", "900"}));
                            // Read while the sheet is still open. Text that is no number raises a
                            // message, unlike the numbers ignored above, and the shown entry
                            // stays.
                            EXPECT_EQ(Messages(), std::vector<std::string>{"Please enter an integer between 1 and 3."});
                            // The shown entry is taken on OK without a step.
                            PageEnter(sheet, 0, kChecksum, "901");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    // Entry 3 holds the 9 kept when it was left earlier and the 901 typed just before OK.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"5", "100", "7", "200", "9", "901"}));
}

TEST_F(PicEthernetPages, TelegramPageEditsAllFourFields)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            using Texts = std::map<int, QString>;
                            EXPECT_EQ(PageTexts(sheet, 1, {27000, 27002, 27023, 27005}),
                                      (Texts{{27000, "50"}, {27002, "10"}, {27023, "500"}, {27005, "3"}}));
                            for (int id : {27000, 27002, 27023, 27005})
                                EXPECT_TRUE(PageControl(sheet, 1, id)->isEnabled()) << id;
                            // The telegram fields do not need this address, but OK would be
                            // refused without one on the first page.
                            PageEnter(sheet, 0, 1021, "10.0.0.2");
                            // All four texts differ from the defaults checked above, so each
                            // stored value proves its own field.
                            PageEnter(sheet, 1, 27000, "200");
                            PageEnter(sheet, 1, 27002, "30");
                            PageEnter(sheet, 1, 27023, "900");
                            PageEnter(sheet, 1, 27005, "5");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("PollInterval"), "200");
    EXPECT_EQ(m_driver.ConfigValue("LowPoll"), "30");
    EXPECT_EQ(m_driver.ConfigValue("Timeout"), "900");
    EXPECT_EQ(m_driver.ConfigValue("Retries"), "5");
}

TEST_F(PicEthernetPages, AboutPageDrawsALineInPlaceOfThePlatform)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(PageControl<QLabel>(sheet, 2, 27018)->text(), "Giddings&Lewis Eth - Dualdriver");
                            EXPECT_EQ(PageControl<QLabel>(sheet, 2, 27019)->text(), "Version 3.13.1.1");
                            // Searches the whole sheet and not just the about page, so a label of
                            // this number on another page would fail the test too.
                            EXPECT_EQ(sheet->findChild<QLabel*>("27024"), nullptr);
                            bool line = false;
                            // QLabel is itself a QFrame, so the labels are found as well and the
                            // shape has to pick out the line. isHidden is asked because isVisible
                            // is also false for a widget on a tab that is not current.
                            for (const QFrame* frame : Tabs(sheet)->widget(2)->findChildren<QFrame*>())
                                line = line || (frame->frameShape() == QFrame::HLine && !frame->isHidden());
                            EXPECT_TRUE(line);
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
}

} // namespace
