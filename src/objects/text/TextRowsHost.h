#pragma once
// What a text object needs of the text block that holds it: the block's row width and its
// number. The text block implements it; the text objects never include the block, so that
// the block folder may use this one and not the other way round.

#include <cstdint>

namespace td {

class TextRowsHost {
public:
    virtual ~TextRowsHost() = default;
    // The number of columns after which text runs on into the next row; 0 = free rows.
    virtual int32_t GetTextRowWidth() const = 0;
    // The block number shown in the objects' display names.
    virtual int32_t GetTextBlockNo() const = 0;
};

} // namespace td
