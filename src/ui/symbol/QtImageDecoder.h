#pragma once
// The picture decoder of the program: every format the image library reads (PNG, JPEG,
// GIF, TGA, TIFF and others where their plug-ins are installed) becomes a bitmap of 1, 4,
// 8 or 24 bits, so that symbol imports load more than Windows bitmaps. The older formats
// Qt's readers lack, PCX, DCX and PCD, told from the file's first bytes, go to
// ImageMagick (pictures/LegacyPictures.h) instead, within the same allocation limit
// (QImageReader::allocationLimit). A picture whose size DibPictureSizeAllowed refuses is
// refused from its header where the format gives the size there, before it is decoded.

#include "objects/lists/ImageDecoderSeam.h"

namespace td {

class QtImageDecoder : public ImageDecoder {
public:
    HDIB Decode(const std::string& path) override;
};

// Installs the program's decoder for the rest of the run.
void InstallQtImageDecoder();

} // namespace td
