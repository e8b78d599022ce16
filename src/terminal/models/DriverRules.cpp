// Which PLC drivers each model accepts and starts new projects with, whether drivers are
// loaded into the terminal, the default baud rate of the transfer port, and which
// terminal functions may go on which physical port. Every model class that changes one
// of these answers overrides it here.

#include "core/ProjectAccessors.h"
#include "core/ProjectSetupSeam.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "terminal/EditionTables.h"
#include "terminal/ExpansionSettingsSeam.h"
#include "terminal/PortUses.h"
#include "terminal/models/Taviro10.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro5.h"
#include "terminal/models/Taviro60.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/Taviro69.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro71.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/Taviro91.h"
#include "terminal/models/ZevModels.h"

#include <algorithm>

namespace td {

namespace {

// The edition feature that opens port 14 on the firmware 4.20 models.
constexpr int32_t kPort14Feature = 24;
// The driver function of the transparent mode; drivers that offer it let the terminal
// pass the programming tool's traffic through to the PLC.
constexpr short kTransparentModeFunction = 2;

// Overwrites all three texts with one choice and returns a constant 1, which the callers pass on
// as the answer of GetDefaultDriver.
int32_t setDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel, const char* title,
                  const char* protocolName, const char* modelName)
{
    driverTitle = title;
    protocol = protocolName;
    plcModel = modelName;
    return 1;
}

int32_t setMitsubishiCompact(std::string& driverTitle, std::string& protocol, std::string& plcModel)
{
    return setDriver(driverTitle, protocol, plcModel, "drv_mitsubishi_compact", "Melsec FX CPU", "MelsecFXn");
}

int32_t setSamplePlc(std::string& driverTitle, std::string& protocol, std::string& plcModel)
{
    return setDriver(driverTitle, protocol, plcModel, "drv_sample_plc", "DEMO", "DEMO");
}

// Driver support rules: m is the choice's legacy PLC model id, p its fieldbus flag.
bool ruleR1(int32_t m, int32_t p) { return m >= 1 && m <= 24 && p == 0; }
// Ids 1 to 24 pass with the flag at 0 but only 1 to 19 with the flag at 1, while 36 and 37 pass
// whatever the flag is. Id 20 is therefore accepted with p 0 and refused with p 1.
bool ruleR2(int32_t m, int32_t p) { return ruleR1(m, p) || (m >= 1 && m <= 19 && p == 1) || m == 36 || m == 37; }
// The rules nest: R3 takes all that R2 takes, and R2 all that R1 takes, so an id added to R1
// reaches the models on R2 and R3 as well.
bool ruleR3(int32_t m, int32_t p) { return ruleR2(m, p) || m == 38; }

bool isBuiltInPort(int32_t port) { return port == 2 || port == 3; }
// IsPortUsableBy applies this range to expansion card types as well as to port numbers, so a
// change here alters both tests.
bool isCardPort(int32_t port) { return port >= 12 && port <= 14; }

// The ports of the models with expansion card ports and network; port 13 is missing on
// the brand that has no such port.
bool isExpandedModelPort(int32_t port)
{
    // Port 14 ends in the default case. The firmware 4.20 classes add it in their own
    // IsPortAvailable before they ask their base.
    switch (port) {
    case 2: case 3: case 5: case 9: case 10: case 11: case 12:
        return true;
    case 13: {
        Terminal* current = GetCurrentTerminal();
        // The brand is read from the current terminal, not from the object whose ports are being
        // asked for. With no current terminal, port 13 counts as present.
        return current == nullptr || !current->IsBrandLr();
    }
    default:
        return false;
    }
}

bool driver1SupportsTransparentMode()
{
    CPLCDriver* driver = GetPlcDriver(1);
    // A project without a first driver counts as one that does not offer the transparent mode.
    return driver != nullptr && driver->IsFunctionSupported(kTransparentModeFunction) != 0;
}

// The bonus of rules P1 and P7: a built-in port that exists may be chosen, for the PLC and
// the transparent mode only when the driver can use it.
uint32_t builtInPortBonus(Terminal& terminal, int32_t use, int32_t port)
{
    // Failing here only withholds the bonus; the caller keeps the base bits of the use. Under P7 a
    // printer on port 5 thus stays at 0x001: the use exists, but the port cannot be chosen.
    if (!isBuiltInPort(port) || !terminal.IsPortAvailable(port))
        return 0;
    if ((use == PortUse::PLC || use == PortUse::TranspMode) && !terminal.IsPortUsableBy(use, port))
        return 0;
    return PortRule::Selectable;
}

// The base bits depend on the use alone, and the port matters only for the bonus. A use without a
// case here, such as HMITools, starts at 0 but still gets the bonus on an available built-in port.
uint32_t ruleP1(Terminal& terminal, int32_t use, int32_t port)
{
    uint32_t rules = 0;
    switch (use) {
    case PortUse::Printer:
    case PortUse::NoProt:
    case PortUse::TranspMode: rules = 0x00B; break;
    case PortUse::PLC: rules = 0x007; break;
    default: break;
    }
    return rules | builtInPortBonus(terminal, use, port);
}

uint32_t ruleP7(Terminal& terminal, int32_t use, int32_t port)
{
    uint32_t rules = 0;
    switch (use) {
    case PortUse::Printer:
    case PortUse::NoProt:
    case PortUse::HMITools: rules = 0x001; break;
    case PortUse::PLC: rules = 0x007; break;
    case PortUse::TranspMode:
        // Two controllers are enough by themselves, and driver 1 is asked only when the model
        // lacks them. With neither, the base is 0, though a built-in port that passes
        // IsPortUsableBy still gets its bonus.
        rules = terminal.SupportsTwoControllers() || driver1SupportsTransparentMode() ? 0x001 : 0;
        break;
    default: break;
    }
    return rules | builtInPortBonus(terminal, use, port);
}

uint32_t modemOnSerialPorts(int32_t port)
{
    // Answers by port number alone: neither the presence of the port nor the driver is asked, so a
    // caller that needs those must check them itself.
    return port == 1 || port == 2 || port == 3 || port == 5 ? 0x101 : 0x001;
}

// The rules of the models with expansion card ports and network connections.
uint32_t ruleP11(Terminal& terminal, int32_t use, int32_t port)
{
    uint32_t rules = 0;
    // Unlike the modem and the network connections below, this case does not return. Its bits go
    // on through the port checks, which can only add 0x100 on an available built-in port, and
    // 0x105 already holds that bit.
    if (use == PortUse::Padnet && terminal.GetTOQkey() != nullptr)
        rules = port >= 1 && port <= 3 ? 0x105 : 0x001;
    if (use == PortUse::Modem)
        return modemOnSerialPorts(port);
    // The printer is the one use with a rule of its own on port 9. If the port is not available,
    // it drops to the common printer value 0x001 further down.
    if (use == PortUse::Printer && port == 9 && terminal.IsPortAvailable(9))
        return 0x105;
    // The connections are settled here by port number, without asking for availability or a
    // driver. Port 0 gives 0x005, ports 1 and 12 to 14 give 0x101, ports 2, 3 and 5 give 0x105,
    // and the rest, such as 9 to 11, give 0.
    if (use == PortUse::TCPIPConn1 || use == PortUse::TCPIPConn2) {
        if (port == 0)
            return 0x005;
        if (port == 1 || isCardPort(port))
            return 0x101;
        if (isBuiltInPort(port) || port == 5)
            return 0x105;
        return 0;
    }
    switch (use) {
    case PortUse::Printer:
    case PortUse::NoProt:
    case PortUse::HMITools: rules = 0x001; break;
    case PortUse::PLC: rules = 0x005; break;
    case PortUse::TranspMode:
        rules = terminal.SupportsTwoControllers() || driver1SupportsTransparentMode() ? 0x001 : 0;
        break;
    default: break;
    }
    // Ports 0 and 1 leave with the base bits of the use. Port 0 serves as the question whether a
    // use exists on the model at all, as GetPortGroupUses asks it, so it must not pick up bits
    // that belong to a real port.
    if (port == 0 || port == 1 || !terminal.IsPortAvailable(port))
        return rules;
    if (isBuiltInPort(port)) {
        // Only the PLC and the transparent mode depend on the driver here; other uses get the bit
        // as soon as the built-in port exists.
        if ((use != PortUse::PLC && use != PortUse::TranspMode) || terminal.IsPortUsableBy(use, port))
            rules |= 0x100;
    } else if ((port == 10 || port == 11) && use == PortUse::PLC && terminal.IsPortUsableBy(use, port)) {
        // With the PLC base of 0x005 this makes 0x305, the same value secondControllerBonus gives
        // the second controller on ports 10 and 11. A port the driver cannot use keeps 0x005.
        rules |= 0x300;
    } else if (isCardPort(port) && use == PortUse::PLC && terminal.IsPortUsableBy(use, port)) {
        // A card port carries the PLC on a line of its own, which other uses may share.
        rules = (rules & ~PortRule::Exclusive) | 0x101;
    }
    return rules;
}

// The additions of the second controller on the models that have one.
uint32_t secondControllerBonus(Terminal& terminal, int32_t port)
{
    // These two ports come before the checks on purpose of order: IsPortUsableBy has no code for 0
    // or 1 and would refuse them.
    if (port == 0 || port == 1)
        return 0x005;
    // The driver asked here is that of controller 2, so without a second driver in the project no
    // port from 2 up gets a bonus.
    if (!terminal.IsPortAvailable(port) || !terminal.IsPortUsableBy(PortUse::PLC2, port))
        return 0;
    if (isBuiltInPort(port))
        return 0x105;
    if (port == 10 || port == 11)
        return 0x305;
    if (isCardPort(port))
        return 0x301;
    return 0;
}

} // namespace

