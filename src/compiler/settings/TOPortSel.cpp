/*
 * Checks which port each communication function uses, sets the defaults and moves the selection to
 * and from the settings record. CheckAll runs CheckPort on the fields the model has and then looks
 * for functions that share a port they cannot share. The writers send port codes, not port
 * numbers, and the readers leave codes in the fields, which have to be resolved to ports
 * afterwards. WritePortSel and ReadPortSel must keep the same field order and the same support
 * tests; the second controller and Padnet have their own pairs of methods.
 */
#include "compiler/settings/TOPortSel.h"

#include "compiler/ValidationCodes.h"
#include "setup/DPortSel.h"
#include "terminal/ExpansionSettingsSeam.h"
#include "terminal/PortUses.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

// The transparent-mode codes of the ports of the two TCP/IP connections, as sent and as
// stored until the codes are resolved.
constexpr int32_t kOnTCPIPConn1 = 3;
constexpr int32_t kOnTCPIPConn2 = 4;
// The two pairs overlap: 4 is sent for connection 2 but stored for connection 1. A received code
// must therefore be translated exactly once.
constexpr int32_t kStoredOnTCPIPConn1 = 4;
constexpr int32_t kStoredOnTCPIPConn2 = 5;

bool isEthernet(int32_t port)
{
    // These are the ports that two controllers may share.
    return port >= 12 && port <= 14;
}

// Whether a card in slot 1 or 2 provides the port.
bool isCardPortFitted(int32_t port)
{
    for (int32_t slot = 1; slot <= 2; ++slot) {
        for (int32_t n = 1; n <= 3; ++n) {
            if (GetCardPortId(slot, n) == port)
                return true;
        }
    }
    return false;
}

// A controller's conflicts with the functions it cannot share a port with.
bool controllerClashes(const DPortSel& selection, const DPortSel::PortField& controller,
                       const DPortSel::PortField& otherController)
{
    const int32_t port = controller.GetPort();
    // Without this, a controller without a port would clash with every function that is also set
    // to None.
    if (port == DPortSel::PortNone)
        return false;
    // Only the other controller is exempt on ports 12 to 14. Both controllers on port 12 is
    // accepted, both on RS-422 is a clash, and a printer on the controller's port 12 is a clash as
    // well.
    return port == selection.printerPort.GetPort() || port == selection.noProtPort.GetPort() ||
           port == selection.transpModePort.GetPort() || port == selection.hmiToolsPort.GetPort() ||
           (port == otherController.GetPort() && !isEthernet(port));
}

// Stores a received number in the field unless the field was empty or the record ended.
void readCode(TransferMessage& message, DPortSel::PortField& field)
{
    uint32_t code = 0;
    if (message.ReadUnsignedLong(code) && !message.WasFieldEmpty())
        field.SetValue(int32_t(code));
}

} // namespace

int32_t TOPortSel::Put(TransferMessage& message, DBase& object)
{
    auto* selection = dynamic_cast<DPortSel*>(&object);
    return selection ? WritePortSel(message, *selection) : 0;
}

int32_t TOPortSel::Get(TransferMessage& message, DBase& object)
{
    auto* selection = dynamic_cast<DPortSel*>(&object);
    return selection ? ReadPortSel(message, *selection) : 0;
}

bool TOPortSel::IsFunctionSupported(int32_t function)
{
    return (GetTerminal()->GetPortUseRules(function, 0) & PortRule::Exists) != 0;
}

bool TOPortSel::IsTranspModeSupported()
{
    // A model with two controllers counts as having the mode even when the rules table does not
    // list the function.
    return GetTerminal()->SupportsTwoControllers() || IsFunctionSupported(PortUse::TranspMode);
}

bool TOPortSel::IsFieldSupported(int32_t function)
{
    return function == PortUse::TranspMode ? IsTranspModeSupported() : IsFunctionSupported(function);
}

// Narrows the choice step by step: the model's rules, a port fixed for the function, availability,
// and last the fitted hardware. Unset is refused for every function.
int32_t TOPortSel::CheckPort(int32_t function, DEnumerated& port)
{
    Terminal* terminal = GetTerminal();
    const int32_t p = port.GetValue();
    const uint32_t rules = terminal->GetPortUseRules(function, p);
    if (p == DPortSel::PortUnset)
        return kValidationEntryNotValid;
    // Decided before the tests below, which apply to real ports; None is refused only where the
    // function needs a port.
    if (p == DPortSel::PortNone)
        return (rules & PortRule::NeedsPort) != 0 ? kValidationEntryNotValid : 0;
    if ((rules & PortRule::Exists) == 0 || (rules & PortRule::Selectable) == 0)
        return kValidationEntryNotValid;
    // 0 means that the function is not tied to a port.
    const int32_t fixed = terminal->GetFixedPort(function);
    if (fixed != 0 && fixed != p)
        return kValidationEntryNotValid;
    if (!terminal->IsPortAvailable(p))
        return kValidationEntryNotValid;
    // The built-in serial ports need no expansion card, so the slot search is skipped for them.
    if (p == DPortSel::PortRS232 || p == DPortSel::PortRS422)
        return 0;
    return isCardPortFitted(p) ? 0 : kValidationEntryNotValid;
}

