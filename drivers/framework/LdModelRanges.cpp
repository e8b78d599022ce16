#include "LdModelRanges.h"

#include "platform/TextCompare.h"

const LdModelRanges* LdFindModelRanges(std::span<const LdModelRanges> table, std::string_view model)
{
    for (const LdModelRanges& block : table) {
        if (td::EqualsNoCase(block.model, model))
            return &block;
    }
    return nullptr;
}

const LdRangeRow* LdFindRangeRow(const LdModelRanges& ranges, int device)
{
    for (const LdRangeRow& row : ranges.rows) {
        if (row.device == device)
            return &row;
    }
    return nullptr;
}

bool LdInModelRange(const LdModelRanges& ranges, int device, std::uint32_t number)
{
    const LdRangeRow* row = LdFindRangeRow(ranges, device);
    return row && number >= row->low && number <= row->high;
}

bool LdAddressInModelRanges(std::span<const LdModelRanges> table, std::string_view model, int device,
                            std::uint32_t number, std::uint32_t station)
{
    const LdModelRanges* ranges = LdFindModelRanges(table, model);
    return ranges && LdInModelRange(*ranges, device, number) && ranges->stationAllowed(station);
}
