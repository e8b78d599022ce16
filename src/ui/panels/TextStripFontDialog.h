#pragma once
// The font choice of the text strip dialog: the scalable fonts with their styles and
// sizes, and beneath them the text colour.

#include "widgets/FontColorDialog.h"

namespace td {

using TextStripFontDialog = FontColorDialog;

} // namespace td
