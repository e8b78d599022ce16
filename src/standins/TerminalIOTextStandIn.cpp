// Stand-in for the IO text translation of the settings compiler (TerminalIOTextSeam.h):
// the notations without the octal translation of hexadecimal devices. Delete this file
// when the settings compiler defines GetTerminalIOText and TranslateIOText.

#include "compiler/TerminalIOTextSeam.h"

#include "core/ProjectAccessors.h"
#include "core/fields/DIOValue.h"
#include "driverhost/CPLCDriver.h"
#include "terminal/Terminal.h"

#include <cctype>

namespace td {

namespace {

// The length of a controller prefix "n>" in front of an address; 0 without one.
size_t controllerPrefixLength(const std::string& address)
{
    size_t digits = 0;
    while (digits < address.size() && std::isdigit(static_cast<unsigned char>(address[digits])))
        ++digits;
    return digits > 0 && digits < address.size() && address[digits] == '>' ? digits + 1 : 0;
}

} // namespace

std::string GetTerminalIOText(DIOValue& io)
{
    Terminal* terminal = GetCurrentTerminal();
    const std::string& address = io.GetAddress();
    if (terminal && terminal->UsesDriverAddressText()) {
        const int32_t controller = io.GetDriverIndex(false);
        if (address.empty() || controller <= 1)
            return address;
        return address + "@" + std::to_string(controller);
    }
    CPLCDriver* driver = GetPlcDriver(io.GetDriverIndex(true));
    if (!driver)
        driver = GetPlcDriver(1);
    if (!driver || address.empty())
        return {};
    const size_t prefix = controllerPrefixLength(address);
    std::string base;
    int32_t datatype = 0;
    short index = 0;
    if (!driver->SplitIO(address.substr(prefix), base, datatype, index))
        return {};
    return address.substr(0, prefix) + base;
}

std::string TranslateIOText(const std::string& text)
{
    if (text.empty())
        return text;
    DIOValue received;
    received.SetText(text);
    return received.GetDriverIndex(true) == 1 ? text + "@1" : text;
}

} // namespace td
