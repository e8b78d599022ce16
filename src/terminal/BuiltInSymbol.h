#pragma once
// A symbol stored in a terminal model's firmware: its name as shown and stored, the id of
// the bitmap with its picture, and the colour index drawn transparent (-1 for none). Each
// model has a constant table of them; the index of a record is its position. The pictures
// are made and kept by the symbol drawing's cache (objects/graphics/BuiltInSymbolRef.h).

#include <cstdint>

namespace td {

class BuiltInSymbol {
public:
    const char* name;
    int32_t bitmapId;
    int32_t transparentColor;
};

} // namespace td
