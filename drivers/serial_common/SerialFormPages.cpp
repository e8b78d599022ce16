/*
 * Builds the drivers' configuration sheets and runs them through CLdConfigSheet::Run, whose result
 * goes back to the caller unchanged. Both SerialFormConfigure overloads share runSerialForm and
 * differ only in the settings page they hand it. The telegram sheet calls Run itself, passing no
 * title and adding the about page in its default form.
 */
#include "SerialFormSheet.h"

#include "CLdConfigSheet.h"
#include "CLdNumberFieldsPage.h"
#include "CLdRecordTelegramPage.h"
#include "CLdSpinStationPage.h"
#include "CLdVersionsDlg.h"

namespace td {

namespace {

// The settings page that makeSettings gives, then the short about page.
template <class MakeSettings>
short runSerialForm(LdConfigBlock& config, const std::vector<LdPort>& ports, MakeSettings makeSettings)
{
    return CLdConfigSheet::Run(
        config, ports,
        [&makeSettings](CLdConfigSheet& sheet) {
            // The page is created only when Run calls back, through lambdas that hold references:
            // config and the settings must stay alive until Run returns.
            sheet.AddPage(makeSettings());
            sheet.AddPage(new CLdVersionsDlg(LdVersionsForm::Short));
        },
        QStringLiteral("Driver Configuration"));
}

} // namespace

short SerialFormConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports, const LdSpinStation& settings)
{
    return runSerialForm(config, ports, [&] { return new CLdSpinStationPage(config, settings); });
}

short SerialFormConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports,
                          std::span<const LdNumberField> settings)
{
    return runSerialForm(config, ports,
                         [&] { return new CLdNumberFieldsPage(QStringLiteral("Settings"), 0x20001, config, settings); });
}

short SerialTelegramConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports,
                              const LdTelegramFields& fields)
{
    return CLdConfigSheet::Run(config, ports, [&config, &fields](CLdConfigSheet& sheet) {
        sheet.AddPage(new CLdRecordTelegramPage(config, fields));
        sheet.AddPage(new CLdVersionsDlg);
    });
}

} // namespace td
