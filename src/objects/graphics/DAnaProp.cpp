/*
 * Lists, checks and prints a property function whose signal has to be analog. The check passes the
 * analog test and its failure code to the shared signal check. Printing gives one row in table
 * mode, otherwise a heading and a line per field, stopping at the first one refused.
 */
#include "objects/graphics/DAnaProp.h"

#include "core/PrintContext.h"
#include "platform/Numbers.h"

namespace td {

namespace {

constexpr uint32_t kHeading = 540;
constexpr int32_t kMustBeWord = 1012;

} // namespace

bool DAnaProp::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& prop = static_cast<DAnaProp&>(object);
    return PickField(ref, n, {&prop.propertyName, &prop.io, &prop.length});
}

int32_t DAnaProp::GetCheckCode(DDataField** failing) const
{
    return checkSignal(&DIOValue::IsAnalog, kMustBeWord, failing);
}

bool DAnaProp::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode())
        return PrintRow(page, kHeading, rowStart() + " - " + FormatC("%u", length.GetValue()), {}, {});
    return PrintHeading(page, kHeading) && page.PrintField(544, propertyName) && page.PrintField(536, GetObjectId()) &&
           page.PrintField(581, io) && page.PrintField(21103, length);
}

} // namespace td
