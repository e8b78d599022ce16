/*
 * Builds the button row that ends a panel dialog and ties its two signals to the dialog's closing.
 */
#include "ui/panels/PanelDialogItems.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace td {

QDialogButtonBox* AddOkCancel(QDialog& dialog, QBoxLayout& layout)
{
    // Made without a parent: the layout hands it to the widget the layout is installed on, which
    // then owns it.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    PanelItem(buttons->button(QDialogButtonBox::Ok), 1)->setDefault(true);
    PanelItem(buttons->button(QDialogButtonBox::Cancel), 2);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    return buttons;
}

} // namespace td
