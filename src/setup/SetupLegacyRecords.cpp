/*
 * Carries rows of the older "Setup" section, each a number and a text, into today's settings
 * records. The caller offers a row to the record, port and controller-port functions, and each
 * acts only on the numbers it knows. Record and port rows take effect at once, whereas the
 * controller port's rows gather in LegacyControllerPort until WriteBack. Old codes for language,
 * character set, parity and port are translated on the way.
 */
#include "setup/SetupLegacyRecords.h"

#include "core/ImportLineReader.h"
#include "platform/CodePage.h"
#include "setup/DNetPort.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DSetup.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupOnline.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"

namespace td {

namespace {

// The old language and character-set numbers and the values they stand for; any other
// number gives the first value of the table (English, Swedish).
constexpr int32_t kOldLanguages[] = {1, 2, 3, 4, 5};
constexpr int32_t kOldCharacterSets[] = {1, 2, 3, 4, 5, 6, 8, 7, 11, 13};

// The old number is an index that counts from 0: character set 6 gives 8 and 7 gives 7, while 10
// lies past the end and gives 1. Testing for at least 1 first keeps a negative number from
// becoming a huge index.
int32_t converted(const int32_t* table, size_t size, int32_t number)
{
    return number >= 1 && size_t(number) < size ? table[number] : table[0];
}

// Old parity 1 is even and 2 odd; any other number is no parity.
int32_t convertedParity(int32_t number)
{
    // Today's numbers differ from the old ones: old 1 becomes 3 and old 2 stays 2.
    constexpr int32_t kNone = 1, kOdd = 2, kEven = 3;
    return number == 1 ? kEven : number == 2 ? kOdd : kNone;
}

// Old port 1 is the RS-232 port; any other number the RS-422 port.
int32_t convertedPort(int32_t number)
{
    return number == 1 ? DCommPort::PortRS232 : DCommPort::PortRS422;
}

// The rows that set a function port's line, and its station.
struct LineRows {
    // Each member holds the row number that sets this property, not the property's value.
    int32_t port, baudrate, parity, stopBits, dataBits;
};
// The two sets of row numbers must not overlap, since ApplyLegacyPortKey offers every row to both
// ports.
constexpr LineRows kPrinterRows = {44, 7, 8, 9, 10};
constexpr LineRows kNetworkRows = {42, 37, 38, 39, 40};
constexpr int32_t kPrinterStationRow = 53;
constexpr int32_t kNetworkStationRow = 41;

// The station is left to the caller because the two ports count it differently.
void applyLineRow(DCommPort& target, const LineRows& rows, int32_t id, int32_t number)
{
    if (id == rows.port)
        target.port.SetValue(convertedPort(number));
    else if (id == rows.baudrate)
        target.baudrate.SetValue(uint32_t(number));
    else if (id == rows.parity)
        target.parity.SetValue(convertedParity(number));
    else if (id == rows.stopBits)
        target.stopBits.SetValue(uint32_t(number));
    else if (id == rows.dataBits)
        target.dataBits.SetValue(uint32_t(number));
}

template <class Record>
Record* member(DSetup& setup, int32_t number)
{
    return dynamic_cast<Record*>(setup.GetMember(number));
}

} // namespace

void ClearLegacyClockRegister(DSetup& setup)
{
    if (auto* clock = member<DSetupClock>(setup, DSetup::Clock))
        clock->ioDump.SetText(std::string());
}

void ApplyLegacyRecordKey(DSetup& setup, int32_t id, const std::string& value)
{
    // Converted for every row, also for those that use only the text.
    const int32_t number = ImportLineReader::NumberFromText(value);
    auto* signals = member<DSetupSystemSignals>(setup, DSetup::SystemSignals);
    auto* index = member<DSetupIndex>(setup, DSetup::Index);
    auto* country = member<DSetupCountry>(setup, DSetup::Country);
    auto* clock = member<DSetupClock>(setup, DSetup::Clock);
    auto* ui = member<DSetupUI>(setup, DSetup::UI);
    auto* online = member<DSetupOnline>(setup, DSetup::Online);
    // One missing record stops every row, even a row meant for another record.
    if (!signals || !index || !country || !clock || !ui || !online)
        return;
    switch (id) {
    case 1: signals->ioDisplay.SetText(value); break;
    case 2: signals->ioPrinter.SetText(value); break;
    case 3: country->language.SetValue(converted(kOldLanguages, std::size(kOldLanguages), number)); break;
    case 4: country->characterSet.SetValue(converted(kOldCharacterSets, std::size(kOldCharacterSets), number)); break;
    case 5: clock->dateFormat.SetText(value); break;
    case 6: clock->timeFormat.SetText(value); break;
    case 11: online->onlineTimeCh.SetValue(number != 0); break;
    case 12: online->onlineFKeys.SetValue(number != 0); break;
    case 13: online->onlineObjects.SetValue(number != 0); break;
    // Kept as a number, unlike the on-off rows around it, which turn anything but 0 into true.
    case 15: clock->useTermClock.SetValue(uint32_t(number)); break;
    case 16: clock->dumpToDevice.SetValue(number != 0); break;
    case 17: clock->ioDump.SetText(value); break;
    case 18: clock->interval.SetValue(number); break;
    case 19: ui->beep.SetValue(number != 0); break;
    case 20: ui->repeat.SetValue(number != 0); break;
    case 21: ui->luminance.SetValue(uint32_t(number)); break;
    case 22: ui->speed.SetValue(uint32_t(number)); break;
    // Only this text is converted from the OEM to the ANSI code page; the others go in as read.
    case 36: signals->commands.SetText(OemToAnsi(value)); break;
    case 46: signals->ioNewDisplay.SetText(value); break;
    case 47: signals->ioBeep.SetText(value); break;
    case 48:
    case 49:
    // Rows 48, 49 and 50 fill registers 0, 1 and 2.
    case 50: index->registers[size_t(id - 48)].SetText(value); break;
    case 51: signals->ioVFLum.SetText(value); break;
    case 52: signals->ioNoProtCtrl.SetText(value); break;
    default: break;
    }
}

void ApplyLegacyPortKey(DSetup& setup, int32_t id, const std::string& value)
{
    const int32_t number = ImportLineReader::NumberFromText(value);
    // The ports are handled independently, so a missing printer port does not keep a row from the
    // network port.
    if (auto* printer = member<DPTNPort>(setup, DSetup::PTNPort)) {
        applyLineRow(*printer, kPrinterRows, id, number);
        if (id == kPrinterStationRow)
            printer->station.SetValue(uint32_t(number));
    }
    if (auto* network = member<DNetPort>(setup, DSetup::NetPort)) {
        applyLineRow(*network, kNetworkRows, id, number);
        // The old station numbers count from 0 ("None" is 1).
        if (id == kNetworkStationRow)
            network->station.SetValue(int32_t(int64_t(number) + 1));
    }
}

// Starts from the port's present values, so a property without a row in the section comes back
// unchanged from WriteBack. The port is borrowed and must outlive this object.
LegacyControllerPort::LegacyControllerPort(DSetup& setup) : m_port(member<DPLCPort>(setup, DSetup::PLCPort))
{
    if (!m_port)
        return;
    m_portValue = m_port->port.GetValue();
    m_baudrate = m_port->baudrate.GetValue();
    m_parity = m_port->parity.GetValue();
    m_stopBits = m_port->stopBits.GetValue();
    m_dataBits = m_port->dataBits.GetValue();
    m_station = m_port->station.GetValue();
}

void LegacyControllerPort::Apply(int32_t id, const std::string& value)
{
    if (!m_port)
        return;
    const int32_t number = ImportLineReader::NumberFromText(value);
    switch (id) {
    case 27: m_baudrate = uint32_t(number); break;
    case 28: m_parity = convertedParity(number); break;
    case 29: m_stopBits = uint32_t(number); break;
    case 30: m_dataBits = uint32_t(number); break;
    case 31: m_station = uint32_t(number); break;
    // Has no copy here, so it holds even if WriteBack is never called.
    case 32: m_port->useAJ71.SetValue(number != 0); break;
    case 43: m_portValue = convertedPort(number); break;
    default: break;
    }
}

// Must be called once the rows are read, as no destructor does it. All six values are written, so
// a change made to them on the port in the meantime is lost.
void LegacyControllerPort::WriteBack()
{
    if (!m_port)
        return;
    m_port->baudrate.SetValue(m_baudrate);
    m_port->parity.SetValue(m_parity);
    m_port->stopBits.SetValue(m_stopBits);
    m_port->dataBits.SetValue(m_dataBits);
    m_port->station.SetValue(m_station);
    m_port->port.SetValue(m_portValue);
}

} // namespace td
