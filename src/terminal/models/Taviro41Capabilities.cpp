// What the TAVIRO 41 models decide about system blocks, their display and version texts.
// The portrait class shares the landscape class's version text.

#include "terminal/models/Taviro41.h"

#include "terminal/CreateOnce.h"
#include "terminal/TDisplay.h"

namespace td {

namespace {
const char kTaviro41_420[] = "TAVIRO 41 V4.20";
} // namespace

// The block set of the 71 line without block 997.
bool TAVIRO41_420::IsSystemBlockNo(int32_t blockNo)
{
    return Base::IsSystemBlockNo(blockNo) && blockNo != GetSystemBlockNo7();
}

// Sixteen grey tones that the screen shows as black and white: every colour but 0 and 15
// is dithered.
TDisplay* TAVIRO41_420::GetDisplay()
{
    const bool portrait = IsPortrait();
    return CreateOnce<TDisplay>(m_display, TDisplay::Layout {.kind = TDisplay::kGraphicDisplay,
                                                             .characterColumns = portrait ? 30 : 40,
                                                             .characterRows = portrait ? 40 : 30,
                                                             .width = portrait ? 240 : 320,
                                                             .height = portrait ? 320 : 240,
                                                             .colorCount = 16,
                                                             .alternativePalette = true,
                                                             .greyDither = true});
}

const char* TAVIRO41_420::GetVersionText() { return kTaviro41_420; }
const char* TAVIRO41PORTRAIT_420::GetVersionText() { return kTaviro41_420; }

} // namespace td
