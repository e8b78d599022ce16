#pragma once
// What the block header and create dialogs share: the scratch block a dialog edits, the
// block kind radios with the width and screen-size radios that follow the kind, the row
// width and screen size of a new text block, and opening the editor of a new block.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QObject;
class QRadioButton;

namespace td {

class DBlock;
class DTextBlock;

// A block of the kind with the number, outside every project, that takes the header
// fields and the key field of from when it is given.
std::unique_ptr<DBlock> MakeScratchBlock(int32_t number, bool graphic, const DBlock* from);

// The block type, block width and screen size radios of a block dialog and their group
// boxes ("BlockType", "BlockWidth", "ScreenSize"; null until laid out).
struct BlockKindRadios {
    QRadioButton* graphic = nullptr;
    QRadioButton* text = nullptr;
    QRadioButton* lineBreaks = nullptr;
    QRadioButton* fixedWidth = nullptr;
    std::array<QRadioButton*, 3> sizes{};
    QGroupBox* typeGroup = nullptr;
    QGroupBox* widthGroup = nullptr;
    QGroupBox* sizeGroup = nullptr;
};
// Puts the radios into their group boxes side by side in the row answered; a click on
// "Graphic" or "Text" calls onKind with true or false, while context lives.
QHBoxLayout* LayOutBlockKindRadios(BlockKindRadios& radios, QObject* context, std::function<void(bool graphic)> onKind);
// The width and size radios for a block of the kind just chosen. text null (a graphic
// block): no width and no size. A text block with a width of its own: the fixed width first
// ("EOL" needs a printer setup); one without: line breaks, the width group shown only where
// the block has no screen size. The screen sizes are shown where the display has text sizes,
// the first one checked when none is. widthEditable enables the width group.
void ShowWidthAndSizeOfKind(const BlockKindRadios& radios, const DTextBlock* text, bool widthEditable);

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
