/*
 * Keeps the serial settings of one terminal port, with one class serving both the RS232 and the
 * RS422 port, told apart by the type id. A field finds its rules by way of its owner: the owner's
 * type id leads to a TOPortCfg converter, which is asked about support and trial values. Without a
 * converter the support questions here give false, trial baud rates and connections are refused
 * and Check fails. Copying, comparison, archives and text go through EnumerateFields.
 */
#include "setup/DPortConfig.h"

#include "compiler/settings/TOPortCfg.h"
#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/ReportCheckResult.h"
#include "core/TypeRegistry.h"
#include "core/VerifySeam.h"
#include "setup/PortCaptions.h"

namespace td {

namespace {

constexpr uint32_t kRS232Heading = 12005;
constexpr uint32_t kRS422Heading = 12006;
constexpr uint32_t kConnectionCaption = 21068;

EnumEntry g_connectionRows[] = {
    {DPortConfig::ConnectionRS232, {}, "RS232", 11401, 0},
    {DPortConfig::ConnectionRS422, {}, "RS422", 11402, 0},
    {DPortConfig::ConnectionRS485, {}, "RS485", 21069, 0},
};
EnumArray g_connectionTable(g_connectionRows, 3);

TOPortCfg* converterOf(const DPortConfig* config)
{
    // A field without an owner arrives here with null and is treated like one without a converter.
    return config ? GetFamilyConverter<TOPortCfg>(config->GetTypeId()) : nullptr;
}

// A support question of the owner's converter; nothing is supported without one.
template <class Field>
bool supportedBy(const Field& field, bool (TOPortCfg::*predicate)(DDataField&))
{
    TOPortCfg* rules = converterOf(field.GetOwner());
    return rules && (rules->*predicate)(const_cast<Field&>(field));
}

} // namespace

bool DPortConfig::BaudrateField::IsSupported() const
{
    return supportedBy(*this, &TOPortCfg::IsBaudrateSupported);
}

bool DPortConfig::BaudrateField::IsInRange(uint32_t value) const
{
    TOPortCfg* rules = converterOf(GetOwner());
    if (!rules)
        return false;
    // The candidate has the same owner, so it stands for the same port, and the stored value stays
    // unchanged while the converter judges the new one.
    BaudrateField candidate(GetOwner());
    candidate.SetValue(value);
    return CheckValidationCode(rules->CheckBaudrate(candidate));
}

bool DPortConfig::ParityField::IsSupported() const
{
    return supportedBy(*this, &TOPortCfg::IsParitySupported);
}

bool DPortConfig::DatabitField::IsSupported() const
{
    return supportedBy(*this, &TOPortCfg::IsDatabitsSupported);
}

EnumArray& DPortConfig::ConnectionField::GetEnumArray() const
{
    return g_connectionTable.LoadTexts();
}

bool DPortConfig::ConnectionField::IsSupported() const
{
    return supportedBy(*this, &TOPortCfg::IsConnectionSupported);
}

bool DPortConfig::ConnectionField::IsValueAllowed(int32_t value) const
{
    TOPortCfg* rules = converterOf(GetOwner());
    if (!rules)
        return false;
    ConnectionField candidate(GetOwner());
    candidate.SetValue(value);
    // The label is the text of the value on trial, not of the one stored in this field.
    std::string label;
    candidate.GetText(label);
    return CheckValidationCode(rules->CheckConnection(candidate, label));
}

std::vector<int32_t> DPortConfig::ConnectionField::GetAllowedValues() const
{
    std::vector<int32_t> values;
    const EnumArray& table = GetEnumArray();
    for (int n = 0; n < table.GetCount(); ++n) {
        // Keeps table order; without a converter each test fails and the list is empty.
        if (IsValueAllowed(table.GetEntry(n)->value))
            values.push_back(table.GetEntry(n)->value);
    }
    return values;
}

DPortConfig::DPortConfig(int32_t typeId) : m_typeId(typeId)
{
    // Any type id but the RS422 one starts on an RS232 connection. These are fixed values; the
    // converter's driver defaults come with InitForController.
    connection.SetValue(typeId == kRS422TypeId ? ConnectionRS422 : ConnectionRS232);
    baudrate.SetValue(9600);
    parity.SetValue(1);
    stopBits.SetValue(1);
    dataBits.SetValue(8);
}

bool DPortConfig::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DPortConfig&>(object);
    *ref = FieldRef();
    // m_typeId is not in the list, so the steps that use the list do not carry it; the constructor
    // and CopyFrom set it.
    DDataField* fields[] = {&self.baudrate, &self.parity, &self.stopBits, &self.dataBits, &self.connection};
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

void DPortConfig::InitForController(int32_t controller)
{
    DSetupObject::Init();
    // The converter sets the defaults for the given controller; without one the values stay as the
    // base class's Init leaves them.
    if (TOPortCfg* rules = converterOf(this))
        rules->SetDriverDefaults(*this, controller);
}

void DPortConfig::Init()
{
    // Controller 1 is used when the caller names none.
    InitForController(1);
}

std::string DPortConfig::GetSummaryText() const
{
    // The order is baud rate, parity, data bits, stop bits. Parity gives its keyword, the others
    // their text value, and the string opens with a space, so it can follow a name directly.
    return " (" + baudrate.GetTextValue() + ", " + parity.GetKeywordText() + ", " + dataBits.GetTextValue() + ", " +
           stopBits.GetTextValue() + ")";
}

bool DPortConfig::IsSupportedByTerminal() const
{
    return converterOf(this) != nullptr;
}

void DPortConfig::CopyFrom(const DBase& other)
{
    CopyBaseFrom(other);
    if (const auto* config = dynamic_cast<const DPortConfig*>(&other)) {
        // The type id goes along, so copying from the other kind of port changes the kind of this
        // one, and it then prints that port's heading.
        m_typeId = config->m_typeId;
        CopyFieldList(*this, other, &DPortConfig::EnumerateFields);
    }
}

bool DPortConfig::IsEqualTo(const DBase& other) const
{
    // The type tests come first because EnumerateFields casts without a check; a failed test
    // counts as a difference like an unequal field.
    const bool result = IsSameType(other) && dynamic_cast<const DPortConfig*>(&other) &&
                        CompareFieldList(*this, other, &DPortConfig::EnumerateFields);
    return AddVerifyPointIfFailed(*this, result, std::string());
}

void DPortConfig::Serialize(BinaryArchive& archive)
{
    DSetupObject::Serialize(archive);
    SerializeFieldList(archive, *this, &DPortConfig::EnumerateFields);
}

bool DPortConfig::ExportFields(TextArchive& archive) const
{
    return DSetupObject::ExportFields(archive) && ExportFieldList(archive, *this, &DPortConfig::EnumerateFields);
}

bool DPortConfig::ImportField(TextArchive& archive)
{
    // The class's own fields get the first try at the entry, then the base class.
    return ImportFieldList(archive, *this, &DPortConfig::EnumerateFields) || DSetupObject::ImportField(archive);
}

FieldEnumerator DPortConfig::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DPortConfig::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    // One level is used up by this class, so the base class gets the level less one.
    return DSetupObject::GetFieldEnumerator(level - 1);
}

