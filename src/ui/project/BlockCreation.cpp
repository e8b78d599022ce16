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
#include "ui/shell/ViewOpening.h"

#include <QLineEdit>
#include <QRadioButton>

namespace td {

namespace {

constexpr int32_t kBlockCreatedHint = 1;

TDisplay* currentDisplay()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetDisplay() : nullptr;
}

} // namespace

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
    sizes[1]->setHidden(display->GetTextRows() == display->GetCharacterRows() &&
                        display->GetTextColumns() == display->GetCharacterColumns());
}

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
        block->CopyFrom(scratch);
        block->SetNo(number);
    }
    return block;
}

void OpenBlockEditor(const DBlock& block)
{
    if (block.IsGraphicBlock())
        OpenGraphicBlockEditor(block.GetNo());
    else if (block.IsTextBlock())
        OpenTextBlockEditor(block.GetNo());
}

} // namespace td
