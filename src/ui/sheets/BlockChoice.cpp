/*
 * Keeps a combo of block numbers and a combo of block names in step. Filling and both lookups pass
 * the same walk over the project's blocks to the shared numbered-name helpers, so they agree on
 * block order. LinkBlockCombos connects the user's actions to those lookups.
 */
#include "ui/sheets/BlockChoice.h"

#include "core/CharFilters.h"
#include "core/DDataField.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/sheets/NumberedNames.h"

#include <QComboBox>
#include <QLineEdit>

namespace td {

namespace {

// The visitor ends the walk by returning false. Without a block container nothing is visited, and
// children that are not blocks are skipped.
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
    // A number without an item, for which findText gives -1, still appears as typed text; this
    // needs an editable combo.
    if (const int index = numbers.findText(text, Qt::MatchExactly); index >= 0)
        numbers.setCurrentIndex(index);
    else
        numbers.setEditText(text);
}

void LinkBlockCombos(QWidget& page, QComboBox& numbers, QComboBox& names)
{
    // These signals come from user actions only, so one combo updating the other starts no loop.
    // The page as context ends the connections with it; the combos, captured by reference, must
    // live as long.
    QObject::connect(&numbers, &QComboBox::textActivated, &page,
                     [&names](const QString& text) { SelectBlockName(text, names); });
    QObject::connect(numbers.lineEdit(), &QLineEdit::textEdited, &page,
                     [&names](const QString& text) { SelectBlockName(text, names); });
    QObject::connect(&names, &QComboBox::textActivated, &page, [&numbers, &names](const QString& name) {
        // A name that belongs to no block leaves the number as it is.
        if (const std::optional<int32_t> number = BlockNumberOfName(name, names))
            ShowBlockNumber(numbers, *number);
    });
}

void BindBlockNumber(FieldBinding& record, QWidget* owner, DUnsigned& field, std::string& text, QComboBox* numbers,
                     QWidget* label, int32_t limit)
{
    record.Clear();
    record.SetDialog(owner);
    record.SetControl(numbers);
    record.BindFieldKind3(field);
    record.BindVariable(text);
    record.AddDependentControl(label);
    record.SetCharFilter(IsDigitOrSpace);
    record.SetTextLimit(limit);
}

} // namespace td
