// What the TAVIRO 69 models decide about their display and version texts. A portrait
// class shares its landscape twin's version text.

#include "terminal/models/Taviro69.h"

#include "terminal/CreateOnce.h"
#include "terminal/TDisplay.h"

namespace td {

namespace {
const char kTaviro69_400[] = "TAVIRO 69 V4.00";
const char kTaviro69_410[] = "TAVIRO 69 V4.10";
const char kTaviro69_420[] = "TAVIRO 69 V4.20";
} // namespace

// The colour form of the 67: 256 colours; the orientation is fixed at the first call.
TDisplay* TAVIRO69_400::GetDisplay()
{
    const bool portrait = IsPortrait();
    return CreateOnce<TDisplay>(m_display, TDisplay::Layout {.kind = TDisplay::kGraphicDisplay,
                                                             .characterColumns = portrait ? 30 : 40,
                                                             .characterRows = portrait ? 40 : 30,
                                                             .width = portrait ? 240 : 320,
                                                             .height = portrait ? 320 : 240,
                                                             .colorCount = 256});
}

const char* TAVIRO69_400::GetVersionText() { return kTaviro69_400; }
const char* TAVIRO69PORTRAIT_400::GetVersionText() { return kTaviro69_400; }
const char* TAVIRO69PORTRAIT_410::GetVersionText() { return kTaviro69_410; }
// The portrait firmware 4.20 still reports itself as 4.10.
const char* TAVIRO69PORTRAIT_420::GetVersionText() { return kTaviro69_410; }
const char* TAVIRO69_410::GetVersionText() { return kTaviro69_410; }
const char* TAVIRO69_420::GetVersionText() { return kTaviro69_420; }

} // namespace td
