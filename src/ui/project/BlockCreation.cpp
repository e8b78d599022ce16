/*
 * Carries a block dialog from a scratch block through its radios to the finished block. A scratch
 * block holds the header fields while no project knows it; CreateBlockLike then makes the real
 * block in the current project, and OpenBlockEditor opens that one by its number. The width and
 * size functions ask the current terminal's display anew on each call and cache nothing, so their
 * results follow a change of terminal. Without a display they answer zero columns, hide the size
 * radios or leave the screen size as it was.
 */
#include "ui/project/BlockCreation.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DTextBlock.h"
#include "terminal/TDisplay.h"
#include "platform/Numbers.h"
#include "platform/UserPrompt.h"
#include "terminal/Terminal.h"
#include "ui/project/BlockDialogValues.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/ViewOpening.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace td {

namespace {

TDisplay* currentDisplay()
{
    // Either step can yield null, with no current terminal or with a terminal that has no display,
    // so callers test the result before using it.
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetDisplay() : nullptr;
}

} // namespace

// The copy goes through DBlock alone, so from may be of the other kind: a text block can start
// with a graphic block's header. The caller owns the result.
std::unique_ptr<DBlock> MakeScratchBlock(int32_t number, bool graphic, const DBlock* from)
{
    std::unique_ptr<DBlock> block;
    if (graphic)
        block = std::make_unique<DGraphicBlock>(number);
    else
        block = std::make_unique<DTextBlock>(number);
    if (from) {
        block->CopyHeaderFieldsFrom(*from);
        block->GetKeyField().CopyFrom(from->GetKeyField());
    }
    return block;
}

// The radio pointers must be set before the call; only the three group pointers are filled in
// here.
QHBoxLayout* LayOutBlockKindRadios(BlockKindRadios& radios, QObject* context, std::function<void(bool graphic)> onKind)
{
    radios.typeGroup = RadioGroup("Block type", 0, {radios.graphic, radios.text});
    radios.typeGroup->setObjectName("BlockType");
    radios.widthGroup = RadioGroup("Block width", 0, {radios.lineBreaks, radios.fixedWidth});
    radios.widthGroup->setObjectName("BlockWidth");
    radios.sizeGroup = RadioGroup("Screen size", 0, {radios.sizes[0], radios.sizes[1], radios.sizes[2]});
    radios.sizeGroup->setObjectName("ScreenSize");
    auto* row = new QHBoxLayout;
    row->addWidget(radios.typeGroup);
    row->addWidget(radios.widthGroup);
    row->addWidget(radios.sizeGroup);
    // A clicked signal comes from the user and not from setChecked, so a dialog can preset the
    // kind without running onKind. Each lambda keeps its own copy of the callback.
    QObject::connect(radios.graphic, &QRadioButton::clicked, context, [onKind] { onKind(true); });
    QObject::connect(radios.text, &QRadioButton::clicked, context, [onKind] { onKind(false); });
    return row;
}

void ShowWidthAndSizeOfKind(const BlockKindRadios& radios, const DTextBlock* text, bool widthEditable)
{
    if (!text) {
        // The width group is only disabled while the size group disappears, so its radios are
        // cleared too and no width looks chosen for a graphic block.
        radios.widthGroup->setEnabled(false);
        CheckRadio(std::array<QRadioButton*, 2>{radios.lineBreaks, radios.fixedWidth}, -1);
        radios.sizeGroup->setHidden(true);
        return;
    }
    Terminal* terminal = GetCurrentTerminal();
    const bool printer = terminal && terminal->GetTOSetupPrinter();
    radios.widthGroup->setEnabled(widthEditable);
    if (text->blockWidth.IsSupported()) {
        radios.widthGroup->setHidden(false);
        radios.fixedWidth->setEnabled(true);
        radios.fixedWidth->setChecked(true);
        radios.lineBreaks->setEnabled(printer);
    } else {
        radios.lineBreaks->setChecked(true);
        radios.fixedWidth->setEnabled(false);
        radios.widthGroup->setHidden(text->screenSize.IsSupported());
    }
    radios.sizeGroup->setHidden(!DisplayHasTextSizes());
    // isHidden tells whether the group itself was hidden, so this also works before the dialog is
    // on screen, when isVisible would still be false. A size that is already checked stays.
    if (!radios.sizeGroup->isHidden() && CheckedRadio(radios.sizes) < 0)
        CheckRadio(radios.sizes, 0);
}

