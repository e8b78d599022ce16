#pragma once
// A tool's bitmap resources: Qt resources of the tool's library under a folder of its own
// (":/<folder>/<id>"), since every library's resources share one tree in the process.

#include <QImage>

namespace td {

// A null image when the library has no such bitmap.
QImage LoadToolBitmap(const char* folder, int id);

} // namespace td
