#pragma once
// One signal row of the project's I/O range dialogs (cross reference, alarm import): the
// label, the signal's edit, the button into the IO browser and the signal's read-only name.

#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/DialogItem.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <cstdint>

namespace td {

struct IOSignalRowIds {
    int32_t label;
    int32_t edit;
    int32_t button;
    int32_t name;
};

struct IOSignalRow {
    CIOEdit* edit;
    QLineEdit* name;
};

// Fills the grid's row in columns 0 to 3; the name spans nameColumns columns.
inline IOSignalRow AddIOSignalRow(QGridLayout* grid, int row, const QString& text, const IOSignalRowIds& ids,
                                  int nameColumns = 1)
{
    auto* label = DialogItem(new QLabel(text), ids.label);
    auto* edit = DialogItem(new CIOEdit, ids.edit);
    auto* button = DialogItem(new CIOButton, ids.button);
    button->setToolTip(QObject::tr("Choose the signal in the IO browser"));
    auto* name = DialogItem(new QLineEdit, ids.name);
    name->setReadOnly(true);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(button, row, 2);
    grid->addWidget(name, row, 3, 1, nameColumns);
    return {edit, name};
}

} // namespace td
