#include "objects/graphics/BuiltInSymbolRef.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DSymbol.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace td {

namespace {

// The colour table of the generated pictures: the standard 16 colours.
constexpr std::array<uint32_t, 16> kPictureColors = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// The firmware pictures themselves are not known here: each bitmap id gets a stand-in of
// its own size (8 to 32 pixels wide, 8 to 24 high): a frame of the row's transparent colour
// (index 1 where there is none) around stripes of the 16 colours, shifted by the id.
HDIB generatedPicture(const BuiltInSymbol& row)
{
    const int32_t id = row.bitmapId < 0 ? -row.bitmapId : row.bitmapId;
    const int32_t width = 8 + id % 7 * 4;
    const int32_t height = 8 + id % 5 * 4;
    HDIB dib = DibCreate(width, height, 8);
    if (!dib)
        return nullptr;
    DibSetColorTable(*dib, {kPictureColors.begin(), kPictureColors.end()});
    const uint32_t colors = kPictureColors.size();
    const bool transparent = row.transparentColor >= 0 && uint32_t(row.transparentColor) < colors;
    const uint32_t frame = transparent ? uint32_t(row.transparentColor) : 1u;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            DibSetPixel(*dib, uint32_t(x), uint32_t(y), edge ? frame : uint32_t(x / 2 + y / 2 + id) % colors);
        }
    }
    return dib;
}

// What a picture was fitted to: the row, the terminal's palette and the display size.
using PictureKey = std::tuple<const BuiltInSymbol*, std::vector<uint32_t>, int32_t, int32_t>;

struct Picture {
    HDIB dib;
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t holders = 0;
};

struct Cache {
    std::map<PictureKey, Picture> pictures;
    BuiltInPictureSource source;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

// The key of the row for the current terminal; none without a terminal display.
std::optional<PictureKey> currentKey(const BuiltInSymbol* row)
{
    Terminal* terminal = GetCurrentTerminal();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    if (!display)
        return std::nullopt;
    std::vector<uint32_t> palette = display->GetColorTable();
    palette.resize(std::min(palette.size(), size_t(std::max(display->GetColorCount(), 0))));
    return PictureKey{row, std::move(palette), GetDisplayWidth(), GetDisplayHeight()};
}

Picture* findPicture(const BuiltInSymbol* row)
{
    const std::optional<PictureKey> key = currentKey(row);
    if (!key)
        return nullptr;
    const auto found = cache().pictures.find(*key);
    return found == cache().pictures.end() ? nullptr : &found->second;
}

HDIB loadPicture(const BuiltInSymbol& row)
{
    const BuiltInPictureSource& source = cache().source;
    return source ? source(row) : generatedPicture(row);
}

} // namespace

BuiltInPictureSource SetBuiltInPictureSource(BuiltInPictureSource source)
{
    std::swap(cache().source, source);
    return source;
}

bool BuiltInSymbolRef::Acquire()
{
    if (Picture* picture = findPicture(m_row)) {
        ++picture->holders;
        return true;
    }
    std::optional<PictureKey> key = currentKey(m_row);
    if (!key)
        return false;
    const HDIB loaded = loadPicture(*m_row);
    if (!loaded)
        return false;
    // The picture is fitted as a library symbol's is; the symbol hands it over.
    DSymbol fitter;
    if (!fitter.FitBitmapToTerminal(loaded.get()) || !fitter.GetDIB())
        return false;
    Picture picture;
    picture.width = fitter.xSize.GetValue();
    picture.height = fitter.ySize.GetValue();
    picture.dib = DibCopy(fitter.GetDIB());
    picture.holders = 1;
    cache().pictures.emplace(std::move(*key), std::move(picture));
    return true;
}

bool BuiltInSymbolRef::Release()
{
    Picture* picture = findPicture(m_row);
    if (!picture || picture->holders == 0)
        return false;
    --picture->holders;
    return true;
}

uint32_t BuiltInSymbolRef::GetWidth()
{
    if (!findPicture(m_row) && Acquire())
        Release();
    const Picture* picture = findPicture(m_row);
    return picture ? picture->width : 0;
}

uint32_t BuiltInSymbolRef::GetHeight()
{
    if (!findPicture(m_row) && Acquire())
        Release();
    const Picture* picture = findPicture(m_row);
    return picture ? picture->height : 0;
}

const DibBytes* BuiltInSymbolRef::GetDib() const
{
    const Picture* picture = findPicture(m_row);
    return picture ? picture->dib.get() : nullptr;
}

int32_t BuiltInSymbolRef::GetTransparentColor() const
{
    return m_row->transparentColor;
}

std::string BuiltInSymbolRef::GetName() const
{
    return m_row->name ? m_row->name : "";
}

int32_t BuiltInSymbolRef::GetRefCount() const
{
    const Picture* picture = findPicture(m_row);
    return picture ? picture->holders : 0;
}

} // namespace td
