#include "ui/sheets/BlockChoice.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "ui/sheets/NumberedNames.h"

#include <QComboBox>

namespace td {

namespace {

void walkBlocks(const NumberedNameVisitor& visit)
{
    DBlockContainer* blocks = GetBlockContainer();
    if (!blocks)
        return;
    DContainer::Position at;
    for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at))
        if (auto* block = dynamic_cast<DBlock*>(child); block && !visit(block->no.GetValue(), block->name.Get()))
            return;
}

} // namespace

void FillBlockCombos(QComboBox& numbers, QComboBox& names)
{
    FillNumberedNames(numbers, names, walkBlocks);
}

void SelectBlockName(const QString& numberText, QComboBox& names)
{
    SelectNameOfNumber(numberText, names, walkBlocks);
}

std::optional<int32_t> BlockNumberOfName(const QString& shown, const QComboBox& names)
{
    const std::optional<int64_t> number = NumberOfName(shown, names, walkBlocks);
    return number ? std::optional<int32_t>(static_cast<int32_t>(*number)) : std::nullopt;
}

void ShowBlockNumber(QComboBox& numbers, int64_t number)
{
    const QString text = QString::number(number);
    if (const int index = numbers.findText(text, Qt::MatchExactly); index >= 0)
        numbers.setCurrentIndex(index);
    else
        numbers.setEditText(text);
}

} // namespace td
