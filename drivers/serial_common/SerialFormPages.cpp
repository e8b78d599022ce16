#include "SerialFormSheet.h"

#include "CLdConfigSheet.h"
#include "CLdRecordTelegramPage.h"
#include "CLdSpinStationPage.h"
#include "CLdVersionsDlg.h"

namespace td {

short SerialFormConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports, const LdSpinStation& settings)
{
    return CLdConfigSheet::Run(
        config, ports,
        [&config, &settings](CLdConfigSheet& sheet) {
            sheet.AddPage(new CLdSpinStationPage(config, settings));
            sheet.AddPage(new CLdVersionsDlg(LdVersionsForm::Short));
        },
        QStringLiteral("Driver Configuration"));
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
