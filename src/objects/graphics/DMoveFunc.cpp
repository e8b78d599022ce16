/*
 * Lists, checks and prints the fields of a move function, which pairs a signal per axis with a
 * position range and a value range. The table row is built from the enumeration, while the
 * detailed form names its fields one by one.
 */
#include "objects/graphics/DMoveFunc.h"

#include "core/PrintContext.h"
#include "objects/graphics/FuncChecks.h"

namespace td {

namespace {

constexpr uint32_t kHeading = 21056;

} // namespace

bool DMoveFunc::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& move = static_cast<DMoveFunc&>(object);
    return PickField(ref, n,
                     {&move.ioX, &move.ioY, &move.x1, &move.y1, &move.x2, &move.y2, &move.valLowX, &move.valHighX,
                      &move.valLowY, &move.valHighY});
}

int32_t DMoveFunc::GetCheckCode(DDataField** failing) const
{
    // The chain's own value is dropped: it stops at the first test that fails, and the code is
    // then read from check. Its order therefore decides which of several errors is reported.
    FuncCheck check(failing);
    // The ranges are tested on both axes whichever signals are set.
    check.WordSignal(ioX) && check.WordSignal(ioY) && check.Increasing(x1, x2) && check.Increasing(y1, y2) &&
        check.Increasing(valLowX, valHighX) && check.Increasing(valLowY, valHighY) && check.SomeSignal(ioX, ioY);
    return check.Code();
}

bool DMoveFunc::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode())
        return PrintRow(page, kHeading, JoinFieldTexts(*this, &DMoveFunc::EnumerateFields), {}, {});
    // Both axes share the label ids of their signal and value limits, so only the order, X before
    // Y, tells those lines apart.
    return PrintHeading(page, kHeading) && page.PrintField(581, ioX) && page.PrintField(581, ioY) &&
           page.PrintField(21047, x1) && page.PrintField(21048, y1) && page.PrintField(21049, x2) &&
           page.PrintField(21050, y2) && page.PrintField(21053, valLowX) && page.PrintField(21054, valHighX) &&
           page.PrintField(21053, valLowY) && page.PrintField(21054, valHighY);
}

} // namespace td
