/*
 * Converts a project's network services between setup objects and terminal records, and supplies
 * their defaults, checks and compiled size. Download maps the type id of a listed service to a
 * two-letter code and appends its fields in a fixed order; upload maps the code back and reads the
 * fields in that same order, so both sides must change together. An SMTP client also sends its
 * addresses in messages that carry no code, and upload places them by state the converter keeps
 * between calls to Get.
 */
#include "compiler/settings/TOSetupNetService.h"

#include "compiler/SharedConversions.h"
#include "compiler/settings/NetRecords.h"
#include "compiler/settings/SettingsRecordFields.h"
#include "compiler/settings/TOSetupObject.h"
#include "core/ProjectAccessors.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace td {

namespace {

constexpr int32_t kServiceMessage = 46;
constexpr int32_t kServiceStatus = 25;
constexpr int32_t kOwnAddressAsServer = 1079;
// This and the next constant are string resource numbers, not check codes: CheckAll stores the
// loaded text as the validation message and returns kValidationOwnMessage.
constexpr uint32_t kDuplicateServer = 522;
constexpr uint32_t kTranspModeNotAttached = 473;
constexpr size_t kMaxLoginText = 40;
constexpr uint32_t kDefaultClientLimit = 8;

// Both lookups below scan this one table, so a code and its type id cannot drift apart between
// download and upload.
struct RecordCode {
    int32_t typeId;
    const char* code;
};
// The services with a record, in the order the reader searches them.
constexpr std::array<RecordCode, 8> kRecordCodes = {{{119, "AT"},
                                                     {121, "JS"},
                                                     {122, "JC"},
                                                     {125, "FT"},
                                                     {127, "SC"},
                                                     {129, "WE"},
                                                     {123, "TC"},
                                                     {124, "TW"}}};

// Null means that the type has no record, and Put then skips the service.
const char* codeOfType(int32_t typeId)
{
    for (const RecordCode& row : kRecordCodes)
        if (row.typeId == typeId)
            return row.code;
    return nullptr;
}

// The result 0 can stand for no match because no row has type id 0; Get then considers the text as
// an SMTP address.
int32_t typeOfCode(std::string_view code)
{
    for (const RecordCode& row : kRecordCodes)
        if (code == row.code)
            return row.typeId;
    return 0;
}

// Whether the address is the terminal's own on a TCP/IP connection assigned to a port.
bool isOwnAddress(const std::string& address)
{
    DSetupNetConnections* connections = GetSetupNetConnections();
    DPortSel* ports = GetSetupPortSel();
    if (!connections || !ports)
        return false;
    const DPortSel::PortField* assigned[] = {&ports->tcpipConn1Port, &ports->tcpipConn2Port};
    for (int32_t number = 1; number <= 2; ++number) {
        DSetupNetConn* connection = connections->FindConnection(number);
        // The comparison is on exact text, and a match counts only while that connection has a
        // port: if connection 2 is set to PortNone, its address is still accepted for a server.
        if (connection && connection->terminalAddress.Get() == address &&
            assigned[number - 1]->GetPort() != DPortSel::PortNone)
            return true;
    }
    return false;
}

} // namespace

// ---- support, checks and defaults ----------------------------------------------------------

bool TOSetupNetService::IsServiceSupported(int32_t typeId)
{
    // Put leaves an unsupported service out without reporting an error. Get does not ask, so an
    // uploaded record is read whenever the list has a service of its type.
    return typeId == 119 || typeId == 121 || typeId == 122 || typeId == 123;
}

bool TOSetupNetService_Q900_500::IsServiceSupported(int32_t typeId)
{
    // With the base set this covers all eight types in kRecordCodes.
    return TOSetupNetService::IsServiceSupported(typeId) || typeId == 124 || typeId == 125 || typeId == 127 ||
           typeId == 129;
}

