/*
 * Holds one network connection of the terminal with its addresses, serial and modem options, logon
 * script and signals. Copying, comparing, archiving and import go through the numbered list of
 * EnumerateFields, in which the script rows follow the named fields. The model's converter
 * supplies defaults, text limits and the rules for the signals and the whole record. The logon
 * script is kept as separate rows but can be read and set as one text. Printing picks and orders
 * its fields by itself, so a new field has to be added there too.
 */
#include "setup/DSetupNetConn.h"

#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "core/ReportCheckResult.h"
#include "core/Validation.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "setup/NetPasswordMask.h"
#include "setup/SetupPage.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// The script text uses a lone carriage return between rows. With a line feed after it, the line
// feed would become the first character of the next row.
constexpr char kScriptRowBreak = '\r';

// The leading numbers run 0, 3, 1, 2, so an entry's position is not its number: "DHCP" stands
// second but carries 3.
EnumEntry g_configurations[] = {
    {0, {}, "Manual", 15184, 0},
    {3, {}, "DHCP", 15185, 0},
    {1, {}, "RARP", 15186, 0},
    {2, {}, "BOOTP", 15187, 0},
};
// The count is written out by hand here and in the tables below, so it must change together with
// the entries.
EnumArray g_configurationTable(g_configurations, 4);
EnumEntry g_interfaces[] = {{0, {}, "Ethernet", 15194, 0}, {1, {}, "Serial", 15195, 0}};
EnumArray g_interfaceTable(g_interfaces, 2);
EnumEntry g_serialProtocols[] = {{0, {}, "PPP", 15188, 0}};
EnumArray g_serialProtocolTable(g_serialProtocols, 1);
EnumEntry g_securities[] = {{0, {}, "None", 15191, 0}, {1, {}, "PAP", 15192, 0}, {2, {}, "CHAP", 15193, 0}};
EnumArray g_securityTable(g_securities, 3);

size_t textLimit()
{
    TOSetupNetConnection* rules = DSetupNetConn::Converter();
    return rules ? size_t(rules->GetMaxTextLength()) : 0;
}

} // namespace

// The tables are shared by all connections, and LoadTexts runs each time one is asked for.
EnumArray& DSetupNetConn::NetConfiguration::GetEnumArray() const { return g_configurationTable.LoadTexts(); }
EnumArray& DSetupNetConn::NetInterface::GetEnumArray() const { return g_interfaceTable.LoadTexts(); }
EnumArray& DSetupNetConn::SerialProtocol::GetEnumArray() const { return g_serialProtocolTable.LoadTexts(); }
EnumArray& DSetupNetConn::SecurityMethod::GetEnumArray() const { return g_securityTable.LoadTexts(); }

size_t DSetupNetConn::UserName::GetMaxLength() const { return textLimit(); }
size_t DSetupNetConn::Password::GetMaxLength() const { return textLimit(); }

bool DSetupNetConn::ConnectSignal::IsSupported() const
{
    TOSetupNetConnection* rules = Converter();
    // The converter takes a reference that is not const, hence the cast in this const method.
    return rules && rules->SupportsConnectSignal(const_cast<ConnectSignal&>(*this));
}

bool DSetupNetConn::ConnectSignal::IsValidIO(const DIOValue& candidate) const
{
    // The candidate is a general signal value, but the converter wants a connect signal, so it is
    // copied into a temporary one and the field itself is not changed. Without a converter the
    // candidate is refused.
    ConnectSignal probe;
    probe.AssignFrom(candidate);
    TOSetupNetConnection* rules = Converter();
    return rules && CheckValidationCode(rules->CheckConnectSignal(probe));
}

bool DSetupNetConn::ConnectedSignal::IsSupported() const
{
    TOSetupNetConnection* rules = Converter();
    return rules && rules->SupportsConnectedSignal(const_cast<ConnectedSignal&>(*this));
}

bool DSetupNetConn::ConnectedSignal::IsValidIO(const DIOValue& candidate) const
{
    ConnectedSignal probe;
    probe.AssignFrom(candidate);
    TOSetupNetConnection* rules = Converter();
    return rules && CheckValidationCode(rules->CheckConnectedSignal(probe));
}

