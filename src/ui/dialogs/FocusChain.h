#pragma once
// Walks over the tab stops of a window in its tab order (the focus chain runs once round
// the window): what the sheets and the function pages use to move the focus themselves.

class QWidget;

namespace td {

// Visible, enabled and taking the focus by Tab.
bool IsTabStop(const QWidget* widget);
// The first (or last) tab stop among the descendants of root; null when there is none.
QWidget* TabStopWithin(QWidget* root, bool last);
// The tab stop that follows (or, backwards, precedes) from in the window's tab order and
// lies inside root; null when the walk leaves root or comes round.
QWidget* NextTabStopWithin(QWidget* root, QWidget* from, bool backwards);
// Gives the first tab stop inside root the focus, as a dialog that opens does, unless the focus
// already lies inside root (a dialog that chose its own first control).
void FocusFirstTabStop(QWidget* root);
// The nearest tab stop before from in the window's tab order that lies outside root.
QWidget* PreviousTabStopOutside(QWidget* root, QWidget* from);

} // namespace td
