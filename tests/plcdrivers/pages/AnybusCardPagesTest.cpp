// The configuration sheet of the Profibus DP slave card: the bidirectional area its check box
// enables, the byte order and the about page.

#include "PageControls.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// Opens the card's configuration sheet through the driver, works its controls by id and compares
// what the driver has stored afterwards. Configure shows the sheet and runs the given callback on
// it; the callback ends by pressing OK or Cancel. Messages that the sheet raises are caught by the
// hook set in SetUp and checked once the sheet is closed. Page 0 holds the area, page 1 the byte
// order. The ids listed here are the controls that check box 1013 switches together.
constexpr int kAreaControls[] = {1014, 1016, 1017, 1018};

class AnybusCardPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }

    // The export is looked up by name in the loaded library, so the driver must be open. Taking
    // the pointer type from the declared function keeps the cast in step with the header. The
    // driver's result is passed on unchanged; the tests expect 1.
    short TakeTransaction(const char* text)
    {
        auto take = reinterpret_cast<decltype(&ld_SetConfigurationTransactionString)>(
            m_driver.Plugin().Symbol("ld_SetConfigurationTransactionString"));
        return take(m_driver.Handle(), text);
    }

    // Being static, it can be called from the sheet callbacks, which capture nothing and so have
    // no fixture object.
    static void ExpectAreaEnabled(QDialog* sheet, bool enabled)
    {
        for (const int id : kAreaControls) {
            if (QWidget* control = PageControl<QWidget>(sheet, 0, id)) {
                EXPECT_EQ(control->isEnabled(), enabled) << id;
            }
        }
    }

    DriverSession m_driver{"drv_anybus_card"};
};

TEST_F(AnybusCardPages, CheckBoxEnablesTheAreaAndOkStoresEveryPage)
{
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"Settings", "Data format", "About"}));
                            auto* bidirectional = PageControl<QCheckBox>(sheet, 0, 1013);
                            // The assertion leaves the callback here, before the pointer is used.
                            ASSERT_NE(bidirectional, nullptr);
                            EXPECT_FALSE(bidirectional->isChecked());
                            ExpectAreaEnabled(sheet, false);
                            // A disabled field still shows its stored value, here the defaults 0
                            // and 31.
                            EXPECT_EQ(PageTexts(sheet, 0, {1014, 1017}),
                                      (std::map<int, QString>{{1014, "0"}, {1017, "31"}}));
                            // A click goes through the same signals as a user's, which is what has
                            // to enable the area.
                            bidirectional->click();
                            ExpectAreaEnabled(sheet, true);
                            PageEnter(sheet, 0, 1014, "10");
                            PageEnter(sheet, 0, 1017, "255");
                            EXPECT_TRUE(PageControl<QRadioButton>(sheet, 1, 1011)->isChecked());
                            // Button 1011 stands for DataFormat 0 and 1012 for 1, as the stored
                            // value below shows.
                            PageControl<QRadioButton>(sheet, 1, 1012)->click();
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    // 255 is the highest address the page takes, so it must pass without a message.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("Bidirectional"), "1");
    EXPECT_EQ(m_driver.ConfigValue("StartAddress"), "10");
    EXPECT_EQ(m_driver.ConfigValue("EndAddress"), "255");
    EXPECT_EQ(m_driver.ConfigValue("DataFormat"), "1");

    // Opened again, the page shows the area enabled.
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            ExpectAreaEnabled(sheet, true);
                            EXPECT_TRUE(PageControl<QRadioButton>(sheet, 1, 1012)->isChecked());
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
}

TEST_F(AnybusCardPages, AddressesOutside0To255AreRefusedAndCancelStoresNothing)
{
    // The area has to be enabled first, since the page does not read a disabled one and would let
    // bad values through.
    ASSERT_EQ(TakeTransaction("Bidirectional=1\nEndAddress=31\n"), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            // The values lie just past either end, are no number at all, or are
                            // too large for the second field.
                            for (const auto& [id, bad] : {std::pair{1014, "256"}, std::pair{1014, "-1"},
                                                          std::pair{1014, "x"}, std::pair{1017, "300"}}) {
                                PageEnter(sheet, 0, id, bad);
                                Press(sheet, QDialogButtonBox::Ok);
                                // A refused OK leaves the sheet open, which lets the loop go on
                                // with the next value.
                                EXPECT_TRUE(sheet->isVisible()) << bad;
                                // A valid 5 replaces the bad value, so the next OK can fail only
                                // on the value under test. It also leaves both fields edited when
                                // Cancel is pressed.
                                PageEnter(sheet, 0, id, "5");
                            }
                            PageControl<QRadioButton>(sheet, 1, 1012)->click();
                            // Configure returns 1 after Cancel as well, so only the stored values
                            // tell the two apart.
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    // One message for each of the four refused presses; both fields share the same text.
    EXPECT_EQ(Messages(), std::vector<std::string>(4, "Please enter an integer between 0 and 255."));
    EXPECT_EQ(m_driver.ConfigValue("StartAddress"), "0");
    EXPECT_EQ(m_driver.ConfigValue("EndAddress"), "31");
    EXPECT_EQ(m_driver.ConfigValue("DataFormat"), "0");
}

// A disabled area is not read: a value the page could not take stays as it was.
TEST_F(AnybusCardPages, DisabledAreaKeepsItsValues)
{
    // The transaction accepts 1000, which the page would refuse. Bidirectional is not named and
    // stays 0, so the area opens disabled.
    ASSERT_EQ(TakeTransaction("EndAddress=1000\n"), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            ExpectAreaEnabled(sheet, false);
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("EndAddress"), "1000");
    EXPECT_EQ(m_driver.ConfigValue("Bidirectional"), "0");
}

} // namespace
