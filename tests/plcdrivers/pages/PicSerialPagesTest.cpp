// The configuration sheet of the serial PiC driver: "Setup" with the panel node id and the
// node entries, and the short about page.

#include "PicPageControls.h"

#include <QLabel>
#include <QTreeWidget>

namespace {

// Works the configuration sheet of the serial PiC driver through its widgets, found by page index
// and numeric id, and then looks at what reached the driver. A test may first seed the driver with
// key and value pairs. It then hands Configure a lambda that plays the user and ends by pressing
// Ok or Cancel. Stored keys are read after Configure has returned 1, so they show the result of
// the closed sheet. The sheet counts entries from 1 while the keys count from 0, so entry 15 is
// stored under "14_N" and "14_C".
constexpr int kPanel = 1004, kSerialNumber = 1014, kSerialSpin = 1007, kSerialNode = 1012, kSerialChecksum = 1013;

class PicSerialPages : public PicSheetTest {
protected:
    // The driver has to be open before its messages can be hooked. A failed load ends the set-up
    // here with the load error as the text.
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    // Hides the five-argument Shown of the base class, which is why the call inside needs the
    // class name in front.
    static QStringList Shown(QDialog* sheet) { return PicSheetTest::Shown(sheet, 0, kSerialNumber, kSerialNode, kSerialChecksum); }
    // Gives the whole configuration as one text, so that a single comparison covers all the keys
    // in it. The declared function serves only for its type; the address comes from the loaded
    // plug-in. A result other than 1 gives "<failed>" instead of the buffer, which is not
    // initialized.
    std::string Transaction() const
    {
        char text[1024];
        auto get = reinterpret_cast<decltype(&ld_GetConfigurationTransactionString)>(
            m_driver.Plugin().Symbol("ld_GetConfigurationTransactionString"));
        return get(m_driver.Handle(), text, sizeof text) == 1 ? text : "<failed>";
    }

