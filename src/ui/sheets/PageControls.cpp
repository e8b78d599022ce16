#include "ui/sheets/PageControls.h"

#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/DialogItem.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

CColorSelectButton* CreateColorButton(QWidget* page, int32_t id, const char* text)
{
    auto* button = DialogItem(new CColorSelectButton(page), id);
    button->setText(text);
    return button;
}

void CreateLabelledEdit(QWidget* page, QGridLayout& grid, int row, const char* text, int32_t labelId,
                        int32_t editId, QLabel*& label, QLineEdit*& edit)
{
    label = DialogItem(new QLabel(text, page), labelId);
    edit = DialogItem(new QLineEdit(page), editId);
    label->setBuddy(edit);
    grid.addWidget(label, row, 0);
    grid.addWidget(edit, row, 1);
}

} // namespace td
