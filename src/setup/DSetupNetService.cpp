/*
 * Implements the network services of a terminal on top of one base class that holds the enabled
 * flag and the port. Each class describes its fields through a positional enumerator, and the base
 * uses the enumerator from ownFields to copy, compare, store, export and import them. Defaults,
 * limits and validity come from the current terminal's converter, and validity checks fail when
 * there is none. The JDTP client's servers and the SMTP client's addresses are numbered entries in
 * which an empty text marks a free one. They are walked with a cursor that a First call resets and
 * a Next call moves on.
 */
#include "setup/DSetupNetService.h"

#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ReportCheckResult.h"
#include "core/Validation.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "setup/SetupPage.h"
#include "terminal/Terminal.h"
#include "core/ProjectAccessors.h"

namespace td {

namespace {

// These constants are text resource ids: the printing code below passes them on to get the caption
// of each line.
constexpr uint32_t kServicePort = 17650;
constexpr uint32_t kServiceEnabled = 17651;
constexpr uint32_t kDataRegister = 508;
constexpr uint32_t kControlBlock = 510;
constexpr uint32_t kJDTPServers = 17652;
constexpr uint32_t kServerCaption = 17653;
constexpr uint32_t kRequestAuthentication = 509;
constexpr uint32_t kProtocolCaption = 17660;
constexpr uint32_t kDataPort = 506;
constexpr uint32_t kRequestLogin = 505;
constexpr uint32_t kPreLoginText = 504;
constexpr uint32_t kPostLoginText = 503;
constexpr uint32_t kConnectionTimeOut = 502;
constexpr uint32_t kMailServer = 17656;
constexpr uint32_t kMyDomainName = 17657;
constexpr uint32_t kMyEmailAddress = 17658;
constexpr uint32_t kConnectionCaption = 17659;
constexpr uint32_t kEmailAddresses = 17654;
constexpr uint32_t kAddressCaption = 17655;
constexpr uint32_t kUserName = 507;
// Upper bound for the client count that a terminal change fills in; the model's own limit applies
// when it is lower.
constexpr uint32_t kClientLimitAtChange = 8;

EnumEntry g_protocols[] = {
    {DSetupNetServiceTranspMode::kUDP, {}, "UDP", 17662, 0},
    {DSetupNetServiceTranspMode::kTCP, {}, "TCP", 17663, 0},
};
// The count repeats the number of rows in the table above, so the two have to change together.
EnumArray g_protocolTable(g_protocols, 2);

EnumEntry g_connections[] = {
    {1, {}, "TCP/IP Connection 1", 13041, 0},
    {2, {}, "TCP/IP Connection 2", 13042, 0},
};
EnumArray g_connectionTable(g_connections, 2);

// Numbered entries 1..N of an array: the first whose use is `used`, from entry `from`.
template <class Entries>
int32_t findEntry(const Entries& entries, int32_t from, bool used)
{
    // The comparison accepts a non-empty entry when used is true and an empty one when it is
    // false. For the texts "a", "", "b", a search from 1 for a free entry gives 2, and a search
    // from 2 for a used one gives 3. The start must be at least 1, because n - 1 is the array
    // index.
    for (int32_t n = from; n <= int32_t(entries.size()); ++n)
        if (entries[size_t(n - 1)].Get().empty() != used)
            return n;
    // Numbers start at 1, so 0 can stand for "none found".
    return 0;
}

// The list operations the JDTP client's servers and the SMTP client's addresses share.
template <class Entries, class Field>
bool entryField(Entries& entries, int32_t number, Field*& field)
{
    // The range test comes before the index is formed; for a number outside 1 to size, the
    // caller's field pointer stays as it was.
    if (number < 1 || number > int32_t(entries.size()))
        return false;
    field = &entries[size_t(number - 1)];
    return true;
}

// Stores the text in entry `free`; false for 0 (no free entry).
template <class Entries>
bool fillEntry(Entries& entries, int32_t free, const std::string& text)
{
    if (free == 0)
        return false;
    // The number is 1-based and comes from findEntry, so after the test for 0 it lies within the
    // array.
    entries[size_t(free - 1)].SetText(text);
    return true;
}

template <class Entries>
int32_t clearEntry(Entries& entries, int32_t number)
{
    // A number outside the array clears nothing but still returns number - 1, the same result as a
    // successful clear.
    if (number < 1 || number > int32_t(entries.size()))
        return number - 1;
    // Clearing leaves a gap: later entries keep their numbers, and the next text added goes into
    // the lowest free entry. Clearing 3 returns 2, and clearing 1 returns 0.
    entries[size_t(number - 1)].SetText(std::string());
    return number - 1;
}

template <class Entries, class Field>
bool usedEntryFromCursor(Entries& entries, int32_t& cursor, Field*& field, int32_t& number)
{
    // With entries 2 and 5 in use, a cursor of 1 yields number 2 and moves to 3, the next call
    // yields 5 and moves to 6, and the one after that finds nothing. The cursor is a position, so
    // clearing the entry just returned does not disturb the walk.
    const int32_t found = findEntry(entries, cursor, true);
    if (found == 0) {
        // Parking the cursor one past the end makes further calls return false until it is reset;
        // field and number are left untouched.
        cursor = int32_t(entries.size()) + 1;
        return false;
    }
    field = &entries[size_t(found - 1)];
    number = found;
    cursor = found + 1;
    return true;
}

// Positions 0 and 1 of every enumerator, then the class's own fields.
template <size_t N>
bool enumerateWith(DBase& object, int n, FieldRef* ref, const std::array<DDataField*, N>& own)
{
    *ref = FieldRef();
    if (n < 0)
        return false;
    // The cast is unchecked, so callers must pass an object derived from DSetupNetService.
    auto& service = static_cast<DSetupNetService&>(object);
    if (n == 0)
        ref->field = &service.enabled;
    else if (n == 1)
        ref->field = &service.port;
    else if (size_t(n - 2) < N)
        ref->field = own[size_t(n - 2)];
    // A null field tells the caller that the positions are used up. With three own fields,
    // positions 2 to 4 give own[0] to own[2], while position 5 matches no branch and returns
    // false.
    return ref->field != nullptr;
}

// The heading line before the first used entry, then a line per used entry captioned
// with the caption format and the entry's number; false when the page refuses a line.
template <class Entries>
bool printUsedEntries(PrintContext& page, const Entries& entries, const std::string& heading, uint32_t captionId)
{
    // The heading waits for the first used entry, so a list without any prints nothing and still
    // returns true.
    bool first = true;
    for (int32_t n = 1; n <= int32_t(entries.size()); ++n) {
        const auto& entry = entries[size_t(n - 1)];
        if (entry.Get().empty())
            continue;
        if (first && !page.PrintLine(heading, PrintContext::kLineMode))
            return false;
        first = false;
        // The loaded caption serves as the format string and receives the entry number, so its
        // text has to suit one integer argument. Gaps stay visible: with entries 1 and 3 in use,
        // the captions carry 1 and 3.
        if (!page.PrintLabelValue(FormatC(LoadResString(captionId).c_str(), n), entry.Get()))
            return false;
    }
    return true;
}

} // namespace

// ---- DSetupNetService ----------------------------------------------------------------------

DSetupNetService::DSetupNetService(int32_t typeId) : m_typeId(typeId) {}

TOSetupNetService* DSetupNetService::Converter()
{
    // Looked up afresh on each call, so the result follows the current terminal. It is null
    // without a terminal, and also when the terminal's object is not a TOSetupNetService.
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? dynamic_cast<TOSetupNetService*>(terminal->GetTOSetupNetService()) : nullptr;
}

bool DSetupNetService::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    // With no own fields, only positions 0 and 1 exist: the enabled flag and the port.
    return enumerateWith<0>(object, n, ref, {});
}

