/*
 * Makes small sets of Qt controls for the object pages: each control gets a Qt parent, which owns
 * it, and an id through DialogItem, and is then laid out or returned. Nothing here binds a control
 * to a field; a page such as PrimitivePage does that with the pointers it receives.
 */
#include "ui/sheets/PageControls.h"

#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/DialogItem.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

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

QGroupBox* CreateRadioGroup(QWidget* page, int32_t groupId, const char* caption,
                            std::span<const AnalogRadio> buttons)
{
    auto* group = DialogItem(new QGroupBox(caption, page), groupId);
    auto* column = new QVBoxLayout(group);
    // Qt makes radio buttons of one parent exclude each other, so parenting them to the group, not
    // the page, keeps several groups independent.
    for (const AnalogRadio& button : buttons)
        column->addWidget(DialogItem(new QRadioButton(button.caption, group), button.id));
    return group;
}

} // namespace td