    DriverSession m_driver{"drv_pic_serial"};
};

TEST_F(PicSerialPages, SetupShowsThePanelAndTheFirstEntryAndOkStoresThem)
{
    // The prefixes 0_ and 1_ are the first two entries, which the sheet numbers 1 and 2.
    ASSERT_EQ(m_driver.Configure({{"0_N", "12"}, {"0_C", "500"}, {"1_N", "3"}, {"1_C", "30"}}), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(sheet->windowTitle(), "Driver Configuration");
                            EXPECT_EQ(Captions(sheet), (QStringList{"Setup", "About"}));
                            // No NodePanel key was given above, so 66 is the value the driver
                            // starts with.
                            EXPECT_EQ(PageText(sheet, 0, kPanel), "66");
                            EXPECT_NE(PageControl<QWidget>(sheet, 0, 1005), nullptr);
                            EXPECT_EQ(Shown(sheet), (QStringList{"1", "12", "500"}));
                            // 255 and 65535 are the highest values the range messages of the page
                            // allow, so Ok must take both without a message.
                            PageEnter(sheet, 0, kPanel, "255");
                            PageEnter(sheet, 0, kSerialChecksum, "65535");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("NodePanel"), "255");
    EXPECT_EQ(m_driver.ConfigValue("0_N"), "12");
    EXPECT_EQ(m_driver.ConfigValue("0_C"), "65535");
    // Entry 2 was never brought up in the sheet, and Ok must write it back unchanged.
    EXPECT_EQ(m_driver.ConfigValue("1_N"), "3");
}

TEST_F(PicSerialPages, EntriesStepWithWrapAndIgnoreNumbersFurtherOff)
{
    ASSERT_EQ(m_driver.Configure({{"0_N", "12"}, {"0_C", "500"}}), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // Down from entry 1 wraps to 15, the last entry, which is still empty.
                            ClickSpin(sheet, 0, kSerialSpin, false);
                            EXPECT_EQ(Shown(sheet), (QStringList{"15", "0", "0"}));
                            PageEnter(sheet, 0, kSerialNode, "9");
                            PageEnter(sheet, 0, kSerialChecksum, "90");
                            // Stepping on from 15 wraps to 1. It also takes over the 9 and 90
                            // typed for entry 15, which the sheet shows again further down.
                            ClickSpin(sheet, 0, kSerialSpin, true);
                            EXPECT_EQ(Shown(sheet), (QStringList{"1", "12", "500"}));
                            // 16 is one past the last entry, so wrapping leads to entry 1, which
                            // is also the entry already shown.
                            TypeAndLeave(sheet, 0, kSerialNumber, "16");
                            EXPECT_EQ(Shown(sheet), (QStringList{"1", "12", "500"}));
                            TypeAndLeave(sheet, 0, kSerialNumber, "7");
                            EXPECT_EQ(Shown(sheet), (QStringList{"7", "0", "0"}));
                            // 0 is one before the first entry and wraps to 15, although entry 7
                            // was showing.
                            TypeAndLeave(sheet, 0, kSerialNumber, "0");
                            EXPECT_EQ(Shown(sheet), (QStringList{"15", "9", "90"}));
                            // Numbers more than one step outside 1 to 15 do not wrap: 17 does not
                            // become 2, and -1 does not become 14. The edit returns to the entry
                            // shown before.
                            for (const char* ignored : {"20", "17", "-1"}) {
                                TypeAndLeave(sheet, 0, kSerialNumber, ignored);
                                EXPECT_EQ(Shown(sheet), (QStringList{"15", "9", "90"})) << ignored;
                            }
                            EXPECT_TRUE(Messages().empty());
                            // Only the node id changes here. The checksum 90 expected after Ok
                            // comes from the earlier visit to entry 15.
                            PageEnter(sheet, 0, kSerialNode, "10");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_EQ(m_driver.ConfigValue("0_N"), "12");
    EXPECT_EQ(m_driver.ConfigValue("14_N"), "10");
    EXPECT_EQ(m_driver.ConfigValue("14_C"), "90");
}

TEST_F(PicSerialPages, PageTestKeepsPanelAndNodeIdsInRangeAndCancelStoresNothing)
{
    // Taken before the sheet opens, to be compared with the text after Cancel.
    const std::string before = Transaction();
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // A panel id of 0 blocks the spin and the change of tab alike. Each
                            // attempt gives a message and leaves the sheet where it was.
                            PageEnter(sheet, 0, kPanel, "0");
                            ClickSpin(sheet, 0, kSerialSpin, true);
                            EXPECT_EQ(Shown(sheet), (QStringList{"1", "0", "0"}));
                            Tabs(sheet)->setCurrentIndex(1);
                            EXPECT_EQ(Tabs(sheet)->currentIndex(), 0);
                            PageEnter(sheet, 0, kPanel, "256");
                            Press(sheet, QDialogButtonBox::Ok);
                            EXPECT_TRUE(sheet->isVisible());
                            PageEnter(sheet, 0, kPanel, "1");
                            PageEnter(sheet, 0, kSerialNode, "256");
                            // The move to entry 2 is refused because node id 256 is out of range.
                            // The number goes back to 1, but the bad 256 stays in its edit for the
                            // user to correct.
                            TypeAndLeave(sheet, 0, kSerialNumber, "2");
                            EXPECT_EQ(Shown(sheet), (QStringList{"1", "256", "0"}));
                            PageEnter(sheet, 0, kSerialNode, "255");
                            PageEnter(sheet, 0, kSerialChecksum, "70000");
                            Press(sheet, QDialogButtonBox::Ok);
                            EXPECT_TRUE(sheet->isVisible());
                            PageEnter(sheet, 0, kSerialChecksum, "7");
                            // With panel 1, node 255 and checksum 7 all in range, this is the
                            // first step that gets through. Entry 1 is now changed inside the
                            // sheet only, and Cancel must drop it.
                            ClickSpin(sheet, 0, kSerialSpin, true);
                            EXPECT_EQ(Shown(sheet), (QStringList{"2", "0", "0"}));
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    const std::string panel = "Please enter an integer between 1 and 255.";
    // One message for each refused step, in order: spin, tab and Ok for the panel, then leaving
    // the number edit for the node id, then Ok for the checksum. A node id may be 0, as in an
    // empty entry, but the panel id may not.
    EXPECT_EQ(Messages(), (std::vector<std::string>{panel, panel, panel, "Please enter an integer between 0 and 255.",
                                                    "Please enter an integer between 0 and 65535."}));
    EXPECT_EQ(Transaction(), before);
}

TEST_F(PicSerialPages, AboutIsTheShortVersionsPage)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // Id 1004 is also the panel edit on page 0, so the page index decides
                            // which control is found.
                            auto* list = PageControl<QTreeWidget>(sheet, 1, 1004);
                            ASSERT_NE(list, nullptr);
                            EXPECT_EQ(list->headerItem()->text(0), "Protocol");
                            ASSERT_EQ(list->topLevelItemCount(), 1);
                            EXPECT_EQ(list->topLevelItem(0)->text(0), "Op.Interface Comm.Protocol");
                            EXPECT_EQ(list->topLevelItem(0)->text(1), "Giddings&Lewis PiC");
                            EXPECT_EQ(PageControl<QLabel>(sheet, 1, 749)->text(),
                                      "GIDDING & LEWIS - Dualdriver support");
                            EXPECT_EQ(sheet->findChild<QLabel*>("27024"), nullptr);
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
}

} // namespace