DSetupNetConn::DSetupNetConn()
{
    if (TOSetupNetConnection* rules = Converter())
        rules->SetDefaults(*this);
}

TOSetupNetConnection* DSetupNetConn::Converter()
{
    return GetFamilyConverter<TOSetupNetConnection>(kTypeId);
}

bool DSetupNetConn::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupNetConn&>(object);
    *ref = FieldRef();
    // The table is built on each call because it holds addresses within this one object. The
    // position in it is the field number that the list functions use.
    DDataField* const fields[] = {
        &self.connectionName,         &self.configurationType,     &self.netInterface,
        &self.terminalAddress,        &self.dns1,                  &self.dns2,
        &self.gateway,                &self.subnetMask,            &self.connectionNumber,
        &self.serialProtocol,         &self.security,              &self.useVJCompression,
        &self.useLogonScript,         &self.userName,              &self.password,
        &self.modemEnabled,           &self.modemDisconnectIdle,   &self.modemTelephoneNumber,
        &self.modemSetupString,       &self.actAsServer,           &self.requestRemoteAddress,
        &self.requestedRemoteAddress, &self.oldRequestedRemoteAddress, &self.requestLocalAddress,
        &self.requestedLocalAddress,  &self.oldRequestedLocalAddress, &self.connectAtBoot,
        &self.connectSignal,          &self.connectedSignal,       &self.useRemoteAsGW,
    };
    // Taken from the table, so a new named field moves the script rows along by itself. With the
    // present 30 fields, n = 30 is script row 0 and n = 32 is row 2, reported with index 2.
    constexpr int kNamed = int(std::size(fields));
    if (n >= 0 && n < kNamed) {
        ref->field = fields[n];
        return true;
    }
    if (n >= kNamed && n < kNamed + kScriptRows) {
        ref->field = &self.logonScript[size_t(n - kNamed)];
        ref->index = n - kNamed;
        return true;
    }
    return false;
}

std::string DSetupNetConn::GetLogonScript() const
{
    std::string text;
    for (const LogonScriptRow& row : logonScript) {
        // The separator depends on the text so far and not on the row number. Rows "a", "", "b"
        // give "a", two carriage returns and "b", while empty rows ahead of the first filled one
        // add nothing.
        if (!text.empty())
            text += kScriptRowBreak;
        text += row.Get();
    }
    return text;
}

// Splits the text at the carriage returns and fills the rows in order. Rows beyond the end of the
// text are emptied, so nothing of an earlier script remains, and text beyond the last row is
// dropped.
void DSetupNetConn::SetLogonScript(const std::string& text)
{
    size_t start = 0;
    for (LogonScriptRow& row : logonScript) {
        if (start > text.size()) {
            row.SetText(std::string());
            continue;
        }
        // Without a further separator find returns the largest size value; the minimum cuts it to
        // the text length, so that end + 1 cannot wrap round to 0. For "a", a return and "b", row
        // 0 ends at 1 and row 1 at 3. Then start is 4, greater than the length 3, and the other
        // rows are cleared.
        const size_t end = std::min(text.find(kScriptRowBreak, start), text.size());
        row.SetText(text.substr(start, end - start));
        start = end + 1;
    }
}

// Applies the same defaults as the constructor. Without a converter the fields keep their present
// values.
void DSetupNetConn::Init()
{
    if (TOSetupNetConnection* rules = Converter())
        rules->SetDefaults(*this);
}

void DSetupNetConn::CopyFrom(const DBase& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &EnumerateFields);
}

bool DSetupNetConn::IsEqualTo(const DBase& other) const
{
    // The type test comes first, since EnumerateFields casts without checking.
    const bool equal = IsSameType(other) && CompareFieldList(*this, other, &EnumerateFields);
    return AddVerifyPointIfFailed(*this, equal, std::string());
}

void DSetupNetConn::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &EnumerateFields);
}

bool DSetupNetConn::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &EnumerateFields);
}