bool TOSetupNetService_Q150ET::IsServiceSupported(int32_t typeId)
{
    return TOSetupNetService::IsServiceSupported(typeId) || typeId == 124;
}

int32_t TOSetupNetService::CheckClockServer(DUnsigned& field)
{
    return TOSetupObject::CheckLimits(field.GetValue(), 1, 16);
}

int32_t TOSetupNetService::CheckClientCount(DUnsigned& field)
{
    return TOSetupObject::CheckLimits(field.GetValue(), 1, 20);
}

int32_t TOSetupNetService::CheckPort(DUnsigned& field)
{
    return TOSetupObject::CheckLimits(field.GetValue(), 1, 9999);
}

int32_t TOSetupNetService::CheckServerDataRegIO(DIOValue& io)
{
    return TOSetupObject::CheckWordSignalOf(*this, io);
}

int32_t TOSetupNetService::CheckClientDataRegIO(DIOValue& io)
{
    // Both client checks go through the virtual server check, so overriding CheckServerDataRegIO
    // changes the rule for the client's signals too.
    return CheckServerDataRegIO(io);
}

int32_t TOSetupNetService::CheckClientCtrlRegIO(DIOValue& io)
{
    return CheckServerDataRegIO(io);
}

int32_t TOSetupNetService::CheckAll(DSetupNetService& service, DDataField** field)
{
    // Notes the offending field and hands the code back, so a check can fail in one statement;
    // `field` may be null when the caller wants only the code.
    auto fail = [field](DDataField& at, int32_t code) {
        if (field)
            *field = &at;
        return code;
    };
    // Incomplete settings are tolerated until the service is switched on.
    if (!service.enabled.GetValue())
        return 0;
    if (const int32_t code = CheckPort(service.port))
        return fail(service.port, code);
    if (auto* server = dynamic_cast<DSetupNetServiceJDTPServer*>(&service)) {
        if (const int32_t code = CheckServerDataRegIO(server->dataRegIO))
            return fail(server->dataRegIO, code);
    }
    if (auto* client = dynamic_cast<DSetupNetServiceJDTPClient*>(&service)) {
        if (const int32_t code = CheckClientDataRegIO(client->dataRegIO))
            return fail(client->dataRegIO, code);
        if (const int32_t code = CheckClientCtrlRegIO(client->ctrlRegIO))
            return fail(client->ctrlRegIO, code);
        // The clock server number is used in the check only while clock synchronisation is on;
        // otherwise a value out of range passes.
        if (client->clockSync.GetValue()) {
            if (const int32_t code = CheckClockServer(client->clockServer))
                return fail(client->clockServer, code);
        }
        // All entries go through their individual check before any are compared, so a failure here
        // on a later entry is reported ahead of a duplicate among earlier ones.
        for (DFTCPIPAddress& server : client->servers)
            if (const int32_t code = CheckServerAddress(server))
                return fail(server, code);
        // Every entry, the last one included, is held against the terminal's own addresses.
        for (size_t i = 0; i < client->servers.size(); ++i) {
            const std::string& address = client->servers[i].Get();
            // Without this skip, two unused entries would count as duplicates of each other.
            if (address.empty())
                continue;
            if (isOwnAddress(address))
                return fail(client->servers[i], kOwnAddressAsServer);
            // Searching only later entries finds a pair once and reports its second member: for A,
            // empty, A, the pass at i = 0 fails on index 2. The own-address test above takes
            // precedence over this one.
            for (size_t j = i + 1; j < client->servers.size(); ++j) {
                if (client->servers[j].Get() == address) {
                    SetValidationMessage(LoadResString(kDuplicateServer));
                    return fail(client->servers[j], kValidationOwnMessage);
                }
            }
        }
    }
    DPortSel* ports = GetSetupPortSel();
    // Missing port settings count as not attached, so an enabled transparent mode fails then as
    // well.
    if (service.GetTypeId() == DSetupNetService::kTranspMode && !(ports && ports->IsTranspModeOnTCPIPPort())) {
        SetValidationMessage(LoadResString(kTranspModeNotAttached));
        return fail(service.enabled, kValidationOwnMessage);
    }
    if (auto* ftp = dynamic_cast<DSetupNetServiceFTPServer*>(&service)) {
        // A text of size 40 passes and one of 41 fails.
        if (ftp->preLoginText.Get().size() > kMaxLoginText || ftp->postLoginText.Get().size() > kMaxLoginText)
            return fail(service.enabled, kSetupStringTooLong);
    }
    return 0;
}

