/*
 * Holds the port settings as a list of fields and moves that list between memory, archives and the
 * user's settings. EnumerateFields is the hub: copying, comparing, serializing, text export and
 * the settings profile go through its numbering. The device path and the protocol lie outside that
 * list, so each method that needs them handles them by hand. Value checks put the candidate into a
 * scratch field and ask the port converter, which must be known to exist before one of its checks
 * is called.
 */
#include "transfer/DKDPort.h"

#include "core/Validation.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "transfer/DKDPortConverterSeam.h"
#include "transfer/SerialIO.h"

#include <iterator>

namespace td {

namespace {

// The port texts have display strings of their own, in two runs of numbers.
EnumEntry g_portRows[] = {
    {1, {}, "COM1", 11300, 0}, {2, {}, "COM2", 11301, 0}, {3, {}, "COM3", 11302, 0},
    {4, {}, "COM4", 11303, 0}, {5, {}, "COM5", 11307, 0}, {6, {}, "COM6", 11308, 0},
    {7, {}, "COM7", 11309, 0}, {8, {}, "COM8", 11310, 0}, {9, {}, "COM9", 11311, 0},
};
EnumArray g_portTable(g_portRows, 9);

constexpr const char* kBaudrateChoices[] = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "??"};

// The rate a new setting starts from before it is made supported.
constexpr uint32_t kPreferredBaudrate = 57600;

constexpr const char* kProtocolSerial = "Protocol_Serial";
constexpr const char* kProtocolTCPIP = "Protocol_TCPIP";
constexpr const char* kProtocolModem = "Protocol_Modem";

// Each check asks the converter about a scratch field of the same class, so the stored
// value stays.
template <typename Field, typename Check>
bool acceptedByConverter(uint32_t value, Check check)
{
    // The check functions may be called only while there is a converter, so this test has to stay
    // in front.
    if (!HasKDPortConverter())
        return false;
    Field scratch;
    scratch.SetValue(value);
    return CheckValidationCode(check(scratch));
}

} // namespace

// ---- fields ---------------------------------------------------------------------------

EnumArray& DKDPort::KDPortField::GetEnumArray() const
{
    return g_portTable.LoadTexts();
}

bool DKDPort::KDPortField::IsValueAllowed(int32_t value) const
{
    if (!HasKDPortConverter())
        return false;
    KDPortField scratch;
    scratch.SetValue(value);
    return CheckValidationCode(CheckKDPortPort(scratch));
}

bool DKDPort::BaudrateField::IsInRange(uint32_t value) const
{
    // Without this line acceptedByConverter would refuse every rate when there is no converter;
    // here a missing converter means no restriction, unlike for the data bits, retries and
    // time-out.
    if (!HasKDPortConverter())
        return true;
    return acceptedByConverter<BaudrateField>(value, &CheckKDPortBaudrate);
}

const char* DKDPort::BaudrateField::GetChoiceText(int n) const
{
    // Valid indexes are 0 to 7; nullptr on either side of them marks the end of the choices.
    return n >= 0 && n < GetChoiceCount() ? kBaudrateChoices[n] : nullptr;
}

int DKDPort::BaudrateField::GetChoiceCount() const
{
    return static_cast<int>(std::size(kBaudrateChoices));
}

bool DKDPort::DatabitField::IsInRange(uint32_t value) const
{
    return acceptedByConverter<DatabitField>(value, &CheckKDPortDataBits);
}

bool DKDPort::RetryField::IsInRange(uint32_t value) const
{
    return acceptedByConverter<RetryField>(value, &CheckKDPortField);
}

bool DKDPort::TimeoutField::IsInRange(uint32_t value) const
{
    return acceptedByConverter<TimeoutField>(value, &CheckKDPortField);
}

// ---- object ---------------------------------------------------------------------------

DKDPort::DKDPort()
{
    SetDefaults();
}

DKDPort::DKDPort(const DKDPort& other) : DBase(other)
{
    // CopyFrom leaves the protocol alone, so it is set to a defined value here and then taken over
    // separately below.
    SetDefaults();
    CopyFrom(other);
    m_protocol = other.m_protocol;
}

bool DKDPort::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    // The caller must pass a DKDPort, as the cast is not checked. The case numbers are also the
    // row numbers of kProfileKeys, so a field added or moved here needs the same change there.
    auto& self = static_cast<DKDPort&>(object);
    *ref = FieldRef();
    switch (n) {
    case 0: ref->field = &self.m_port; return true;
    case 1: ref->field = &self.m_baudrate; return true;
    case 2: ref->field = &self.m_parity; return true;
    case 3: ref->field = &self.m_stopBits; return true;
    case 4: ref->field = &self.m_dataBits; return true;
    case 5: ref->field = &self.m_retries; return true;
    case 6: ref->field = &self.m_timeout; return true;
    default: return false;
    }
}

FieldEnumerator DKDPort::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DKDPort::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    // The base class counts levels from its own, hence one less for the level used up here.
    return DBase::GetFieldEnumerator(level - 1);
}

void DKDPort::Serialize(BinaryArchive& archive)
{
    // The base part comes first, and the field list follows in the order of EnumerateFields;
    // changing either order changes the archive layout. Device path and protocol are not in the
    // list.
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DKDPort::EnumerateFields);
}

void DKDPort::Init()
{
    DBase::Init();
    SetDefaults();
}

