// The configuration sheet of the S7 Profibus DP driver: the data-block access and the about
// page.

#include "PageControls.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {

// Checks the data-block access of the S7 Profibus driver in two places: the driver object whose
// sheet is worked, and the library, which remembers the access for new configurations. Two
// sessions of the same plug-in make this visible. The sheet runs on the first only, so what the
// second takes up after a reset to defaults comes from state the library shares between them.
class SimaticProfibusPages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        ASSERT_TRUE(m_other.Open());
        HookMessages(m_driver);
    }

    // Sets the access by a text of the form "MultiDB=0" with a line end, and returns the driver's
    // own result, which is 1 on success.
    short TakeTransaction(const DriverSession& driver, const char* text)
    {
        auto take = reinterpret_cast<decltype(&ld_SetConfigurationTransactionString)>(
            driver.Plugin().Symbol("ld_SetConfigurationTransactionString"));
        return take(driver.Handle(), text);
    }
    // The access a new configuration of the other driver object starts from.
    std::string RememberedAccess()
    {
        // The reset changes the configuration of m_other, so each call reads the remembered access
        // afresh and not a value left from an earlier one.
        auto reset = reinterpret_cast<decltype(&ld_SetDefaultConfiguration)>(
            m_other.Plugin().Symbol("ld_SetDefaultConfiguration"));
        EXPECT_EQ(reset(m_other.Handle()), 1);
        return m_other.ConfigValue("MultiDB");
    }

    DriverSession m_driver{"drv_simatic7_profibus"};
    DriverSession m_other{"drv_simatic7_profibus"};
};

TEST_F(SimaticProfibusPages, OkStoresTheAccessAndTheLibraryRemembersIt)
{
    // Starts from 0 so that button 1011 is checked first and the click on 1012 is a real change.
    ASSERT_EQ(TakeTransaction(m_driver, "MultiDB=0\n"), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(Captions(sheet), (QStringList{"Data format", "About"}));
                            EXPECT_TRUE(PageControl<QRadioButton>(sheet, 0, 1011)->isChecked());
                            EXPECT_EQ(PageControl<QRadioButton>(sheet, 0, 1012)->text(), "&Multi DB access");
                            auto* note = Tabs(sheet)->widget(0)->findChild<QGroupBox*>();
                            ASSERT_NE(note, nullptr);
                            EXPECT_EQ(note->title(), "NOTE!!");
                            PageControl<QRadioButton>(sheet, 0, 1012)->click();
                            Press(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_driver.ConfigValue("MultiDB"), "1");
    // The stored access also takes effect at once: this data-block address is valid with multi DB
    // access on.
    EXPECT_EQ(m_driver.Validate("DB5.DBW4"), 1);
    EXPECT_EQ(RememberedAccess(), "1");
}

TEST_F(SimaticProfibusPages, CancelStoresNothingButTheSheetForgetsTheRememberedAccess)
{
    ASSERT_EQ(TakeTransaction(m_driver, "MultiDB=1\n"), 1);
    EXPECT_EQ(Configure(m_driver,
                        [](QDialog* sheet) {
                            EXPECT_TRUE(PageControl<QRadioButton>(sheet, 0, 1012)->isChecked());
                            PageControl<QRadioButton>(sheet, 0, 1011)->click();
                            Press(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    // The two checks differ on purpose. The driver keeps its own 1 because of Cancel, while a
    // configuration reset after the sheet starts from 0.
    EXPECT_EQ(m_driver.ConfigValue("MultiDB"), "1");
    EXPECT_EQ(RememberedAccess(), "0");
}

} // namespace