// Where a case casts the service, nothing is written unless the class matches the type id, not
// even the enabled switch and port. A type without a case keeps its values.
void TOSetupNetService::SetDefaults(DSetupNetService& service)
{
    auto base = [&service](bool enabled, uint32_t port) {
        service.enabled.SetValue(enabled);
        service.port.SetValue(port);
    };
    switch (service.GetTypeId()) {
    case DSetupNetService::kAppTransfer: base(true, 6000); break;
    case DSetupNetService::kJDTPServer:
        if (auto* server = dynamic_cast<DSetupNetServiceJDTPServer*>(&service)) {
            base(false, 6002);
            server->clockSync.SetValue(true);
            // The default follows the model's limit but stops at 8: a limit of 20 gives 8, a limit
            // of 3 gives 3.
            server->maxClients.SetValue(std::min<uint32_t>(uint32_t(GetMaxClients()), kDefaultClientLimit));
        }
        break;
    case DSetupNetService::kJDTPClient:
        if (auto* client = dynamic_cast<DSetupNetServiceJDTPClient*>(&service)) {
            base(false, 6002);
            client->clockSync.SetValue(true);
            client->clockServer.SetValue(1);
        }
        break;
    case DSetupNetService::kTerminalCtl:
        if (auto* control = dynamic_cast<DSetupNetServiceTermCtrl*>(&service)) {
            base(true, 6001);
            control->requestAuthentication.SetValue(false);
        }
        break;
    case DSetupNetService::kTranspMode:
        if (auto* transparent = dynamic_cast<DSetupNetServiceTranspMode*>(&service)) {
            base(false, 6004);
            transparent->protocol.SetValue(DSetupNetServiceTranspMode::kTCP);
        }
        break;
    case DSetupNetService::kFTPServer:
        if (auto* ftp = dynamic_cast<DSetupNetServiceFTPServer*>(&service)) {
            base(false, 21);
            ftp->dataPort.SetValue(20);
            ftp->requestLogin.SetValue(false);
            ftp->connectionTimeOut.SetValue(10);
        }
        break;
    case DSetupNetService::kSMTPClient:
        if (auto* smtp = dynamic_cast<DSetupNetServiceSMTPClient*>(&service)) {
            base(false, 25);
            smtp->connection.SetValue(1);
        }
        break;
    case DSetupNetService::kWWWServer: base(false, 80); break;
    default: break;
    }
}

int32_t TOSetupNetService::ProtocolToCode(DEnumerated& protocol)
{
    return protocol.GetValue() == DSetupNetServiceTranspMode::kUDP ? 0 : 1;
}

void TOSetupNetService::ProtocolFromCode(int32_t code, DEnumerated& protocol)
{
    protocol.SetValue(code != 0 ? DSetupNetServiceTranspMode::kTCP : DSetupNetServiceTranspMode::kUDP);
}

