/*
 * Assembles the configuration sheet from the record's protocol index and the telegram page
 * setting, with the versions page added last in either case.
 */
#include "DmcPages.h"

#include "CLdConfigSheet.h"
#include "CLdRecordTelegramPage.h"
#include "CLdVersionsDlg.h"
#include "DmcConfig.h"
#include "DmcSettingsPage.h"
#include "LdProtocolTable.h"

namespace td {

namespace {

constexpr LdTelegramFields kTelegramFields = {kDmcLowPollOffset, kDmcTimeoutOffset, kDmcRetriesOffset};

} // namespace

short DmcConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    return CLdConfigSheet::Run(config, ports, [&config](CLdConfigSheet& sheet) {
        // Index 0 runs on the serial ports, where the IP address of this page has no use.
        if (config.U8(kDmcProtocolOffset) != 0)
            sheet.AddPage(new CDmcSettingsPage(config));
        if (!LdTelegramPageHidden())
            sheet.AddPage(new CLdRecordTelegramPage(config, kTelegramFields));
        sheet.AddPage(new CLdVersionsDlg);
    });
}

} // namespace td
