// The configuration sheet of the SIMATIC fetch/write driver.

#include "PageControls.h"

#include <QTreeWidget>

namespace {

// Runs the three-page sheet of the SIMATIC fetch/write driver: controllers, telegram times and
// about. The tests seed keys where they need values other than the defaults, work the controls by
// id inside the lambda given to Configure, and compare the keys after the sheet has closed. The
// helpers reach into the address control, whose four edits are children named "0" to "3", and into
// the lists that choose S5 or S7.
class SimaticPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    // The four fields of the IP address control of the id, as "a.b.c.d".
    static QString Ip(QDialog* sheet, int id)
    {
        // If the control is not found, the loop does not run and the result is an empty text,
        // which matches no address.
        QWidget* control = PageControl<QWidget>(sheet, 0, id);
        QStringList parts;
        for (int field = 0; field < 4 && control; ++field)
            parts << control->findChild<QLineEdit*>(QString::number(field))->text();
        return parts.join('.');
    }
    // Sets the fields from left to right, so parts must hold four texts.
    static void EnterIp(QDialog* sheet, int id, const QStringList& parts)
    {
        QWidget* control = PageControl<QWidget>(sheet, 0, id);
        for (int field = 0; field < 4 && control; ++field)
            control->findChild<QLineEdit*>(QString::number(field))->setText(parts[field]);
    }
    static QComboBox* System(QDialog* sheet, int id) { return PageControl<QComboBox>(sheet, 0, id); }

    DriverSession m_driver{"drv_simatic_fetchwrite_tcp"};
};

TEST_F(SimaticPages, SettingsShowThreeControllerRows)
{
    // Mixes a text that is no address, a valid 0 and an out-of-range 7 to see how the sheet shows
    // each. Keys not named here keep their defaults.
    ASSERT_EQ(m_driver.Configure({{"IP2", "not an address"}, {"PlcSystem3", "0"}, {"PlcSystem2", "7"}}), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"&Settings", "Advanced", "About"}));
                            EXPECT_EQ(Ip(sheet, 1012), "192.168.1.1");
                            // A text that gives no four numbers leaves the control at 0.0.0.0.
                            EXPECT_EQ(Ip(sheet, 1013), "0.0.0.0");
                            EXPECT_EQ(Ip(sheet, 1014), "192.168.1.3");
                            using Texts = std::map<int, QString>;
                            // The ids do not follow the port numbers: 1016 holds 5002, while 1017
                            // holds 5001. The map ties each id to its own value, so two swapped
                            // fields would be noticed.
                            EXPECT_EQ(PageTexts(sheet, 0, {1015, 1016, 1020, 1017, 1018, 1021}),
                                      (Texts{{1015, "5000"}, {1016, "5002"}, {1020, "5004"}, {1017, "5001"},
                                             {1018, "5003"}, {1021, "5005"}}));
                            for (int id : {1036, 1037, 1038}) {
                                ASSERT_EQ(System(sheet, id)->count(), 2);
                                EXPECT_EQ(System(sheet, id)->itemText(0), "S5");
                                EXPECT_EQ(System(sheet, id)->itemText(1), "S7");
                            }
                            EXPECT_EQ(System(sheet, 1036)->currentText(), "S7");
                            // PlcSystem2 was set to 7, which is not an index of the list; the
                            // sheet shows it as S7. PlcSystem3 was set to 0 and shows S5.
                            EXPECT_EQ(System(sheet, 1037)->currentText(), "S7");
                            EXPECT_EQ(System(sheet, 1038)->currentText(), "S5");
                            EXPECT_NE(PageControl<QTreeWidget>(sheet, 2, 1005), nullptr);
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
}

TEST_F(SimaticPages, TelegramPageEditsTheIntervalButNotTheRetries)
{
    ASSERT_EQ(m_driver.Configure({{"PollInterval", "20"}}), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(PageText(sheet, 1, 27000), "20");
                            EXPECT_TRUE(PageControl(sheet, 1, 27000)->isEnabled());
                            // The retries edit is there but disabled, together with the controls
                            // 27006 and 27010, while the interval stays open for editing.
                            EXPECT_FALSE(PageControl(sheet, 1, 27005)->isEnabled());
                            EXPECT_FALSE(PageControl<QWidget>(sheet, 1, 27006)->isEnabled());
                            EXPECT_FALSE(PageControl<QWidget>(sheet, 1, 27010)->isEnabled());
                            // Three different values show which edit feeds which key: 27000 goes
                            // to PollInterval, 27002 to LowPoll and 27023 to Timeout.
                            PageEnter(sheet, 1, 27000, "500");
                            PageEnter(sheet, 1, 27002, "60");
                            PageEnter(sheet, 1, 27023, "2500");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_EQ(m_driver.ConfigValue("PollInterval"), "500");
    EXPECT_EQ(m_driver.ConfigValue("LowPoll"), "60");
    EXPECT_EQ(m_driver.ConfigValue("Timeout"), "2500");
}

TEST_F(SimaticPages, OkStoresTheControllersAndTheirSystems)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EnterIp(sheet, 1013, {"10", "0", "0", "7"});
                            PageEnter(sheet, 0, 1016, "6000");
                            // 65535 is the highest port the page accepts; the refusal of 65536 is
                            // tested further down.
                            PageEnter(sheet, 0, 1021, "65535");
                            // Index 0 is S5 and is stored as "0" in PlcSystem1.
                            System(sheet, 1036)->setCurrentIndex(0);
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("IP2"), "10.0.0.7");
    // Only the second address was edited. The first must come back from its control as the same
    // text.
    EXPECT_EQ(m_driver.ConfigValue("IP1"), "192.168.1.1");
    EXPECT_EQ(m_driver.ConfigValue("TcpPort2"), "6000");
    EXPECT_EQ(m_driver.ConfigValue("TcpPort6"), "65535");
    EXPECT_EQ(m_driver.ConfigValue("PlcSystem1"), "0");
    // Controller 2 was left alone and keeps the default S7, stored as "1".
    EXPECT_EQ(m_driver.ConfigValue("PlcSystem2"), "1");
    // Controller 1 is now an S5: its data blocks count words.
    EXPECT_EQ(m_driver.Validate("DB5.DBB4"), 0);
}

TEST_F(SimaticPages, PortsOutsideSixteenBitsAreRefusedAndCancelStoresNothing)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // 65536 is the first value that no longer fits 16 bits.
                            PageEnter(sheet, 0, 1015, "65536");
                            // This address is valid, so only Cancel can keep it out of IP1. It
                            // also shows that the refused Ok stored no part of the page.
                            EnterIp(sheet, 1012, {"1", "2", "3", "4"});
                            Press(sheet, QDialogButtonBox::Ok);
                            // The refused Ok must leave the sheet open, or there would be nothing
                            // left for Cancel to close.
                            EXPECT_TRUE(sheet->isVisible());
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Please enter an integer between 0 and 65535."}));
    EXPECT_EQ(m_driver.ConfigValue("TcpPort1"), "5000");
    EXPECT_EQ(m_driver.ConfigValue("IP1"), "192.168.1.1");
}

} // namespace
