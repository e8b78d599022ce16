// The configuration sheets of the two Modbus slave drivers.

#include "SheetTest.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

namespace {

// Checks which entries the slave sheets accept, how they rewrite them and what they store. A
// refused OK shows one message and leaves the sheet open, so a single lambda can walk through
// several bad values before the good one closes it. The messages and stored values are compared
// after Configure has returned. SlavePages keeps one driver open for its tests, while the last
// test opens another driver to see how the chosen terminal changes the pages.
class SlavePages : public SheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    // The type boxes of the device rows have consecutive ids, but the edits of a row are three
    // apart: row 0 has its first device in 17 and its count in 18, row 1 in 20 and 21, row 2 in 23
    // and 24.
    static QComboBox* Types(QDialog* sheet, int row) { return Control<QComboBox>(sheet, 1034 + row); }
    static QStringList Items(QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
    // The user leaves the edit box after typing into it.
    static void Type(QDialog* sheet, int id, const QString& text)
    {
        QLineEdit* edit = Control(sheet, id);
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
        // setText does not emit editingFinished. Without this signal the sheet would not react as
        // it does when the user leaves the box: padding "10" to "00010" and refilling the row's
        // type list.
        emit edit->editingFinished();
    }
    DriverSession m_driver{"drv_modbus_responder_bk"};
};

TEST_F(SlavePages, SheetHasItsPagesAndStoresThemOnOk)
{
    Configure(m_driver, [](QDialog* sheet) {
        EXPECT_EQ(Captions(sheet),
                  (QStringList{"Settings", "Addressing", "Data format", "Protocol Conversion", "About"}));
        // RTU: the Ethernet timeout is not in use.
        EXPECT_FALSE(Control(sheet, 480)->isEnabled());
        Press(sheet, QDialogButtonBox::Cancel);
    });
    // The protocol has to be selected before the sheet is run: it decides whether the timeout in
    // 480 is enabled and therefore editable below.
    ASSERT_EQ(m_driver.Select("ModBus S TCP", "TwinCAT"), 1);
    Configure(m_driver, [](QDialog* sheet) {
        EXPECT_TRUE(Control(sheet, 480)->isEnabled());
        Enter(sheet, 480, "61");
        Press(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        Enter(sheet, 480, "60");
        Enter(sheet, 191, "247");
        Control<QRadioButton>(sheet, 16)->click();
        // One-based addressing: the default rows start at entry 0 and must be moved. The
        // row's type box takes the focus, as for a type that does not fit; the first device
        // edit took it.
        Control<QRadioButton>(sheet, 14)->click();
        // focusWidget returns null while no window of the application is active, so the sheet must
        // be active before the refused OK moves the focus to the type box.
        sheet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
        Press(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Types(sheet, 0));
        EXPECT_EQ(Text(sheet, 17), "00000");
        Type(sheet, 17, "1");
        Type(sheet, 20, "40001");
        Press(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Please enter an integer between 1 and 60.", "Type not valid!"}));
    // The "1" typed into row 0 is stored in its padded form, as the edit showed it after it was
    // left.
    EXPECT_EQ(m_driver.ConfigValue("0S"), "00001");
    EXPECT_EQ(m_driver.ConfigValue("1S"), "40001");
    EXPECT_EQ(m_driver.ConfigValue("EthTimeout"), "60");
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "247");
    EXPECT_EQ(m_driver.ConfigValue("AddrForm"), "1");
    EXPECT_EQ(m_driver.ConfigValue("Format"), "1");
}

// A clock register that did not parse was stored as far as the parser had read it.
TEST_F(SlavePages, ClockRegisterMustBeAWordAddress)
{
    Configure(m_driver, [](QDialog* sheet) {
        // Three entries, three outcomes: "400" is padded to 00400, which is a bit address, and is
        // refused for its type; "40x" does not parse, stays as typed and gets the other message;
        // 40100 is a word address and closes the sheet.
        Type(sheet, 193, "400");
        EXPECT_EQ(Text(sheet, 193), "00400");
        Press(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        Type(sheet, 193, "40x");
        EXPECT_EQ(Text(sheet, 193), "40x");
        Press(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        Type(sheet, 193, "40100");
        Press(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{"IO must be of word type.", "Bad Clock register"}));
    EXPECT_EQ(m_driver.ConfigValue("ClockIO"), "40100");
}

TEST_F(SlavePages, RowTypeListFollowsTheFirstDevice)
{
    Configure(m_driver, [](QDialog* sheet) {
        EXPECT_EQ(Text(sheet, 17), "00000");
        EXPECT_EQ(Items(Types(sheet, 0)), QStringList{"BIT"});
        EXPECT_EQ(Types(sheet, 0)->currentText(), "BIT");
        EXPECT_EQ(Text(sheet, 18), "2048");
        EXPECT_EQ(Text(sheet, 20), "40000");
        EXPECT_EQ(Types(sheet, 1)->currentText(), "WORD");
        EXPECT_EQ(Text(sheet, 23), "");
        EXPECT_EQ(Text(sheet, 24), "");
        EXPECT_TRUE(Items(Types(sheet, 2)).isEmpty());

        Type(sheet, 17, "10");
        EXPECT_EQ(Text(sheet, 17), "00010");
        EXPECT_EQ(Items(Types(sheet, 0)), QStringList{"BIT"});
        // Going from a bit address to 40010 swaps the whole type list. BIT is not in the new list,
        // so nothing is selected and OK is refused until a type is picked. A move within the bit
        // range, as from 00000 to 00010 above, leaves the list as it was.
        Type(sheet, 17, "40010");
        EXPECT_EQ(Items(Types(sheet, 0)), (QStringList{"WORD", "DWORD", "STRING"}));
        EXPECT_EQ(Types(sheet, 0)->currentIndex(), -1);
        Press(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        Types(sheet, 0)->setCurrentText("DWORD");
        // The count limit depends on the row's type: 32767 for WORD and half of that, rounded down
        // to 16383, for DWORD. Both limits are tried from one above.
        Enter(sheet, 18, "16384");
        Press(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        Enter(sheet, 18, "16383");
        Types(sheet, 1)->setCurrentText("WORD");
        Enter(sheet, 21, "32768");
        Press(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        Enter(sheet, 21, "32767");
        Press(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Type not valid!", "Please enter an integer between 1 and 16383.",
                                                    "Please enter an integer between 1 and 32767."}));
    EXPECT_EQ(m_driver.ConfigValue("0S"), "40010");
    // DWORD is entry 1 of the list shown for this row but is stored as 2, so the stored type is
    // not the index in the box.
    EXPECT_EQ(m_driver.ConfigValue("0T"), "2");
    EXPECT_EQ(m_driver.ConfigValue("0C"), "16383");
    EXPECT_EQ(m_driver.ConfigValue("1C"), "32767");
}

TEST_F(SlavePages, ModeEnablesItsControlsAndStatusMustBeABit)
{
    Configure(m_driver, [](QDialog* sheet) {
        auto* mode = Control<QComboBox>(sheet, 1044);
        EXPECT_FALSE(Control(sheet, 19)->isEnabled());
        EXPECT_FALSE(Control(sheet, 1050)->isEnabled());
        // Mode 1 enables only the first of the two edits checked after it; mode 2 adds 1045 and
        // the status address in 1050.
        mode->setCurrentIndex(1);
        EXPECT_TRUE(Control(sheet, 19)->isEnabled());
        EXPECT_FALSE(Control(sheet, 1045)->isEnabled());
        mode->setCurrentIndex(2);
        EXPECT_TRUE(Control(sheet, 1045)->isEnabled());
        EXPECT_TRUE(Control(sheet, 1050)->isEnabled());
        Enter(sheet, 19, "D100 as typed");
        Enter(sheet, 1045, "10000");
        Press(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        Enter(sheet, 1045, "9999");
        // The status address must name a single bit. 40001 is a whole word and 4x does not parse,
        // and both get the same message, unlike the clock register, which has a message of its own
        // for text that does not parse. 40001.3 names a bit within the word and is taken.
        Type(sheet, 1050, "40001");
        Press(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        Type(sheet, 1050, "4x");
        Press(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        Type(sheet, 1050, "40001.3");
        Press(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Please enter an integer between 1 and 9999.",
                                                    "IO must be of bit type.", "IO must be of bit type."}));
    EXPECT_EQ(m_driver.ConfigValue("Mode"), "2");
    EXPECT_EQ(m_driver.ConfigValue("MaxBit"), "9999");
    EXPECT_EQ(m_driver.ConfigValue("Status"), "40001.3");
    EXPECT_EQ(m_driver.ConfigValue("0M"), "D100 as typed");
}

TEST_F(SlavePages, CancelStoresNothing)
{
    Configure(m_driver, [](QDialog* sheet) {
        Enter(sheet, 191, "9");
        // Leaving the edit already updates the row on the sheet, yet the driver's configuration
        // still holds 00000 after Cancel.
        Type(sheet, 17, "10020");
        Control<QComboBox>(sheet, 1044)->setCurrentIndex(2);
        Press(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "2");
    EXPECT_EQ(m_driver.ConfigValue("0S"), "00000");
    EXPECT_EQ(m_driver.ConfigValue("Mode"), "0");
}

// Has no session member because its test opens drv_modbus_responder itself, not the driver that
// SlavePages holds.
class ResponderPages : public SheetTest {};

TEST_F(ResponderPages, Q50LeavesOutTheConversionPageAndAboutNamesTheTerminalVersion)
{
    DriverSession driver("drv_modbus_responder");
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    auto* supports = reinterpret_cast<decltype(&ld_GetDriverSupportsTerminal)>(
        driver.Plugin().Symbol("ld_GetDriverSupportsTerminal"));
    // The call is more than a query: the sheet run after it is laid out for the terminal named
    // here, so it must come before Configure. Naming Q-series further down brings the fifth page
    // back in the same session.
    ASSERT_EQ(supports(driver.Handle(), "Q50 v1.0"), 1);
    Configure(driver, [](QDialog* sheet) {
        EXPECT_EQ(Captions(sheet), (QStringList{"Settings", "Addressing", "Data format", "About"}));
        auto* extra = sheet->findChild<QLabel*>("27020");
        ASSERT_NE(extra, nullptr);
        EXPECT_EQ(extra->text(), "NRX version 3.01.1");
        Press(sheet, QDialogButtonBox::Cancel);
    });
    ASSERT_EQ(supports(driver.Handle(), "Q-series"), 1);
    Configure(driver, [](QDialog* sheet) {
        EXPECT_EQ(Captions(sheet).size(), 5);
        Press(sheet, QDialogButtonBox::Cancel);
    });
}

} // namespace
