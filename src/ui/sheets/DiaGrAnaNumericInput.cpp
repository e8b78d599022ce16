/*
 * Extends the small access page with edits for the minimum and maximum value, placed in the grid
 * the base class has laid out.
 */
#include "ui/sheets/DiaGrAnaNumericInput.h"

#include "ui/dialogs/FieldBinding.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

void DiaGrAnaNumericInput::CreateControls()
{
    // The base has to run first, because layout() is null until a layout is installed, and the
    // unchecked cast relies on it being a grid.
    DiaInputMini::CreateControls();
    auto* grid = static_cast<QGridLayout*>(layout());
    // The minimum takes over the last row of the base's grid: with a rowCount() of 4 it goes to
    // row 3, the maximum to row 4, and the stretch moves from row 3 to row 5.
    const int row = grid->rowCount() - 1;
    const auto addRange = [&](int at, const char* text, int32_t labelId, int32_t editId, QLabel*& label,
                              QLineEdit*& edit) {
        label = new QLabel(text, this);
        SetDialogItemId(label, labelId);
        edit = new QLineEdit(this);
        SetDialogItemId(edit, editId);
        label->setBuddy(edit);
        grid->addWidget(label, at, 0);
        grid->addWidget(edit, at, 1);
    };
    addRange(row, "M&inimum input value:", kMinLabelId, kMinEditId, m_minLabel, m_min);
    addRange(row + 1, "M&aximum input value:", kMaxLabelId, kMaxEditId, m_maxLabel, m_max);
    grid->setRowStretch(row, 0);
    grid->setRowStretch(row + 2, 1);
}

} // namespace td
