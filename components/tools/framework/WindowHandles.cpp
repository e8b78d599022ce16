/*
 * Numbers windows on request, keeping each number as a property of its widget and the last one
 * given on the application, and finds a window by searching the widgets.
 */
#include "WindowHandles.h"

#include <QApplication>
#include <QWidget>

namespace td {

namespace {

constexpr const char* kHandleProperty = "tdWindowHandle";
constexpr const char* kLastHandleProperty = "tdLastWindowHandle";

} // namespace

int32_t WindowHandles::Handle(QWidget* window)
{
    if (!window || !qApp)
        return 0;
    if (const QVariant known = window->property(kHandleProperty); known.isValid())
        return known.toInt();
    // An unset property reads as 0, so the first number is 1.
    const int32_t handle = qApp->property(kLastHandleProperty).toInt() + 1;
    qApp->setProperty(kLastHandleProperty, handle);
    window->setProperty(kHandleProperty, handle);
    return handle;
}

QWidget* WindowHandles::Window(int32_t handle)
{
    // 0 must be refused first, since widgets without a number also read as 0.
    if (handle == 0 || !qApp)
        return nullptr;
    for (QWidget* window : QApplication::allWidgets())
        if (window->property(kHandleProperty).toInt() == handle)
            return window;
    return nullptr;
}

} // namespace td
