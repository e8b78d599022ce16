#pragma once
// The numbers by which windows travel through the components' 32-bit handle values. The
// table is process-wide (kept on the application object), so a number the host hands out
// names the same window in every component library. 0 is no window.

#include <cstdint>

class QWidget;

namespace td {

class WindowHandles {
public:
    // The window's number, given on first request.
    static int32_t Handle(QWidget* window);
    // The window of a number; null for 0, an unknown number, or a window that is gone.
    static QWidget* Window(int32_t handle);
};

} // namespace td
