/*
 * Creates the key radios, shows the choices on them and reads the checked one back. Array index n
 * stands for key n + 1 throughout.
 */
#include "ui/panels/KeyRadios.h"

#include "ui/panels/PanelDialogItems.h"
#include "ui/shell/TextCodec.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace td {

KeyRadioArray AddKeyRadios(QWidget* owner, QGridLayout& grid)
{
    KeyRadioArray radios{};
    auto* group = new QButtonGroup(owner);
    constexpr int kRows = KeySelectionChoices::kKeys / 2;
    for (int n = 0; n < KeySelectionChoices::kKeys; ++n) {
        radios[n] = PanelItem(new QRadioButton(QStringLiteral("F%1").arg(n + 1)), kFirstKeyRadio + n);
        group->addButton(radios[n], n + 1);
        // Fills the grid column by column: F1 to F11 go to column 0, and F12 (n = 11) starts
        // column 1 at row 0.
        grid.addWidget(radios[n], n % kRows, n / kRows);
    }
    return radios;
}

void ShowKeyChoices(const KeyRadioArray& radios, const KeySelectionChoices& choices, int32_t checked)
{
    for (int n = 0; n < KeySelectionChoices::kKeys; ++n) {
        radios[n]->setText(FromAnsi(choices.keys[n].text));
        radios[n]->setEnabled(choices.keys[n].free);
        // The exclusive group unchecks the previous radio. With checked 0, a radio checked earlier
        // stays checked.
        if (n + 1 == checked)
            radios[n]->setChecked(true);
    }
}

int32_t GetCheckedKey(const KeyRadioArray& radios)
{
    for (int n = 0; n < KeySelectionChoices::kKeys; ++n) {
        if (radios[n]->isChecked())
            return n + 1;
    }
    return 0;
}

} // namespace td
