#pragma once
// The decoder of picture formats the core does not read itself (PNG, JPEG, GIF...). The
// user interface installs one built on its image library; until then only Windows bitmap
// files load.

#include "objects/lists/Dib.h"

#include <string>

namespace td {

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // The picture as a bitmap of 1, 4, 8 or 24 bits; null when it cannot be decoded.
    virtual HDIB Decode(const std::string& path) = 0;
};

// Installs the decoder (null removes it) and returns the previous one.
ImageDecoder* SetImageDecoder(ImageDecoder* decoder);
ImageDecoder* GetImageDecoder();

} // namespace td
