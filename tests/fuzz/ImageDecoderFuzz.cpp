// Fuzz target: a picture file of any format imported as a symbol. The program's decoder
// (the image library's readers, and ImageMagick for PCX, DCX and PCD, installed as at
// start-up) makes it a bitmap of 1, 8 or 24 bits of a size DibPictureSizeAllowed takes; a symbol then loads the file for a two-colour, a 16-colour and a 256-colour
// display. Whatever decodes loads, and a loaded symbol is an 8-bit bitmap no larger than
// the display whose pixels are colours the display has; what does not decode is refused.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DibImage.h"
#include "project/DProject.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/symbol/QtImageDecoder.h"

#include <QImageReader>

#include <algorithm>
#include <string_view>

using namespace td;

namespace {

struct Display {
    int32_t modelId;
    int32_t colors;
    bool dither;
};

const Display kDisplays[] = {{130, 2, false}, {131, 16, true}, {137, 256, false}};

// A loaded symbol: 8 bits, the picture cut to the display, every pixel a colour of the
// display.
void checkSymbol(const DSymbol& symbol, const DibBytes& picture, const TDisplay& display)
{
    const DibBytes* dib = symbol.GetDIB();
    fuzz::Require(dib && DibIsWellFormed(*dib) && DibBitCount(*dib) == 8);
    fuzz::Require(DibWidth(*dib) == std::min(DibWidth(picture), display.GetWidth()));
    fuzz::Require(DibHeight(*dib) == std::min(DibHeight(picture), display.GetHeight()));
    for (uint32_t y = 0; y < uint32_t(DibHeight(*dib)); ++y)
        for (uint32_t x = 0; x < uint32_t(DibWidth(*dib)); ++x)
            fuzz::Require(symbol.GetPixel(x, y) < uint32_t(display.GetColorCount()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    for (const Display& display : kDisplays) {
        DProject& project = fuzz::ModelProject(display.modelId);
        fuzz::Require(project.GetTerminal() && project.GetTerminal()->GetDisplay()->GetColorCount() == display.colors);
    }
    InstallQtImageDecoder();
    // Pictures beyond a megabyte take the same path, only slower: each run stays short (the
    // limit bounds ImageMagick's pictures too).
    QImageReader::setAllocationLimit(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    // No suffix: the readers tell the format from the bytes.
    const std::string path = fuzz::WriteInput("picture", data, size).string();
    const HDIB decoded = QtImageDecoder().Decode(path);
    if (decoded)
        fuzz::Require(DibIsWellFormed(*decoded) && DibCompression(*decoded) == 0
                      && (DibBitCount(*decoded) == 1 || DibBitCount(*decoded) == 8 || DibBitCount(*decoded) == 24)
                      && DibPictureSizeAllowed(DibWidth(*decoded), DibHeight(*decoded)));
    // A file starting "BM" is read as a Windows bitmap by the core, not by the decoder.
    const bool bitmapFile = std::string_view(reinterpret_cast<const char*>(data), size).starts_with("BM");
    for (const Display& display : kDisplays) {
        DProject& project = fuzz::ModelProject(display.modelId);
        CurrentProjectScope current(&project);
        DSymbol symbol;
        const int32_t result = symbol.LoadFromFile(path, display.dither);
        if (bitmapFile) {
            if (result == DSymbol::kLoaded)
                checkSymbol(symbol, *symbol.GetDIB(), *project.GetTerminal()->GetDisplay());
        } else {
            fuzz::Require(result == (decoded ? DSymbol::kLoaded : DSymbol::kLoadFailed));
            if (decoded)
                checkSymbol(symbol, *decoded, *project.GetTerminal()->GetDisplay());
        }
        if (result != DSymbol::kLoaded)
            fuzz::Require(symbol.GetDIB() == nullptr);
    }
    return 0;
}