bool DSetupNetService::baseField(DBase& object, int n, FieldRef* ref)
{
    return EnumerateFields(object, n, ref);
}

void DSetupNetService::Init()
{
    // Without a converter the fields keep the values they already have.
    if (TOSetupNetService* rules = Converter())
        rules->SetDefaults(*this);
}

void DSetupNetService::CopyFrom(const DBase& other)
{
    CopyBaseFrom(other);
    // The enumerators cast the object without a check, so the fields may be copied only after the
    // type test. An object of another type contributes just its base part.
    if (IsSameType(other))
        CopyFieldList(*this, other, ownFields());
}

bool DSetupNetService::IsEqualTo(const DBase& other) const
{
    // The type test must stay in front: && skips the field comparison for another type, whose
    // fields the enumerator could not reach correctly.
    const bool equal = IsSameType(other) && CompareFieldList(*this, other, ownFields());
    return AddVerifyPointIfFailed(*this, equal, std::string());
}

void DSetupNetService::Serialize(BinaryArchive& archive)
{
    // The base data goes before the field list; data already stored relies on this order.
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, ownFields());
}

bool DSetupNetService::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, ownFields());
}

bool DSetupNetService::ImportField(TextArchive& archive)
{
    // The service's own fields get the first try, and the base sees only what they did not take.
    return ImportFieldList(archive, *this, ownFields()) || DBase::ImportField(archive);
}

