#pragma once
// The picture decoder of the program: every format the image library reads (PNG, JPEG,
// GIF, TGA, TIFF and others where their plug-ins are installed) becomes a bitmap of 1, 4,
// 8 or 24 bits, so that symbol imports load more than Windows bitmaps.

#include "objects/lists/ImageDecoderSeam.h"

namespace td {

class QtImageDecoder : public ImageDecoder {
public:
    HDIB Decode(const std::string& path) override;
};

// Installs the program's decoder for the rest of the run.
void InstallQtImageDecoder();

} // namespace td
