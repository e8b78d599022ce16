/*
 * Steps, subtracts, orders and range-checks PiC addresses for the serial driver. InModelRange
 * finds the model's row for the address kind and compares the number with its limits, and
 * AddOffset hands that same check to the stepping helper. Distance and Compare use the address
 * fields alone and do not look at the model.
 */
#include "PicSerialAddress.h"

#include "LdAddressText.h"
#include "LdModelRanges.h"

#include <array>

namespace td {

namespace {

// Every kind from index 1 to 65535: index 0 lies outside every row.
constexpr std::array<LdRangeRow, kPicKindCount> kPicRows = {{
    {PicBool, 1, 0xFFFF},       {PicByte, 1, 0xFFFF},     {PicWord, 1, 0xFFFF},  {PicDword, 1, 0xFFFF},
    {PicSint, 1, 0xFFFF},       {PicInt, 1, 0xFFFF},      {PicDint, 1, 0xFFFF},  {PicUsint, 1, 0xFFFF},
    {PicUint, 1, 0xFFFF},       {PicUdint, 1, 0xFFFF},    {PicReal, 1, 0xFFFF},  {PicString, 1, 0xFFFF},
    {PicTimeOfDay, 1, 0xFFFF},  {PicDateAndTime, 1, 0xFFFF}, {PicDate, 1, 0xFFFF}, {PicTime, 1, 0xFFFF},
}};

constexpr LdModelRanges kRanges[] = {{"PiC", kPicRows, nullptr}};

const LdRangeRow* rowOf(std::string_view model, int kind)
{
    // An unknown model and a kind without a row both end as nullptr, which InModelRange treats as
    // out of range.
    const LdModelRanges* ranges = LdFindModelRanges(kRanges, model);
    return ranges ? LdFindRangeRow(*ranges, kind) : nullptr;
}

} // namespace

bool PicSerialAddressModel::AddOffset(PicAddress& address, std::int32_t offset) const
{
    return LdStepSixteenBits(address.number, offset, [&](std::uint16_t number) {
        // The candidate number is tested in a copy, so the check itself does not alter the
        // address.
        PicAddress stepped = address;
        stepped.number = number;
        return InModelRange(stepped);
    });
}

bool PicSerialAddressModel::Distance(const PicAddress& a, const PicAddress& b, std::int32_t& distance) const
{
    // Kind and node are ignored: numbers 5 and 9 give -4.
    distance = std::int32_t{a.number} - std::int32_t{b.number};
    return true;
}

int PicSerialAddressModel::Compare(const PicAddress& a, const PicAddress& b) const
{
    return LdCompareInOrder({a.kind, a.number, a.node}, {b.kind, b.number, b.node});
}

bool PicSerialAddressModel::InModelRange(const PicAddress& address) const
{
    const LdRangeRow* row = rowOf(model, address.kind);
    return row != nullptr && address.number >= row->low && address.number <= row->high;
}

} // namespace td
