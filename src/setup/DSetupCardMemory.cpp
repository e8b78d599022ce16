/*
 * Supplies the keyword tables behind the three choices of a memory card record, hands out the
 * fields by index and prints them. The constructor applies the defaults. The tables are shared by
 * all records, while each field holds only its own number, which is looked up in the table when a
 * text is wanted.
 */
#include "setup/DSetupCardMemory.h"

#include "setup/SetupPage.h"

namespace td {

namespace {

EnumEntry g_uses[] = {
    {DSetupCardMemory::UseMemExp, {}, "MemExp", 11904, 0},
    {DSetupCardMemory::UseBackup, {}, "Backup", 11905, 0},
};
// The count has to match the rows above and the field's GetEnumCount, so a new choice changes all
// three places.
EnumArray g_useTable(g_uses, 2);
EnumEntry g_makers[] = {
    {DSetupCardMemory::MakerAMD, {}, "AMD", 11920, 0},
};
EnumArray g_makerTable(g_makers, 1);
EnumEntry g_sizes[] = {
    {DSetupCardMemory::Size4MB, {}, "4MB", 11936, 0},
    {DSetupCardMemory::Size8MB, {}, "8MB", 11937, 0},
};
EnumArray g_sizeTable(g_sizes, 2);

} // namespace

EnumArray& DSetupCardMemory::UseField::GetEnumArray() const
{
    return g_useTable.LoadTexts();
}

EnumArray& DSetupCardMemory::ManufacturerField::GetEnumArray() const
{
    return g_makerTable.LoadTexts();
}

EnumArray& DSetupCardMemory::SizeField::GetEnumArray() const
{
    return g_sizeTable.LoadTexts();
}

DSetupCardMemory::DSetupCardMemory()
{
    ApplyDefaults();
}

bool DSetupCardMemory::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupCardMemory&>(object);
    DDataField* const fields[] = {&self.use, &self.manufacturer, &self.size};
    *ref = FieldRef();
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

uint32_t DSetupCardMemory::GetSizeBytes() const
{
    // A field still at its initial 0 matches no case and gives 0. Value 2 gives 8 * 1024 * 1024 =
    // 8388608.
    switch (size.GetValue()) {
    case Size4MB: return 4194304;
    case Size8MB: return 8388608;
    default: return 0;
    }
}

bool DSetupCardMemory::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return PrintSetupLine(page, 11680, use.GetTextValue()) && PrintSetupLine(page, 11681, manufacturer.GetTextValue()) &&
           PrintSetupLine(page, 11682, size.GetTextValue());
}

} // namespace td
