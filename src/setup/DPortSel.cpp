/*
 * Rearranges the functions when two of them may not share a port. A request enters through
 * SetFunctionPort or TakeDriverPort and reaches ResolvePortConflicts, which writes the new port,
 * spreads it over the function's group, then tests the other fields with IsInConflict and moves
 * them with ReassignPort. The converter decides which ports a function may have; the current
 * terminal supplies the sharing and grouping rules. Serial configurations and the transparent-mode
 * service are reached through the parent setup and left alone without one. Values read as terminal
 * codes must pass through ConvertCodesToPorts before anything here treats them as port ids.
 */
#include "setup/DPortSel.h"

#include "compiler/settings/DriverSerialDefaults.h"
#include "compiler/settings/TOPortSel.h"
#include "core/ActiveDocumentSeam.h"
#include "core/DContainer.h"
#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectSetupSeam.h"
#include "platform/StringTable.h"
#include "setup/DPortConfig.h"
#include "setup/DSetup.h"
#include "terminal/EditionTables.h"
#include "terminal/ExpansionSettingsSeam.h"
#include "terminal/PortUses.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <initializer_list>

namespace td {

namespace {

// Moving one function can push another into conflict, so one pass may not be enough; the bound
// ends the search when functions keep displacing each other.
constexpr int32_t kPasses = 5;
// Size of the buffer lent to the terminal in groupOf, and the upper limit for the count it
// returns.
constexpr int32_t kGroupCapacity = 10;
constexpr int32_t kTranspModeServiceType = 124;
constexpr int32_t kEthernetTPCardType = 9;
constexpr int32_t kEthernetCXCardType = 10;

// Rows whose display text is an edition text carry no string id; their text is filled
// from the edition on every use.
EnumEntry g_portRows[] = {
    {1, {}, "None", 11400, 30201},
    {2, {}, "RS232", 11401, 30199},
    {3, {}, "RS422", 11402, 30200},
    {4, {}, "XBC50E_RS232", 11406, 0},
    {5, {}, "XBC50E_RS422", 11407, 0},
    {6, {}, "XBC50E_Parallell", 11408, 0},
    {7, {}, "XBCPI_RS232", 11409, 0},
    {8, {}, "XBCPI_RS422", 11410, 0},
    {9, {}, "XBCPI_Parallell", 0, 30204},
    {10, {}, "XBCGA", 11412, 30206},
    {11, {}, "XBCPBDP", 0, 30205},
    {12, {}, "XBC_Ethernet_TP", 0, 30202},
    {13, {}, "XBC_Ethernet_CX", 0, 30203},
    {14, {}, "XBC_CFET", 0, 30299},
};
// The count must match the rows, and row n must hold port id n + 1, because GetEnumArray finds a
// row by port id.
EnumArray g_portTable(g_portRows, 14);

// Pairs a port id, not a row index, with the number of its edition text; the ports listed are the
// rows above whose string id is 0.
struct EditionText {
    int32_t port;
    int32_t brandText;
};
constexpr EditionText kEditionTexts[] = {{9, 7}, {11, 5}, {12, 8}, {13, 9}, {14, 24}};

constexpr uint32_t kHeading = 12000;
constexpr uint32_t kControllerCaption = 12012;
constexpr uint32_t kPortCaption = 15041;

// Without a current terminal no rule bit is set, so nothing counts as grouped or exclusive. The
// grouping callers pass port 0, the conflict test passes the real port.
uint32_t rulesOf(int32_t function, int32_t port)
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetPortUseRules(function, port) : 0;
}

// The same three ports that GetPortClass puts in class 6; the two must be changed together.
bool isEthernet(int32_t port)
{
    return port >= 12 && port <= 14;
}

// Covers just the two built-in ports, which have a DPortConfig in the setup. Serial ports on
// cards, such as 4 or 8, are excluded here although GetPortClass counts them as RS-232 or RS-422.
bool isSerial(int32_t port)
{
    return port == DPortSel::PortRS232 || port == DPortSel::PortRS422;
}

bool isController(int32_t function)
{
    return function == PortUse::PLC || function == PortUse::PLC2;
}

bool isTCPIP(int32_t function)
{
    return function == PortUse::TCPIPConn1 || function == PortUse::TCPIPConn2;
}

bool isOneOf(int32_t value, std::initializer_list<int32_t> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// True for the two functions in either order, so a rule need not care which field is being tested.
bool isPair(int32_t f, int32_t g, int32_t a, int32_t b)
{
    return (f == a && g == b) || (f == b && g == a);
}

// The members of a function's port group.
std::vector<int32_t> groupOf(int32_t function)
{
    Terminal* terminal = GetCurrentTerminal();
    std::vector<int32_t> uses(kGroupCapacity, 0);
    // The count is clamped before the resize, so a negative answer gives an empty group and one
    // above the capacity gives ten entries.
    const int32_t count = terminal ? terminal->GetPortGroupUses(function, uses.data(), kGroupCapacity) : 0;
    uses.resize(size_t(std::clamp(count, 0, kGroupCapacity)));
    return uses;
}

} // namespace

// ---- the port field --------------------------------------------------------------------

EnumArray& DPortSel::PortField::GetEnumArray() const
{
    g_portTable.LoadTexts();
    // The table is shared by all port fields. Port 9 fills row 8, so inserting a row in the middle
    // would put these texts on the wrong ports.
    for (const EditionText& text : kEditionTexts)
        g_portRows[text.port - 1].displayText = GetEditionBrandString(text.brandText);
    return g_portTable;
}

bool DPortSel::PortField::IsSupported() const
{
    // A field without a converter counts as unsupported, and ResolvePortConflicts then sets it to
    // None.
    TOPortSel* rules = Converter();
    return rules && rules->IsFieldSupported(GetFunctionId());
}

bool DPortSel::PortField::IsValueAllowed(int32_t value) const
{
    TOPortSel* rules = Converter();
    if (!rules)
        return false;
    // The value is tried on a temporary field with the same owner, keyword and function, so the
    // converter sees this function on the other port while the real field keeps its own.
    PortField candidate(m_owner, m_keyword, m_function);
    candidate.SetValue(value);
    return CheckValidationCode(rules->CheckPort(GetFunctionId(), candidate));
}

void DPortSel::PortField::SetPortValue(int32_t port)
{
    if (port == m_value)
        return;
    m_value = port;
    // A dialog's working copy belongs to no project: only the project's own selection
    // changes the document.
    if (m_owner && m_owner->GetParent())
        SetActiveDocModified(true);
}

int32_t DPortSel::PortField::GetPortClass() const
{
    // Card ports fall in with built-in ports of the same kind: 2, 4 and 7 all give 1. IsInConflict
    // compares these classes to keep the two TCP/IP connections on different kinds of port.
    switch (m_value) {
    case 2: case 4: case 7: return 1;
    case 3: case 5: case 8: return 2;
    case 6: case 9: return 3;
    case 10: return 4;
    case 11: return 5;
    case 12: case 13: case 14: return 6;
    default: return 0;
    }
}

int32_t DPortSel::PortField::ToPortCode() const
{
    // The codes of the built-in ports run opposite to the ids: RS-232 is id 2 and code 2, but
    // RS-422 is id 3 and code 1.
    switch (m_value) {
    case PortNone: return 0;
    case PortRS232: return 2;
    case PortRS422: return 1;
    case PortUnset: return -1;
    default: break;
    }
    // Looks for the port among three ports of each slot's card. The second port of the card in
    // slot 2 gives 16 * 2 + 2 = 34. Slot 1 is searched first, so it wins if both slots report the
    // same port id.
    for (int32_t slot = 1; slot <= 2; ++slot) {
        for (int32_t n = 1; n <= 3; ++n) {
            if (GetCardPortId(slot, n) == m_value)
                return 16 * slot + n;
        }
    }
    return -1;
}

void DPortSel::PortField::SetFromPortCode(int32_t code)
{
    int32_t port = PortUnset;
    // Codes 4 and 5 copy the current value of a TCP/IP field, which must therefore already be a
    // port id. ToPortCode does not produce them, so a port read from code 4 is written back under
    // its own code. Code 34 asks for port 34 - 32 = 2 of slot 2.
    switch (code) {
    case 0: port = PortNone; break;
    case 1: port = PortRS422; break;
    case 2: port = PortRS232; break;
    case 4: port = m_owner->tcpipConn1Port.GetPort(); break;
    case 5: port = m_owner->tcpipConn2Port.GetPort(); break;
    case 17: case 18: case 19: port = GetCardPortId(1, code - 16); break;
    case 33: case 34: case 35: port = GetCardPortId(2, code - 32); break;
    default: break;
    }
    SetValue(port);
}

// ---- the assignment --------------------------------------------------------------------

DPortSel::DPortSel()
{
    Init();
}

// The order matters: it is the index used by EnumerateFields and by the saved values in
// ResolvePortConflicts, and it decides who gives way. If the printer and no-protocol mode collide,
// the printer is tested first and moved, and the other may stay.
std::array<DPortSel::PortField*, DPortSel::kFieldCount> DPortSel::fields()
{
    return {&printerPort, &noProtPort,     &hmiToolsPort,   &plcPort,   &transpModePort, &netPort,
            &tcpipConn1Port, &tcpipConn2Port, &modemPort, &plc2Port, &padnetPort};
}

std::array<const DPortSel::PortField*, DPortSel::kFieldCount> DPortSel::fields() const
{
    return {&printerPort, &noProtPort,     &hmiToolsPort,   &plcPort,   &transpModePort, &netPort,
            &tcpipConn1Port, &tcpipConn2Port, &modemPort, &plc2Port, &padnetPort};
}

bool DPortSel::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    // Returning false past the last index ends an enumeration; the object must really be a
    // DPortSel, since the cast below is unchecked.
    if (n < 0 || n >= kFieldCount)
        return false;
    ref->field = static_cast<DPortSel&>(object).fields()[size_t(n)];
    return true;
}

