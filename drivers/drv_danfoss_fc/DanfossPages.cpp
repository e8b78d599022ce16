/*
 * Builds the Danfoss settings sheet over one configuration block: the station page first, then the
 * telegram page unless it is hidden, and the versions page last.
 */
#include "DanfossPages.h"

#include "CLdConfigSheet.h"
#include "CLdRecordTelegramPage.h"
#include "CLdSpinStationPage.h"
#include "CLdVersionsDlg.h"
#include "DanfossConfig.h"
#include "LdProtocolTable.h"

namespace td {

namespace {

bool stationAllowed(int station)
{
    // Narrower than the address text, which also accepts the preset station 255.
    return station >= 1 && station <= 126;
}

constexpr LdSpinStation kStation = {"&Settings", 1, 126, stationAllowed, "Valid range for Default Station is 1 - 126"};

constexpr LdTelegramFields kTelegramFields = {kDanfossLowPollOffset, kDanfossTimeoutOffset, kDanfossRetriesOffset, 2};

} // namespace

short DanfossConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    // The pages are handed to the sheet as raw pointers, and nothing here deletes them.
    return CLdConfigSheet::Run(config, ports, [&config](CLdConfigSheet& sheet) {
        sheet.AddPage(new CLdSpinStationPage(config, kStation));
        if (!LdTelegramPageHidden())
            sheet.AddPage(new CLdRecordTelegramPage(config, kTelegramFields));
        auto* versions = new CLdVersionsDlg;
        // The version of the terminal-side driver of the "Q50 v1.0" family.
        versions->SetPlatformLine(QStringLiteral("NRX version 1.00.1"));
        sheet.AddPage(versions);
    });
}

} // namespace td
