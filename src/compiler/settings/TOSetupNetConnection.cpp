/*
 * Checks network connections, gives their defaults, works out their compiled size and carries them
 * between a connection list and the transfer. Put sends one record per connection; Get reads one
 * record into a connection the list already has, found through the frame's sequence number, and
 * creates none. The record has no labels, so writeConnection and ReadConnection must name the same
 * fields in the same order. SetDefaults has a second use: GetCompiledSize measures a connection by
 * how it differs from those defaults.
 */
#include "compiler/settings/TOSetupNetConnection.h"

#include "compiler/SharedConversions.h"
#include "compiler/settings/NetRecords.h"
#include "compiler/settings/NetTextLength.h"
#include "compiler/settings/SettingsRecordFields.h"
#include "compiler/settings/TOSetupObject.h"
#include "core/TypeRegistrySeam.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kConnectionMessage = 45;
constexpr int32_t kConnectionStatus = 24;
constexpr size_t kScriptTotal = 200;
constexpr size_t kScriptRowLimit = 32;

// The 27 fields of a connection record; false when one did not fit.
bool writeConnection(TransferMessage& message, DSetupNetConn& c)
{
    // A switch goes out as the number 1 or 0.
    auto flag = [&message](const DBoolean& field) { return message.AddShort(field.GetValue() ? 1 : 0); };
    // The chain stops at the first field that does not fit, leaving the earlier ones in the
    // message. Mind the order of the pairs: the remote request switch precedes the local one, but
    // the local address precedes the remote one, and ReadConnection follows the same order. An
    // address whose request switch is off goes out as an empty text, which keeps the fields after
    // it in place.
    return message.AddString(c.connectionName.Get()) && message.AddString(c.terminalAddress.Get()) &&
           message.AddString(c.subnetMask.Get()) && message.AddString(c.dns1.Get()) &&
           message.AddString(c.dns2.Get()) && message.AddString(c.gateway.Get()) &&
           message.AddShort(c.configurationType.GetValue()) && message.AddShort(int32_t(c.actAsServer.GetValue())) &&
           message.AddString(c.userName.Get()) && message.AddString(c.password.Get()) && flag(c.useLogonScript) &&
           message.AddString(c.GetLogonScript()) && flag(c.modemEnabled) &&
           message.AddString(c.modemSetupString.Get()) && message.AddString(c.modemTelephoneNumber.Get()) &&
           message.AddShort(c.serialProtocol.GetValue()) && flag(c.requestRemoteAddress) &&
           flag(c.requestLocalAddress) && message.AddShort(c.security.GetValue()) && flag(c.useVJCompression) &&
           message.AddString(c.requestLocalAddress.GetValue() ? c.requestedLocalAddress.Get() : std::string()) &&
           message.AddString(c.requestRemoteAddress.GetValue() ? c.requestedRemoteAddress.Get() : std::string()) &&
           message.AddShort(int32_t(c.modemDisconnectIdle.GetValue())) && flag(c.connectAtBoot) &&
           message.AddString(GetTerminalIOText(c.connectSignal)) &&
           message.AddString(GetTerminalIOText(c.connectedSignal)) && flag(c.useRemoteAsGW);
}

// A choice read as a number; a value outside its table (or beyond 32 bits) leaves it, and
// the receive says it left a setting out.
void readChoice(TransferMessage& message, DEnumerated& field)
{
    uint32_t value = 0;
    // A missing or empty field leaves the choice as it is and is not reported as left out.
    if (!message.ReadUnsignedLong(value) || message.WasFieldEmpty())
        return;
    const EnumArray& table = field.GetEnumArray();
    // A number beyond 32 bits skips the table altogether, so whatever was left in value cannot
    // match an entry by chance.
    for (int n = 0; n < table.GetCount() && !message.WasNumberBeyond(); ++n) {
        // Entries are compared as signed numbers: 4294967295 would match an entry of -1.
        if (table.GetEntry(n)->value == int32_t(value)) {
            field.SetValue(int32_t(value));
            return;
        }
    }
    LeaveOutSetting(message);
}

} // namespace

