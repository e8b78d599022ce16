#pragma once
// Symbols named by screen objects, looked up first among the current model's built-in
// symbols and then in the project's library: their size, and drawing them onto the
// current terminal drawing context in their own size or scaled into a box.

#include <cstdint>
#include <string>

namespace td {

// The built-in symbol's size, else the library symbol's, else 10 x 10; always 1.
int32_t GetSymbolSize(const std::string& name, int32_t& width, int32_t& height);

// Draws the symbol with its top-left corner at (x1, y1): scaled to (x2 - x1 + 1) x
// (y2 - y1 + 1) pixels when x2 and y2 are both non-zero, else in its own size. Nothing
// without a current context, for an unknown name or a symbol without a picture.
void DrawSymbol(const std::string& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

} // namespace td
