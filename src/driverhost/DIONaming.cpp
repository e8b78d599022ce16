/*
 * Holds one entry of an IO name list as seven fields and drives saving, copying, comparing and
 * text exchange from the one list in EnumerateFields. The controller stands outside that list, so
 * CopyFrom and loading leave it as it was. It selects the driver that names the data type and the
 * one that converts the address.
 */
#include "driverhost/DIONaming.h"

#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DIOValue.h"
#include "driverhost/CPLCDriver.h"
#include "platform/CodePage.h"

namespace td {

DIONaming::DIONaming(const DIONaming& other)
    : DBase(other),
      m_controller(other.m_controller)
{
    CopyFrom(other);
}

bool DIONaming::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DIONaming&>(object);
    *ref = FieldRef();
    // The position in this array is the number n of a field, and Serialize works from the same
    // list. A changed order would make entries already stored read back into the wrong fields.
    DDataField* const fields[] = {
        &self.m_address, &self.m_name, &self.m_comment, &self.m_tagbridgeName,
        &self.m_datatype, &self.m_tagId, &self.m_index,
    };
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

FieldEnumerator DIONaming::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DIONaming::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBase::GetFieldEnumerator(level - 1);
}

std::string DIONaming::GetDatatypeText() const
{
    CPLCDriver* driver = GetPlcDriver(m_controller);
    std::string prefix, name;
    short typeId = 0;
    if (GetDatatype() == 0 || !driver ||
        !driver->GetDatatypeString(static_cast<int32_t>(GetDatatype()), prefix, name, typeId))
        return {};
    return name;
}

void DIONaming::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DIONaming::EnumerateFields);
}

void DIONaming::Init()
{
    DBase::Init();
    m_datatype.SetValue(0);
    m_index.SetValue(0);
}

void DIONaming::CopyFrom(const DBase& other)
{
    if (&other == this)
        return;
    CopyBaseFrom(other);
    // An object of another type gives its base part only. The size is computed last, when the
    // fields have their new contents.
    if (other.GetTypeId() == kTypeId)
        CopyFieldList(*this, other, &DIONaming::EnumerateFields);
    ComputeSize();
}

bool DIONaming::IsEqualTo(const DBase& other) const
{
    return IsSameType(other) && CompareFieldList(*this, other, &DIONaming::EnumerateFields);
}

bool DIONaming::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DIONaming::EnumerateFields);
}

bool DIONaming::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DIONaming::EnumerateFields) || DBase::ImportField(archive);
}

std::unique_ptr<DBase> DIONaming::CreateNew() const
{
    return std::make_unique<DIONaming>(1);
}

// The address is converted through an IO field of the entry's own controller, so that a
// list of controller 2 follows driver 2, not the project's default controller.
bool DIONaming::ConvertIOToNewDriver()
{
    DIOValue io;
    io.SetDriverIndex(m_controller);
    io.SetRawText(GetIOAddress());
    const bool converted = io.ConvertToNewDriver();
    // A failed conversion leaves the address as it was. The address is also an index key in
    // DIONamingContainer, so a list holding this entry must rebuild its index afterwards.
    if (converted)
        SetIOAddress(io.GetAddress());
    return converted;
}

bool DIONaming::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // The tabs line up with the column stops that DIONamingContainer::PrintBody sets before its
    // entries are printed.
    return page.PrintLine(OemToAnsi(GetIOName() + "\t" + GetIOAddress() + "\t" + GetIOComment()),
                          PrintContext::kLineMode);
}

} // namespace td
