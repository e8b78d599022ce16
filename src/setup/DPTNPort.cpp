#include "setup/DPTNPort.h"

#include "compiler/settings/TOPTNPort.h"
#include "core/BinaryArchive.h"
#include "core/PrintContext.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/TypeRegistry.h"

namespace td {

namespace {

constexpr uint32_t kHeading = 15080;
constexpr uint32_t kStationCaption = 15081;

TOPTNPort* converter()
{
    return GetFamilyConverter<TOPTNPort>(DPTNPort::kTypeId);
}

} // namespace

bool DPTNPort::StationField::IsSupported() const
{
    return IsFieldSupportedBy<TOPTNPort>(kTypeId, &TOPTNPort::IsStationSupported, const_cast<StationField&>(*this));
}

bool DPTNPort::StationField::IsInRange(uint32_t value) const
{
    StationField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOPTNPort>(kTypeId, &TOPTNPort::CheckStation, static_cast<DUnsigned&>(candidate));
}

DPTNPort::DPTNPort()
{
    applyDefaults();
}

void DPTNPort::applyDefaults()
{
    if (TOPTNPort* rules = converter())
        rules->SetDefaults(*this);
}

void DPTNPort::Init()
{
    DCommPort::Init();
    applyDefaults();
}

bool DPTNPort::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &static_cast<DPTNPort&>(object).station;
    return true;
}

bool DPTNPort::IsSupportedByTerminal() const
{
    return converter() != nullptr;
}

void DPTNPort::CopyFrom(const DBase& other)
{
    DCommPort::CopyFrom(other);
    if (dynamic_cast<const DPTNPort*>(&other))
        CopyFieldList(*this, other, &DPTNPort::EnumerateFields);
}

bool DPTNPort::IsEqualTo(const DBase& other) const
{
    return IsEqualWithOwnFields(other, &DPTNPort::EnumerateFields);
}

void DPTNPort::Serialize(BinaryArchive& archive)
{
    DCommPort::Serialize(archive);
    SerializeFieldList(archive, *this, &DPTNPort::EnumerateFields);
}

bool DPTNPort::ExportFields(TextArchive& archive) const
{
    return DCommPort::ExportFields(archive) && ExportFieldList(archive, *this, &DPTNPort::EnumerateFields);
}

bool DPTNPort::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DPTNPort::EnumerateFields) || DCommPort::ImportField(archive);
}

FieldEnumerator DPTNPort::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DPTNPort::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DCommPort::GetFieldEnumerator(level - 1);
}

bool DPTNPort::Check(DBase*)
{
    TOPTNPort* rules = converter();
    if (!rules)
        return false;
    DDataField* field = nullptr;
    return ReportCheckResult(*this, CheckValidationCode(rules->CheckAll(*this, &field)));
}

bool DPTNPort::OnTerminalChange(bool apply)
{
    return TerminalChangeFields(apply, *this, &DPTNPort::EnumerateFields);
}

bool DPTNPort::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return PrintHeadingRes(page, kHeading) && PrintCommonLines(page, true) &&
           page.PrintField(kStationCaption, station);
}

void RegisterPTNPortType()
{
    TypeRegistry::SetFactory(DPTNPort::kTypeId, [] { return static_cast<DBase*>(new DPTNPort); });
}

} // namespace td
