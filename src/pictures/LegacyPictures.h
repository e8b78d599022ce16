#pragma once
// Pictures of the older formats that Qt's image readers lack, read with ImageMagick's
// Magick++ (Debian libmagick++-6.q16-dev): ZSoft Paintbrush (PCX), its multi-page form
// (DCX: the first page) and Kodak Photo CD (PCD: the 768 x 512 base image). The format is
// told from the file's first bytes and ImageMagick is given the bytes with that format
// named, so that it never guesses another format nor reads a file name of its own. The
// other formats of the symbol import's filter list (CMP, FPX, MPT) no library of Debian
// reads; they stay unread. Qt-free; the program's decoder (ui/symbol/QtImageDecoder.h)
// calls it for these formats only.

#include "objects/lists/Dib.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum class LegacyPictureFormat { None, Pcx, Dcx, Pcd };

// The bytes a file needs for its format to be told (the Photo CD mark lies at 2048).
inline constexpr size_t kLegacyPictureHeadBytes = 2052;
// The format shown by the first bytes of a file (up to kLegacyPictureHeadBytes of them);
// None for any other.
LegacyPictureFormat LegacyPictureFormatOf(std::string_view head);

// The picture of the file as a 24-bit bitmap; null when the file is of none of these
// formats or cannot be read, or when its size, read from its header before anything is
// decoded, is one DibPictureSizeAllowed refuses or would take more than maxPixelBytes at
// four bytes a pixel (0: no bound beyond DibPictureSizeAllowed).
HDIB ReadLegacyPicture(const std::string& path, uint64_t maxPixelBytes);

} // namespace td
