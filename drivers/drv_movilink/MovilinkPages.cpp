/*
 * Builds the configuration sheet of the drive driver. The station and telegram pages work directly
 * on the caller's record, while the versions page is given no record.
 */
#include "MovilinkPages.h"

#include "CLdConfigSheet.h"
#include "CLdRecordTelegramPage.h"
#include "CLdSpinStationPage.h"
#include "CLdVersionsDlg.h"
#include "LdProtocolTable.h"
#include "MovilinkConfig.h"

namespace td {

namespace {

// The default station: a drive 0 to 99, or 254 and 255.
bool stationAllowed(int station)
{
    return (station >= 0 && station <= 99) || station == 254 || station == 255;
}

// The limits 0 and 99 leave out 254, the value for no default station, and 255; stationAllowed is
// what admits these two.
constexpr LdSpinStation kStation = {"&Settings", 0, 99, stationAllowed,
                                    "Giltiga värden för Default Station är 0 - 99, 254 och 255"};

constexpr LdTelegramFields kTelegramFields = {kLdLowPollOffset, kLdTimeoutOffset, kLdRetriesOffset};

} // namespace

short MovilinkConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    return CLdConfigSheet::Run(config, ports, [&config](CLdConfigSheet& sheet) {
        sheet.AddPage(new CLdSpinStationPage(config, kStation));
        if (!LdTelegramPageHidden())
            sheet.AddPage(new CLdRecordTelegramPage(config, kTelegramFields));
        sheet.AddPage(new CLdVersionsDlg);
    });
}

} // namespace td