int32_t TOSetupNetConnection::CheckTextLength(DString& text)
{
    // A text of exactly the maximum length passes.
    return text.Get().size() > size_t(GetMaxTextLength()) ? kSetupStringTooLong : 0;
}

int32_t TOSetupNetConnection::CheckUserName(DString& text)
{
    return CheckTextLength(text);
}

int32_t TOSetupNetConnection_Q900_500::CheckConnectSignal(DIOValue& io)
{
    return TOSetupObject::CheckBitSignalOf(*this, io);
}

int32_t TOSetupNetConnection_Q900_500::CheckConnectedSignal(DIOValue& io)
{
    return TOSetupObject::CheckWordSignalOf(*this, io);
}

int32_t TOSetupNetConnection::GetMaxTextLength()
{
    return NetTextLength(GetTerminal());
}

int32_t TOSetupNetConnection::CheckAll(DSetupNetConn& connection, DDataField** field)
{
    // Records the failing field and passes its code through, so that a check can fail in one
    // statement. The caller may pass null for field when the code is enough.
    auto fail = [field](DDataField& at, int32_t code) {
        if (field)
            *field = &at;
        return code;
    };
    size_t total = 0;
    bool rowTooLong = false;
    for (const DSetupNetConn::LogonScriptRow& row : connection.logonScript) {
        total += row.Get().size();
        // The two limits differ at their edge: a row of 31 characters passes and one of 32 fails,
        // while a total of 200 still passes and 201 fails.
        rowTooLong = rowTooLong || row.Get().size() >= kScriptRowLimit;
    }
    // Both script failures are reported at the first row, whichever row is too long, because the
    // total belongs to no single row.
    if (total > kScriptTotal || rowTooLong)
        return fail(connection.logonScript[0], kSetupStringTooLong);
    // A signal the model does not support is not checked, so a leftover address in it cannot fail
    // the settings.
    if (SupportsConnectSignal(connection.connectSignal)) {
        if (const int32_t code = CheckConnectSignal(connection.connectSignal))
            return fail(connection.connectSignal, code);
    }
    if (SupportsConnectedSignal(connection.connectedSignal)) {
        if (const int32_t code = CheckConnectedSignal(connection.connectedSignal))
            return fail(connection.connectedSignal, code);
    }
    if (const int32_t code = CheckUserName(connection.userName))
        return fail(connection.userName, code);
    return 0;
}

// GetCompiledSize compares against these values, so changing one here also changes the computed
// sizes. Fields not named here, such as the connection name and the configuration type, keep what
// they had before the call.
void TOSetupNetConnection::SetDefaults(DSetupNetConn& c)
{
    c.terminalAddress.SetText("192.168.1.1");
    c.subnetMask.SetText("255.255.255.0");
    c.gateway.SetText("0.0.0.0");
    c.dns1.SetText("0.0.0.0");
    c.dns2.SetText("0.0.0.0");
    c.useLogonScript.SetValue(false);
    c.connectAtBoot.SetValue(true);
    c.modemEnabled.SetValue(false);
    c.serialProtocol.SetValue(0);
    c.actAsServer.SetValue(0);
    c.requestRemoteAddress.SetValue(true);
    c.requestedRemoteAddress.SetText("0.0.0.0");
    c.oldRequestedRemoteAddress.SetText("192.168.98.2");
    c.requestLocalAddress.SetValue(true);
    c.requestedLocalAddress.SetText("0.0.0.0");
    c.oldRequestedLocalAddress.SetText("192.168.98.1");
    c.security.SetValue(1);
    c.useVJCompression.SetValue(true);
    c.useRemoteAsGW.SetValue(false);
}