FieldEnumerator DSetupNetService::GetFieldEnumerator(int32_t level) const
{
    // For a level that is not this class's own, the caller gets null instead of an enumerator.
    return IsOwnFieldLevel(level) ? ownFields() : nullptr;
}

bool DSetupNetService::IsSupportedByTerminal() const
{
    TOSetupNetService* rules = Converter();
    // The type id given to the constructor selects the service, so this one method answers for the
    // derived classes as well.
    return rules && rules->IsServiceSupported(m_typeId);
}

bool DSetupNetService::Check(DBase*)
{
    TOSetupNetService* rules = Converter();
    DDataField* field = nullptr;
    // A missing converter counts as a failed check, and the outcome is reported in both cases.
    return ReportCheckResult(*this, rules && CheckValidationCode(rules->CheckAll(*this, &field)));
}

bool DSetupNetService::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    std::string name;
    GetTypeDisplayName(name);
    // The && chain stops at the first line the page refuses. A model without a port setting skips
    // the port line and goes on to the enabled line.
    return page.PrintLabelValueMode(OemToAnsi(name), std::string(), PrintContext::kLabelMode) &&
           (!port.IsSupported() || PrintSetupLabelValue(page, kServicePort, port.GetTextValue())) &&
           PrintSetupLabelValue(page, kServiceEnabled, FormatYesNo(enabled.GetValue()));
}

// ---- JDTP server ---------------------------------------------------------------------------

bool DSetupNetServiceJDTPServer::DataRegIOField::IsValidIO(const DIOValue& candidate) const
{
    TOSetupNetService* rules = Converter();
    // The converter's check takes this concrete field type, while the candidate is a plain
    // DIOValue. Copying it into a temporary field gives the check the right type and leaves the
    // service's own signal unchanged.
    DataRegIOField probe;
    probe.AssignFrom(candidate);
    return rules && CheckValidationCode(rules->CheckServerDataRegIO(probe));
}

bool DSetupNetServiceJDTPServer::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupNetServiceJDTPServer&>(object);
    // After the two shared positions, dataRegIO is 2, clockSync 3 and maxClients 4.
    return enumerateWith<3>(object, n, ref, {&self.dataRegIO, &self.clockSync, &self.maxClients});
}

bool DSetupNetServiceJDTPServer::OnTerminalChange(bool apply)
{
    TOSetupNetService* rules = Converter();
    // A client count of 0 is treated as not set. A count already set is kept here, even if the new
    // model's limit is lower.
    if (!apply || maxClients.GetValue() != 0 || !rules)
        return false;
    // A model limit of 32 gives 8, and a limit of 5 gives 5.
    maxClients.SetValue(uint32_t(std::min<int32_t>(rules->GetMaxClients(), kClientLimitAtChange)));
    return true;
}

bool DSetupNetServiceJDTPServer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    return DSetupNetService::PrintBody(page, layout, range) && PrintIOFieldRes(page, kDataRegister, dataRegIO, {});
}

// ---- JDTP client ---------------------------------------------------------------------------

bool DSetupNetServiceJDTPClient::CtrlRegIOField::IsValidIO(const DIOValue& candidate) const
{
    TOSetupNetService* rules = Converter();
    CtrlRegIOField probe;
    probe.AssignFrom(candidate);
    return rules && CheckValidationCode(rules->CheckClientCtrlRegIO(probe));
}

bool DSetupNetServiceJDTPClient::DataRegIOField::IsValidIO(const DIOValue& candidate) const
{
    TOSetupNetService* rules = Converter();
    DataRegIOField probe;
    probe.AssignFrom(candidate);
    return rules && CheckValidationCode(rules->CheckClientDataRegIO(probe));
}

