/*
 * Handles an entry of four fields almost wholly through EnumerateFields: copying, comparing,
 * archiving, text import and export and the terminal change all go through the list it gives. A
 * field added there takes part in all of these, while SetDefaults names its fields itself and has
 * to be extended separately.
 */
#include "objects/lists/DAlarmImportProject.h"

#include "core/ChildSections.h"
#include "core/TerminalChangeFields.h"
#include "core/VerifySeam.h"

namespace td {

DAlarmImportProject::DAlarmImportProject()
{
    SetDefaults();
}

DAlarmImportProject::DAlarmImportProject(const DAlarmImportProject& other) : DAlarmImportProject()
{
    Assign(other);
}

bool DAlarmImportProject::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& entry = static_cast<DAlarmImportProject&>(object);
    DDataField* const fields[] = {&entry.projectName, &entry.autoImport, &entry.stationNo, &entry.jdtpServer};
    // Indexes 0 to 3 give a field; any other index returns false with the reference already reset.
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

void DAlarmImportProject::SetDefaults()
{
    projectName.SetText("");
    autoImport.SetValue(false);
    stationNo.SetValue(-2);
    jdtpServer.SetValue(0);
}

void DAlarmImportProject::Assign(const DAlarmImportProject& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DAlarmImportProject::EnumerateFields);
    // Computed last, once the copied fields are in place.
    ComputeSize();
}

void DAlarmImportProject::Init()
{
    DBase::Init();
    SetDefaults();
}

void DAlarmImportProject::CopyFrom(const DBase& other)
{
    // An object of another type is ignored and this entry keeps its values.
    if (const auto* entry = dynamic_cast<const DAlarmImportProject*>(&other))
        Assign(*entry);
}

bool DAlarmImportProject::IsEqualTo(const DBase& other) const
{
    bool result = IsSameType(other);
    // In validate-all mode the fields are compared even after a failed type check, provided the
    // type ids match; the trailing result keeps that earlier failure.
    if (other.GetTypeId() == GetTypeId() && (result || IsValidateAll()))
        result = CompareFieldList(*this, other, &DAlarmImportProject::EnumerateFields) && result;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

void DAlarmImportProject::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DAlarmImportProject::EnumerateFields);
}

bool DAlarmImportProject::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DAlarmImportProject::EnumerateFields);
}

bool DAlarmImportProject::ImportField(TextArchive& archive)
{
    // The base class is asked only when none of the own fields took the input.
    return ImportFieldList(archive, *this, &DAlarmImportProject::EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DAlarmImportProject::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DAlarmImportProject::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBase::GetFieldEnumerator(level - 1);
}

bool DAlarmImportProject::OnTerminalChange(bool apply)
{
    return TerminalChangeFields(apply, *this, &DAlarmImportProject::EnumerateFields);
}

void DAlarmImportProject::GetTypeDisplayName(std::string& name) const
{
    DBase::GetTypeDisplayName(name);
    name += projectName.Get();
}

} // namespace td
