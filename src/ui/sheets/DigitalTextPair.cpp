/*
 * Creates the off and on edits and binds each to its 8-bit and wide variable. Create has to run
 * before Describe, which hands the stored edits and labels to the records.
 */
#include "ui/sheets/DigitalTextPair.h"

#include "objects/lists/DMultiLangString.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectBindings.h"

#include <QGridLayout>
#include <QLabel>

namespace td {

void DigitalTextPair::Create(QWidget* page, QGridLayout& grid, int row, int columns)
{
    // The label and edit come in as references to the member pointers, so the widgets made here
    // are kept for Describe. The buddy lets the label's mnemonic move the focus to its edit.
    const auto addText = [&](int at, const char* text, int32_t labelId, int32_t editId, QLabel*& label,
                             CUniCodeEdit*& edit) {
        label = DialogItem(new QLabel(text, page), labelId);
        edit = DialogItem(new CUniCodeEdit(page), editId);
        label->setBuddy(edit);
        grid.addWidget(label, at, 0);
        grid.addWidget(edit, at, 1, 1, columns);
    };
    addText(row, "Text &Off:", kOffLabelId, kOffEditId, m_offLabel, m_offEdit);
    addText(row + 1, "Text O&n:", kOnLabelId, kOnEditId, m_onLabel, m_onEdit);
}

bool DigitalTextPair::Describe(int n, FieldBinding& record, QWidget* owner, DMultiLangString& off,
                               DMultiLangString& on)
{
    switch (n) {
    case 0:
        BindMultiLangText(record, owner, off, offText, wideOffText, m_offEdit);
        record.AddDependentControl(m_offLabel);
        return true;
    case 1:
        BindMultiLangText(record, owner, on, onText, wideOnText, m_onEdit);
        record.AddDependentControl(m_onLabel);
        return true;
    // An unknown row leaves a cleared record. Here n is a copy, so the caller must itself deduct
    // kRows before it asks another page.
    default: record.Clear(); return false;
    }
}

} // namespace td
