/*
 * Turns picture files into bitmaps and reduces bitmaps to 8-bit indices of a given palette.
 * Loading looks at the file's first bytes: Windows bitmaps are parsed directly, everything else
 * goes to the one decoder held in a file-wide pointer, which has to be set before such a load.
 * Loading and reduction share one size limit. The reduction is a separate step that the caller
 * runs on a loaded picture; it walks the pixels top-down, left to right, an order its error
 * diffusion depends on.
 */
#include "objects/lists/DibImage.h"

#include "objects/lists/ImageDecoderSeam.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstring>

namespace td {

namespace {

// Not owned: replacing it deletes nothing, so the installer keeps the decoder alive while it is
// set.
ImageDecoder* g_decoder = nullptr;

// The squared distance of two 0xRRGGBB colours, each channel given separately.
int64_t distance(int32_t r, int32_t g, int32_t b, uint32_t rgb)
{
    const int64_t dr = r - int32_t((rgb >> 16) & 0xFF);
    const int64_t dg = g - int32_t((rgb >> 8) & 0xFF);
    const int64_t db = b - int32_t(rgb & 0xFF);
    return dr * dr + dg * dg + db * db;
}

uint32_t nearest(int32_t r, int32_t g, int32_t b, const std::vector<uint32_t>& palette, uint32_t count)
{
    // Needs a count of at least 1 and no larger than the palette. The strict comparison below lets
    // the lowest index win among equally near colours.
    uint32_t best = 0;
    int64_t bestDistance = INT64_MAX;
    for (uint32_t i = 0; i < count; ++i) {
        const int64_t d = distance(r, g, b, palette[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// The colour of pixel (x, y) as 0xRRGGBB.
uint32_t pixelColor(const DibBytes& dib, uint32_t x, uint32_t y)
{
    if (DibBitCount(dib) != 24)
        return DibGetColor(dib, DibGetPixel(dib, x, y));
    // Rows are stored bottom-up: in a bitmap 10 high, y = 0 is stored row 9. The three bytes of a
    // pixel are blue, green, red.
    const uint8_t* row = DibBits(dib) + size_t(DibHeight(dib) - 1 - int32_t(y)) * DibStride(dib);
    const uint8_t* p = row + size_t(x) * 3;
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

int32_t clampChannel(int32_t value) { return std::clamp(value, 0, 255); }

} // namespace

ImageDecoder* SetImageDecoder(ImageDecoder* decoder)
{
    ImageDecoder* previous = g_decoder;
    g_decoder = decoder;
    return previous;
}

ImageDecoder* GetImageDecoder() { return g_decoder; }

bool DibPictureSizeAllowed(int64_t width, int64_t height)
{
    // The side limits also keep the product far inside 64 bits. 32767 x 2048 is 67106816 pixels
    // and passes the limit of 67108864; 32767 x 2049 does not.
    return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide
        && width * height <= kMaxPicturePixels;
}

HDIB DibLoadFile(const std::string& path)
{
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        return nullptr;
    HDIB picture;
    if (bytes->size() >= 2 && (*bytes)[0] == 'B' && (*bytes)[1] == 'M')
        picture = DibReadBmp(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    else if (g_decoder)
        picture = g_decoder->Decode(path);
    // The order matters: the form is checked before width and height are read from the header.
    if (!picture || !DibIsWellFormed(*picture) || !DibPictureSizeAllowed(DibWidth(*picture), DibHeight(*picture)))
        return nullptr;
    return picture;
}

HDIB DibReduceToPalette(const DibBytes& dib, const std::vector<uint32_t>& palette, uint32_t colorCount,
                        bool dither)
{
    // The cap of 256 keeps each index within 8 bits; the palette size keeps lookups in range.
    const uint32_t count = std::min<uint32_t>(colorCount, uint32_t(std::min<size_t>(palette.size(), 256)));
    if (count == 0 || DibCompression(dib) != 0 || !DibPictureSizeAllowed(DibWidth(dib), DibHeight(dib)))
        return nullptr;
    const int32_t width = DibWidth(dib);
    const int32_t height = DibHeight(dib);
    HDIB result = DibCreate(width, height, 8);
    if (!result)
        return nullptr;
    DibSetColorTable(*result, std::vector<uint32_t>(palette.begin(), palette.begin() + count));
    const bool indexed8 = DibBitCount(dib) == 8;
    // The error carried to the current and the next row, three channels per pixel with a
    // pixel of room on either side.
    std::vector<int32_t> current(size_t(width + 2) * 3, 0);
    std::vector<int32_t> next(size_t(width + 2) * 3, 0);
    for (int32_t y = 0; y < height; ++y) {
        // After the swap this buffer still holds the finished row's errors, which would otherwise
        // be added again.
        std::fill(next.begin(), next.end(), 0);
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t rgb = pixelColor(dib, uint32_t(x), uint32_t(y));
            if (indexed8) {
                const uint32_t index = DibGetPixel(dib, uint32_t(x), uint32_t(y));
                // Keeps duplicates apart: if entries 0 and 16 are both black, a pixel of 16 stays
                // 16, where the search would give 0. Error that reached such a pixel is dropped.
                if (index < count && palette[index] == rgb) {
                    DibSetPixel(*result, uint32_t(x), uint32_t(y), index);
                    continue;
                }
            }
            // Errors are kept in sixteenths and divided only here.
            int32_t* error = &current[size_t(x + 1) * 3];
            const int32_t r = clampChannel(int32_t((rgb >> 16) & 0xFF) + (dither ? error[0] / 16 : 0));
            const int32_t g = clampChannel(int32_t((rgb >> 8) & 0xFF) + (dither ? error[1] / 16 : 0));
            const int32_t b = clampChannel(int32_t(rgb & 0xFF) + (dither ? error[2] / 16 : 0));
            const uint32_t index = nearest(r, g, b, palette, count);
            DibSetPixel(*result, uint32_t(x), uint32_t(y), index);
            if (!dither)
                continue;
            // Taken from the clamped channels, so the error stays within 255 either way and cannot
            // build up.
            const int32_t delta[3] = {r - int32_t((palette[index] >> 16) & 0xFF),
                                      g - int32_t((palette[index] >> 8) & 0xFF), b - int32_t(palette[index] & 0xFF)};
            // The weights add up to 16: a delta of 32 hands on 14, 6, 10 and 2.
            for (int c = 0; c < 3; ++c) {
                current[size_t(x + 2) * 3 + c] += delta[c] * 7;
                next[size_t(x) * 3 + c] += delta[c] * 3;
                next[size_t(x + 1) * 3 + c] += delta[c] * 5;
                next[size_t(x + 2) * 3 + c] += delta[c] * 1;
            }
        }
        std::swap(current, next);
    }
    return result;
}

} // namespace td
