/*
 * Keeps a list of name and value pairs for one controller and moves it between a driver, a binary
 * archive and a text archive. ReadFromDriver fills the list and WriteToDriver plays it back, while
 * the controller number sits in a field apart from the strings. IsEqualTo compares two such
 * objects and hands failures to the verify seam. PrintBody goes past the list and asks the driver
 * directly.
 */
#include "driverhost/DDriverConfig.h"

#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/TextArchive.h"
#include "core/VerifySeam.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/TagbridgeUi.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"

namespace td {

namespace {

constexpr const char* kCountDiffers = "Configuration string count differs";
constexpr const char* kNotTransferredPrefix = "NoTrans_";
constexpr size_t kMaxNameLength = 255;
constexpr uint32_t kPrintHeading = 12010;

} // namespace

bool CConfigString::IsNotTransferred() const
{
    return StartsWithNoCase(name, kNotTransferredPrefix);
}

DDriverConfig::DDriverConfig(int32_t controller)
{
    m_driverIndex.SetValue(controller);
}

DDriverConfig::DDriverConfig(const DDriverConfig& other, int32_t controller)
    : DBase(other)
{
    m_driverIndex.SetValue(controller);
    CopyFrom(other);
}

bool DDriverConfig::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DDriverConfig&>(object);
    *ref = FieldRef();
    // The controller number is the single field at this level. The strings are not fields, so
    // Serialize, ExportText and ImportText each handle them with code of their own.
    if (n != 0)
        return false;
    ref->field = &self.m_driverIndex;
    return true;
}

FieldEnumerator DDriverConfig::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DDriverConfig::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBase::GetFieldEnumerator(level - 1);
}

void DDriverConfig::SetController(int32_t controller)
{
    m_driverIndex.SetValue(controller);
    m_strings.clear();
}

void DDriverConfig::Reset(int32_t controller)
{
    // Init runs first, so the controller set afterwards stands whatever Init leaves in the fields.
    Init();
    SetController(controller);
}

void DDriverConfig::AddString(std::string name, std::string value)
{
    m_strings.push_back(CConfigString{std::move(name), std::move(value)});
}

bool DDriverConfig::ReadFromDriver(CPLCDriver* driver)
{
    // The old strings are moved aside for the comparison at the end. The clear() is still needed,
    // because a moved-from vector has no promised content.
    const std::vector<CConfigString> before = std::move(m_strings);
    m_strings.clear();
    if (driver == nullptr)
        return false;
    const auto count = static_cast<uint16_t>(driver->GetNoOfConfigurationStrings());
    for (uint16_t i = 0; i < count; ++i) {
        std::string name, value;
        if (driver->GetConfigurationString(static_cast<short>(i), name, value))
            AddString(std::move(name), std::move(value));
    }
    // Every save reads the configuration: the views hear only of a configuration that the
    // driver changed, so a save does not refresh (and ask about) every open list.
    TagbridgeUi* ui = GetTagbridgeUi();
    // Order and letter case count here: the same strings delivered in another order are a change.
    if (ui && m_strings != before)
        ui->UpdateAllViews(kReadFromDriverHint);
    return true;
}

bool DDriverConfig::WriteToDriver(CPLCDriver* driver) const
{
    if (driver == nullptr)
        return false;
    // The driver judges its own strings; its answers change nothing here.
    driver->StartConfigurationStrings();
    for (const CConfigString& string : m_strings)
        driver->SetConfigurationString(string.name, string.value);
    driver->EndConfigurationStrings();
    return true;
}

std::unique_ptr<DBase> DDriverConfig::CreateNew() const
{
    return std::make_unique<DDriverConfig>(1);
}

void DDriverConfig::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    if (archive.IsStoring()) {
        // The layout is the base part, a 16-bit count, then name and value of each string. Reading
        // must keep exactly this order, since nothing written here marks one string from the next.
        archive.WriteUInt16(GetCount());
        for (const CConfigString& string : m_strings) {
            archive.WriteString(string.name);
            archive.WriteString(string.value);
        }
        return;
    }
    // The strings read are appended, so the list must be empty beforehand if it is to match the
    // archive.
    const uint16_t count = archive.ReadUInt16();
    for (uint16_t i = 0; i < count; ++i) {
        std::string name = archive.ReadString();
        std::string value = archive.ReadString();
        AddString(std::move(name), std::move(value));
    }
}

void DDriverConfig::CopyFrom(const DBase& other)
{
    if (&other == this)
        return;
    DBase::CopyFrom(other);
    const auto* source = dynamic_cast<const DDriverConfig*>(&other);
    if (source == nullptr)
        return;
    m_driverIndex.SetValue(source->m_driverIndex.GetValue());
    m_strings = source->m_strings;
}

