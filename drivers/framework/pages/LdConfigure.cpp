/*
 * Runs the configuration sheet on a driver's record: values are read from the record into the
 * pages, the sheet is shown modally, and the pages' values are written back after OK. Cancel
 * leaves the record as it was.
 */
#include "LdConfigure.h"

#include "CLdConfigSheet.h"
#include "CLdStationPage.h"
#include "CLdTelegramPage.h"
#include "CLdVersionsDlg.h"
#include "LdProtocolTable.h"

std::vector<LdPort> LdPortsOf(short count, const short* ids, const char* const* names)
{
    std::vector<LdPort> ports;
    if (ids == nullptr || names == nullptr)
        return ports;
    // A null name becomes an empty string, since a std::string must not be built from a null
    // pointer. A count of zero or less gives an empty list.
    for (short i = 0; i < count; ++i)
        ports.push_back({ids[i], names[i] ? names[i] : ""});
    return ports;
}

short LdConfigureCanonical(LdConfigBlock& config, const std::vector<LdPort>& ports, int highestStation)
{
    QWidget* parent = nullptr;
    if (!CLdConfigSheet::ParentWindow(parent))
        return 0;
    const bool withTelegram = !LdTelegramPageHidden();
    CLdConfigSheet sheet(ports, parent);
    auto* station = new CLdStationPage(config.U8(kLdDefaultStationOffset), highestStation);
    sheet.AddPage(station);
    // Stays null when the page is hidden; the store step then leaves the retry time, timeout and
    // retries in the record unchanged.
    CLdTelegramPage* telegram = nullptr;
    if (withTelegram) {
        CLdTelegramPage::Values values;
        values.retryTime = config.U16(kLdLowPollOffset);
        values.timeout = config.U16(kLdTimeoutOffset);
        values.retries = config.U8(kLdRetriesOffset);
        telegram = new CLdTelegramPage(values);
        sheet.AddPage(telegram);
    }
    sheet.AddPage(new CLdVersionsDlg);
    if (sheet.exec() != QDialog::Accepted)
        return 1;
    // The station is stored in one byte, so highestStation must not exceed 255: 256 would be
    // stored as 0.
    config.SetU8(kLdDefaultStationOffset, static_cast<std::uint8_t>(station->DefaultStation()));
    if (telegram) {
        const CLdTelegramPage::Values& values = telegram->Taken();
        config.SetU16(kLdLowPollOffset, static_cast<std::uint16_t>(values.retryTime));
        config.SetU16(kLdTimeoutOffset, static_cast<std::uint16_t>(values.timeout));
        config.SetU8(kLdRetriesOffset, static_cast<std::uint8_t>(values.retries));
    }
    return 1;
}