// Each branch adds a fixed amount to the lengths of the texts, and the terminal-dependent `counts`
// is added to whatever results. For example, an FTP server with login texts of 10 and 20 gives 10
// + 20 + 11 = 41 before `counts`.
int32_t TOSetupNetService::GetCompiledSize(DBase& object)
{
    Terminal* terminal = GetTerminal();
    const int32_t k = terminal->GetIOReferenceSize();
    const int32_t counts = terminal->GetRecordSizePartD() + terminal->GetRecordSizePartE();
    auto length = [](const DString& text) { return int32_t(text.Get().size()); };
    int32_t size = 4;
    if (auto* client = dynamic_cast<DSetupNetServiceJDTPClient*>(&object)) {
        size = 4 + 2 * k;
        // An empty address still adds 2, so the number of entries matters as well as their text.
        for (const auto& server : client->servers)
            size += length(server) + 2;
    } else if (auto* smtp = dynamic_cast<DSetupNetServiceSMTPClient*>(&object)) {
        size = length(smtp->myEmailAddress) + 2 * length(smtp->mailServer) + length(smtp->myDomainName) + 9;
        for (const auto& address : smtp->addresses)
            size += length(address) + 1;
    } else if (auto* ftp = dynamic_cast<DSetupNetServiceFTPServer*>(&object)) {
        size = length(ftp->preLoginText) + length(ftp->postLoginText) + 11;
    } else if (auto* www = dynamic_cast<DSetupNetServiceWWWServer*>(&object)) {
        size = length(www->userName) + 5;
    } else if (dynamic_cast<DSetupNetServiceJDTPServer*>(&object)) {
        size = k + 4;
    } else if (auto* service = dynamic_cast<DSetupNetService*>(&object)) {
        // Services without a branch of their own end here: terminal control and transparent mode
        // take 5, others 4. An object that is no service falls through to 1.
        const int32_t type = service->GetTypeId();
        size = type == DSetupNetService::kTerminalCtl || type == DSetupNetService::kTranspMode ? 5 : 4;
    } else {
        size = 1;
    }
    return size + counts;
}

// ---- download ------------------------------------------------------------------------------

bool TOSetupNetService::SendRecord(TransferMessage& message)
{
    return SendNetRecord(message, kServiceMessage);
}

// Each && chain stops at the first field that does not fit, so no later field is appended and the
// caller sees false. The fields travel without names, which makes their order the only thing
// readService can rely on.
bool TOSetupNetService::writeService(TransferMessage& message, DSetupNetService& service, const char* code)
{
    auto flag = [&message](const DBoolean& field) { return message.AddShort(field.GetValue() ? 1 : 0); };
    auto number = [&message](int32_t value) { return message.AddShort(value); };
    bool fits = message.AddString(code) && flag(service.enabled) && number(int32_t(service.port.GetValue()));
    if (auto* server = dynamic_cast<DSetupNetServiceJDTPServer*>(&service)) {
        fits = fits && message.AddString(GetTerminalIOText(server->dataRegIO)) && flag(server->clockSync) &&
               number(int32_t(server->maxClients.GetValue()));
    } else if (auto* client = dynamic_cast<DSetupNetServiceJDTPClient*>(&service)) {
        for (const auto& address : client->servers)
            fits = fits && message.AddString(address.Get());
        fits = fits && message.AddString(GetTerminalIOText(client->dataRegIO)) &&
               message.AddString(GetTerminalIOText(client->ctrlRegIO)) && flag(client->clockSync) &&
               number(int32_t(client->clockServer.GetValue()));
    } else if (auto* control = dynamic_cast<DSetupNetServiceTermCtrl*>(&service)) {
        fits = fits && flag(control->requestAuthentication);
    } else if (auto* transparent = dynamic_cast<DSetupNetServiceTranspMode*>(&service)) {
        fits = fits && number(ProtocolToCode(transparent->protocol));
    } else if (auto* ftp = dynamic_cast<DSetupNetServiceFTPServer*>(&service)) {
        fits = fits && number(int32_t(ftp->dataPort.GetValue())) && message.AddString(ftp->preLoginText.Get()) &&
               message.AddString(ftp->postLoginText.Get()) && flag(ftp->requestLogin) &&
               number(ftp->connectionTimeOut.GetValue());
    } else if (auto* smtp = dynamic_cast<DSetupNetServiceSMTPClient*>(&service)) {
        // The connection is held as 1 or 2 and sent as 0 or 1; readService adds the 1 back.
        fits = fits && message.AddString(smtp->mailServer.Get()) && message.AddString(smtp->myDomainName.Get()) &&
               message.AddString(smtp->myEmailAddress.Get()) && number(smtp->connection.GetValue() - 1);
        // The group start follows the header in any case.
        fits = message.BeginGroup() && fits;
    } else if (auto* www = dynamic_cast<DSetupNetServiceWWWServer*>(&service)) {
        fits = fits && message.AddString(www->userName.Get());
    }
    return fits;
}

