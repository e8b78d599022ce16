#pragma once
// A symbol stored in a terminal model's firmware: its name as shown and stored, the id of
// the bitmap resource with its picture, and the colour index drawn transparent (-1 for
// none). Each model has a constant table of them; the index of a record is its position.
//
// Its picture is made on first use and kept while the record is in use. The pictures
// belong to the symbol drawing, which defines the operations below
// (objects/graphics/BuiltInSymbolPictures.cpp).

#include <cstdint>
#include <vector>

namespace td {

class BuiltInSymbol {
public:
    const char* name;
    int32_t bitmapId;
    int32_t transparentColor;

    // Makes the picture when it is missing and counts a use; false when it cannot be made
    // (no current terminal).
    bool Lock() const;
    // Counts a use off.
    void Unlock() const;
    int32_t GetUseCount() const;
    // The picture's size; 0 while it has not been made.
    int32_t GetWidth() const;
    int32_t GetHeight() const;
    // The picture, 8 bits per pixel in the current terminal's colours; null while it has
    // not been made.
    const std::vector<uint8_t>* GetDib() const;
    int32_t GetTransparentColor() const { return transparentColor; }
};

} // namespace td
