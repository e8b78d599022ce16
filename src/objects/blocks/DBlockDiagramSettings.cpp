/*
 * Holds the display and editing options of a block diagram as data fields with defaults. Binary
 * serialization, copying, comparison, text export and text import all go through the one field
 * list in EnumerateFields, so a field left out of it takes part in none of them. The constructor
 * and Init share the same defaults, one of which depends on the current terminal.
 */
#include "objects/blocks/DBlockDiagramSettings.h"

#include "core/ChildSections.h"
#include "core/ProjectAccessors.h"
#include "core/TypeRegistry.h"
#include "core/VerifySeam.h"
#include "terminal/Terminal.h"

#include <array>

namespace td {

DBlockDiagramSettings::DBlockDiagramSettings()
{
    setDefaults();
}

void DBlockDiagramSettings::setDefaults()
{
    blockNameLogFont.SetText(DFLOGFONT::kDefaultText);
    blockNoLogFont.SetText(DFLOGFONT::kDefaultText);
    block3DLook.SetValue(true);
    blockDrawName.SetValue(true);
    blockDrawNo.SetValue(false);
    blockDrawIO.SetValue(false);
    colorBlockGraph.SetText("255,0,0");
    colorBlockText.SetText("0,255,0");
    colorBlockSystem.SetText("0,0,255");
    colorBlockPseudo.SetText("255,255,255");
    colorBlockTextName.SetText("0,0,0");
    colorBlockTextNo.SetText("0,0,0");
    refDrawToHigher.SetValue(false);
    refDrawToSame.SetValue(false);
    refDrawToLower.SetValue(true);
    ref3DLook.SetValue(true);
    refDrawStraight.SetValue(true);
    colorRefText.SetText("0,0,0");
    Terminal* terminal = GetCurrentTerminal();
    // Without a current terminal this is false; otherwise the terminal decides, so the default can
    // differ between two calls.
    editInsertKeyField.SetValue(terminal && terminal->GetDefaultEditInsertKeyField());
    editDelKeyField.SetValue(true);
    editDelRef.SetValue(true);
    scale.SetValue(100);
    openNewBlock.SetValue(true);
}

// Maps index n to a field of object; false ends the list and leaves ref cleared. With 23 entries,
// n = 22 gives openNewBlock and n = 23 returns false.
bool DBlockDiagramSettings::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    // In validate-all mode the list is already empty at n = 0, so a walk gets no settings.
    if (IsValidateAll())
        return false;
    // The cast is unchecked: object must be a DBlockDiagramSettings, which CopyFrom and IsEqualTo
    // establish before they pass other on.
    auto& s = static_cast<DBlockDiagramSettings&>(object);
    // The size must match the entries: a larger number would still compile and leave null pointers
    // at the end.
    const std::array<DDataField*, 23> fields = {
        &s.blockNameLogFont, &s.blockNoLogFont,  &s.block3DLook,        &s.blockDrawName,   &s.blockDrawNo,
        &s.blockDrawIO,      &s.colorBlockGraph, &s.colorBlockText,     &s.colorBlockSystem, &s.colorBlockPseudo,
        &s.colorBlockTextName, &s.colorBlockTextNo, &s.refDrawToHigher, &s.refDrawToSame,   &s.refDrawToLower,
        &s.ref3DLook,        &s.refDrawStraight, &s.colorRefText,       &s.editInsertKeyField, &s.editDelKeyField,
        &s.editDelRef,       &s.scale,           &s.openNewBlock,
    };
    if (n < 0 || static_cast<size_t>(n) >= fields.size())
        return false;
    ref->field = fields[static_cast<size_t>(n)];
    return true;
}

void DBlockDiagramSettings::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DBlockDiagramSettings::EnumerateFields);
}

void DBlockDiagramSettings::Init()
{
    DBase::Init();
    setDefaults();
}

void DBlockDiagramSettings::CopyFrom(const DBase& other)
{
    // Copying from itself or from another type changes nothing.
    if (&other == this || !dynamic_cast<const DBlockDiagramSettings*>(&other))
        return;
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DBlockDiagramSettings::EnumerateFields);
}

bool DBlockDiagramSettings::IsEqualTo(const DBase& other) const
{
    bool result = IsSameType(other);
    // The comparison stands before result so that it runs even after a failed base check, while
    // that failure still counts.
    if (other.GetTypeId() == GetTypeId() && (result || IsValidateAll()))
        result = CompareFieldList(*this, other, &DBlockDiagramSettings::EnumerateFields) && result;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

bool DBlockDiagramSettings::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) &&
           ExportFieldList(archive, *this, &DBlockDiagramSettings::EnumerateFields);
}

bool DBlockDiagramSettings::ImportField(TextArchive& archive)
{
    // Own fields are tried first; the base class sees only what they did not take.
    return ImportFieldList(archive, *this, &DBlockDiagramSettings::EnumerateFields) ||
           DBase::ImportField(archive);
}

FieldEnumerator DBlockDiagramSettings::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DBlockDiagramSettings::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    // The base class counts levels from its own position, hence one less.
    return DBase::GetFieldEnumerator(level - 1);
}

void RegisterBlockDiagramSettingsType()
{
    // The object made here already holds the defaults from the constructor.
    TypeRegistry::SetFactory(DBlockDiagramSettings::kTypeId,
                             [] { return static_cast<DBase*>(new DBlockDiagramSettings); });
}

} // namespace td