// Other service types pass through with `fitted` unchanged, so Put can call this after any record.
// A false `fitted`, from the header or an earlier address, keeps the remaining addresses from
// being sent.
bool TOSetupNetService::writeSMTPAddresses(TransferMessage& message, DSetupNetService& service, bool fitted)
{
    auto* smtp = dynamic_cast<DSetupNetServiceSMTPClient*>(&service);
    if (!smtp)
        return fitted;
    for (size_t n = 0; n < smtp->addresses.size(); ++n) {
        // The addresses are held in the ANSI code page; the terminal reads OEM.
        fitted = fitted && message.AddString(AnsiToOem(smtp->addresses[n].Get()));
        // The group opened by writeService has to be closed inside the last address message, hence
        // before that message is sent.
        if (n + 1 == smtp->addresses.size())
            message.EndGroup();
        if (fitted)
            SendRecord(message);
    }
    return fitted;
}

int32_t TOSetupNetService::Put(TransferMessage& message, DBase& object)
{
    auto* list = dynamic_cast<DSetupNetServices*>(&object);
    if (!list)
        return 0;
    message.Reset(kServiceMessage);
    message.status = kServiceStatus;
    std::vector<DBase*> children;
    list->CollectChildren(children);
    for (DBase* child : children) {
        auto* service = dynamic_cast<DSetupNetService*>(child);
        const char* code = service ? codeOfType(service->GetTypeId()) : nullptr;
        // The code is null for a child that is no service, so testing it first protects the
        // GetTypeId call.
        if (!code || !IsServiceSupported(service->GetTypeId()))
            continue;
        bool fitted = writeService(message, *service, code);
        if (fitted)
            SendRecord(message);
        // The addresses must follow their header directly, because they carry no code and upload
        // assigns them to the SMTP record read before them.
        fitted = writeSMTPAddresses(message, *service, fitted);
        if (!fitted) {
            // A record that does not fit is not sent, and the download stops on it.
            std::string name;
            service->GetTypeDisplayName(name);
            return message.FailCutRecord(name);
        }
    }
    return 1;
}

// ---- upload --------------------------------------------------------------------------------

void TOSetupNetService::StartUpload()
{
    m_addressesFollow = false;
    m_addressCount = 0;
    m_addressTarget = nullptr;
}

