#pragma once
// The catalogue control's resources: bitmaps by number (Qt resources ":/catalogue/bitmaps/
// <number>.png" of the library, our own artwork), tool bar resources and strings by number
// from tables. Each part of the control adds its table once; a number found in no table has
// no resource.

#include <QImage>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace td::catalogue {

// A tool bar resource: the image size and one command per item (0 for a separator). Its
// images are the bitmap of the same number.
struct ToolBarResource {
    uint32_t id;
    int imageWidth;
    int imageHeight;
    std::vector<uint16_t> items;
};

struct StringResource {
    uint32_t id;
    const char* text;
};

void AddResourceTables(std::span<const ToolBarResource> toolBars, std::span<const StringResource> strings);

// A null image when the library has no bitmap of the number.
QImage LoadBitmapResource(uint32_t id);
const ToolBarResource* FindToolBarResource(uint32_t id);
// Empty when the string is missing.
QString LoadStringResource(uint32_t id);

} // namespace td::catalogue