bool DSetupNetConn::ImportField(TextArchive& archive)
{
    // The base class gets what the own list does not take.
    return ImportFieldList(archive, *this, &EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DSetupNetConn::GetFieldEnumerator(int32_t level) const
{
    return IsOwnFieldLevel(level) ? &EnumerateFields : nullptr;
}

bool DSetupNetConn::Check(DBase*)
{
    TOSetupNetConnection* rules = Converter();
    DDataField* field = nullptr;
    // A missing converter counts as a failed check.
    return ReportCheckResult(*this, rules && CheckValidationCode(rules->CheckAll(*this, &field)));
}

// Prints the connection in a fixed order that differs from the field list and ends with false at
// the first line that fails. The network interface, the connection number and the two old
// requested addresses are not printed, and the password appears masked.
bool DSetupNetConn::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    std::string name;
    GetTypeDisplayName(name);
    if (!page.PrintLabelValueMode(OemToAnsi(name), std::string(), PrintContext::kLabelMode) ||
        !PrintSetupLabelValue(page, 17600, connectionName.Get()) ||
        !PrintSetupLabelValue(page, 17601, configurationType.GetKeywordText()) ||
        !PrintSetupLabelValue(page, 17602, terminalAddress.Get()) || !PrintSetupLabelValue(page, 17603, dns1.Get()) ||
        !PrintSetupLabelValue(page, 17604, dns2.Get()) || !PrintSetupLabelValue(page, 17605, gateway.Get()) ||
        !PrintSetupLabelValue(page, 17606, subnetMask.Get()) ||
        !PrintSetupLabelValue(page, 17607, serialProtocol.GetKeywordText()) ||
        !PrintSetupLabelValue(page, 17608, userName.Get()) ||
        !PrintSetupLabelValue(page, 17609, MaskedPassword(password.Get())) ||
        !PrintSetupLabelValue(page, 17625, FormatYesNo(connectAtBoot.GetValue())) ||
        !PrintSetupLabelValue(page, 17610, FormatYesNo(useLogonScript.GetValue())) ||
        !PrintIOFieldRes(page, 14438, connectSignal, {}) || !PrintIOFieldRes(page, 14439, connectedSignal, {}) ||
        !PrintSetupLabelValue(page, 17626, FormatYesNo(useRemoteAsGW.GetValue())))
        return false;
    // The script rows are printed just when the script is in use, although they keep their text
    // otherwise. The caption is a format text that receives the row number, counted from 1.
    if (useLogonScript.GetValue()) {
        for (int32_t n = 0; n < kScriptRows; ++n)
            if (!page.PrintLabelValue(FormatC(LoadResString(17611).c_str(), n + 1), logonScript[size_t(n)].Get()))
                return false;
    }
    // Values 0 and 1 have a caption each, and any other value falls to the third.
    const uint32_t actAs = actAsServer.GetValue() == 0 ? 17621 : actAsServer.GetValue() == 1 ? 17622 : 21215;
    return PrintSetupLabelValue(page, 17612, security.GetKeywordText()) &&
           PrintSetupLabelValue(page, 17613, FormatYesNo(useVJCompression.GetValue())) &&
           PrintSetupLabelValue(page, 17614, FormatYesNo(modemEnabled.GetValue())) &&
           PrintSetupLabelValue(page, 17615, modemDisconnectIdle.GetTextValue()) &&
           PrintSetupLabelValue(page, 17616, modemTelephoneNumber.Get()) &&
           PrintSetupLabelValue(page, 17617, modemSetupString.Get()) &&
           PrintSetupLabelValue(page, 17620, LoadResString(actAs)) &&
           PrintSetupLabelValue(page, 17623, FormatYesNo(requestRemoteAddress.GetValue())) &&
           PrintSetupLabelValue(page, 17624, requestedRemoteAddress.Get()) &&
           PrintSetupLabelValue(page, 489, FormatYesNo(requestLocalAddress.GetValue())) &&
           PrintSetupLabelValue(page, 488, requestedLocalAddress.Get());
}

} // namespace td
