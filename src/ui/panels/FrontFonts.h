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

} // namespace td
