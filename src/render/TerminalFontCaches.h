#pragma once
// The run's two terminal font caches: the raster text fonts and the terminal fonts made
// from the font files. The terminal models reach them through TerminalFontSeam.h.

namespace td {

class CFontCache;
class CTextFontCache;

CTextFontCache& GetTextFontCache();
CFontCache& GetFontCache();

} // namespace td