// --- the root: no driver, no port --------------------------------------------------------

int32_t Terminal::GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel)
{
    return setDriver(driverTitle, protocol, plcModel, "drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA");
}

bool Terminal::IsDriverSupported(const CDriverSelection&) { return false; }
bool Terminal::SupportsLoadableDrivers() { return false; }

int32_t Terminal::GetDriverInterfaceVersions(int16_t& first, int16_t& second, int16_t& third, int16_t& fourth)
{
    first = second = third = fourth = 1;
    return 1;
}

// The root grants no use on any port. A result of 0 lacks the Exists and Fixed bits, so
// GetPortGroupUses and GetFixedPort pass over such a use.
uint32_t Terminal::GetPortUseRules(int32_t, int32_t) { return 0; }
int32_t Terminal::GetPortGroupUses(int32_t, int32_t*, int32_t) { return 0; }
bool Terminal::IsPortAvailable(int32_t) { return false; }
int32_t Terminal::GetDefaultBaudRate() { return 2400; }
bool Terminal::UsesDriverAddressText() { return false; }

bool Terminal::IsDriverInterfaceCompatible(int16_t driverMin1, int16_t driverMax1, int16_t driverMin2,
                                           int16_t driverMax2)
{
    // The ranges are fetched through the model's own GetDriverInterfaceVersions, so a model
    // changes its compatibility by overriding that method, not this test.
    int16_t min1 = 0, max1 = 0, min2 = 0, max2 = 0;
    GetDriverInterfaceVersions(min1, max1, min2, max2);
    // Two closed ranges overlap when each begins no later than the other ends, and both pairs must
    // overlap. With the root's 1 to 1 for both, a driver with 1 to 3 and 1 to 1 fits, while one
    // with 1 to 3 and 2 to 2 does not.
    return min1 <= driverMax1 && max1 >= driverMin1 && driverMin2 <= max2 && driverMax2 >= min2;
}

