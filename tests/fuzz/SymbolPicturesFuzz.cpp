// Fuzz target: a Windows bitmap file taken as a symbol's picture: read, then reduced to the
// 16 colours of a colour terminal, with and without dither. A bitmap that reads is well
// formed, and its reduced copy is too; it reduces exactly when it is uncompressed and of a
// size DibPictureSizeAllowed takes (the rest is refused before anything is allocated).

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "objects/lists/DibImage.h"

#include <vector>

using namespace td;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    const HDIB dib = DibReadBmp(std::vector<uint8_t>(data, data + size));
    if (!dib)
        return 0;
    fuzz::Require(DibIsWellFormed(*dib));
    const std::vector<uint32_t> palette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                           0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                           0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    const bool reducible = DibCompression(*dib) == 0 && DibPictureSizeAllowed(DibWidth(*dib), DibHeight(*dib));
    for (const bool dither : {false, true}) {
        const HDIB reduced = DibReduceToPalette(*dib, palette, 16, dither);
        fuzz::Require(bool(reduced) == reducible);
        if (reduced)
            fuzz::Require(DibIsWellFormed(*reduced) && DibBitCount(*reduced) == 8 && DibWidth(*reduced) == DibWidth(*dib)
                          && DibHeight(*reduced) == DibHeight(*dib));
    }
    return 0;
}
