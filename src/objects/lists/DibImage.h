#pragma once
// Pictures from outside turned into bitmaps of the terminal's colours: the core reads
// Windows bitmap files itself; other formats go through the image decoder the user
// interface installs (ImageDecoderSeam.h). Without one they fail to load.

#include "objects/lists/Dib.h"

#include <cstdint>
#include <string>
#include <vector>

namespace td {

// Loads a picture file: a Windows bitmap directly, anything else through the installed
// decoder. Null when the file cannot be read or decoded.
HDIB DibLoadFile(const std::string& path);

// An 8-bit copy of the bitmap whose pixels are indices of the first colorCount colours
// of the palette (0xRRGGBB entries): the nearest colour of each pixel, or with dither the
// nearest colour after the error of the pixels before it was diffused (Floyd-Steinberg).
// An 8-bit pixel whose index is inside the colour count and whose colour is that of the
// palette keeps its index. Null for compressed or unreadable bitmaps.
HDIB DibReduceToPalette(const DibBytes& dib, const std::vector<uint32_t>& palette, uint32_t colorCount,
                        bool dither);

} // namespace td
