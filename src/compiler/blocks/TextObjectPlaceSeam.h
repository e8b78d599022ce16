#pragma once
// What the text-block object converters need of the text objects: the row and column at
// which an object stands in its text block. The text objects define these
// (objects/text/DTxObject.cpp).

#include <cstdint>

namespace td {

class DBase;

// The object's row and column; false when the object is not a text object.
bool GetTextObjectPlace(const DBase& object, int32_t& row, int32_t& column);
// Moves the object to a row and column; false (nothing moved) when the object is not a
// text object or the place lies outside its row and column fields.
bool SetTextObjectPlace(DBase& object, int32_t row, int32_t column);

} // namespace td
