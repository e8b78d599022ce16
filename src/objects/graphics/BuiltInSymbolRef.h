#pragma once
// The picture cache of the terminals' built-in symbols, reached through a handle on one row
// of a model's built-in symbol table. A row's picture is loaded from the picture source by
// the row's bitmap id on first use, fitted to the current terminal the way a library
// symbol's picture is (cut to the display, reduced to the terminal's palette) and kept, with
// a count of holders, for the rest of the run. One picture is kept per row, palette and
// display size, so models that share a table but differ in colours or display each get
// their own. Callers draw from or copy the picture; they never change or free it.
//
// Use: Acquire, then GetDib, GetWidth, GetHeight and GetTransparentColor as needed, then
// Release (also after a failed Acquire, where it changes nothing).

#include "objects/lists/Dib.h"

#include <cstdint>
#include <functional>
#include <string>

namespace td {

class BuiltInSymbol;

class BuiltInSymbolRef {
public:
    explicit BuiltInSymbolRef(const BuiltInSymbol& row) : m_row(&row) {}

    // Loads the picture for the current terminal unless it is there, and counts a holder;
    // false (count unchanged) when it cannot be loaded.
    bool Acquire();
    // Counts a holder off; false when none was counted. The picture stays.
    bool Release();
    // The picture's size; a picture not yet loaded is loaded first without keeping a
    // holder. 0 when it cannot be loaded.
    uint32_t GetWidth();
    uint32_t GetHeight();
    // The picture for the current terminal; null while it is not loaded (nothing is
    // loaded here).
    const DibBytes* GetDib() const;
    int32_t GetTransparentColor() const;
    std::string GetName() const;
    // The holders counted for the current terminal's picture.
    int32_t GetRefCount() const;

private:
    const BuiltInSymbol* m_row;
};

// The picture of a row's bitmap id as the firmware holds it (any palette, any size); null
// when there is no picture of that id. The row is given whole so that the generated
// stand-ins can show its transparent colour.
using BuiltInPictureSource = std::function<HDIB(const BuiltInSymbol& row)>;
// Installs the source pictures are loaded from (empty: the generated pictures); answers
// the previous one. Pictures already loaded stay.
BuiltInPictureSource SetBuiltInPictureSource(BuiltInPictureSource source);

} // namespace td
