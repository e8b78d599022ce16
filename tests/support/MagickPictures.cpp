/*
 * Builds pages of packed colours and encodes them through Magick++: each page becomes an RGB byte
 * image, and the list goes to one writer call. Library exceptions end as a false result.
 */
#include "support/MagickPictures.h"

#include <Magick++.h>

#include <exception>
#include <list>

namespace td::test {

MagickPage SplitPage(int width, int height, int splitX, uint32_t left, uint32_t right)
{
    MagickPage page{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            page.rgb.push_back(x < splitX ? left : right);
    return page;
}

bool WriteMagickPicture(const std::filesystem::path& path, const std::string& format, const std::vector<MagickPage>& pages)
{
    // The static's initialiser runs once, before the first image is made.
    static const bool initialized = [] {
        Magick::InitializeMagick(nullptr);
        return true;
    }();
    (void)initialized;
    try {
        std::list<Magick::Image> images;
        for (const MagickPage& page : pages) {
            std::vector<unsigned char> bytes;
            for (const uint32_t colour : page.rgb) {
                // 0x123456 becomes 0x12, 0x34, 0x56, matching the "RGB" map; read() expects width
                // * height such triples.
                bytes.push_back(static_cast<unsigned char>(colour >> 16));
                bytes.push_back(static_cast<unsigned char>(colour >> 8));
                bytes.push_back(static_cast<unsigned char>(colour));
            }
            Magick::Image image;
            image.read(size_t(page.width), size_t(page.height), "RGB", Magick::CharPixel, bytes.data());
            image.magick(format);
            images.push_back(image);
        }
        // The prefix selects the format whatever the path's extension; true joins the pages into
        // one file where the format allows.
        Magick::writeImages(images.begin(), images.end(), format + ":" + path.string(), true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace td::test
