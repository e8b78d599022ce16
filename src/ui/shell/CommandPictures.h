#pragma once
// The pictures of the commands on the tool bars and palettes. The standard commands (new,
// open, save, print, cut, copy, paste, undo, delete, find, zoom, help) come from the
// desktop's icon theme, with a picture of our own where the theme has none; every other
// command is drawn here as a small picture of what it does or places.

#include <QIcon>
#include <QPixmap>

#include <cstdint>

class QPainter;

namespace td {

// Draws the command's picture into a box of the given size at the painter's origin; a
// command without a picture of its own (a spare slot) leaves the box empty. marked adds
// the sign of a switched-on state (a small green dot in the lower right corner).
void DrawCommandPicture(QPainter& painter, uint32_t id, QSize size, bool marked = false);
// The picture of the command as its button shows it: the theme's icon of a standard
// command, else the drawn one.
QIcon CommandIcon(uint32_t id, const QPixmap& drawn);

} // namespace td
