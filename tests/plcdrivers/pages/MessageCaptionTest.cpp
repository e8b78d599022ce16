// The caption of a driver library's messages: the name its application goes by, which is
// the library's file name, a name of its own, or by default the library's title.

#include "PageControls.h"

namespace {

class MessageCaption : public PlcSheetTest {};

TEST_F(MessageCaption, RefusedValuesAreCaptionedWithTheLibrarysApplicationName)
{
    const struct {
        const char* driver;
        int control; // on the sheet's first page
        const char* refused;
        const char* caption;
    } cases[] = {
        {"drv_koyo_serial", 1004, "0", "drv_koyo_serial.so"},
        {"drv_idec_plc", 1004, "32", "drv_idec_plc.so"},
        {"drv_iai_serial", 1004, "16", "drv_iai_serial.so"},
        {"drv_copco_ctl", 1008, "10000", "drv_copco_ctl.so"},
        {"drv_hostlink_c_cs1", 191, "64", "drv_hostlink_c_cs1.so"},
        {"drv_iai_controller", 27005, "0", "X-SEL"},
        {"drv_movilink", 1004, "100", "drv_movilink"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver);
        DriverSession driver{c.driver};
        ASSERT_TRUE(driver.Open()) << driver.LoadError();
        HookMessages(driver);
        Configure(driver, [&c](QDialog* sheet) {
            PageEnter(sheet, 0, c.control, c.refused);
            Press(sheet, QDialogButtonBox::Ok);
            Press(sheet, QDialogButtonBox::Cancel);
        });
        ASSERT_EQ(td::test::ShownMessages().size(), 1u);
        EXPECT_EQ(td::test::ShownMessages().front().caption, c.caption);
    }
}

} // namespace
