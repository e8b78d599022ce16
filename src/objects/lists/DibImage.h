#pragma once
// Pictures from outside turned into bitmaps of the terminal's colours: the core reads
// Windows bitmap files itself; other formats go through the image decoder the user
// interface installs (ImageDecoderSeam.h). Without one they fail to load.

#include "objects/lists/Dib.h"

#include <cstdint>
#include <string>
#include <vector>

namespace td {

// The sizes a picture from outside may have, for every path that makes a bitmap of one
// (the symbol import, the file dialog's preview, the decoders): at least one pixel each
// way (a picture of no pixels is nothing a terminal can show), at most kMaxPictureSide
// each way and kMaxPicturePixels in all, so that no buffer made for it (the decoded
// picture, its reduced copy, the rows of the colour reduction) passes a few hundred
// megabytes. The check comes before anything of the picture's size is allocated.
inline constexpr int64_t kMaxPictureSide = 32767;
inline constexpr int64_t kMaxPicturePixels = int64_t(64) << 20;
bool DibPictureSizeAllowed(int64_t width, int64_t height);

// Loads a picture file: a Windows bitmap directly, anything else through the installed
// decoder. Null when the file cannot be read or decoded, or when its size is not one
// DibPictureSizeAllowed takes.
HDIB DibLoadFile(const std::string& path);

// An 8-bit copy of the bitmap whose pixels are indices of the first colorCount colours
// of the palette (0xRRGGBB entries): the nearest colour of each pixel, or with dither the
// nearest colour after the error of the pixels before it was diffused (Floyd-Steinberg).
// An 8-bit pixel whose index is inside the colour count and whose colour is that of the
// palette keeps its index. Null for compressed or unreadable bitmaps and for sizes
// DibPictureSizeAllowed refuses (checked before anything is allocated).
HDIB DibReduceToPalette(const DibBytes& dib, const std::vector<uint32_t>& palette, uint32_t colorCount,
                        bool dither);

} // namespace td