bool Terminal::IsPortInProject(int32_t port)
{
    // Port 1 belongs to each project and is answered before IsPortAvailable, which says no to it
    // on the models here and would turn it away.
    if (port == 1)
        return true;
    // Availability on the model comes first; the ports other than 2 and 3 must in addition be
    // supplied by a card in the project, which the loop below looks for.
    if (port <= 0 || !IsPortAvailable(port))
        return false;
    if (port == 2 || port == 3)
        return true;
    // At most two slots are searched, with three port places each, even if the model reports more
    // slots. A model with no slots skips the loop, so its ports beyond 2 and 3 are not in the
    // project.
    const int32_t slots = std::min(GetExpansionSlotCount(), 2);
    for (int32_t slot = 1; slot <= slots; ++slot) {
        for (int32_t n = 1; n <= 3; ++n) {
            if (GetCardPortId(slot, n) == port)
                return true;
        }
    }
    return false;
}

int32_t Terminal::GetFixedPort(int32_t use)
{
    // The search runs upward and stops at the first hit, so the lowest fixed port wins. Ports 0
    // and 1 are not candidates, which leaves 0 free to mean that the use has no fixed port.
    for (int32_t port = 2; port <= 14; ++port) {
        if (IsPortInProject(port) && (GetPortUseRules(use, port) & PortRule::Fixed) != 0)
            return port;
    }
    return 0;
}

