/*
 * Builds the adapter's configuration sheet from tables. Two number pages take their fields from
 * the tables here, a telegram page takes record offsets, and a versions page closes the sheet. The
 * record pages share the caller's record, so the offsets in these tables must match its layout.
 */
#include "FieldbusPages.h"

#include "CLdConfigSheet.h"
#include "CLdNumberFieldsPage.h"
#include "CLdRecordTelegramPage.h"
#include "CLdVersionsDlg.h"
#include "FieldbusConfig.h"

namespace td {

namespace {

// After the offset come the width in bytes and the lowest and highest value. The baud rate is
// entered in thousands, so 125 means 125000 bit/s and 1000 is the top.
constexpr LdNumberField kSettingsFields[] = {
    {1004, "&Default station:", kFieldbusDefaultNodeOffset, 1, 1, 127, "Station selection"},
    {1036, "Node Address:", kFieldbusOwnAddressOffset, 1, 1, 127, "Tolvane Electronics node Address"},
    {1037, "Baudrate:", kFieldbusBaudRateOffset, 2, 1, 1000, "Baudrate", "* 1000"},
    // The watchdog time is kept in one byte: a larger value would be stored cut.
    {1038, "Watchdogtime :", kFieldbusWatchdogOffset, 1, 0, 255, "Watchdog timer", "( seconds )"},
    {1039, "Decimal Addressing", kFieldbusSdoNotationOffset, 1, 0, 1, "SDO addressing", nullptr,
     " 0 = hex address,        1 = decimal address "},
};

// The numbers 1037 to 1039 also occur in kSettingsFields; the two tables go to separate pages.
constexpr LdNumberField kMasterSlaveFields[] = {
    {1037, "Emergency code:", kFieldbusEmergencyCodeOffset, 1, 0, 4},
    {1038, "MasterMode:", kFieldbusMasterModeOffset, 1, 0, 1, "Master or Slave", nullptr,
     "1 = NMT master, 0 = NMT slave"},
    {1039, "Enable SDOs", kFieldbusSdoManagerOffset, 1, 0, 1, "Slave setup", nullptr,
     "1 = Enables SDO transmissions in slavemode. 0 = No SDO communication allowed."},
};

// The adapter polls at the interval and keeps its retries in 16 bits.
constexpr LdTelegramFields kTelegramFields = {kFieldbusLowPollOffset, kFieldbusTimeoutOffset, kFieldbusRetriesOffset,
                                              2, kFieldbusPollIntervalOffset};

} // namespace

short FieldbusConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    // The three record pages use different offsets, so no byte of the record is shown on two of
    // them.
    return CLdConfigSheet::Run(config, ports, [&config](CLdConfigSheet& sheet) {
        sheet.AddPage(new CLdNumberFieldsPage(QStringLiteral("&Settings"), 0x20001, config, kSettingsFields));
        sheet.AddPage(new CLdNumberFieldsPage(QStringLiteral("&Master_slave"), 0x20002, config, kMasterSlaveFields));
        sheet.AddPage(new CLdRecordTelegramPage(config, kTelegramFields));
        sheet.AddPage(new CLdVersionsDlg);
    });
}

} // namespace td