void DKDPort::CopyFrom(const DBase& other)
{
    CopyBaseFrom(other);
    // Only another port setting has these fields.
    if (const auto* port = dynamic_cast<const DKDPort*>(&other)) {
        // The cast above has to succeed first, because EnumerateFields treats the other object as
        // a DKDPort without checking.
        CopyFieldList(*this, other, &DKDPort::EnumerateFields);
        m_device = port->m_device;
    }
}

bool DKDPort::IsEqualTo(const DBase& other) const
{
    const auto* port = dynamic_cast<const DKDPort*>(&other);
    return port && IsSameType(other) && CompareFieldList(*this, other, &DKDPort::EnumerateFields) &&
           m_device == port->m_device;
}

std::string DKDPort::GetSerialPort() const
{
    // A device path wins over the port field. Otherwise field value 3 becomes index 2, which
    // PortName turns back into "COM3"; a value outside 1 to 9 ends up as "COM1".
    return m_device.empty() ? SerialIO::PortName(SerialPortIndex(m_port.GetValue())) : m_device;
}

bool DKDPort::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DKDPort::EnumerateFields);
}

bool DKDPort::ImportField(TextArchive& archive)
{
    // The own fields get the first try, and the base class is asked only when none of them took
    // the entry.
    return ImportFieldList(archive, *this, &DKDPort::EnumerateFields) || DBase::ImportField(archive);
}

void DKDPort::SetDefaults()
{
    m_port.SetValue(1);
    m_device.clear();
    m_baudrate.SetValue(kPreferredBaudrate);
    // Must follow SetValue, since it starts from the preferred rate and replaces it when that is
    // not supported.
    m_baudrate.EnsureSupported();
    m_parity.SetValue(1);
    m_stopBits.SetValue(1);
    m_dataBits.SetValue(8);
    m_retries.SetValue(3);
    m_timeout.SetValue(10000);
    m_protocol = ProtocolSerial;
}

void DKDPort::SetProtocolText(std::string_view text)
{
    if (text == kProtocolTCPIP)
        m_protocol = ProtocolTCPIP;
    else if (text == kProtocolModem)
        m_protocol = ProtocolModem;
    else
        m_protocol = ProtocolSerial;
}

void DKDPort::GetProtocolText(std::string& text) const
{
    switch (m_protocol) {
    case ProtocolTCPIP: text = kProtocolTCPIP; break;
    case ProtocolModem: text = kProtocolModem; break;
    // SetProtocol stores any number unchecked; one outside the enum is named serial here and is
    // therefore saved as serial too.
    default: text = kProtocolSerial; break;
    }
}

bool DKDPort::HasPortConverter()
{
    return HasKDPortConverter();
}

namespace {

struct ProfileKey {
    const char* name;
    // True where the text must parse as a number before LoadProfile applies it; port and parity
    // are applied by their text.
    bool number;
};

// Settings keys, one per field in field order; some differ from the field keywords
// ("Stopbits", not "StopBits").
constexpr ProfileKey kProfileKeys[] = {
    {"Port", false}, {"Baudrate", true}, {"Parity", false}, {"Stopbits", true},
    {"Databits", true}, {"Retries", true}, {"Timeout", true},
};
constexpr const char* kProtocolKey = "TransferProtocol";

DDataField& fieldOfKey(DKDPort& port, int key)
{
    // The key must be 0 to 6, the numbers EnumerateFields knows, because its result is not looked
    // at.
    FieldRef ref;
    DKDPort::EnumerateFields(port, key, &ref);
    return *ref.field;
}

} // namespace

void DKDPort::LoadProfile(const SettingsStore& store)
{
    for (int key = 0; key < static_cast<int>(std::size(kProfileKeys)); ++key) {
        DDataField& field = fieldOfKey(*this, key);
        const std::string text = store.GetProfileString(kSettingsSection, kProfileKeys[key].name, field.GetTextValue());
        // A hand-edited value that is no number would read as 0.
        if (kProfileKeys[key].number && !ParseUInt32Strict(text))
            continue;
        // The port key holds either a COM name or a path. "/dev/ttyUSB0" goes to the device and
        // leaves the port field as it was; "COM3" clears the device and is applied to the field.
        if (&field == &m_port) {
            m_device = IsDevicePath(text) ? text : std::string();
            if (!m_device.empty())
                continue;
        }
        field.SetText(text);
    }
    // The current protocol serves as the default, so a missing key changes nothing, while an
    // unknown text selects serial.
    std::string protocol;
    GetProtocolText(protocol);
    SetProtocolText(store.GetProfileString(kSettingsSection, kProtocolKey, protocol));
}

bool DKDPort::SaveProfile(SettingsStore& store) const
{
    // The cast is needed because EnumerateFields takes a mutable object; the fields are only read
    // here.
    auto& self = const_cast<DKDPort&>(*this);
    bool saved = true;
    for (int key = 0; key < static_cast<int>(std::size(kProfileKeys)); ++key) {
        DDataField& field = fieldOfKey(self, key);
        const std::string text = &field == &m_port && !m_device.empty() ? m_device : field.GetTextValue();
        // The write stands before "&& saved" so that the remaining keys are still written after
        // one has failed; the failure itself stays in the result.
        saved = store.WriteProfileString(kSettingsSection, kProfileKeys[key].name, text) && saved;
    }
    std::string protocol;
    GetProtocolText(protocol);
    return store.WriteProfileString(kSettingsSection, kProtocolKey, protocol) && saved;
}

} // namespace td