void DPortSel::ApplyDefaults()
{
    // None is written first so that functions the model's defaults leave alone end without a port;
    // in the reverse order it would wipe those defaults.
    for (PortField* field : fields())
        field->SetValue(PortNone);
    SetupRecord::ApplyDefaults();
}

DPortSel::PortField* DPortSel::GetFieldOfFunction(int32_t function)
{
    for (PortField* field : fields()) {
        if (field->GetFunctionId() == function)
            return field;
    }
    return nullptr;
}

// Null when the selection has no parent or the parent is no DSetup, as with a dialog's working
// copy, so callers must test it.
DSetup* DPortSel::setup() const
{
    return dynamic_cast<DSetup*>(GetParent());
}

// Does nothing for a port other than the two built-in serial ones, or when there is no setup to
// hold the configuration.
void DPortSel::initPortConfig(int32_t port, int32_t controller) const
{
    DSetup* root = setup();
    auto* config = root && isSerial(port)
                       ? dynamic_cast<DPortConfig*>(root->GetMember(port == PortRS232 ? DSetup::RS232 : DSetup::RS422))
                       : nullptr;
    if (config)
        config->InitForController(controller);
}

// Tests the field first against functions on the same port, then, for the TCP/IP connections,
// against the partner on another port. The rules for a pair are ordered and the first that matches
// returns at once, so moving a rule changes the outcome.
bool DPortSel::IsInConflict(const PortField& field) const
{
    // An invalid value counts as a conflict so that ResolvePortConflicts moves the field; unset
    // and None occupy no port and cannot collide.
    if (!field.IsValid())
        return true;
    const int32_t port = field.GetPort();
    if (port == PortUnset || port == PortNone)
        return false;
    Terminal* terminal = GetCurrentTerminal();
    const int32_t f = field.GetFunctionId();
    for (const PortField* other : fields()) {
        if (other == &field || other->GetPort() != port || !other->IsSupported())
            continue;
        const int32_t g = other->GetFunctionId();
        // A controller and a TCP/IP connection may share a port. This must come before the
        // exclusive test at the end of the loop, which could otherwise reject the pair.
        if ((isTCPIP(f) && isController(g)) || (isTCPIP(g) && isController(f)))
            return false;
        // The modem may share a controller's port where controller 1's driver takes it
        // there; the driver is asked with its own code of the port.
        if ((f == PortUse::Modem || g == PortUse::Modem) && (isController(f) || isController(g)) && terminal &&
            terminal->IsPortUsableBy(PortUse::Modem, port))
            return false;
        // A TCP/IP connection does not share a port with the other connection, the printer,
        // no-protocol mode, the tools, the modem or the expansion-keyboard network, whichever of
        // the two is being tested.
        if ((g == 9 && isOneOf(f, {10, 1, 2, 3, 8, 7})) || (g == 10 && isOneOf(f, {9, 1, 2, 3, 8, 7})) ||
            (isOneOf(g, {1, 2, 3, 7, 8}) && isTCPIP(f)))
            return true;
        if (isEthernet(port) && isPair(f, g, PortUse::PLC, PortUse::PLC2))
            return false;
        // Without a current terminal, transparent mode on a connection's port counts as a
        // conflict.
        if ((g == PortUse::TranspMode && isTCPIP(f)) || (f == PortUse::TranspMode && isTCPIP(g)))
            return !(terminal && terminal->AllowsEventIOKind5());
        // It is enough that one of the two functions claims the port for itself.
        if ((rulesOf(g, port) & PortRule::Exclusive) != 0 || (rulesOf(f, port) & PortRule::Exclusive) != 0)
            return true;
    }
    for (const PortField* other : fields()) {
        if (other == &field || other->GetPort() == port || !other->IsSupported())
            continue;
        if (!isPair(f, other->GetFunctionId(), PortUse::TCPIPConn1, PortUse::TCPIPConn2))
            continue;
        // The two connections need different kinds of port, and RS-232 and RS-422 count as one
        // kind. Ports 2 and 3 therefore conflict (classes 1 and 2), as do 12 and 14 (both 6),
        // while 2 and 12 do not.
        const int32_t mine = field.GetPortClass();
        const int32_t theirs = other->GetPortClass();
        if (mine == theirs || ((mine == 1 || mine == 2) && (theirs == 1 || theirs == 2)))
            return true;
    }
    return false;
}

