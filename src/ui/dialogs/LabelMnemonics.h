#pragma once
// The "&" of a label marks its mnemonic: Alt and the letter move the focus to the control
// the label names, and the "&" is never shown. A label shows it as it is unless it has a
// buddy, so the labels of a window are given theirs as a dialog's static texts have them.

class QWidget;

namespace td {

// Every label inside root whose text holds a "&" and that has no buddy gets as its buddy
// the control that follows it in the tab order (the next widget of the focus chain that
// takes the focus by Tab and lies inside root); a label that no such control follows
// loses the mnemonic from its text ("&&" stays one "&").
void BindLabelMnemonics(QWidget& root);

} // namespace td