bool DisplayHasTextSizes()
{
    TDisplay* display = currentDisplay();
    return display && display->IsTextDisplay();
}

int32_t DisplayTextColumns()
{
    TDisplay* display = currentDisplay();
    return display ? display->GetCharacterColumns() : 0;
}

void LabelScreenSizeRadios(const std::array<QRadioButton*, 3>& sizes)
{
    TDisplay* display = currentDisplay();
    if (!display)
        return;
    sizes[0]->setText(QStringLiteral("%1x%2").arg(display->GetCharacterRows()).arg(display->GetCharacterColumns()));
    sizes[1]->setText(QStringLiteral("%1x%2").arg(display->GetTextRows()).arg(display->GetTextColumns()));
    // Both numbers must match for the radio to go: with 20x40 and 20x80 it stays, although the
    // rows are equal.
    sizes[1]->setHidden(display->GetTextRows() == display->GetCharacterRows() &&
                        display->GetTextColumns() == display->GetCharacterColumns());
}

// On a display of 80 columns a fixed width stores 80. A fixed width for a block with a screen size
// changes nothing here, as the screen size is set by ApplyScreenSizeChoice.
void ApplyNewTextBlockWidth(DTextBlock& block, bool fixedWidth, bool lineBreaks)
{
    if (fixedWidth && !block.screenSize.IsSupported())
        block.ApplyWidth(DisplayTextColumns());
    else if (lineBreaks)
        block.ApplyWidth(0);
}

void ApplyScreenSizeChoice(DTextBlock& block, int32_t choice, bool reportWhenAlike)
{
    TDisplay* display = currentDisplay();
    if (!display || choice < 0)
        return;
    // One equal number is enough here, unlike for the radio labels. With 20x40 primary and 20x80
    // alternative, choice 1 stores kReport when reportWhenAlike is set and 20x80 when it is not.
    const bool alike = display->GetTextRows() == display->GetCharacterRows() ||
                       display->GetTextColumns() == display->GetCharacterColumns();
    if (choice == 0)
        block.screenSize.SetRowsColumns(display->GetCharacterRows(), display->GetCharacterColumns());
    else if (choice == 1 && !(reportWhenAlike && alike))
        block.screenSize.SetRowsColumns(display->GetTextRows(), display->GetTextColumns());
    else
        block.screenSize.SetValue(DFScreenSize::kReport);
}

int32_t EnteredBlockNumber(const QLineEdit& edit)
{
    // Blanks around the number are dropped before the strict parse, so " 12 " reads as 12.
    return ParseInt32Strict(edit.text().trimmed().toStdString()).value_or(-1);
}

void RefuseTakenBlockNumber(QLineEdit& edit)
{
    GetUserPrompt().ShowMessage("Selected block already exists!", "Warning", UserPrompt::Icon::Warning);
    edit.setFocus(Qt::OtherFocusReason);
    edit.selectAll();
}

DBlock* CreateBlockLike(int32_t number, const DBlock& scratch, bool fromTemplate)
{
    DBlockContainer* blocks = GetBlockContainer();
    DBlock* block = blocks ? blocks->CreateBlockWithHeader(number, scratch.IsGraphicBlock(), scratch) : nullptr;
    if (!block)
        return nullptr;
    UpdateAllViewsOfActiveDoc(nullptr, kBlockCreatedHint, block);
    if (fromTemplate) {
        // SetNo must follow CopyFrom: whatever number the copy brings along from scratch, the
        // block ends with the one it was created under.
        block->CopyFrom(scratch);
        block->SetNo(number);
    }
    return block;
}

void OpenBlockEditor(const DBlock& block)
{
    // The editors are given the number and not the block, so a scratch block outside the project
    // cannot be opened this way. A block of neither kind opens nothing.
    if (block.IsGraphicBlock())
        OpenGraphicBlockEditor(block.GetNo());
    else if (block.IsTextBlock())
        OpenTextBlockEditor(block.GetNo());
}

} // namespace td