// Get has already consumed the code, so reading starts at the enabled switch and follows the order
// of writeService.
void TOSetupNetService::readService(TransferMessage& message, DSetupNetService& service)
{
    const int32_t type = service.GetTypeId();
    // The terminal leaves these two enabled when it sends no value.
    ReadNetBoolean(message, service.enabled, type == DSetupNetService::kAppTransfer || type == DSetupNetService::kTerminalCtl);
    ReadNetUnsigned(message, service.port);
    if (auto* server = dynamic_cast<DSetupNetServiceJDTPServer*>(&service)) {
        ReadNetIO(message, server->dataRegIO);
        ReadNetBoolean(message, server->clockSync);
        ReadNetUnsigned(message, server->maxClients);
    } else if (auto* client = dynamic_cast<DSetupNetServiceJDTPClient*>(&service)) {
        for (auto& address : client->servers)
            ReadNetText(message, address);
        ReadNetIO(message, client->dataRegIO);
        ReadNetIO(message, client->ctrlRegIO);
        ReadNetBoolean(message, client->clockSync);
        ReadNetUnsigned(message, client->clockServer);
    } else if (auto* control = dynamic_cast<DSetupNetServiceTermCtrl*>(&service)) {
        ReadNetBoolean(message, control->requestAuthentication);
    } else if (auto* transparent = dynamic_cast<DSetupNetServiceTranspMode*>(&service)) {
        int32_t code = 0;
        // An empty field leaves the protocol as it was. It has to be told apart from a sent 0,
        // which selects UDP.
        if (message.ReadInt(code) && !message.WasFieldEmpty())
            ProtocolFromCode(code, transparent->protocol);
    } else if (auto* ftp = dynamic_cast<DSetupNetServiceFTPServer*>(&service)) {
        ReadNetUnsigned(message, ftp->dataPort);
        ReadNetText(message, ftp->preLoginText);
        ReadNetText(message, ftp->postLoginText);
        ReadNetBoolean(message, ftp->requestLogin);
        ReadNetInteger(message, ftp->connectionTimeOut);
    } else if (auto* smtp = dynamic_cast<DSetupNetServiceSMTPClient*>(&service)) {
        ReadNetText(message, smtp->mailServer);
        ReadNetText(message, smtp->myDomainName);
        ReadNetText(message, smtp->myEmailAddress);
        // The connection travels as 0 or 1; any other number is no connection.
        int32_t connection = 0;
        // A received 0 becomes connection 1 and a 1 becomes connection 2. An empty field changes
        // nothing; a 2 or a negative number goes to LeaveOutSetting, and the stored connection
        // stays.
        if (message.ReadInt(connection) && !message.WasFieldEmpty()) {
            if (message.WasNumberBeyond() || connection < 0 || connection > 1)
                LeaveOutSetting(message);
            else
                smtp->connection.SetValue(connection + 1);
        }
        // Address messages are accepted only if the header is followed by a group start. The count
        // restarts so that the next message fills the first slot.
        m_addressesFollow = message.SkipToGroup();
        m_addressCount = 0;
    } else if (auto* www = dynamic_cast<DSetupNetServiceWWWServer*>(&service)) {
        ReadNetText(message, www->userName);
    }
}

int32_t TOSetupNetService::Get(TransferMessage& message, DBase& object)
{
    auto* list = dynamic_cast<DSetupNetServices*>(&object);
    if (!list)
        return 0;
    message.status = kServiceStatus;
    // The first network-service message of an upload, or one for another list, starts
    // afresh: no address continues an SMTP client read before.
    if (message.GetReceiveFrame().sequence == 0 || list != m_addressTarget)
        StartUpload();
    m_addressTarget = list;
    std::string first;
    // A failed read is treated as empty text, which matches no code and is never stored as an
    // address.
    if (!message.ReadString(first))
        first.clear();
    if (const int32_t type = typeOfCode(first)) {
        DSetupNetService* service = list->FindService(type);
        if (!service)
            return 1;
        // Cleared before the read, so a record of another service ends the run of addresses;
        // readService sets it again for an SMTP client.
        m_addressesFollow = false;
        readService(message, *service);
        return 1;
    }
    if (!m_addressesFollow)
        return 1;
    // Empty address messages are counted too, which keeps positions right: if the second is empty,
    // the third still goes to index 2.
    ++m_addressCount;
    auto* smtp = dynamic_cast<DSetupNetServiceSMTPClient*>(list->FindService(DSetupNetService::kSMTPClient));
    // The upper bound keeps the index within the address slots, and surplus messages are dropped.
    // The conversion reverses the one made in writeSMTPAddresses.
    if (smtp && m_addressCount <= DSetupNetServiceSMTPClient::kAddresses && !first.empty())
        smtp->addresses[size_t(m_addressCount - 1)].SetText(OemToAnsi(first));
    return 1;
}

} // namespace td