bool Terminal::IsPortUsableBy(int32_t use, int32_t port)
{
    short function = 0;
    switch (use) {
    case PortUse::PLC:
    case PortUse::PLC2: function = 5; break;
    case PortUse::TranspMode: function = 2; break;
    case PortUse::Modem: function = 7; break;
    // Uses that need no driver function pass here before the port is looked at, so true does not
    // mean that the port exists. Callers pair this test with IsPortAvailable.
    default: return true;
    }
    // Drivers number the ports in their own way, and the two orders cross: port 10 has code 10 but
    // port 11 has code 9. The three card ports share code 11, so a driver cannot tell them apart
    // here. Ports without a code, such as 9, are refused.
    short portCode = 0;
    switch (port) {
    case 2: portCode = 1; break;
    case 3: portCode = 2; break;
    case 4: portCode = 3; break;
    case 5: portCode = 4; break;
    case 7: portCode = 6; break;
    case 8: portCode = 7; break;
    case 10: portCode = 10; break;
    case 11: portCode = 9; break;
    case 12: case 13: case 14: portCode = 11; break;
    default: return false;
    }
    // This must come before the driver is asked: a model without loadable drivers allows the
    // transparent mode on ports 2 and 3 even if the project has no driver.
    if (use == PortUse::TranspMode && isBuiltInPort(port) && !SupportsLoadableDrivers())
        return true;
    if (use == PortUse::TranspMode && isCardPort(port) && AllowsEventIOKind5() &&
        (SupportsTwoControllers() || driver1SupportsTransparentMode())) {
        // One fitting card in either slot is enough, and it need not be the one that supplies the
        // port asked for. When the conditions above do not hold, control goes on to ask the
        // drivers instead.
        for (int32_t slot : {1, 2}) {
            if (isCardPort(GetExpansionCardType(slot)))
                return true;
        }
        return false;
    }
    auto validOn = [&](int32_t controller) {
        // The driver is fetched afresh on each call, and a controller without one makes the port
        // not valid for it.
        CPLCDriver* driver = GetPlcDriver(controller);
        return driver != nullptr && driver->IsFunctionValidOnPort(function, portCode) != 0;
    };
    if (use == PortUse::PLC2)
        return validOn(2);
    // The transparent mode may run through either controller, so one willing driver is enough. The
    // PLC and the modem below depend on driver 1 alone.
    if (use == PortUse::TranspMode)
        return validOn(1) || validOn(2);
    return validOn(1);
}

// --- ZEV models ----------------------------------------------------------------------------

bool ZEV50_230::IsDriverSupported(const CDriverSelection& driver)
{
    return ruleR1(driver.GetLegacyModelId(), driver.GetLegacyProtocolId());
}

uint32_t ZEV50_230::GetPortUseRules(int32_t use, int32_t port) { return ruleP1(*this, use, port); }

int32_t ZEV50_230::GetPortGroupUses(int32_t use, int32_t* uses, int32_t capacity)
{
    // Asked at port 0, where no port bonus applies, so the answer concerns the model and not a
    // port. Under rule P1 this is false; a class whose GetPortUseRules gives HMITools the Exists
    // bit turns it on.
    const bool hmiToolsExists = (GetPortUseRules(PortUse::HMITools, 0) & PortRule::Exists) != 0;
    if (use != PortUse::Printer && use != PortUse::NoProt && use != PortUse::TranspMode &&
        !(use == PortUse::HMITools && hmiToolsExists))
        return 0;
    // The programming tool joins the group of a use that exists on the model.
    const bool withHmiTools = (GetPortUseRules(use, 0) & PortRule::Exists) != 0;
    // The array is filled only when it holds at least three entries. Capacity 2 or a null array
    // writes nothing and still returns 3, so the result is no proof of writing; the fourth use is
    // written and counted only from capacity 4 up.
    if (capacity > 2 && uses != nullptr) {
        uses[0] = PortUse::Printer;
        uses[1] = PortUse::TranspMode;
        uses[2] = PortUse::NoProt;
        if (capacity > 3 && withHmiTools) {
            uses[3] = PortUse::HMITools;
            return 4;
        }
    }
    return 3;
}

