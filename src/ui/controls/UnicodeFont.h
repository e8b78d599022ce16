#pragma once
// The font of the Unicode text controls: the face of the setting "UnicodeFontFaceName"
// (the main frame asks the user for one while none is set), 16 pixels high.

class QFont;

namespace td {

QFont GetUnicodeFont();

} // namespace td
