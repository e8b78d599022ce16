#pragma once
// The preview of a symbol in a control: the picture of a built-in or library symbol drawn
// at the control's top left corner on white, reduced by the smallest whole factor that
// makes it fit, never enlarged, its transparent pixels in colour 15.

#include "platform/DibLayout.h"

#include <cstdint>
#include <string>

class QPainter;
class QSize;
class QWidget;

namespace td {

// Paints the symbol of the (short) name, in the OEM code page, onto a client area of the
// size: white from (1, 1), then the picture when the name has one.
void PaintSymbolPreview(const std::string& name, QPainter& painter, const QSize& client);
// The same for a picture with its transparent colour (negative or 0xFFFF: none).
void PaintPicturePreview(const DibBytes* dib, int32_t transparent, QPainter& painter, const QSize& client);
// The same for a name in the ANSI code page into the control's contents; called while the
// control paints.
void DrawSymbolPreview(const std::string& name, QWidget& control);

} // namespace td
