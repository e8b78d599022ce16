/*
 * Keeps four page settings for the printed documentation and runs them all through one field list.
 * EnumerateFields hands out a field per index, and saving, copying, comparing, text export and
 * import walk that list. A new setting therefore needs a place in the list as well as a default in
 * setDefaults. The constructor and Init share those defaults, so a new object and a reset one
 * agree.
 */
#include "objects/lists/DKDPrinterSetup.h"

#include "core/ChildSections.h"
#include "core/TypeRegistry.h"
#include "core/VerifySeam.h"

#include <array>
#include <iterator>

namespace td {

namespace {

EnumEntry g_sizeRows[] = {
    {DKDPrinterSetup::kSmall, "Small", "Small", 11450, 0},
    {DKDPrinterSetup::kLarge, "Large", "Large", 11451, 0},
};
EnumArray g_sizeTable(g_sizeRows, static_cast<int>(std::size(g_sizeRows)));

EnumEntry g_locationRows[] = {
    {DKDPrinterSetup::kTop, "Top", "Top", 11452, 0},
    {DKDPrinterSetup::kBottom, "Bottom", "Bottom", 11453, 0},
    {DKDPrinterSetup::kNone, "None", "None", 11454, 0},
};
EnumArray g_locationTable(g_locationRows, static_cast<int>(std::size(g_locationRows)));

} // namespace

EnumArray& DKDPrinterSetup::HeaderSizeField::GetEnumArray() const { return g_sizeTable.LoadTexts(); }
int DKDPrinterSetup::HeaderSizeField::GetEnumCount() const { return g_sizeTable.GetCount(); }
EnumArray& DKDPrinterSetup::HeaderLocationField::GetEnumArray() const { return g_locationTable.LoadTexts(); }
int DKDPrinterSetup::HeaderLocationField::GetEnumCount() const { return g_locationTable.GetCount(); }

DKDPrinterSetup::DKDPrinterSetup()
{
    setDefaults();
}

void DKDPrinterSetup::setDefaults()
{
    headerSize.SetValue(kLarge);
    headerLocation.SetValue(kBottom);
    boldPrompt.SetValue(true);
    printGraphics.SetValue(true);
}

bool DKDPrinterSetup::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& s = static_cast<DKDPrinterSetup&>(object);
    const std::array<DDataField*, 4> fields = {&s.headerSize, &s.headerLocation, &s.boldPrompt, &s.printGraphics};
    // Index 0 gives headerSize and index 3 printGraphics; index 4 or a negative one ends the walk
    // with false and a null field.
    if (n < 0 || static_cast<size_t>(n) >= fields.size())
        return false;
    ref->field = fields[static_cast<size_t>(n)];
    return true;
}

void DKDPrinterSetup::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DKDPrinterSetup::EnumerateFields);
}

void DKDPrinterSetup::Init()
{
    DBase::Init();
    setDefaults();
}

void DKDPrinterSetup::CopyFrom(const DBase& other)
{
    // The enumerator casts its object without a check, so the type must be settled before the
    // fields are copied. Another type, or the object itself, changes nothing.
    if (&other == this || !dynamic_cast<const DKDPrinterSetup*>(&other))
        return;
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DKDPrinterSetup::EnumerateFields);
}

bool DKDPrinterSetup::IsEqualTo(const DBase& other) const
{
    bool result = IsSameType(other);
    // Matching type ids are required because the enumerator casts unchecked. Under IsValidateAll
    // the fields are compared even after IsSameType has failed; with result as the last operand
    // CompareFieldList still runs, yet an earlier mismatch keeps the outcome false.
    if (other.GetTypeId() == GetTypeId() && (result || IsValidateAll()))
        result = CompareFieldList(*this, other, &DKDPrinterSetup::EnumerateFields) && result;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

bool DKDPrinterSetup::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DKDPrinterSetup::EnumerateFields);
}

bool DKDPrinterSetup::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DKDPrinterSetup::EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DKDPrinterSetup::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DKDPrinterSetup::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    // Other levels belong to the base class, with one level taken off for this class.
    return DBase::GetFieldEnumerator(level - 1);
}

void RegisterPrinterSetupType()
{
    TypeRegistry::SetFactory(DKDPrinterSetup::kTypeId, [] { return static_cast<DBase*>(new DKDPrinterSetup); });
}

} // namespace td