bool DSetupNetServiceJDTPClient::ClockServerField::IsInRange(uint32_t value) const
{
    TOSetupNetService* rules = Converter();
    // The proposed value is checked in a temporary field, so the stored clock server number does
    // not change, whatever the result.
    ClockServerField probe;
    probe.SetValue(value);
    return rules && CheckValidationCode(rules->CheckClockServer(probe));
}

bool DSetupNetServiceJDTPClient::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupNetServiceJDTPClient&>(object);
    // The servers follow the two shared and four own positions, so they start at 6, and the index
    // starts at 1: position 6 is server 1 and position 7 server 2. A new own field would move this
    // start and the index offset with it.
    if (n >= 6 && n < 6 + kServers) {
        *ref = FieldRef();
        ref->field = &self.servers[size_t(n - 6)];
        ref->index = n - 5;
        return true;
    }
    // Positions past the last server also arrive here and end the enumeration, since n - 2 is then
    // at least 4.
    return enumerateWith<4>(object, n, ref, {&self.ctrlRegIO, &self.dataRegIO, &self.clockSync, &self.clockServer});
}

bool DSetupNetServiceJDTPClient::GetServerAddressField(int32_t number, JDTPServer*& field)
{
    return entryField(servers, number, field);
}

bool DSetupNetServiceJDTPClient::AddServer(const std::string& address)
{
    // When no entry is free, the search gives 0 and the add returns false. The address is not
    // compared with those already stored.
    return fillEntry(servers, findEmptyServer(), address);
}

int32_t DSetupNetServiceJDTPClient::ClearServer(int32_t number) { return clearEntry(servers, number); }

int32_t DSetupNetServiceJDTPClient::findEmptyServer() const { return findEntry(servers, 1, false); }

bool DSetupNetServiceJDTPClient::findUsedServer(JDTPServer*& field, int32_t& number)
{
    return usedEntryFromCursor(servers, m_cursor, field, number);
}

bool DSetupNetServiceJDTPClient::FirstServer(JDTPServer*& field, int32_t& number)
{
    // The object has a single cursor, so two walks over the same client cannot be interleaved:
    // starting one restarts the other.
    m_cursor = 1;
    return findUsedServer(field, number);
}

bool DSetupNetServiceJDTPClient::NextServer(JDTPServer*& field, int32_t& number)
{
    return findUsedServer(field, number);
}

bool DSetupNetServiceJDTPClient::IsServerUsed(int32_t number) const
{
    // A disabled client reports each of its servers as unused, whatever their texts. The range
    // tests stand before the array access and guard it.
    return enabled.GetValue() && number >= 1 && number <= kServers && !servers[size_t(number - 1)].Get().empty();
}

bool DSetupNetServiceJDTPClient::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (!DSetupNetService::PrintBody(page, layout, range) || !PrintIOFieldRes(page, kControlBlock, ctrlRegIO, {}) ||
        !PrintIOFieldRes(page, kDataRegister, dataRegIO, {}))
        return false;
    return printUsedEntries(page, servers, "    " + LoadResString(kJDTPServers), kServerCaption);
}

// ---- terminal controller, transparent mode, FTP and web server ------------------------------

bool DSetupNetServiceTermCtrl::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupNetServiceTermCtrl&>(object);
    return enumerateWith<1>(object, n, ref, {&self.requestAuthentication});
}

bool DSetupNetServiceTermCtrl::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    return DSetupNetService::PrintBody(page, layout, range) &&
           PrintSetupLabelValue(page, kRequestAuthentication, FormatYesNo(requestAuthentication.GetValue()));
}

EnumArray& DSetupNetServiceTranspMode::ProtocolField::GetEnumArray() const
{
    return g_protocolTable.LoadTexts();
}

bool DSetupNetServiceTranspMode::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupNetServiceTranspMode&>(object);
    return enumerateWith<1>(object, n, ref, {&self.protocol});
}

bool DSetupNetServiceTranspMode::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    // The protocol line is printed even after the lines before it asked to stop.
    const bool before = DSetupNetService::PrintBody(page, layout, range);
    // The call stands in a statement of its own because && would skip it when the earlier lines
    // returned false.
    const bool protocolLine = page.PrintLabelValue(LoadResString(kProtocolCaption) + " ", protocol.GetKeywordText());
    return before && protocolLine;
}