bool DPortSel::AreLinked(int32_t first, int32_t second) const
{
    if (first == second)
        return true;
    // Both functions must carry the grouped rule; being listed in the first one's group is not
    // enough.
    if ((rulesOf(first, 0) & PortRule::Grouped) == 0 || (rulesOf(second, 0) & PortRule::Grouped) == 0)
        return false;
    const std::vector<int32_t> group = groupOf(first);
    return std::find(group.begin(), group.end(), second) != group.end();
}

void DPortSel::SetLinkedPort(PortField& field, int32_t port)
{
    field.SetPortValue(port);
    const uint32_t rules = rulesOf(field.GetFunctionId(), 0);
    // A function with the NotGroupedOn9 rule goes to port 9 alone and leaves its group where it
    // is.
    if ((rules & PortRule::Grouped) == 0 || ((rules & PortRule::NotGroupedOn9) != 0 && port == 9))
        return;
    const std::vector<int32_t> group = groupOf(field.GetFunctionId());
    for (PortField* other : fields()) {
        if (other == &field || !other->IsSupported() ||
            std::find(group.begin(), group.end(), other->GetFunctionId()) == group.end())
            continue;
        // The reverse case: a member with that rule that already stands on port 9 is not pulled
        // away when the rest of the group moves.
        if ((rulesOf(other->GetFunctionId(), 0) & PortRule::NotGroupedOn9) != 0 && other->GetPort() == 9)
            continue;
        other->SetPortValue(port);
    }
}

