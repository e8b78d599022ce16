/*
 * Finds tab stops by walking the window's focus chain, which is circular, so each walk ends when
 * it is back at the widget it started from. A widget counts as inside a root only when it is a
 * descendant; the root itself is never returned as its own tab stop.
 */
#include "ui/dialogs/FocusChain.h"

#include <QWidget>

namespace td {

namespace {

QWidget* step(QWidget* widget, bool backwards)
{
    return backwards ? widget->previousInFocusChain() : widget->nextInFocusChain();
}

} // namespace

bool IsTabStop(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0;
}

QWidget* TabStopWithin(QWidget* root, bool last)
{
    QWidget* window = root->window();
    QWidget* found = nullptr;
    QWidget* widget = window;
    do {
        widget = widget->nextInFocusChain();
        // In a do-while loop, continue jumps to the loop condition, so the walk still ends at the
        // window.
        if (!root->isAncestorOf(widget) || !IsTabStop(widget))
            continue;
        found = widget;
        if (!last)
            break;
    } while (widget != window);
    return found;
}

QWidget* NextTabStopWithin(QWidget* root, QWidget* from, bool backwards)
{
    QWidget* first = TabStopWithin(root, false);
    QWidget* last = TabStopWithin(root, true);
    // From the end stop the answer is null; the circular walk would otherwise go on to the stop at
    // the other end of root.
    if (from == (backwards ? first : last))
        return nullptr;
    for (QWidget* widget = step(from, backwards); widget != from; widget = step(widget, backwards)) {
        if (root->isAncestorOf(widget) && IsTabStop(widget))
            return widget;
    }
    return nullptr;
}

void FocusFirstTabStop(QWidget* root)
{
    QWidget* focus = root->window()->focusWidget();
    if (focus && (focus == root || root->isAncestorOf(focus)))
        return;
    // Reached by the dialog's own navigation, an edit selects its text as a tabbed-to one does.
    if (QWidget* first = TabStopWithin(root, false))
        first->setFocus(Qt::TabFocusReason);
}

QWidget* PreviousTabStopOutside(QWidget* root, QWidget* from)
{
    for (QWidget* widget = from->previousInFocusChain(); widget != from; widget = widget->previousInFocusChain()) {
        if (widget != root && !root->isAncestorOf(widget) && IsTabStop(widget))
            return widget;
    }
    return nullptr;
}

} // namespace td
