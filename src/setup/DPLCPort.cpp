#include "setup/DPLCPort.h"

#include "compiler/settings/TOPLCPort.h"
#include "core/BinaryArchive.h"
#include "core/PrintContext.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/TypeRegistry.h"

namespace td {

namespace {

constexpr uint32_t kHeading = 15060;
constexpr uint32_t kUseAJ71Caption = 15061;
constexpr uint32_t kStationCaption = 15062;

TOPLCPort* converter()
{
    return GetFamilyConverter<TOPLCPort>(DPLCPort::kTypeId);
}

} // namespace

bool DPLCPort::UseAJ71Field::IsSupported() const
{
    return IsFieldSupportedBy<TOPLCPort>(kTypeId, &TOPLCPort::IsUseAJ71Supported,
                                         const_cast<DDataField&>(static_cast<const DDataField&>(*this)));
}

bool DPLCPort::StationField::IsSupported() const
{
    return IsFieldSupportedBy<TOPLCPort>(kTypeId, &TOPLCPort::IsStationSupported,
                                         const_cast<DDataField&>(static_cast<const DDataField&>(*this)));
}

bool DPLCPort::StationField::IsInRange(uint32_t value) const
{
    StationField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOPLCPort>(kTypeId, &TOPLCPort::CheckStation, static_cast<DUnsigned&>(candidate));
}

bool DPLCPort::ThisNodeField::IsSupported() const
{
    return IsFieldSupportedBy<TOPLCPort>(kTypeId, &TOPLCPort::IsThisNodeSupported,
                                         const_cast<DDataField&>(static_cast<const DDataField&>(*this)));
}

bool DPLCPort::ThisNodeField::IsInRange(uint32_t value) const
{
    ThisNodeField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOPLCPort>(kTypeId, &TOPLCPort::CheckThisNode, static_cast<DUnsigned&>(candidate));
}

DPLCPort::DPLCPort()
{
    applyDefaults();
}

void DPLCPort::applyDefaults()
{
    useAJ71.SetValue(false);
    if (TOPLCPort* rules = converter())
        rules->SetDriverDefaults(*this);
}

void DPLCPort::Init()
{
    DCommPort::Init();
    applyDefaults();
}

void DPLCPort::ReapplyDefaults()
{
    const bool kept = useAJ71.GetValue();
    if (TOPLCPort* rules = converter())
        rules->SetDriverDefaults(*this);
    useAJ71.SetValue(kept);
}

bool DPLCPort::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DPLCPort&>(object);
    *ref = FieldRef();
    DDataField* fields[] = {&self.useAJ71, &self.station, &self.thisNode};
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DPLCPort::IsSupportedByTerminal() const
{
    return converter() != nullptr;
}

void DPLCPort::CopyFrom(const DBase& other)
{
    DCommPort::CopyFrom(other);
    if (dynamic_cast<const DPLCPort*>(&other))
        CopyFieldList(*this, other, &DPLCPort::EnumerateFields);
}

bool DPLCPort::IsEqualTo(const DBase& other) const
{
    return IsEqualWithOwnFields(other, &DPLCPort::EnumerateFields);
}

void DPLCPort::Serialize(BinaryArchive& archive)
{
    DCommPort::Serialize(archive);
    SerializeFieldList(archive, *this, &DPLCPort::EnumerateFields);
}

bool DPLCPort::ExportFields(TextArchive& archive) const
{
    return DCommPort::ExportFields(archive) && ExportFieldList(archive, *this, &DPLCPort::EnumerateFields);
}

bool DPLCPort::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DPLCPort::EnumerateFields) || DCommPort::ImportField(archive);
}

FieldEnumerator DPLCPort::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DPLCPort::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DCommPort::GetFieldEnumerator(level - 1);
}

bool DPLCPort::Check(DBase*)
{
    TOPLCPort* rules = converter();
    if (!rules)
        return false;
    DDataField* field = nullptr;
    return ReportCheckResult(*this, CheckValidationCode(rules->CheckAll(*this, &field)));
}

bool DPLCPort::OnTerminalChange(bool apply)
{
    return TerminalChangeFields(apply, *this, &DPLCPort::EnumerateFields);
}

bool DPLCPort::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return PrintHeadingRes(page, kHeading) &&
           (!useAJ71.IsSupported() || PrintLineRes(page, kUseAJ71Caption, useAJ71.GetValue())) &&
           PrintCommonLines(page, true) && page.PrintField(kStationCaption, station);
}

void RegisterPLCPortType()
{
    TypeRegistry::SetFactory(DPLCPort::kTypeId, [] { return static_cast<DBase*>(new DPLCPort); });
}

} // namespace td
