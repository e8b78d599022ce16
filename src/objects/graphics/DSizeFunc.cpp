/*
 * Supplies the field list, origin choices, signal check and print-out of the size function. The
 * inherited copy, compare, archive and text code walks the list of EnumerateFields, and so does
 * the table row, so a field left out of it would be missing from all of these.
 */
#include "objects/graphics/DSizeFunc.h"

#include "core/PrintContext.h"
#include "objects/graphics/FuncChecks.h"

namespace td {

namespace {

constexpr uint32_t kSizeFuncHeading = 21057;

EnumEntry g_origins[] = {
    {DSizeFunc::LowerLeft, {}, "LowerLeft", 21209, 0},
    {DSizeFunc::UpperLeft, {}, "UpperLeft", 21210, 0},
    {DSizeFunc::UpperRight, {}, "UpperRight", 21211, 0},
    {DSizeFunc::LowerRight, {}, "LowerRight", 21212, 0},
};
EnumArray g_originTable(g_origins, 4);

} // namespace

EnumArray& DSizeFunc::OriginField::GetEnumArray() const
{
    return g_originTable.LoadTexts();
}

bool DSizeFunc::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& size = static_cast<DSizeFunc&>(object);
    // The position in this list is the n of the enumeration, so moving a field also moves it in
    // the table row.
    return PickField(ref, n,
                     {&size.ioX, &size.ioY, &size.minX, &size.minY, &size.maxX, &size.maxY, &size.valLowX,
                      &size.valHighX, &size.valLowY, &size.valHighY, &size.origin});
}

void DSizeFunc::SetMoveFuncPresent(bool present)
{
    m_moveFuncPresent = present;
    // The origin is set once, at this call; a later origin.SetValue is not held back by the flag.
    if (present)
        origin.SetValue(UpperLeft);
}

int32_t DSizeFunc::GetCheckCode(DDataField** failing) const
{
    FuncCheck check(failing);
    // The chain stops at the first failure. With both signals empty the two word tests pass and
    // the third gives 1013 with ioY.
    check.WordSignal(ioX) && check.WordSignal(ioY) && check.SomeSignal(ioX, ioY);
    return check.Code();
}

bool DSizeFunc::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode())
        return PrintRow(page, kSizeFuncHeading, JoinFieldTexts(*this, &DSizeFunc::EnumerateFields), {}, {});
    return PrintHeading(page, kSizeFuncHeading) && page.PrintField(581, ioX) && page.PrintField(581, ioY) &&
           page.PrintField(21043, minX) && page.PrintField(21044, minY) && page.PrintField(21045, maxX) &&
           page.PrintField(21046, maxY) && page.PrintField(21051, valLowX) && page.PrintField(21052, valHighX) &&
           page.PrintField(21051, valLowY) && page.PrintField(21052, valHighY) && page.PrintField(21055, origin);
}

} // namespace td
