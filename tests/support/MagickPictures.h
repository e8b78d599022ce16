#pragma once
// Picture files of the older formats (PCX, DCX, PCD) written at test time by ImageMagick's
// own writers (Magick++), so that no sample file is kept or fetched. Library
// td_test_magick_pictures (tests/CMakeLists.txt).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace td::test {

// One page: its colours as 0xRRGGBB, row by row from the top.
struct MagickPage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;
};

// A page of two colours: left of splitX left, the rest right.
MagickPage SplitPage(int width, int height, int splitX, uint32_t left, uint32_t right);

// Writes the pages in the format ImageMagick knows by that name ("PCX", "DCX", "PCD");
// a format of one page takes the first. False when ImageMagick failed.
bool WriteMagickPicture(const std::filesystem::path& path, const std::string& format, const std::vector<MagickPage>& pages);

} // namespace td::test
