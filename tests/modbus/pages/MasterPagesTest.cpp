// The configuration sheet of the Modbus master driver.

#include "SheetTest.h"

#include <QRadioButton>

namespace {

// Operates the master driver's configuration sheet as a user would and checks what ends up in the
// configuration. Each test hands Configure a function that finds controls by their numeric ids,
// types, clicks and presses a button. That function has to end with Cancel or an OK the sheet
// accepts, because a refused OK leaves the sheet open. Afterwards the test compares the hooked
// messages and the stored values, which shows both that bad input was reported and that it was not
// saved.
class MasterPages : public SheetTest {
protected:
    void SetUp() override
    {
        // If opening fails, the assertion leaves SetUp before the hook is installed, and
        // GoogleTest skips the test body.
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    // Call this before Configure, since the selected protocol decides which first page the sheet
    // is built with.
    void SelectTcp() { ASSERT_EQ(m_driver.Select("Beckhoff_TCP", "BK9000"), 1); }
    static QString Label(QDialog* sheet, int id)
    {
        // A missing label yields an empty string, so the comparison fails in the test instead of
        // crashing on a null pointer.
        QLabel* label = Control<QLabel>(sheet, id);
        return label ? label->text() : QString();
    }
    static void Click(QDialog* sheet, int id)
    {
        // click() emits the button's signals like a real click, so whatever the sheet updates in
        // response takes place. A missing button is passed over and shows only in the checks that
        // follow.
        if (auto* button = Control<QRadioButton>(sheet, id))
            button->click();
    }
    DriverSession m_driver{"drv_rtu_tcp_master_bk"};
};

TEST_F(MasterPages, FirstPageFollowsTheProtocol)
{
    Configure(m_driver, [](QDialog* sheet) {
        EXPECT_EQ(Captions(sheet), (QStringList{"Settings", "Data Format", "Addressing", "Advanced", "About"}));
        // Field 191 belongs to the Settings page and 1023 to the TCP page; finding one and not the
        // other proves that the pages replace each other.
        EXPECT_NE(sheet->findChild<QLineEdit*>("191"), nullptr);
        EXPECT_EQ(sheet->findChild<QLineEdit*>("1023"), nullptr);
        Press(sheet, QDialogButtonBox::Cancel);
    });
    SelectTcp();
    Configure(m_driver, [](QDialog* sheet) {
        EXPECT_EQ(Captions(sheet), (QStringList{"TCP", "Data Format", "Addressing", "Advanced", "About"}));
        EXPECT_EQ(Text(sheet, 1023), "192.168.98.1");
        EXPECT_EQ(sheet->findChild<QLineEdit*>("191"), nullptr);
        Press(sheet, QDialogButtonBox::Cancel);
    });
}

TEST_F(MasterPages, TcpPageRefusesBadIpAddresses)
{
    SelectTcp();
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // The sheet must still be visible after each OK, otherwise the
                            // remaining inputs would be typed into a closed sheet.
                            for (const char* bad : {"", "192.168.1.256", "1.2.3", "1.2.3.4.5", "1.2.3.4x", "a.b.c.d"}) {
                                Enter(sheet, 1023, bad);
                                Press(sheet, QDialogButtonBox::Ok);
                                EXPECT_TRUE(sheet->isVisible()) << bad;
                            }
                            Enter(sheet, 1023, "10.0.0.1");
                            Enter(sheet, 1025, "300.1.1.1");
                            Press(sheet, QDialogButtonBox::Ok);
                            EXPECT_TRUE(sheet->isVisible());
                            // The second address may be empty, unlike the first, where empty text
                            // is among the refused inputs.
                            Enter(sheet, 1025, "");
                            Enter(sheet, 1033, "10.0.0.6");
                            Enter(sheet, 1034, "247");
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    // Six bad first addresses and one bad second address make seven messages.
    EXPECT_EQ(Messages(), std::vector<std::string>(7, "Bad IP address"));
    EXPECT_EQ(m_driver.ConfigValue("IP0"), "10.0.0.1");
    EXPECT_EQ(m_driver.ConfigValue("IP1"), "");
    EXPECT_EQ(m_driver.ConfigValue("IP5"), "10.0.0.6");
    EXPECT_EQ(m_driver.ConfigValue("UnitId5"), "247");
}

// A clock register that did not parse was stored as far as it could be read.
TEST_F(MasterPages, ClockRegisterMustBeAnAddressAndIsShownFormatted)
{
    ASSERT_EQ(m_driver.Configure({{"ClockIO", "40100"}}), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Text(sheet, 193), "40100");
                            // One fault each: a letter in front, a table without an entry, a bit
                            // above 15 and a node that is not accepted.
                            for (const char* bad : {"X40001", "4", "40001.16", "7-40001"}) {
                                Enter(sheet, 193, bad);
                                Press(sheet, QDialogButtonBox::Ok);
                                EXPECT_TRUE(sheet->isVisible()) << bad;
                            }
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    // One message for each refused OK. Configure returns 1 even though the sheet was cancelled, so
    // the stored value has to be checked to see that nothing changed.
    EXPECT_EQ(Messages(), std::vector<std::string>(4, "Bad Clock register"));
    EXPECT_EQ(m_driver.ConfigValue("ClockIO"), "40100");

    Configure(m_driver, [](QDialog* sheet) {
        // The stored text is the driver's own form of the address, here with station 7 written as
        // "07".
        Enter(sheet, 193, "3-7:30002");
        Press(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(m_driver.ConfigValue("ClockIO"), "3-07:30002");
    Configure(m_driver, [](QDialog* sheet) {
        // Clearing the field is accepted and removes the clock register; empty text is not treated
        // as a bad address.
        Enter(sheet, 193, "");
        Press(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(m_driver.ConfigValue("ClockIO"), "");
}

TEST_F(MasterPages, ClockRegisterReadsWithTheOptionsChosenOnTheSheet)
{
    Configure(m_driver, [](QDialog* sheet) {
        // The base is chosen in the same visit as the address is typed, so the address has to be
        // read with the sheet's current choice and not with the stored one.
        Click(sheet, 1016);
        Enter(sheet, 193, "4ffff");
        Press(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("AddressBase"), "1");
    EXPECT_EQ(m_driver.ConfigValue("ClockIO"), "4FFFF");
}

TEST_F(MasterPages, AddressingPageShowsTheRangesOfItsOptions)
{
    Configure(m_driver, [](QDialog* sheet) {
        EXPECT_EQ(Label(sheet, 1019), "00000-09999");
        EXPECT_EQ(Label(sheet, 1022), "40000-49999");
        // One-based entries raise the lower bound from 0 to 1. The choice holds through the next
        // clicks, so the later ranges start at 1 too.
        Click(sheet, 1014);
        EXPECT_EQ(Label(sheet, 1020), "10001-19999");
        Click(sheet, 1018);
        EXPECT_EQ(Label(sheet, 1019), "000001-065535");
        EXPECT_EQ(Label(sheet, 1021), "300001-365535");
        // The hexadecimal range replaces the wide decimal one on the labels, but the wide choice
        // stays set and is still saved as MaxAddress 1.
        Click(sheet, 1016);
        EXPECT_EQ(Label(sheet, 1019), "00001-0FFFF");
        EXPECT_EQ(Label(sheet, 1022), "40001-4FFFF");
        Click(sheet, 1012);
        Press(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(m_driver.ConfigValue("AddrForm"), "1");
    EXPECT_EQ(m_driver.ConfigValue("MaxAddress"), "1");
    EXPECT_EQ(m_driver.ConfigValue("AddressBase"), "1");
    EXPECT_EQ(m_driver.ConfigValue("Format"), "1");
}

TEST_F(MasterPages, SettingsRangesAndCancel)
{
    Configure(m_driver, [](QDialog* sheet) {
        // 248 and 0 lie just outside the two ranges, and the accepted 247 and 128 are their upper
        // ends.
        Enter(sheet, 191, "248");
        Press(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        Enter(sheet, 191, "247");
        Enter(sheet, 192, "0");
        Press(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        // From here the input is valid, so only Cancel can keep these edits out of the
        // configuration.
        Enter(sheet, 192, "128");
        Click(sheet, 1012);
        Enter(sheet, 27000, "40");
        Press(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Please enter an integer between 0 and 247.",
                                                    "Please enter an integer between 1 and 128."}));
    // These are still the values from before the sheet was opened.
    EXPECT_EQ(m_driver.ConfigValue("Stn"), "2");
    EXPECT_EQ(m_driver.ConfigValue("BlockSize"), "32");
    EXPECT_EQ(m_driver.ConfigValue("Format"), "0");

    Configure(m_driver, [](QDialog* sheet) {
        Enter(sheet, 191, "247");
        Enter(sheet, 192, "128");
        // A user cannot type into a disabled field, so this is checked before the value is
        // entered.
        EXPECT_TRUE(Control(sheet, 27000)->isEnabled());
        Enter(sheet, 27000, "40");
        Press(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(m_driver.ConfigValue("Stn"), "247");
    EXPECT_EQ(m_driver.ConfigValue("BlockSize"), "128");
    EXPECT_EQ(m_driver.ConfigValue("PollInterval"), "40");
}

} // namespace
