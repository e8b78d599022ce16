// The pictures of the models' built-in symbols. The firmware pictures themselves are not
// known here: each bitmap id gets a generated stand-in of its own size (8 to 32 pixels
// wide, 8 to 24 high) in which the record's transparent colour occurs, made on first use
// as a library symbol's bitmap is, 8 bits per pixel in the current terminal's palette.
// A picture is kept per record and colour depth for as long as the program runs.

#include "terminal/BuiltInSymbol.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DSymbol.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <map>
#include <utility>

namespace td {

namespace {

struct Picture {
    HDIB dib;
    int32_t width = 0;
    int32_t height = 0;
};

struct Pictures {
    std::map<std::pair<const BuiltInSymbol*, int32_t>, Picture> byDepth;
    std::map<const BuiltInSymbol*, int32_t> uses;
};

Pictures& pictures()
{
    static Pictures all;
    return all;
}

int32_t currentColorCount()
{
    Terminal* terminal = GetCurrentTerminal();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    return display ? display->GetColorCount() : 0;
}

const Picture* findPicture(const BuiltInSymbol& symbol)
{
    const auto found = pictures().byDepth.find({&symbol, currentColorCount()});
    return found == pictures().byDepth.end() ? nullptr : &found->second;
}

// A frame of the transparent colour (index 1 where there is none) around stripes of the
// palette's colours, shifted by the bitmap id.
HDIB makePicture(const BuiltInSymbol& symbol, int32_t colors)
{
    const int32_t id = symbol.bitmapId < 0 ? -symbol.bitmapId : symbol.bitmapId;
    const int32_t width = 8 + id % 7 * 4;
    const int32_t height = 8 + id % 5 * 4;
    DSymbol holder;
    if (!holder.AllocBitmap(width, height))
        return nullptr;
    const bool transparent = symbol.transparentColor >= 0 && symbol.transparentColor < colors;
    const uint32_t frame = transparent ? uint32_t(symbol.transparentColor) : 1u;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            holder.SetPixel(uint32_t(x), uint32_t(y), edge ? frame : uint32_t((x / 2 + y / 2 + id) % colors));
        }
    }
    return DibCopy(holder.GetDIB());
}

} // namespace

bool BuiltInSymbol::Lock() const
{
    const int32_t colors = currentColorCount();
    if (colors == 0)
        return false;
    if (!findPicture(*this)) {
        HDIB dib = makePicture(*this, colors);
        if (!dib)
            return false;
        Picture picture;
        picture.width = DibWidth(*dib);
        picture.height = DibHeight(*dib);
        picture.dib = std::move(dib);
        pictures().byDepth[{this, colors}] = std::move(picture);
    }
    ++pictures().uses[this];
    return true;
}

void BuiltInSymbol::Unlock() const
{
    int32_t& uses = pictures().uses[this];
    if (uses > 0)
        --uses;
}

int32_t BuiltInSymbol::GetUseCount() const
{
    const auto found = pictures().uses.find(this);
    return found == pictures().uses.end() ? 0 : found->second;
}

int32_t BuiltInSymbol::GetWidth() const
{
    const Picture* picture = findPicture(*this);
    return picture ? picture->width : 0;
}

int32_t BuiltInSymbol::GetHeight() const
{
    const Picture* picture = findPicture(*this);
    return picture ? picture->height : 0;
}

const std::vector<uint8_t>* BuiltInSymbol::GetDib() const
{
    const Picture* picture = findPicture(*this);
    return picture ? picture->dib.get() : nullptr;
}

} // namespace td