// Each attempt is written into the field and its group, because IsInConflict judges the ports as
// they stand; the last port tried therefore remains when the method returns.
bool DPortSel::ReassignPort(PortField& field, int32_t avoid)
{
    SetLinkedPort(field, PortNone);
    if (field.IsValueAllowed(PortNone) && !IsInConflict(field))
        return true;
    for (int32_t port = PortRS232; port <= PortCFET; ++port) {
        SetLinkedPort(field, port);
        if (field.IsValueAllowed(port) && !IsInConflict(field))
            return true;
    }
    // No port is free of conflicts, so an allowed one is taken all the same, skipping the port
    // just claimed by the changed function. False tells of the remaining conflict, which a later
    // pass may clear by moving the other function.
    for (int32_t port = PortRS232; port <= PortCFET; ++port) {
        if (avoid != 0 && port == avoid)
            continue;
        SetLinkedPort(field, port);
        if (field.IsValueAllowed(port))
            return false;
    }
    return false;
}

bool DPortSel::ResolvePortConflicts(PortField* changed, int32_t port)
{
    std::array<int32_t, kFieldCount> saved {};
    // The snapshot is taken before the requested port is written, so a failed attempt also undoes
    // the request itself.
    for (size_t n = 0; n < saved.size(); ++n)
        saved[n] = fields()[n]->GetValue();
    if (changed) {
        changed->SetValue(port);
        SetLinkedPort(*changed, port);
    }
    bool settled = false;
    for (int32_t pass = 0; pass < kPasses && !settled; ++pass) {
        settled = true;
        for (PortField* field : fields()) {
            // Unsupported functions are switched off without marking the pass unsettled, since
            // IsInConflict ignores them anyway.
            if (!field->IsSupported()) {
                field->SetPortValue(PortNone);
                continue;
            }
            // The requested function and its group keep the new port; the others have to give way.
            if (changed && (field == changed || AreLinked(changed->GetFunctionId(), field->GetFunctionId())))
                continue;
            if (IsInConflict(*field)) {
                ReassignPort(*field, changed ? changed->GetPort() : 0);
                // A pass that moved something is followed by another that checks the result,
                // whatever ReassignPort returned. Success needs a pass without conflicts, so a
                // repair in the fifth pass still ends in a rollback.
                settled = false;
            }
        }
    }
    if (!settled) {
        for (size_t n = 0; n < saved.size(); ++n)
            fields()[n]->SetValue(saved[n]);
    }
    // Runs after a possible rollback, so the service follows the ports that finally hold.
    if (changed)
        UpdateTranspModeService();
    return settled;
}

