/*
 * Lists, checks and prints a property function that picks between two values by a signal, which
 * has to be digital. The check passes the digital test and its failure code to the shared signal
 * check. Printing puts both values in one table row, or each on its own line under a heading.
 */
#include "objects/graphics/DDigProp.h"

#include "core/PrintContext.h"

namespace td {

namespace {

constexpr uint32_t kDigPropHeading = 541;
constexpr int32_t kMustBeBit = 1010;

} // namespace

bool DDigProp::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& prop = static_cast<DDigProp&>(object);
    return PickField(ref, n, {&prop.propertyName, &prop.io, &prop.offValue, &prop.onValue});
}

int32_t DDigProp::GetCheckCode(DDataField** failing) const
{
    return checkSignal(&DIOValue::IsDigital, kMustBeBit, failing);
}

bool DDigProp::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode())
        return PrintRow(page, kDigPropHeading, rowStart() + " " + offValue.Get() + " " + onValue.Get(), {}, {});
    return PrintHeading(page, kDigPropHeading) && page.PrintField(544, propertyName) &&
           page.PrintField(536, GetObjectId()) && page.PrintField(581, io) && page.PrintField(543, offValue) &&
           page.PrintField(542, onValue);
}

} // namespace td