bool ZEV50_230::IsPortAvailable(int32_t port) { return isBuiltInPort(port); }

uint32_t ZEV50_300::GetPortUseRules(int32_t use, int32_t port)
{
    // Net is settled before P1, which has no case for it. Port 1 is named because IsPortAvailable
    // knows only 2 and 3 here, so ports 1 to 3 give 0x101 and the others 0x001.
    if (use == PortUse::Net)
        return IsPortAvailable(port) || port == 1 ? 0x101 : 0x001;
    return ruleP1(*this, use, port);
}

uint32_t ZEVQ700_100::GetPortUseRules(int32_t use, int32_t port)
{
    // Takes Net away from this model whatever Base would answer, on port 0 as well, so the use
    // does not exist here at all.
    return use == PortUse::Net ? 0 : Base::GetPortUseRules(use, port);
}

uint32_t ZEVQ700_110::GetPortUseRules(int32_t use, int32_t port)
{
    // Port 11 needs its own case because the bonus of the older rules covers only ports 2 and 3. A
    // usable port gives 0x307; otherwise the PLC keeps its plain 0x007.
    if (use == PortUse::PLC && port == 11)
        return IsPortUsableBy(use, port) ? 0x307 : 0x007;
    if (use == PortUse::Net)
        return port == 1 || port == 5 ? 0x101 : 0x001;
    return Base::GetPortUseRules(use, port);
}

bool ZEVQ700_110::IsPortAvailable(int32_t port) { return isBuiltInPort(port) || port == 5 || port == 11; }

bool ZEVQ700_120::IsDriverSupported(const CDriverSelection& driver)
{
    return ruleR2(driver.GetLegacyModelId(), driver.GetLegacyProtocolId());
}

bool ZEVQ300_100::IsDriverSupported(const CDriverSelection& driver)
{
    return ruleR3(driver.GetLegacyModelId(), driver.GetLegacyProtocolId());
}

bool ZEVQ200_100::IsDriverSupported(const CDriverSelection& driver)
{
    const int32_t m = driver.GetLegacyModelId();
    // Starts from R3, takes out id 37, which R2 lets in, and adds 25 and 35. So 36 and 38 are
    // accepted and 37 is refused.
    return (ruleR3(m, driver.GetLegacyProtocolId()) && m != 37) || m == 25 || m == 35;
}

uint32_t ZEVQ200_100::GetPortUseRules(int32_t use, int32_t port)
{
    if (use == PortUse::HMITools)
        return IsPortAvailable(port) ? 0x10B : 0x00B;
    return ruleP1(*this, use, port);
}

bool ZEVQ200_100::IsPortAvailable(int32_t port) { return isBuiltInPort(port); }

bool ZEVQ300_110::IsDriverSupported(const CDriverSelection& driver)
{
    const int32_t m = driver.GetLegacyModelId();
    return ruleR3(m, driver.GetLegacyProtocolId()) || m == 25 || m == 35 || m == 36;
}

bool ZEVQ700_121p::IsDriverSupported(const CDriverSelection& driver)
{
    // Takes a single id, 39, which none of the R rules accepts, so the drivers of this model and
    // those of the rule-based models do not mix.
    return driver.GetLegacyModelId() == 39;
}

bool ZEVQ700_200::IsDriverSupported(const CDriverSelection& driver)
{
    const int32_t m = driver.GetLegacyModelId();
    // R2 with 38 added equals R3, so the result is R3 with 25 and 35. Unlike ZEVQ200_100, this
    // model keeps id 37.
    return ruleR2(m, driver.GetLegacyProtocolId()) || m == 25 || m == 35 || m == 38;
}

