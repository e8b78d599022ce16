#include "pictures/LegacyPictures.h"

#include "objects/lists/DibImage.h"
#include "platform/Files.h"

#include <Magick++.h>

#include <cstring>
#include <exception>
#include <optional>

namespace td {

namespace {

// ImageMagick set up once for the process: its own limits as tight as the picture bounds,
// one thread, no pixel cache on disk.
void prepareMagick()
{
    static const bool prepared = [] {
        Magick::InitializeMagick(nullptr);
        Magick::ResourceLimits::width(MagickCore::MagickSizeType(kMaxPictureSide));
        Magick::ResourceLimits::height(MagickCore::MagickSizeType(kMaxPictureSide));
        Magick::ResourceLimits::area(MagickCore::MagickSizeType(kMaxPicturePixels));
        Magick::ResourceLimits::thread(1);
        Magick::ResourceLimits::disk(0);
        return true;
    }();
    (void)prepared;
}

const char* magickName(LegacyPictureFormat format)
{
    switch (format) {
    case LegacyPictureFormat::Pcx: return "PCX";
    case LegacyPictureFormat::Dcx: return "DCX";
    case LegacyPictureFormat::Pcd: return "PCD";
    case LegacyPictureFormat::None: break;
    }
    return nullptr;
}

// A fresh image told to read the format alone, quietly (warnings are no faults), the first
// page of a multi-page file.
Magick::Image readerOf(LegacyPictureFormat format)
{
    Magick::Image image;
    image.quiet(true);
    image.magick(magickName(format));
    if (format == LegacyPictureFormat::Dcx) {
        image.subImage(0);
        image.subRange(1);
    }
    return image;
}

} // namespace

LegacyPictureFormat LegacyPictureFormatOf(std::string_view head)
{
    const auto byte = [&head](size_t at) { return static_cast<unsigned char>(head[at]); };
    // The DCX page table's mark, 987654321 little-endian.
    if (head.size() >= 4 && byte(0) == 0xB1 && byte(1) == 0x68 && byte(2) == 0xDE && byte(3) == 0x3A)
        return LegacyPictureFormat::Dcx;
    // The Photo CD's image pack information at 2048.
    if (head.size() >= kLegacyPictureHeadBytes && head.substr(2048, 4) == "PCD_")
        return LegacyPictureFormat::Pcd;
    // The PCX header: its mark, a known version, run-length encoding, 1, 2, 4 or 8 bits.
    if (head.size() >= 128 && byte(0) == 0x0A && (byte(1) <= 5 && byte(1) != 1) && byte(2) == 1
        && (byte(3) == 1 || byte(3) == 2 || byte(3) == 4 || byte(3) == 8))
        return LegacyPictureFormat::Pcx;
    return LegacyPictureFormat::None;
}

HDIB ReadLegacyPicture(const std::string& path, uint64_t maxPixelBytes)
{
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        return nullptr;
    const LegacyPictureFormat format = LegacyPictureFormatOf(*bytes);
    if (format == LegacyPictureFormat::None)
        return nullptr;
    prepareMagick();
    try {
        const Magick::Blob blob(bytes->data(), bytes->size());
        // The size from the header first: nothing of the picture's size is made before it
        // is known to fit.
        Magick::Image header = readerOf(format);
        header.ping(blob);
        const int64_t width = int64_t(header.columns());
        const int64_t height = int64_t(header.rows());
        if (!DibPictureSizeAllowed(width, height) || (maxPixelBytes != 0 && uint64_t(width * height) * 4 > maxPixelBytes))
            return nullptr;
        Magick::Image image = readerOf(format);
        image.read(blob);
        if (int64_t(image.columns()) != width || int64_t(image.rows()) != height)
            return nullptr;
        // Photo CD pictures are stored as YCC.
        if (image.colorSpace() != MagickCore::sRGBColorspace)
            image.colorSpace(MagickCore::sRGBColorspace);
        HDIB dib = DibCreate(int32_t(width), int32_t(height), 24);
        if (!dib)
            return nullptr;
        // Blue, green, red as the bitmap's rows hold them, the bottom row first.
        const uint32_t stride = DibStride(*dib);
        for (int64_t y = 0; y < height; ++y)
            image.write(0, ::ssize_t(y), size_t(width), 1, "BGR", Magick::CharPixel,
                        DibBits(*dib) + size_t(height - 1 - y) * stride);
        return dib;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace td
