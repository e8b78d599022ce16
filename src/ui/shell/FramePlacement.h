#pragma once
// The placement of a project window as the settings keep it under "Position": show state
// (1 normal, 2 minimised, 3 maximised), minimised and maximised positions (both -1: a
// window of the project window area has none of its own) and the normal rectangle as
// left, top, right, bottom.

#include <string>

class QRect;
class QSize;
class QWidget;

namespace td {

std::string FormatFramePlacement(const QWidget& frame, const QRect& normal);
// Applies a stored entry to the frame (a window stored minimised opens restored) and gives
// the frame's normal rectangle; false for an empty entry, which leaves the frame alone. A
// stored rectangle below minimum leaves the frame's size as it is.
bool ApplyFramePlacement(QWidget& frame, const std::string& entry, QRect& normalGeometry, const QSize& minimum);

} // namespace td