int32_t TOSetupNetConnection::GetCompiledSize(DBase& object)
{
    Terminal* terminal = GetTerminal();
    const int32_t counts = terminal->GetRecordSizePartD() + terminal->GetRecordSizePartE();
    auto* c = dynamic_cast<DSetupNetConn*>(&object);
    // An object of another type gets the size of a connection without changes: 2 plus the
    // terminal's two record sizes.
    if (!c)
        return 2 + counts;
    // A fresh connection with the defaults applied is the yardstick. The fields SetDefaults does
    // not touch are compared with their state after construction.
    DSetupNetConn d;
    SetDefaults(d);
    const int32_t k = terminal->GetIOReferenceSize();
    auto differs = [](const DDataField& a, const DDataField& b) { return !a.IsEqual(b); };
    auto length = [](const DString& text) { return int32_t(text.Get().size()); };
    // The name costs something even when unchanged: 1, or its length plus 4 once it differs.
    int32_t size = differs(c->connectionName, d.connectionName) ? length(c->connectionName) + 4 : 1;
    // An address costs a flat 5 when it differs, however long its text is. The two old requested
    // addresses are not counted.
    const std::pair<const DDataField*, const DDataField*> addresses[] = {
        {&c->terminalAddress, &d.terminalAddress},
        {&c->subnetMask, &d.subnetMask},
        {&c->dns1, &d.dns1},
        {&c->dns2, &d.dns2},
        {&c->gateway, &d.gateway},
        {&c->requestedLocalAddress, &d.requestedLocalAddress},
        {&c->requestedRemoteAddress, &d.requestedRemoteAddress}};
    for (const auto& [mine, plain] : addresses)
        size += differs(*mine, *plain) ? 5 : 0;
    // Switches and small choices cost 2 each when they differ and nothing otherwise.
    const std::pair<const DDataField*, const DDataField*> flags[] = {
        {&c->configurationType, &d.configurationType},
        {&c->actAsServer, &d.actAsServer},
        {&c->useLogonScript, &d.useLogonScript},
        {&c->connectAtBoot, &d.connectAtBoot},
        {&c->useRemoteAsGW, &d.useRemoteAsGW},
        {&c->modemEnabled, &d.modemEnabled},
        {&c->serialProtocol, &d.serialProtocol},
        {&c->requestRemoteAddress, &d.requestRemoteAddress},
        {&c->requestLocalAddress, &d.requestLocalAddress},
        {&c->security, &d.security},
        {&c->useVJCompression, &d.useVJCompression}};
    for (const auto& [mine, plain] : flags)
        size += differs(*mine, *plain) ? 2 : 0;
    // These texts cost their length plus 3 when they differ. One changed to empty therefore still
    // costs 3.
    const std::pair<const DString*, const DString*> texts[] = {
        {&c->userName, &d.userName},
        {&c->password, &d.password},
        {&c->modemSetupString, &d.modemSetupString},
        {&c->modemTelephoneNumber, &d.modemTelephoneNumber}};
    for (const auto& [mine, plain] : texts)
        size += differs(*mine, *plain) ? length(*mine) + 3 : 0;
    // The support test keeps a signal the model does not offer out of the size, even if it holds
    // an address. A counted signal costs one reference plus 1.
    if (SupportsConnectSignal(c->connectSignal) && differs(c->connectSignal, d.connectSignal))
        size += k + 1;
    if (SupportsConnectedSignal(c->connectedSignal) && differs(c->connectedSignal, d.connectedSignal))
        size += k + 1;
    // The script is measured as the one joined text that is also sent, and counts whenever it is
    // not empty, without a comparison with the defaults.
    const std::string script = c->GetLogonScript();
    if (!script.empty())
        size += int32_t(script.size()) + 3;
    if (differs(c->modemDisconnectIdle, d.modemDisconnectIdle))
        size += 3;
    // The final 1 is always added. A name changed to 6 characters and one changed address give 10
    // + 5 + 1 = 16, plus the two record sizes.
    return size + counts + 1;
}

