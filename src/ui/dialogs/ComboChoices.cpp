#include "ui/dialogs/ComboChoices.h"

#include "core/DDataField.h"
#include "core/fields/FieldChoices.h"
#include "objects/lists/DPassword.h"
#include "platform/CodePage.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>

namespace td {

void FillComboFromChoices(const DDataField& field, QComboBox& combo)
{
    ForEachAcceptedChoice(field, [&combo](int n, const char* text) { combo.addItem(FromAnsi(text), n); });
}

bool SelectFieldTextInCombo(const DDataField& field, QComboBox& combo)
{
    std::string text;
    field.GetText(text);
    // A fixed-string match compares whole texts without regard to case.
    const int index = combo.findText(FromAnsi(text), Qt::MatchFixedString);
    combo.setCurrentIndex(index);
    return index >= 0;
}

bool FillComboAndSelect(const DDataField& field, QComboBox& combo)
{
    FillComboFromChoices(field, combo);
    return SelectFieldTextInCombo(field, combo);
}

void FillLanguageTextCombos(QComboBox& numberCombo, QComboBox& textCombo, const DPassword& passwords)
{
    numberCombo.addItem(QStringLiteral("0"));
    textCombo.addItem(QString());
    for (int level = 0; level < DPassword::kLevels; ++level) {
        numberCombo.addItem(QString::number(level + 1));
        std::string name;
        passwords.names[level].GetText(name);
        if (ControlNeedsOemConversion(&textCombo))
            name = OemToAnsi(name);
        textCombo.addItem(FromAnsi(name));
    }
}

} // namespace td
