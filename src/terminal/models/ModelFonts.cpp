// The font numbers, code pages, preview text fonts and terminal fonts of the models. The
// class tree does not follow the font families (the ZEV 90 continues the ZEV 50, the
// Q300 the Q700, the Q50 the Q100), so some classes name their family's answer again.

#include "terminal/TerminalFonts.h"
#include "terminal/models/Taviro12.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro60.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro71.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/Taviro91.h"
#include "terminal/models/ZevModels.h"

#include "core/fields/DFFont.h"

namespace td {

namespace {
constexpr int32_t kResizable32 = 32;
constexpr int32_t kResizable127 = 127;
} // namespace

// Kind is Font or FixedFont: the model's number and name operations of that kind.
#define TD_FONT_LIST(Model, Kind, List, Resizable)                                                                     \
    int32_t Model::Get##Kind##Index(DF##Kind* font) { return GetFontNumber(List, font, Resizable); }                   \
    void Model::Get##Kind##Name(int32_t fontNo, DF##Kind& font) { SetFontByNumber(List, fontNo, font, Resizable); }

#define TD_PREVIEW_FONTS(Model, Rows)                                                                                  \
    CTextFont* Model::GetPreviewTextFont(int32_t screenSize, int32_t, int32_t charSet)                                 \
    {                                                                                                                  \
        return GetPreviewFont(*this, Rows, screenSize, charSet);                                                       \
    }

#define TD_TERMINAL_FONTS(Model, Rows)                                                                                 \
    CCachedFont* Model::GetTerminalFont(int32_t charSet) { return GetTerminalFontOf(Rows, charSet); }

// ZEV 50: no numbered fonts, no code pages, its own 6x8 fonts.
TD_PREVIEW_FONTS(ZEV50_230, PreviewFonts::Zev50)
TD_TERMINAL_FONTS(ZEV50_230, TerminalFonts::Zev50)

// ZEV 90: six numbered fonts, no numbered fixed fonts, the legacy glyph tables and the
// standard preview and terminal fonts.
TD_FONT_LIST(ZEV90_100, Font, FontList::L6, kNoResizableFont)
void ZEV90_100::SelectCodePage(int32_t codePage) { SelectCodePageTables(CharacterTables::Legacy, codePage); }
void ZEV90_100::ResetCodePage() { ResetRasterPattern(); }
TD_PREVIEW_FONTS(ZEV90_100, PreviewFonts::Standard)
TD_TERMINAL_FONTS(ZEV90_100, TerminalFonts::Standard)

// Q700 and the graphic models after it: seven numbered fonts and fixed fonts, the
// graphic table set.
TD_FONT_LIST(ZEVQ700_100, Font, FontList::L7, kNoResizableFont)
TD_FONT_LIST(ZEVQ700_100, FixedFont, FontList::L7, kNoResizableFont)
void ZEVQ700_100::SelectCodePage(int32_t codePage) { SelectCodePageTables(CharacterTables::Graphic, codePage); }
void ZEVQ700_100::ResetCodePage() {}

// Q300 and the character-display models: eight numbered fonts, the character-display
// table set and the Q300 preview fonts.
TD_FONT_LIST(ZEVQ300_100, Font, FontList::L8, kNoResizableFont)
void ZEVQ300_100::SelectCodePage(int32_t codePage)
{
    SelectCodePageTables(CharacterTables::CharacterDisplay, codePage);
}
TD_PREVIEW_FONTS(ZEVQ300_100, PreviewFonts::Q300)

TD_PREVIEW_FONTS(ZEVQ200_100, PreviewFonts::Q200)
TD_TERMINAL_FONTS(ZEVQ200_100, TerminalFonts::Q200)
TD_PREVIEW_FONTS(ZEVQ100_400, PreviewFonts::Q100)
TD_TERMINAL_FONTS(ZEVQ100_400, TerminalFonts::Q100)
TD_PREVIEW_FONTS(ZEVQ50_100, PreviewFonts::Q200)
TD_PREVIEW_FONTS(TAVIRO12_400, PreviewFonts::Q200)
TD_TERMINAL_FONTS(TAVIRO12_400, TerminalFonts::Q200)

// Resizable fonts: number 32 on the TAVIRO 30 and 60, 127 on the graphic TAVIRO models.
TD_FONT_LIST(TAVIRO30_400, Font, FontList::L7, kResizable32)
TD_FONT_LIST(TAVIRO60_400, Font, FontList::L7, kResizable32)
TD_FONT_LIST(TAVIRO30_410, Font, FontList::L8, kResizable32)
TD_FONT_LIST(TAVIRO30_410, FixedFont, FontList::L8, kNoResizableFont)
TD_FONT_LIST(TAVIRO60_410, Font, FontList::L8, kResizable32)
TD_FONT_LIST(TAVIRO60_410, FixedFont, FontList::L8, kNoResizableFont)
TD_FONT_LIST(TAVIRO70_400, Font, FontList::L7, kResizable127)
TD_FONT_LIST(TAVIRO71_400, Font, FontList::L7, kResizable127)
TD_FONT_LIST(TAVIRO90_400, Font, FontList::L7, kResizable127)
TD_FONT_LIST(TAVIRO91_400, Font, FontList::L7, kResizable127)

#undef TD_FONT_LIST
#undef TD_PREVIEW_FONTS
#undef TD_TERMINAL_FONTS

} // namespace td