bool DPortSel::SetFunctionPort(int32_t function, int32_t port)
{
    PortField* field = GetFieldOfFunction(function);
    if (!field || !ResolvePortConflicts(field, port))
        return false;
    // The configuration is touched only once the move has succeeded; a refused move leaves the
    // line settings alone.
    if (isController(function) && isSerial(port))
        initPortConfig(port, function == PortUse::PLC ? 1 : 2);
    return true;
}

bool DPortSel::TakeDriverPort(int32_t controller)
{
    if (!GetPlcDriver(controller))
        return false;
    const int32_t code = GetDriverSerialDefaults(controller).portKind;
    int32_t port = PortUnset;
    switch (code) {
    case 1: port = PortRS232; break;
    case 2: port = PortRS422; break;
    case 9: port = 11; break;
    case 10: port = 10; break;
    case 11: {
        // A fitted card of the first type gives port 12, otherwise one of the second type gives
        // 13, and with neither in a slot the result is port 14.
        auto fitted = [](int32_t type) {
            return GetExpansionCardType(1) == type || GetExpansionCardType(2) == type;
        };
        port = fitted(kEthernetTPCardType) ? 12 : fitted(kEthernetCXCardType) ? 13 : PortCFET;
        break;
    }
    default: break;
    }
    if (controller == 1 && port != PortUnset)
        return ResolvePortConflicts(&plcPort, port);
    // Controller 2 does not take the port controller 1 is on, except for code 11, whose ports both
    // controllers may share. When no move applies, the last line still clears conflicts among the
    // existing ports.
    if (controller == 2 && port != PortUnset && (code == 11 || port != plcPort.GetPort()))
        return ResolvePortConflicts(&plc2Port, port);
    return ResolvePortConflicts(nullptr, 0);
}

