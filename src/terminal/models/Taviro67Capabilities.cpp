// What the TAVIRO 67 models decide about their display, front hardware and version
// texts. They have a touch screen and no keys or LEDs on the front. A portrait class
// shares its landscape twin's version text.

#include "terminal/models/Taviro67.h"

#include "terminal/CreateOnce.h"
#include "terminal/TDisplay.h"

namespace td {

namespace {
const char kTaviro67_400[] = "TAVIRO 67 V4.00";
const char kTaviro67_410[] = "TAVIRO 67 V4.10";
const char kTaviro67_420[] = "TAVIRO 67 V4.20";
} // namespace

// Sixteen grey tones; the orientation is fixed when the display is first asked for.
TDisplay* TAVIRO67_400::GetDisplay()
{
    const bool portrait = IsPortrait();
    return CreateOnce<TDisplay>(m_display, TDisplay::Layout {.kind = TDisplay::kGraphicDisplay,
                                                             .characterColumns = portrait ? 30 : 40,
                                                             .characterRows = portrait ? 40 : 30,
                                                             .width = portrait ? 240 : 320,
                                                             .height = portrait ? 320 : 240,
                                                             .colorCount = 16,
                                                             .alternativePalette = true});
}

TLed* TAVIRO67_400::GetLeds() { return nullptr; }
TFKey* TAVIRO67_400::GetFunctionKeys() { return nullptr; }
TFKey* TAVIRO67_400::GetKeyboardKeys() { return nullptr; }
TFKey* TAVIRO67_400::GetKeyFieldKeys() { return nullptr; }
TFKey* TAVIRO67_400::GetMacroKeys() { return nullptr; }
bool TAVIRO67_400::GetKeyPosition(int32_t, GrRect&, int32_t&) { return false; }

const char* TAVIRO67_400::GetVersionText() { return kTaviro67_400; }
const char* TAVIRO67PORTRAIT_400::GetVersionText() { return kTaviro67_400; }
const char* TAVIRO67PORTRAIT_410::GetVersionText() { return kTaviro67_410; }
const char* TAVIRO67PORTRAIT_420::GetVersionText() { return kTaviro67_420; }
const char* TAVIRO67_410::GetVersionText() { return kTaviro67_410; }
const char* TAVIRO67_420::GetVersionText() { return kTaviro67_420; }

} // namespace td