int32_t TOPortSel::CheckAll(DPortSel& selection, DDataField** field)
{
    struct Step {
        DPortSel::PortField* field;
        bool checked;
    };
    // The loop stops at the first failure, so the order of this table decides which field is
    // reported.
    const Step steps[] = {
        {&selection.printerPort, true},
        {&selection.noProtPort, true},
        {&selection.hmiToolsPort, IsFunctionSupported(PortUse::HMITools)},
        {&selection.plcPort, true},
        {&selection.plc2Port, IsFunctionSupported(PortUse::PLC2)},
        // Checked only where the model has the transparent mode: the field is hidden
        // elsewhere, and its default port may not exist there.
        {&selection.transpModePort, IsTranspModeSupported()},
        {&selection.netPort, IsFunctionSupported(PortUse::Net)},
        {&selection.tcpipConn1Port, IsFunctionSupported(PortUse::TCPIPConn1)},
        {&selection.tcpipConn2Port, IsFunctionSupported(PortUse::TCPIPConn2)},
        {&selection.modemPort, IsFunctionSupported(PortUse::Modem)},
        {&selection.padnetPort, IsFunctionSupported(PortUse::Padnet)},
    };
    int32_t code = 0;
    DDataField* failed = nullptr;
    for (const Step& step : steps) {
        if (!step.checked)
            continue;
        code = CheckPort(step.field->GetFunctionId(), *step.field);
        if (code != 0) {
            failed = step.field;
            break;
        }
    }
    // The clash tests run even after a failure above and replace its code and field. When both
    // controllers use RS-422, this test names the first controller and the next one overwrites it,
    // so the second controller is reported.
    if (controllerClashes(selection, selection.plcPort, selection.plc2Port)) {
        code = kValidationSameAsOther;
        failed = &selection.plcPort;
    }
    if (controllerClashes(selection, selection.plc2Port, selection.plcPort)) {
        code = kValidationSameAsOther;
        failed = &selection.plc2Port;
    }
    // Unlike the clash tests this one yields to an earlier failure. Two connections that are both
    // None do not count as equal.
    if (code == 0 && selection.tcpipConn1Port.GetPort() != DPortSel::PortNone &&
        selection.tcpipConn1Port.GetPort() == selection.tcpipConn2Port.GetPort()) {
        code = kValidationSameAsOther;
        failed = &selection.tcpipConn2Port;
    }
    if (failed && field)
        *field = failed;
    return code;
}

void TOPortSel::SetDefaults(DPortSel& selection)
{
    selection.printerPort.SetValue(DPortSel::PortRS232);
    selection.noProtPort.SetValue(DPortSel::PortRS232);
    selection.hmiToolsPort.SetValue(DPortSel::PortRS232);
    // The controller gets the other serial port because sharing RS-232 with the functions above
    // would be a clash in CheckAll.
    selection.plcPort.SetValue(DPortSel::PortRS422);
    selection.plc2Port.SetValue(DPortSel::PortNone);
    selection.transpModePort.SetValue(DPortSel::PortRS232);
    for (DPortSel::PortField* none : {&selection.netPort, &selection.tcpipConn1Port, &selection.tcpipConn2Port,
                                      &selection.modemPort, &selection.padnetPort})
        none->SetValue(DPortSel::PortNone);
}

void TOPortSel_TAVIRO::SetDefaults(DPortSel& selection)
{
    // The base sets every field, so it must run before the differences are applied.
    TOPortSel::SetDefaults(selection);
    selection.printerPort.SetValue(DPortSel::PortNone);
    selection.noProtPort.SetValue(DPortSel::PortNone);
}

void TOPortSel_TAVIRO41::SetDefaults(DPortSel& selection)
{
    TOPortSel_TAVIRO::SetDefaults(selection);
    selection.tcpipConn1Port.SetValue(DPortSel::PortCFET);
}

void TOPortSel_Q150ET::SetDefaults(DPortSel& selection)
{
    TOPortSel_TAVIRO::SetDefaults(selection);
    selection.tcpipConn1Port.SetValue(12);
}