void DPortSel::SyncPortConfigs()
{
    const bool first = isSerial(plcPort.GetPort());
    const bool second = isSerial(plc2Port.GetPort());
    // With both controllers on serial ports, or neither, there is no single free serial port to
    // hand out.
    if (first == second)
        return;
    // With controller 1 on port 3 and controller 2 on 12, taken is 3 and other is 2: transparent
    // mode and the tools go to port 2, which is then initialised for controller 1. The explicit
    // call is needed because SetFunctionPort initialises a configuration for controllers only.
    const int32_t taken = first ? plcPort.GetPort() : plc2Port.GetPort();
    const int32_t other = taken == PortRS422 ? PortRS232 : PortRS422;
    SetFunctionPort(PortUse::TranspMode, other);
    SetFunctionPort(PortUse::HMITools, other);
    initPortConfig(other, first ? 1 : 2);
}

void DPortSel::ApplyTCPIPSerialDefaults(const DPortSel& previous)
{
    DSetup* root = setup();
    if (!root)
        return;
    for (const int32_t port : {int32_t(PortRS232), int32_t(PortRS422)}) {
        // Comparing with the previous selection keeps settings the user has since changed: a port
        // that already carried a connection before is skipped, even if it was the other
        // connection.
        const bool now = tcpipConn1Port.GetPort() == port || tcpipConn2Port.GetPort() == port;
        const bool before = previous.tcpipConn1Port.GetPort() == port || previous.tcpipConn2Port.GetPort() == port;
        auto* config =
            dynamic_cast<DPortConfig*>(root->GetMember(port == PortRS232 ? DSetup::RS232 : DSetup::RS422));
        if (!now || before || !config)
            continue;
        config->baudrate.SetValue(57600);
        config->dataBits.SetValue(8);
        config->parity.SetValue(1);
        config->stopBits.SetValue(1);
    }
}

// Must run once per set of codes. On a second run id 1 (None) would be read as code 1 and become
// RS-422, and id 3, which is no code, would become unset.
void DPortSel::ConvertCodesToPorts()
{
    // Transparent mode comes after the TCP/IP connections, whose ports its codes 4 and 5
    // name.
    for (PortField* field : {&printerPort, &noProtPort, &hmiToolsPort, &plcPort, &plc2Port, &netPort, &tcpipConn1Port,
                             &tcpipConn2Port, &transpModePort, &modemPort, &padnetPort})
        field->SetFromPortCode(field->GetValue());
}

void DPortSel::UpdateTranspModeService()
{
    DSetup* root = setup();
    auto* services = root ? dynamic_cast<DContainer*>(root->GetMember(DSetup::NetServices)) : nullptr;
    if (!services)
        return;
    std::vector<DBase*> children;
    services->CollectChildren(children);
    for (DBase* child : children) {
        if (child->GetTypeId() != kTranspModeServiceType)
            continue;
        FieldRef ref;
        FieldEnumerator own = child->GetFieldEnumerator(0);
        // The field is found by type and keyword instead of position; the walk ends when the
        // enumerator returns false, and an empty enumerator is not called.
        for (int n = 0; own && own(*child, n, &ref); ++n) {
            if (auto* enabled = dynamic_cast<DBoolean*>(ref.field);
                enabled && std::string_view(enabled->GetKeyword()) == "NetServiceEnabled")
                enabled->SetValue(IsTranspModeOnTCPIPPort());
        }
    }
}

