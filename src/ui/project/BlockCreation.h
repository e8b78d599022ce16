#pragma once
// What the block header and create dialogs share: the scratch block a dialog edits, the
// screen-size radios, the row width and screen size of a new text block, and opening the
// editor of a new block.

#include <array>
#include <cstdint>
#include <memory>

class QLineEdit;
class QRadioButton;

namespace td {

class DBlock;
class DTextBlock;

// A block of the kind with the number, outside every project, that takes the header
// fields and the key field of from when it is given.
std::unique_ptr<DBlock> MakeScratchBlock(int32_t number, bool graphic, const DBlock* from);

// Whether the current display has text sizes (text blocks with a screen size of their own).
bool DisplayHasTextSizes();
// The current display's character columns; 0 without a display.
int32_t DisplayTextColumns();
// Labels the primary and alternative size radios "<rows>x<columns>" and hides the
// alternative one when both sizes are equal.
void LabelScreenSizeRadios(const std::array<QRadioButton*, 3>& sizes);

// A new text block's rows: the display's columns for a fixed width unless the block has a
// screen size, free rows (0) for line breaks.
void ApplyNewTextBlockWidth(DTextBlock& block, bool fixedWidth, bool lineBreaks);
// ScreenSize from the radio chosen (0 primary, 1 alternative, 2 "Report"): the display's
// rows and columns of that size, or "Report". With reportWhenAlike an alternative size that
// shares its rows or its columns with the primary one is stored as "Report".
void ApplyScreenSizeChoice(DTextBlock& block, int32_t choice, bool reportWhenAlike);

// The number typed into a block number edit; -1 when it is none.
int32_t EnteredBlockNumber(const QLineEdit& edit);
// "Selected block already exists!" (caption "Warning"); the number edit takes the focus
// with its text selected.
void RefuseTakenBlockNumber(QLineEdit& edit);
// The current project's block list makes the block of the number with the kind and header
// of scratch and every view is told (hint 1); a block taken from a template is copied into
// it whole, keeping the number. Null when the list refuses the block.
DBlock* CreateBlockLike(int32_t number, const DBlock& scratch, bool fromTemplate);

// Opens the graphic or text editor of the block.
void OpenBlockEditor(const DBlock& block);

} // namespace td
