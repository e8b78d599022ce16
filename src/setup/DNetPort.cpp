#include "setup/DNetPort.h"

#include "compiler/settings/TONetPort.h"
#include "core/BinaryArchive.h"
#include "core/ProjectAccessors.h"
#include "core/PrintContext.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/TypeRegistry.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr uint32_t kHeading = 15100;
constexpr uint32_t kStationCaption = 15101;

EnumEntry g_stationRows[] = {
    {1, {}, "None", 11350, 0},   {2, {}, "Master", 11351, 0}, {3, {}, "Slave1", 11352, 0},
    {4, {}, "Slave2", 11353, 0}, {5, {}, "Slave3", 11354, 0}, {6, {}, "Slave4", 11355, 0},
    {7, {}, "Slave5", 11356, 0}, {8, {}, "Slave6", 11357, 0}, {9, {}, "Slave7", 11358, 0},
};
EnumArray g_stationTable(g_stationRows, 9);

TONetPort* converter()
{
    return GetFamilyConverter<TONetPort>(DNetPort::kTypeId);
}

} // namespace

bool DNetPort::StationField::IsSupported() const
{
    return IsFieldSupportedBy<TONetPort>(kTypeId, &TONetPort::IsStationSupported, const_cast<StationField&>(*this));
}

EnumArray& DNetPort::StationField::GetEnumArray() const
{
    return g_stationTable.LoadTexts();
}

bool DNetPort::StationField::IsValueAllowed(int32_t value) const
{
    StationField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TONetPort>(kTypeId, &TONetPort::CheckStation, static_cast<DEnumerated&>(candidate));
}

DNetPort::DNetPort()
{
    applyDefaults();
}

void DNetPort::applyDefaults()
{
    station.SetValue(StationNone);
    if (TONetPort* rules = converter())
        rules->SetDefaults(*this);
}

void DNetPort::Init()
{
    DCommPort::Init();
    applyDefaults();
}

bool DNetPort::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &static_cast<DNetPort&>(object).station;
    return true;
}

bool DNetPort::IsSupportedByTerminal() const
{
    Terminal* terminal = GetCurrentTerminal();
    return converter() != nullptr && terminal && !terminal->SupportsLoadableDrivers();
}

void DNetPort::CopyFrom(const DBase& other)
{
    DCommPort::CopyFrom(other);
    if (dynamic_cast<const DNetPort*>(&other))
        CopyFieldList(*this, other, &DNetPort::EnumerateFields);
}

bool DNetPort::IsEqualTo(const DBase& other) const
{
    return IsEqualWithOwnFields(other, &DNetPort::EnumerateFields);
}

void DNetPort::Serialize(BinaryArchive& archive)
{
    DCommPort::Serialize(archive);
    SerializeFieldList(archive, *this, &DNetPort::EnumerateFields);
}

bool DNetPort::ExportFields(TextArchive& archive) const
{
    return DCommPort::ExportFields(archive) && ExportFieldList(archive, *this, &DNetPort::EnumerateFields);
}

bool DNetPort::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DNetPort::EnumerateFields) || DCommPort::ImportField(archive);
}

FieldEnumerator DNetPort::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DNetPort::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DCommPort::GetFieldEnumerator(level - 1);
}

bool DNetPort::Check(DBase*)
{
    TONetPort* rules = converter();
    if (!rules)
        return false;
    DDataField* field = nullptr;
    return ReportCheckResult(*this, CheckValidationCode(rules->CheckAll(*this, &field)));
}

bool DNetPort::OnTerminalChange(bool apply)
{
    return TerminalChangeFields(apply, *this, &DNetPort::EnumerateFields);
}

bool DNetPort::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return PrintHeadingRes(page, kHeading) && PrintCommonLines(page, false) &&
           page.PrintField(kStationCaption, station);
}

void RegisterNetPortType()
{
    TypeRegistry::SetFactory(DNetPort::kTypeId, [] { return static_cast<DBase*>(new DNetPort); });
}

} // namespace td