std::vector<DPortSel::MenuItem> DPortSel::BuildPortMenu(int32_t function) const
{
    std::vector<MenuItem> items;
    // The cast is needed because GetFieldOfFunction is not const; the field is only read here.
    const PortField* field = const_cast<DPortSel*>(this)->GetFieldOfFunction(function);
    if (!field)
        return items;
    DSetup* root = setup();
    auto* rs232 = root ? dynamic_cast<DPortConfig*>(root->GetMember(DSetup::RS232)) : nullptr;
    // Where the RS-232 configuration supports the connection field, the two built-in ports are
    // labelled by number, 1 for id 2 and 2 for id 3, instead of by RS-232 and RS-422.
    const bool numberedSerial = rs232 && rs232->connection.IsSupported();
    Terminal* terminal = GetCurrentTerminal();
    const EnumArray& table = field->GetEnumArray();
    for (int n = 0; n < table.GetCount(); ++n) {
        const EnumEntry& row = *table.GetEntry(n);
        if (!field->IsValueAllowed(row.value))
            continue;
        MenuItem item;
        item.commandId = row.flag;
        item.checked = row.value == field->GetPort();
        item.text = row.displayText;
        if (numberedSerial && (row.flag == 30199 || row.flag == 30200))
            item.text = LoadResString(kPortCaption) + (row.flag == 30199 ? " 1" : " 2");
        else if (terminal && row.flag == 30299)
            item.text = terminal->GetExpansionSlotText(4);
        else if (terminal && row.flag == 30202)
            item.text = terminal->GetExpansionSlotText(3);
        items.push_back(item);
    }
    return items;
}

bool DPortSel::IsTranspModeOnTCPIPPort() const
{
    const int32_t port = transpModePort.GetPort();
    // Unset and None are ruled out first, because two functions that are both on None have equal
    // values without sharing a port.
    return port != PortUnset && port != PortNone &&
           (port == tcpipConn1Port.GetPort() || port == tcpipConn2Port.GetPort());
}

bool DPortSel::IsTranspModeOnEthernet() const
{
    return isEthernet(transpModePort.GetPort());
}

int32_t DPortSel::GetTranspModeController() const
{
    const int32_t port = transpModePort.GetPort();
    if (!isSerial(port))
        return 0;
    // With transparent mode on port 2 and controller 2 on port 3 the answer is 2; if both
    // controllers are on the other port, controller 1 wins.
    const int32_t other = port == PortRS232 ? PortRS422 : PortRS232;
    if (plcPort.GetPort() == other)
        return 1;
    return plc2Port.GetPort() == other ? 2 : 0;
}

bool DPortSel::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    const std::string controller = LoadResString(kControllerCaption);
    struct Line {
        std::string caption;
        const PortField* field;
    };
    // This is the printed order, which differs from fields(): the two controllers stand together.
    const Line lines[] = {
        {LoadResString(12001), &printerPort},
        {LoadResString(12002), &noProtPort},
        {GetEditionString(10), &hmiToolsPort},
        {LoadResString(12011), &netPort},
        {controller + " 1", &plcPort},
        {controller + " 2", &plc2Port},
        {LoadResString(12004), &transpModePort},
        {LoadResString(492), &tcpipConn1Port},
        {LoadResString(491), &tcpipConn2Port},
        {LoadResString(490), &modemPort},
        {GetEditionString(23), &padnetPort},
    };
    if (!PrintHeadingRes(page, kHeading))
        return false;
    for (const Line& line : lines) {
        // Functions the terminal lacks are left out, and the first line that cannot be printed
        // ends the output with false.
        if (line.field->IsSupported() && !page.PrintLabelValue(line.caption, line.field->GetTextValue()))
            return false;
    }
    return true;
}

void RegisterPortSelType()
{
    DPortSel::Register();
}

} // namespace td
