/*
 * Builds the radio button layout of small dialogs and sets which button is checked. Both functions
 * rely on one numbering: BuildRadioChoice gives each button its position in the list as its id in
 * the group, and SetRadioChoice looks the button up by that id.
 */
#include "ui/dialogs/RadioChoice.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

QButtonGroup* BuildRadioChoice(QDialog* dialog, const char* groupTitle,
                               std::initializer_list<std::pair<int, const char*>> buttons)
{
    auto* box = new QGroupBox(groupTitle, dialog);
    // The dialog is the Qt parent, so the returned group lives as long as the dialog and the
    // caller must not delete it.
    auto* group = new QButtonGroup(dialog);
    auto* inBox = new QVBoxLayout(box);
    int choice = 0;
    for (const auto& [id, label] : buttons) {
        auto* radio = new QRadioButton(label, box);
        // The control id goes into the object name only. With ids 702 and 703, checkedId() still
        // answers 0 and 1.
        radio->setObjectName(QString::number(id));
        group->addButton(radio, choice++);
        inBox->addWidget(radio);
    }
    auto* answers = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(answers, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(answers, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(box);
    layout->addWidget(answers);
    return group;
}

void SetRadioChoice(QButtonGroup* group, int choice)
{
    // button() returns null for an id that no button has, such as -1, which leads to the clearing
    // below.
    if (QAbstractButton* button = group->button(choice)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: clearing needs it open for a moment.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

} // namespace td