bool DSetupNetServiceFTPServer::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupNetServiceFTPServer&>(object);
    // Positions and printed order differ: requestLogin is position 5 here but is printed directly
    // after dataPort.
    return enumerateWith<5>(object, n, ref,
                            {&self.dataPort, &self.preLoginText, &self.postLoginText, &self.requestLogin,
                             &self.connectionTimeOut});
}

bool DSetupNetServiceFTPServer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    return DSetupNetService::PrintBody(page, layout, range) &&
           PrintSetupLabelValue(page, kDataPort, dataPort.GetTextValue()) &&
           PrintSetupLabelValue(page, kRequestLogin, FormatYesNo(requestLogin.GetValue())) &&
           PrintSetupLabelValue(page, kPreLoginText, preLoginText.Get()) &&
           PrintSetupLabelValue(page, kPostLoginText, postLoginText.Get()) &&
           PrintSetupLabelValue(page, kConnectionTimeOut, connectionTimeOut.GetTextValue());
}

bool DSetupNetServiceWWWServer::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupNetServiceWWWServer&>(object);
    return enumerateWith<1>(object, n, ref, {&self.userName});
}

bool DSetupNetServiceWWWServer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    return DSetupNetService::PrintBody(page, layout, range) && PrintSetupLabelValue(page, kUserName, userName.Get());
}

// ---- SMTP client ---------------------------------------------------------------------------

EnumArray& DSetupNetServiceSMTPClient::ConnectionField::GetEnumArray() const
{
    return g_connectionTable.LoadTexts();
}

bool DSetupNetServiceSMTPClient::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupNetServiceSMTPClient&>(object);
    // The layout matches the JDTP client's: connection is position 5, and address 1 sits at
    // position 6 with index 1.
    if (n >= 6 && n < 6 + kAddresses) {
        *ref = FieldRef();
        ref->field = &self.addresses[size_t(n - 6)];
        ref->index = n - 5;
        return true;
    }
    return enumerateWith<4>(object, n, ref,
                            {&self.mailServer, &self.myDomainName, &self.myEmailAddress, &self.connection});
}

bool DSetupNetServiceSMTPClient::GetEmailAddressField(int32_t number, EmailAddressField*& field)
{
    return entryField(addresses, number, field);
}

bool DSetupNetServiceSMTPClient::AddEmailAddress(const std::string& address)
{
    // The lowest free entry is filled first, so an address added after a clear can stand before
    // older ones.
    return fillEntry(addresses, findEmptyEmailAddress(), address);
}

int32_t DSetupNetServiceSMTPClient::ClearEmailAddress(int32_t number) { return clearEntry(addresses, number); }

int32_t DSetupNetServiceSMTPClient::findEmptyEmailAddress() const { return findEntry(addresses, 1, false); }

bool DSetupNetServiceSMTPClient::findUsedEmailAddress(EmailAddressField*& field, int32_t& number)
{
    return usedEntryFromCursor(addresses, m_cursor, field, number);
}

bool DSetupNetServiceSMTPClient::FirstEmailAddress(EmailAddressField*& field, int32_t& number)
{
    m_cursor = 1;
    return findUsedEmailAddress(field, number);
}

bool DSetupNetServiceSMTPClient::NextEmailAddress(EmailAddressField*& field, int32_t& number)
{
    // Continues from wherever the cursor stands, so FirstEmailAddress has to be called before it
    // to start a new walk.
    return findUsedEmailAddress(field, number);
}

bool DSetupNetServiceSMTPClient::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    // The first refused line ends the body, and the address list is then not printed.
    if (!DSetupNetService::PrintBody(page, layout, range) ||
        !PrintSetupLabelValue(page, kMailServer, mailServer.Get()) ||
        !PrintSetupLabelValue(page, kMyDomainName, myDomainName.Get()) ||
        !PrintSetupLabelValue(page, kMyEmailAddress, myEmailAddress.Get()) ||
        !PrintSetupLabelValue(page, kConnectionCaption, connection.GetKeywordText()))
        return false;
    return printUsedEntries(page, addresses, LoadResString(kEmailAddresses), kAddressCaption);
}

} // namespace td
