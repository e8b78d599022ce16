// The configuration sheet of the S5 3964R/RK512 driver: the short about page alone.

#include "PageControls.h"

#include <QLabel>

namespace {

// Opens the sheet of the RK512 driver and checks that it has a single about page and nothing to
// edit. The fixture loads the driver and hooks its messages before the test runs the sheet, and
// the keys are looked at after it has closed.
class Rk512Pages : public PlcSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError();
        HookMessages(m_driver);
    }
    DriverSession m_driver{"drv_rk512_serial"};
};

TEST_F(Rk512Pages, SheetShowsTheShortAboutPageOnly)
{
    // Each pass opens a new sheet. With nothing to store, Ok and Cancel must both close it with
    // the result 1 and without a message.
    for (const auto button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        EXPECT_EQ(Configure(m_driver,
                            [button](QDialog* sheet) {
                                EXPECT_EQ(sheet->windowTitle(), "Driver configuration");
                                EXPECT_EQ(Captions(sheet), QStringList{"About"});
                                auto* description = sheet->findChild<QLabel*>("749");
                                ASSERT_NE(description, nullptr);
                                EXPECT_EQ(description->text(), "drv_rk512_serial - Dualdriver");
                                EXPECT_EQ(sheet->findChild<QLabel*>("27024"), nullptr);
                                Press(sheet, button);
                            }),
                  1);
    }
    EXPECT_TRUE(Messages().empty());
    // Nothing to store: the driver still has no keys.
    EXPECT_EQ(m_driver.ConfigValue("DefaultStation"), "<no key DefaultStation>");
}

} // namespace