int32_t TOSetupNetConnection::WriteConnections(TransferMessage& message, DSetupNetConnections& list)
{
    message.Reset(kConnectionMessage);
    message.status = kConnectionStatus;
    std::vector<DBase*> children;
    list.CollectChildren(children);
    for (DBase* child : children) {
        // Children of another type are passed over and use up no message.
        auto* connection = dynamic_cast<DSetupNetConn*>(child);
        if (!connection)
            continue;
        // The record is sent only when complete. On a cut one the transfer fails under the
        // connection's type name and number, and the connections after it are not tried.
        if (!writeConnection(message, *connection)) {
            std::string name;
            connection->GetTypeDisplayName(name);
            return message.FailCutRecord(name + " " + connection->connectionNumber.GetTextValue());
        }
        if (!SendNetRecord(message, kConnectionMessage))
            return 0;
    }
    return 1;
}

int32_t TOSetupNetConnection::ReadConnection(TransferMessage& message, DSetupNetConnections& list)
{
    message.status = kConnectionStatus;
    // Sequences start at 0 and connection numbers at 1, so sequence 0 fills connection 1. The
    // number is not a field of the record; the frame is its one source here.
    const int32_t number = message.GetReceiveFrame().sequence + 1;
    DSetupNetConn* c = list.FindConnection(number);
    if (!c) {
        // No connection of that number: the terminal's settings have no place here. They
        // are left out, and the upload goes on.
        message.LeaveOut(td::GetTypeDisplayName(DSetupNetConn::kTypeId), number);
        return 1;
    }
    // From here each read takes the next field, so a read left out or moved would shift the values
    // after it into the wrong settings.
    ReadNetText(message, c->connectionName);
    ReadNetText(message, c->terminalAddress);
    ReadNetText(message, c->subnetMask);
    ReadNetText(message, c->dns1);
    ReadNetText(message, c->dns2);
    ReadNetText(message, c->gateway);
    // A value outside the table does not end the record: its field has been consumed and the
    // reading goes on.
    readChoice(message, c->configurationType);
    c->connectionNumber.SetValue(uint32_t(number));
    ReadNetUnsigned(message, c->actAsServer);
    ReadNetText(message, c->userName);
    ReadNetText(message, c->password);
    ReadNetBoolean(message, c->useLogonScript);
    std::string script;
    // The script arrives as one text and SetLogonScript stores it; an empty field leaves the
    // present script.
    if (message.ReadString(script) && !message.WasFieldEmpty())
        c->SetLogonScript(script);
    ReadNetBoolean(message, c->modemEnabled);
    ReadNetText(message, c->modemSetupString);
    ReadNetText(message, c->modemTelephoneNumber);
    readChoice(message, c->serialProtocol);
    ReadNetBoolean(message, c->requestRemoteAddress);
    ReadNetBoolean(message, c->requestLocalAddress);
    readChoice(message, c->security);
    ReadNetBoolean(message, c->useVJCompression);
    // Local before remote here, the reverse of the two request switches above, as writeConnection
    // sends them.
    ReadNetText(message, c->requestedLocalAddress);
    ReadNetText(message, c->requestedRemoteAddress);
    ReadNetUnsigned(message, c->modemDisconnectIdle);
    ReadNetBoolean(message, c->connectAtBoot);
    ReadNetIO(message, c->connectSignal);
    ReadNetIO(message, c->connectedSignal);
    ReadNetBoolean(message, c->useRemoteAsGW);
    return 1;
}

int32_t TOSetupNetConnection::Put(TransferMessage& message, DBase& object)
{
    auto* list = dynamic_cast<DSetupNetConnections*>(&object);
    // An object that is not a connection list gives 0 before the message is touched.
    return list ? WriteConnections(message, *list) : 0;
}

int32_t TOSetupNetConnection::Get(TransferMessage& message, DBase& object)
{
    auto* list = dynamic_cast<DSetupNetConnections*>(&object);
    return list ? ReadConnection(message, *list) : 0;
}

} // namespace td