bool DPortConfig::Check(DBase*)
{
    TOPortCfg* rules = converterOf(this);
    // No converter gives false at once, before ReportCheckResult is called.
    if (!rules)
        return false;
    DDataField* field = nullptr;
    return ReportCheckResult(*this, CheckValidationCode(rules->CheckAll(*this, &field)));
}

bool DPortConfig::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    const uint32_t heading = m_typeId == kRS232TypeId ? kRS232Heading : kRS422Heading;
    // The first print call that returns false ends the chain, and the lines after it are not
    // printed.
    return PrintHeadingRes(page, heading) && page.PrintField(kBaudrateCaption, baudrate) && page.PrintField(kDataBitsCaption, dataBits) &&
           page.PrintField(kStopBitsCaption, stopBits) && page.PrintField(kParityCaption, parity) &&
           page.PrintField(kConnectionCaption, connection);
}

void RegisterPortConfigTypes()
{
    TypeRegistry::SetFactory(DPortConfig::kRS232TypeId, [] { return static_cast<DBase*>(new DPortConfig); });
    // Passing the id makes the new object start on the RS422 connection and print the RS422
    // heading.
    TypeRegistry::SetFactory(DPortConfig::kRS422TypeId,
                             [] { return static_cast<DBase*>(new DPortConfig(DPortConfig::kRS422TypeId)); });
}

} // namespace td
