#pragma once
// The bitmap lines of a symbol's section in the project file, after its field lines.
// Scan-line form (terminals with 2 or 16 colours): every pixel row from the top packed
// (2 colours: 8 pixels a byte, first in the top bit; 16 colours: 2 a byte, first in the
// high nibble) and written in lines of at most 30 bytes as upper-case hexadecimal, keys
// "Scanline<row>" and "Sc<row>,<byte offset>". Chunk form (256 colours): the stored pixel
// array cut into chunks of 5000 bytes, each LZO1X-1-compressed when that is smaller, keys
// "CS,<chunk>,<compressed size or 0>" and "CC,<chunk>,<byte offset>".
//
// The chunk reader keeps one state for the whole program between lines, since a chunk
// spans many lines; one symbol is read at a time.

#include "objects/lists/Dib.h"

#include <cstdint>
#include <functional>

namespace td {

class TextArchive;

enum class SymbolLineKind { None, ScanLine, Chunk };

// The kind of the archive's current key line.
SymbolLineKind GetSymbolLineKind(TextArchive& archive);

// Write the lines of an 8-bit bitmap; false after the first line that could not be written.
bool WriteSymbolScanLines(TextArchive& archive, const DibBytes& dib, int32_t colorCount);
bool WriteSymbolChunks(TextArchive& archive, const DibBytes& dib);

// The symbol's 8-bit bitmap, made on the first bitmap line; null when it cannot be made.
using SymbolBitmapSource = std::function<DibBytes*()>;

// Read one line into the bitmap; false when the key lacks its numbers or there is no
// bitmap. A row or chunk outside the bitmap is ignored.
bool ReadSymbolScanLine(TextArchive& archive, const SymbolBitmapSource& bitmap, int32_t colorCount);
bool ReadSymbolChunkLine(TextArchive& archive, const SymbolBitmapSource& bitmap);

// Forgets a chunk being read (tests; a "CS" line also starts afresh).
void ResetSymbolChunkReader();

} // namespace td