int32_t TOPortSel::WritePortSel(TransferMessage& message, DPortSel& selection)
{
    const int32_t transp = selection.transpModePort.GetPort();
    int32_t transpCode = selection.transpModePort.ToPortCode();
    // When the transparent mode shares its port with a TCP/IP connection, the connection's code is
    // sent in place of the port's. Unset and None are left out, since None would otherwise match a
    // connection that has no port.
    if (transp != DPortSel::PortUnset && transp != DPortSel::PortNone) {
        if (transp == selection.tcpipConn1Port.GetPort())
            transpCode = kOnTCPIPConn1;
        else if (transp == selection.tcpipConn2Port.GetPort())
            transpCode = kOnTCPIPConn2;
    }
    // These five codes are in every record, in the order in which ReadPortSel takes them. The net
    // port is not sent.
    const int32_t codes[] = {selection.printerPort.ToPortCode(), selection.noProtPort.ToPortCode(),
                             selection.hmiToolsPort.ToPortCode(), selection.plcPort.ToPortCode(), transpCode};
    for (const int32_t code : codes) {
        if (!message.AddShort(code))
            return 0;
    }
    const std::pair<DPortSel::PortField*, int32_t> optional[] = {
        {&selection.tcpipConn1Port, PortUse::TCPIPConn1},
        {&selection.tcpipConn2Port, PortUse::TCPIPConn2},
        {&selection.modemPort, PortUse::Modem},
    };
    for (const auto& [field, function] : optional) {
        // An unsupported function leaves no placeholder, so the reader has to skip it by the same
        // test.
        if (IsFunctionSupported(function) && !message.AddShort(field->ToPortCode()))
            return 0;
    }
    return 1;
}

int32_t TOPortSel::WritePLC2(TransferMessage& message, DPortSel& selection)
{
    // No support test is made here or in ReadPLC2, so the caller decides for both whether the
    // field is part of the record.
    return message.AddShort(selection.plc2Port.ToPortCode()) ? 1 : 0;
}

int32_t TOPortSel::WritePadnet(TransferMessage& message, DPortSel& selection)
{
    // Nothing to write counts as success, so 0 is left to mean a full message.
    if (!IsFunctionSupported(PortUse::Padnet))
        return 1;
    return message.AddShort(selection.padnetPort.ToPortCode()) ? 1 : 0;
}

int32_t TOPortSel::ReadPortSel(TransferMessage& message, DPortSel& selection)
{
    // Turns the present ports into codes first. A field that arrives empty then keeps its old
    // setting in the same form as the received ones, and the later resolving can treat all of them
    // alike.
    for (DPortSel::PortField* field :
         {&selection.printerPort, &selection.noProtPort, &selection.hmiToolsPort, &selection.plcPort,
          &selection.transpModePort, &selection.netPort, &selection.tcpipConn1Port, &selection.tcpipConn2Port,
          &selection.modemPort})
        field->SetValue(field->ToPortCode());
    for (DPortSel::PortField* field :
         {&selection.printerPort, &selection.noProtPort, &selection.hmiToolsPort, &selection.plcPort})
        readCode(message, *field);
    readCode(message, selection.transpModePort);
    // The else matters: a received 3 becomes 4, and a separate second test would turn that 4 into
    // 5, moving the mode to the other connection.
    if (selection.transpModePort.GetValue() == kOnTCPIPConn1)
        selection.transpModePort.SetValue(kStoredOnTCPIPConn1);
    else if (selection.transpModePort.GetValue() == kOnTCPIPConn2)
        selection.transpModePort.SetValue(kStoredOnTCPIPConn2);
    const std::pair<DPortSel::PortField*, int32_t> optional[] = {
        {&selection.tcpipConn1Port, PortUse::TCPIPConn1},
        {&selection.tcpipConn2Port, PortUse::TCPIPConn2},
        {&selection.modemPort, PortUse::Modem},
    };
    for (const auto& [field, function] : optional) {
        if (IsFunctionSupported(function))
            readCode(message, *field);
    }
    return 1;
}

int32_t TOPortSel::ReadPLC2(TransferMessage& message, DPortSel& selection)
{
    // ReadPortSel leaves this field out of its conversion, so it is done here before the read.
    selection.plc2Port.SetValue(selection.plc2Port.ToPortCode());
    readCode(message, selection.plc2Port);
    return 1;
}

int32_t TOPortSel::ReadPadnet(TransferMessage& message, DPortSel& selection)
{
    // Converted even where the function is not supported, so that the field holds a code like the
    // others.
    selection.padnetPort.SetValue(selection.padnetPort.ToPortCode());
    if (IsFunctionSupported(PortUse::Padnet))
        readCode(message, selection.padnetPort);
    return 1;
}

} // namespace td
