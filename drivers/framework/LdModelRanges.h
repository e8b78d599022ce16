#pragma once
// Number ranges per PLC model: one block per model, found by the model's name without regard
// to case, holding the range of each device and the rule for station numbers.

#include <cstdint>
#include <span>
#include <string_view>

struct LdRangeRow {
    int device;
    std::uint32_t low;
    std::uint32_t high;
};

struct LdModelRanges {
    const char* model;
    std::span<const LdRangeRow> rows;
    bool (*stationAllowed)(std::uint32_t station);
};

// The block of the model; null when the table has none.
const LdModelRanges* LdFindModelRanges(std::span<const LdModelRanges> table, std::string_view model);
// The device's row in the block; null when it has none.
const LdRangeRow* LdFindRangeRow(const LdModelRanges& ranges, int device);
// Whether the device has a row in the block and the number lies in its range.
bool LdInModelRange(const LdModelRanges& ranges, int device, std::uint32_t number);
// Whether the table has a block for the model whose ranges hold the device and number and
// whose rule takes the station.
bool LdAddressInModelRanges(std::span<const LdModelRanges> table, std::string_view model, int device,
                            std::uint32_t number, std::uint32_t station);
