#include "ui/sheets/BlockChoice.h"

#include "core/CharFilters.h"
#include "core/DDataField.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QLineEdit>

#include <climits>
#include <string>

namespace td {

namespace {

QString shownName(const std::string& oem, const QWidget& control)
{
    return FromAnsi(ControlNeedsOemConversion(&control) ? OemToAnsi(oem) : oem);
}

template <class Visit>
void forEachBlock(Visit visit)
{
    DBlockContainer* blocks = GetBlockContainer();
    if (!blocks)
        return;
    DContainer::Position at;
    for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at))
        if (auto* block = dynamic_cast<DBlock*>(child); block && !visit(*block))
            return;
}

} // namespace

void FillBlockCombos(QComboBox& numbers, QComboBox& names)
{
    numbers.clear();
    names.clear();
    forEachBlock([&](DBlock& block) {
        numbers.addItem(QString::number(block.no.GetValue()));
        if (!block.name.Get().empty())
            names.addItem(shownName(block.name.Get(), names));
        return true;
    });
}

void SelectBlockName(const QString& numberText, QComboBox& names)
{
    const std::optional<uint32_t> number = ParseUInt32Strict(ToAnsi(numberText.trimmed()));
    DBlockContainer* blocks = GetBlockContainer();
    DBlock* block = number && blocks && *number <= INT32_MAX ? blocks->FindBlock(static_cast<int32_t>(*number)) : nullptr;
    names.setCurrentIndex(block && !block->name.Get().empty()
                              ? names.findText(shownName(block->name.Get(), names), Qt::MatchExactly)
                              : -1);
}

std::optional<int32_t> BlockNumberOfName(const QString& shown, const QComboBox& names)
{
    std::string name = ToAnsi(shown);
    if (ControlNeedsOemConversion(&names))
        name = AnsiToOem(name);
    std::optional<int32_t> found;
    forEachBlock([&](DBlock& block) {
        if (block.name.Get() == name)
            found = static_cast<int32_t>(block.no.GetValue());
        return !found;
    });
    return found;
}

void ShowBlockNumber(QComboBox& numbers, int64_t number)
{
    const QString text = QString::number(number);
    if (const int index = numbers.findText(text, Qt::MatchExactly); index >= 0)
        numbers.setCurrentIndex(index);
    else
        numbers.setEditText(text);
}

void LinkBlockCombos(QWidget& page, QComboBox& numbers, QComboBox& names)
{
    QObject::connect(&numbers, &QComboBox::textActivated, &page,
                     [&names](const QString& text) { SelectBlockName(text, names); });
    QObject::connect(numbers.lineEdit(), &QLineEdit::textEdited, &page,
                     [&names](const QString& text) { SelectBlockName(text, names); });
    QObject::connect(&names, &QComboBox::textActivated, &page, [&numbers, &names](const QString& name) {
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
