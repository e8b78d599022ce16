/*
 * Fills a pair of combo boxes from the project's blocks and translates a choice in one into the
 * other. Both directions go through the block container, not through row positions, because
 * nameless blocks have no row among the names. Each function that sets a combo blocks that combo's
 * signals meanwhile, so the two do not set each other off in a loop.
 */
#include "ui/panels/BlockChoiceCombos.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "platform/CodePage.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <charconv>

namespace td {

namespace {

QString shownName(const QComboBox& names, const std::string& oem)
{
    // Used both for filling and for searching; the two must convert alike, or findText would miss
    // names with non-ASCII characters.
    return FromAnsi(ControlNeedsOemConversion(&names) ? OemToAnsi(oem) : oem);
}

// Reads the digits at the start of the text: " 12 abc" gives 12. Text without leading digits, or a
// number too large for 32 bits, leaves the initial -1.
int32_t leadingNumber(const QString& text)
{
    const std::string digits = text.trimmed().toStdString();
    int32_t number = -1;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

} // namespace

// Appends without clearing, so a second call would double the entries.
void FillBlockChoiceCombos(QComboBox& numbers, QComboBox& names)
{
    DBlockContainer* blocks = GetBlockContainer();
    for (DBase* child = blocks ? blocks->GetFirst() : nullptr; child; child = blocks->GetNext()) {
        auto* block = dynamic_cast<DBlock*>(child);
        if (!block)
            continue;
        numbers.addItem(QString::number(block->GetNo()));
        if (!block->name.GetTextValue().empty())
            names.addItem(shownName(names, block->name.GetTextValue()));
    }
}

void SelectBlockNameOfNumber(QComboBox& names, const QString& numberText)
{
    DBlockContainer* blocks = GetBlockContainer();
    DBlock* block = blocks && !numberText.trimmed().isEmpty() ? blocks->FindBlock(leadingNumber(numberText)) : nullptr;
    // The name follows the number quietly: the window counts the number's change, not this
    // one (leaving the number untouched changes nothing).
    const QSignalBlocker quiet(names);
    names.setCurrentIndex(block && !block->name.GetTextValue().empty()
                              ? names.findText(shownName(names, block->name.GetTextValue()), Qt::MatchExactly)
                              : -1);
}

void ShowBlockNumberOfName(QComboBox& numbers, const QComboBox& names)
{
    // Turns the shown text back into the encoding the blocks store, the reverse of shownName, so
    // that the comparison below is made on stored bytes.
    const std::string chosen = ControlNeedsOemConversion(&names) ? AnsiToOem(ToAnsi(names.currentText()))
                                                                   : ToAnsi(names.currentText());
    DBlockContainer* blocks = GetBlockContainer();
    for (DBase* child = blocks ? blocks->GetFirst() : nullptr; child; child = blocks->GetNext()) {
        auto* block = dynamic_cast<DBlock*>(child);
        if (block && block->name.GetTextValue() == chosen) {
            // With blocks 3 and 7 of the same name, the one that comes first in the container
            // wins, whichever row was chosen.
            const QSignalBlocker quiet(numbers);
            numbers.setEditText(QString::number(block->GetNo()));
            return;
        }
    }
}

} // namespace td