uint32_t ZEVQ900_100::GetPortUseRules(int32_t use, int32_t port)
{
    switch (use) {
    case PortUse::Printer:
        // The bits are added to the base answer, so the printer keeps its other ports.
        // NotGroupedOn9 is set whatever port is asked, while Selectable comes only with port 9.
        return Base::GetPortUseRules(use, port) | PortRule::NotGroupedOn9 | (port == 9 ? PortRule::Selectable : 0);
    case PortUse::HMITools:
        return isBuiltInPort(port) ? 0x10B : 0x00B;
    case PortUse::Modem:
        return isBuiltInPort(port) ? 0x101 : 0x001;
    case PortUse::PLC:
        // Only port 10 is answered here. For the other ports the break leads to Base, which has to
        // stay the last step so that their rules are kept.
        if (port == 10)
            return IsPortUsableBy(use, port) ? 0x307 : 0x007;
        break;
    default:
        break;
    }
    return Base::GetPortUseRules(use, port);
}

bool ZEVQ900_100::IsPortAvailable(int32_t port)
{
    return isBuiltInPort(port) || port == 5 || port == 9 || port == 10 || port == 11;
}

// The firmware 4.00 ZEV models load their drivers into the terminal and take any driver.

int32_t ZEVQ700_400::GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel)
{
    return setMitsubishiCompact(driverTitle, protocol, plcModel);
}
// Takes a driver without looking at its ids, so the R rules have no say on this model.
bool ZEVQ700_400::IsDriverSupported(const CDriverSelection&) { return true; }
bool ZEVQ700_400::SupportsLoadableDrivers() { return true; }
bool ZEVQ700_400::UsesDriverAddressText() { return true; }
uint32_t ZEVQ700_400::GetPortUseRules(int32_t use, int32_t port) { return ruleP11(*this, use, port); }
bool ZEVQ700_400::IsPortAvailable(int32_t port) { return isExpandedModelPort(port); }

int32_t ZEVQ710_400::GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel)
{
    return setMitsubishiCompact(driverTitle, protocol, plcModel);
}
bool ZEVQ710_400::IsDriverSupported(const CDriverSelection&) { return true; }
bool ZEVQ710_400::SupportsLoadableDrivers() { return true; }
bool ZEVQ710_400::UsesDriverAddressText() { return true; }
uint32_t ZEVQ710_400::GetPortUseRules(int32_t use, int32_t port) { return ruleP11(*this, use, port); }
bool ZEVQ710_400::IsPortAvailable(int32_t port) { return isExpandedModelPort(port); }

int32_t ZEVQ900_400::GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel)
{
    return setMitsubishiCompact(driverTitle, protocol, plcModel);
}
bool ZEVQ900_400::IsDriverSupported(const CDriverSelection&) { return true; }
bool ZEVQ900_400::SupportsLoadableDrivers() { return true; }
bool ZEVQ900_400::UsesDriverAddressText() { return true; }
uint32_t ZEVQ900_400::GetPortUseRules(int32_t use, int32_t port) { return ruleP11(*this, use, port); }
bool ZEVQ900_400::IsPortAvailable(int32_t port) { return isExpandedModelPort(port); }

int32_t ZEVQ200_400::GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel)
{
    return setMitsubishiCompact(driverTitle, protocol, plcModel);
}
int32_t ZEVQ200_400::GetDefaultBaudRate() { return 2400; }
uint32_t ZEVQ200_400::GetPortUseRules(int32_t use, int32_t port)
{
    // The modem is taken out first because P7 has no case for it and would leave it with no more
    // than the built-in port bonus.
    return use == PortUse::Modem ? modemOnSerialPorts(port) : ruleP7(*this, use, port);
}

int32_t ZEVQ300_400::GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel)
{
    return setMitsubishiCompact(driverTitle, protocol, plcModel);
}
int32_t ZEVQ300_400::GetDefaultBaudRate() { return 2400; }
uint32_t ZEVQ300_400::GetPortUseRules(int32_t use, int32_t port) { return ruleP11(*this, use, port); }
bool ZEVQ300_400::IsPortAvailable(int32_t port) { return isExpandedModelPort(port); }

