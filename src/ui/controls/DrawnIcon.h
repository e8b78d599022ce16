#pragma once
// The small pictures the program draws itself for the items of its trees and windows.

#include <QIcon>

#include <functional>

class QPainter;

namespace td {

// A 16 x 16 picture on a transparent ground, painted by draw.
QIcon DrawnIcon(const std::function<void(QPainter&)>& draw);

} // namespace td
