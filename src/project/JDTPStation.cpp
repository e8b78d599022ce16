/*
 * Checks, joins and splits the station prefix of IO addresses, and puts the project's default
 * station before an address. AddDefaultStation takes the number as text from FormatDefaultStation
 * and passes it to BuildStationAddress, which goes through CheckStationText to IsValidStation.
 * Nothing is stored here: the checks read the current project's settings anew, so a station
 * accepted once may be refused after the settings change.
 */
#include "project/JDTPStation.h"

#include "core/ProjectAccessors.h"
#include "project/DProject.h"
#include "setup/DPortSel.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"

#include <cctype>
#include <climits>

namespace td {

namespace {

// The JDTP client service of the current project's settings; null without one.
DSetupNetServiceJDTPClient* jdtpClient()
{
    DSetupNetServices* services = GetSetupNetServices();
    return services ? dynamic_cast<DSetupNetServiceJDTPClient*>(
                          services->FindService(DSetupNetService::kJDTPClient))
                    : nullptr;
}

// The decimal value of the text as the C library reads it (blanks, a sign, the digits up
// to the first other character; 0 without digits); false when it lies beyond int.
bool decimalValue(const std::string& text, long long& value)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so value stays far below the limit of long long. The sign is
        // applied later, which means "-2147483648" is refused just like "2147483648".
        if (value > INT_MAX)
            return false;
    }
    if (negative)
        value = -value;
    return true;
}

} // namespace

bool SplitAtGreaterThan(const std::string& text, std::string* after, std::string* before)
{
    const size_t mark = text.find('>');
    if (mark == std::string::npos) {
        if (after)
            *after = text;
        return false;
    }
    if (before)
        *before = text.substr(0, mark);
    if (after)
        *after = text.substr(mark + 1);
    return true;
}

bool IsValidStation(int station, int driverIndex)
{
    if (!GetSetupNetServices() || station < 0)
        return false;
    if (station > 0) {
        DSetupNetServiceJDTPClient* client = jdtpClient();
        DSetupNetServiceJDTPClient::JDTPServer* server = nullptr;
        // GetServerAddressField hands the field back through server, so the pointer is tested
        // before use even after a true result; a server with an empty address counts as not
        // defined.
        return client && client->GetServerAddressField(station, server) && server && !server->Get().empty();
    }
    if (driverIndex != 1 && driverIndex != 2)
        return true;
    const DPortSel* ports = GetSetupPortSel();
    if (!ports)
        return false;
    const DPortSel::PortField& port = driverIndex == 1 ? ports->plcPort : ports->plc2Port;
    return port.GetPort() != DPortSel::PortNone;
}

bool CheckStationText(const std::string& station, int driverIndex)
{
    long long value = 0;
    if (!decimalValue(station, value))
        return false;
    // Text without digits also reads as 0, so only the exact text "0" may mean station 0: "abc"
    // and "00" are refused here.
    if (station != "0" && value <= 0)
        return false;
    // The cast loses nothing, since decimalValue has refused magnitudes above INT_MAX.
    return IsValidStation(static_cast<int>(value), driverIndex);
}

bool BuildStationAddress(const std::string& station, const std::string& address, std::string& result,
                         int driverIndex)
{
    if (address.empty() || address.find('>') != std::string::npos || !CheckStationText(station, driverIndex))
        return false;
    result = station + ">" + address;
    return true;
}

bool GetDefaultStation(int& station)
{
    DProject* project = GetCurrentProject();
    const DSetupNetServiceJDTPClient* client = project ? jdtpClient() : nullptr;
    const uint32_t value = project ? project->defaultJdtpStation.GetValue() : 0;
    // The value is unsigned: without the INT_MAX bound a large one would turn negative in the cast
    // below.
    if (!client || !client->enabled.GetValue() || value == 0 || value > INT_MAX)
        return false;
    station = static_cast<int>(value);
    return true;
}

bool FormatDefaultStation(std::string& text)
{
    int station = 0;
    if (!GetDefaultStation(station))
        return false;
    text = std::to_string(station);
    return true;
}

bool AddDefaultStation(const std::string& address, std::string& result, int driverIndex)
{
    std::string station;
    // The order matters: the first call fills station before the second reads it.
    return FormatDefaultStation(station) && BuildStationAddress(station, address, result, driverIndex);
}

} // namespace td
