/*
 * Fills and matches a number combo and a name combo from a walk over the list. Names are converted
 * to the control's form for display and back again for comparison, so both directions must follow
 * the same rule.
 */
#include "ui/sheets/NumberedNames.h"

#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QAbstractItemModel>
#include <QComboBox>

namespace td {

namespace {

QString shownName(const std::string& name, const QWidget& control)
{
    return FromAnsi(ControlNeedsOemConversion(&control) ? OemToAnsi(name) : name);
}

} // namespace

void FillNumberedNames(QComboBox& numbers, QComboBox& names, const NumberedNameWalk& walk)
{
    numbers.clear();
    names.clear();
    walk([&](int64_t number, const std::string& name) {
        numbers.addItem(QString::number(number));
        // Entries without a name appear among the numbers only, so the combos can differ in
        // length.
        if (!name.empty())
            names.addItem(shownName(name, names));
        return true;
    });
}

void SelectNameOfNumber(const QString& numberText, QComboBox& names, const NumberedNameWalk& walk)
{
    const std::optional<int32_t> number = ParseInt32(ToAnsi(numberText));
    int index = -1;
    if (number) {
        walk([&](int64_t entry, const std::string& name) {
            if (entry != *number)
                return true;
            if (!name.empty())
                index = names.findText(shownName(name, names), Qt::MatchExactly);
            // The walk ends at the first entry with the number even when it has no name; the index
            // is then still -1, which clears the selection.
            return false;
        });
    }
    names.setCurrentIndex(index);
}

std::optional<int64_t> NumberOfName(const QString& shown, const QComboBox& names, const NumberedNameWalk& walk)
{
    std::string name = ToAnsi(shown);
    if (ControlNeedsOemConversion(&names))
        name = AnsiToOem(name);
    std::optional<int64_t> found;
    walk([&](int64_t number, const std::string& entry) {
        if (entry == name)
            found = number;
        // Answering false once a number is found stops the walk, so of two entries with the same
        // name the earlier one counts.
        return !found;
    });
    return found;
}

} // namespace td
