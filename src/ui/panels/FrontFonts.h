#pragma once
// Colours and fonts of the front panels between the project's forms (colour values with
// red in the low byte, logical fonts) and Qt's.

#include "core/fields/DFLOGFONT.h"

#include <QColor>
#include <QFont>

#include <cstdint>

namespace td {

QColor FromColorRef(uint32_t rgb);
uint32_t ToColorRef(const QColor& color);
// The face, a pixel size of the height's magnitude (none for height 0), weight, italic,
// underline and strike-out.
QFont FontFromLogFont(const LogFont& font);
// The font a font dialog shows for a logical font of the point size.
QFont DialogFontOf(const LogFont& font, int32_t pointSize);
// Takes the face, style and point size of a font chosen in a font dialog; the height
// stays for the caller to derive for its device.
void TakeChosenFont(const QFont& chosen, LogFont& font, int32_t& pointSize);

} // namespace td