bool DDriverConfig::IsEqualTo(const DBase& other) const
{
    const auto* config = dynamic_cast<const DDriverConfig*>(&other);
    // The null test must stand before config is used. A different controller fails at once, before
    // any string is looked at.
    if (config == nullptr || !IsSameType(other) || config->GetController() != GetController())
        return AddVerifyPointIfFailed(*this, false, std::string());
    // In this mode compareAll reports differing values one by one and passes over the "NoTrans_"
    // strings; the plain comparison below includes them and adds a single point.
    if (IsValidateAll())
        return compareAll(*config);
    if (m_strings.size() != config->m_strings.size())
        return AddVerifyPointIfFailed(*this, false, kCountDiffers);
    return AddVerifyPointIfFailed(*this, m_strings == config->m_strings, std::string());
}

// Reports every difference of the strings the terminal receives; strings named
// "NoTrans_..." stay on the designer's side and are not compared.
bool DDriverConfig::compareAll(const DDriverConfig& other) const
{
    auto transferred = [](const std::vector<CConfigString>& strings) {
        size_t count = 0;
        for (const CConfigString& string : strings)
            count += string.IsNotTransferred() ? 0 : 1;
        return count;
    };
    bool differs = false;
    // Five strings with one "NoTrans_" among them match four without: both sides count 4. A
    // differing count does not end the work, so differing values are still reported below.
    if (transferred(m_strings) != transferred(other.m_strings)) {
        AddVerifyPointIfFailed(*this, false, kCountDiffers);
        differs = true;
    }
    for (const CConfigString& theirs : other.m_strings) {
        if (theirs.IsNotTransferred())
            continue;
        for (const CConfigString& ours : m_strings) {
            // ours needs no "NoTrans_" test of its own, because an equal name gives the same
            // answer as theirs did. Names and values are compared with letter case.
            if (ours.name != theirs.name || ours.value == theirs.value)
                continue;
            AddVerifyPointIfFailed(*this, false,
                                   ours.name + "=" + ours.value + " != " + theirs.name + "=" + theirs.value);
            differs = true;
        }
    }
    return !differs;
}

bool DDriverConfig::ExportText(TextArchive& archive) const
{
    DBase::ExportText(archive);
    for (const CConfigString& string : m_strings)
        archive.WriteString(string.name, string.value);
    return true;
}

bool DDriverConfig::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DDriverConfig::EnumerateFields);
}

bool DDriverConfig::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DDriverConfig::EnumerateFields) || DBase::ImportField(archive);
}

// A line of one of the base fields, whatever its value: such a line is never a string.
bool DDriverConfig::isBaseFieldLine(TextArchive& archive)
{
    // Asks for the base fields by rising number until the enumerator has no more, and compares
    // keywords only; reading the value is left to the caller.
    FieldRef ref;
    for (int n = 0; DBase::EnumerateFields(*this, n, &ref); ++n) {
        if (archive.IsKey(ref.field->GetKeyword()))
            return true;
    }
    return false;
}

bool DDriverConfig::ImportText(TextArchive& archive)
{
    // Takes lines up to the end or the next section line, which is left unread for the caller. A
    // line is tried as the controller number, then as a base field, and only then becomes a
    // string, so a string named like one of those fields cannot be imported as a string.
    m_strings.clear();
    while (!archive.IsEof() && !archive.IsSectionLine()) {
        if (archive.IsBlankLine()) {
            archive.NextLine();
            continue;
        }
        if (archive.IsKey(m_driverIndex.GetKeyword())) {
            // The field declares controllers 1 and 2; controller 8's section names 8.
            int32_t controller = 0;
            // Another number, such as 5, is dropped and the controller set before stays.
            if (archive.ReadInt(controller) && (controller == 1 || controller == 2 || controller == 8))
                m_driverIndex.SetValue(controller);
        } else if (isBaseFieldLine(archive)) {
            DBase::ImportField(archive);
        } else if (archive.HasKey()) {
            // A key of 300 characters loses its last 45; the value is not cut here.
            std::string name(archive.GetKey().substr(0, kMaxNameLength));
            std::string value;
            archive.ReadString(value);
            AddString(std::move(name), std::move(value));
        }
        archive.NextLine();
    }
    return true;
}

void DDriverConfig::GetTypeDisplayName(std::string& name) const
{
    name = "Driver configuration";
}

bool DDriverConfig::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    CPLCDriver* driver = GetPlcDriver(GetController());
    // Nothing to print counts as success; false is kept for a print call that fails.
    if (!driver)
        return true;
    const std::string heading = FormatC("%s %d", LoadResString(kPrintHeading).c_str(), GetController());
    if (!page.PrintSeparatorSpace() || !page.PrintLabelValueMode(heading, std::string(), PrintContext::kLabelMode))
        return false;
    const short count = driver->GetNoOfConfigurationStrings();
    for (short index = 0; index < count; ++index) {
        std::string name, value;
        if (!driver->GetConfigurationString(index, name, value) || value.empty())
            continue;
        if (!page.PrintLabelValue(name, OemToAnsi(value)))
            return false;
    }
    return true;
}

} // namespace td