int32_t ZEVQ50_100::GetDefaultBaudRate() { return 9600; }
uint32_t ZEVQ50_100::GetPortUseRules(int32_t use, int32_t port)
{
    // Both parts are independent and no driver or availability is asked: the PLC gives 0x105 on
    // port 2 and 0x005 on port 0, while a printer gives 0x100 on port 2 and 0 on port 0.
    return (port >= 1 && port <= 3 ? 0x100u : 0u) | (use == PortUse::PLC ? 0x005u : 0u);
}

// --- TAVIRO models -------------------------------------------------------------------------

int32_t TAVIRO20_100::GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel)
{
    return setSamplePlc(driverTitle, protocol, plcModel);
}
bool TAVIRO20_100::IsDriverSupported(const CDriverSelection&) { return true; }
bool TAVIRO20_100::SupportsLoadableDrivers() { return true; }
bool TAVIRO20_100::UsesDriverAddressText() { return true; }
int32_t TAVIRO20_100::GetDefaultBaudRate() { return 9600; }
uint32_t TAVIRO20_100::GetPortUseRules(int32_t use, int32_t port) { return ruleP7(*this, use, port); }
bool TAVIRO20_100::IsPortAvailable(int32_t port) { return isBuiltInPort(port); }

int32_t TAVIRO30_100::GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel)
{
    return setSamplePlc(driverTitle, protocol, plcModel);
}
bool TAVIRO30_100::IsDriverSupported(const CDriverSelection&) { return true; }
bool TAVIRO30_100::SupportsLoadableDrivers() { return true; }
bool TAVIRO30_100::UsesDriverAddressText() { return true; }
int32_t TAVIRO30_100::GetDefaultBaudRate() { return 9600; }
uint32_t TAVIRO30_100::GetPortUseRules(int32_t use, int32_t port)
{
    uint32_t rules = ruleP7(*this, use, port);
    // P7 gives its bonus to ports 2 and 3 only, so the PLC's expansion ports are added here. A
    // usable port 11 turns 0x007 into 0x307. The card ports matter only where a derived class
    // makes them available, since this class offers just 2, 3 and 11.
    if (use == PortUse::PLC && IsPortAvailable(port) && IsPortUsableBy(use, port)) {
        if (port == 10 || port == 11)
            rules |= 0x300;
        else if (isCardPort(port))
            rules |= 0x301;
    }
    return rules;
}
bool TAVIRO30_100::IsPortAvailable(int32_t port) { return isBuiltInPort(port) || port == 11; }

// The TAVIRO classes that continue a ZEV model start with the sample driver at 9600 baud.
#define TD_TAVIRO_DEFAULTS(Class)                                                                  \
    int32_t Class::GetDefaultDriver(std::string& driverTitle, std::string& protocol,              \
                                    std::string& plcModel)                                        \
    {                                                                                              \
        return setSamplePlc(driverTitle, protocol, plcModel);                                      \
    }                                                                                              \
    int32_t Class::GetDefaultBaudRate() { return 9600; }

// TAVIRO91_200 stays out of this list because it overrides only the baud rate, and its default
// driver comes from its base.
TD_TAVIRO_DEFAULTS(TAVIRO5_100)
TD_TAVIRO_DEFAULTS(TAVIRO10_200)
TD_TAVIRO_DEFAULTS(TAVIRO20_200)
TD_TAVIRO_DEFAULTS(TAVIRO30_200)
TD_TAVIRO_DEFAULTS(TAVIRO60_200)
TD_TAVIRO_DEFAULTS(TAVIRO70_200)
TD_TAVIRO_DEFAULTS(TAVIRO71_200)
TD_TAVIRO_DEFAULTS(TAVIRO90_200)
#undef TD_TAVIRO_DEFAULTS

int32_t TAVIRO91_200::GetDefaultBaudRate() { return 9600; }

// The text-display models with a second controller.
uint32_t TAVIRO10_400::GetPortUseRules(int32_t use, int32_t port)
{
    uint32_t rules = Base::GetPortUseRules(use, port);
    // The port test keeps out the expansion and card ports that secondControllerBonus would also
    // serve. On port 2, if driver 2 can use it, 0x105 is added to the base answer; on ports 0 and
    // 1 it is 0x005 without a check.
    if (use == PortUse::PLC2 && (port == 0 || port == 1 || isBuiltInPort(port)))
        rules |= secondControllerBonus(*this, port);
    return rules;
}

uint32_t TAVIRO20_400::GetPortUseRules(int32_t use, int32_t port)
{
    uint32_t rules = Base::GetPortUseRules(use, port);
    // The same limit as on TAVIRO10_400: ports 10 to 14 keep the base answer even if a driver
    // could use them.
    if (use == PortUse::PLC2 && (port == 0 || port == 1 || isBuiltInPort(port)))
        rules |= secondControllerBonus(*this, port);
    return rules;
}

// Firmware 3.00: the transparent mode may go on a card port.
#define TD_TRANSPARENT_ON_CARDS(Class)                                                             \
    uint32_t Class::GetPortUseRules(int32_t use, int32_t port)                                    \
    {                                                                                              \
        uint32_t rules = Base::GetPortUseRules(use, port);                                         \
        if (use == PortUse::TranspMode && isCardPort(port) && IsPortUsableBy(use, port))           \
            rules |= PortRule::Selectable;                                                         \
        return rules;                                                                              \
    }

// These overrides only add a bit to what Base answers and take none away. They test IsPortUsableBy
// but not IsPortAvailable, so the presence of the card port is a separate question for the caller.
TD_TRANSPARENT_ON_CARDS(TAVIRO30_300)
TD_TRANSPARENT_ON_CARDS(TAVIRO60_300)
TD_TRANSPARENT_ON_CARDS(TAVIRO70_300)
TD_TRANSPARENT_ON_CARDS(TAVIRO71_300)
TD_TRANSPARENT_ON_CARDS(TAVIRO90_300)
TD_TRANSPARENT_ON_CARDS(TAVIRO91_300)
#undef TD_TRANSPARENT_ON_CARDS

// Firmware 4.00: the second controller.
#define TD_SECOND_CONTROLLER(Class)                                                                \
    uint32_t Class::GetPortUseRules(int32_t use, int32_t port)                                    \
    {                                                                                              \
        uint32_t rules = Base::GetPortUseRules(use, port);                                         \
        if (use == PortUse::PLC2)                                                                  \
            rules |= secondControllerBonus(*this, port);                                           \
        return rules;                                                                              \
    }

TD_SECOND_CONTROLLER(TAVIRO30_400)
TD_SECOND_CONTROLLER(TAVIRO60_400)
TD_SECOND_CONTROLLER(TAVIRO70_400)
TD_SECOND_CONTROLLER(TAVIRO71_400)
TD_SECOND_CONTROLLER(TAVIRO90_400)
TD_SECOND_CONTROLLER(TAVIRO91_400)
#undef TD_SECOND_CONTROLLER

// Firmware 4.20: port 14 where the edition offers it.
#define TD_PORT_14_BY_EDITION(Class)                                                               \
    bool Class::IsPortAvailable(int32_t port)                                                      \
    {                                                                                              \
        return (port == 14 && IsEditionFeatureEnabled(kPort14Feature)) || Base::IsPortAvailable(port); \
    }

TD_PORT_14_BY_EDITION(TAVIRO30_420)
TD_PORT_14_BY_EDITION(TAVIRO60_420)
TD_PORT_14_BY_EDITION(TAVIRO67_420)
TD_PORT_14_BY_EDITION(TAVIRO67PORTRAIT_420)
TD_PORT_14_BY_EDITION(TAVIRO69_420)
TD_PORT_14_BY_EDITION(TAVIRO69PORTRAIT_420)
TD_PORT_14_BY_EDITION(TAVIRO70_420)
TD_PORT_14_BY_EDITION(TAVIRO71_420)
TD_PORT_14_BY_EDITION(TAVIRO90_420)
TD_PORT_14_BY_EDITION(TAVIRO91_420)
#undef TD_PORT_14_BY_EDITION

bool TAVIRO41_420::IsPortAvailable(int32_t port) { return isBuiltInPort(port) || port == 14; }

} // namespace td
