/*
 * Lays out eight choice rows below the signal group and binds each one's text and mark to the
 * working copy. The row index ties together the label, edit, check box, page variables and copy
 * fields, so all these arrays run in step.
 */
#include "ui/sheets/DiaTxMultipleChoiceAnaIOGeneral.h"

#include "objects/text/DTxMultipleChoice.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectBindings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace td {

DiaTxMultipleChoiceAnaIOGeneral::DiaTxMultipleChoiceAnaIOGeneral(uint32_t captionId, IOAddressEntry& signal)
    : CPropertyPageGeneral(captionId), m_entry(signal)
{
}

void DiaTxMultipleChoiceAnaIOGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_signal.Create(this, *grid, 0, kSignalIds, "&Analog signal:");
    grid->addWidget(DialogItem(new QLabel("Text:", this), kTextLabelId), 2, 1);
    // Grid rows 0 to 2 belong to the signal group and the heading, so choice 0 stands on row 3 and
    // choice 7 on row 10, and the stretch goes to row 11.
    for (size_t row = 0; row < kRows; ++row) {
        const int at = 3 + static_cast<int>(row);
        m_labels[row] = DialogItem(new QLabel(QStringLiteral("&%1:").arg(row), this), kRowLabelIds[row]);
        m_edits[row] = DialogItem(new CUniCodeEdit(this), kTextIds[row]);
        m_labels[row]->setBuddy(m_edits[row]);
        m_mans[row] = DialogItem(new QCheckBox("Operator selectable ", this), kManIds[row]);
        grid->addWidget(m_labels[row], at, 0);
        grid->addWidget(m_edits[row], at, 1, 1, 2);
        grid->addWidget(m_mans[row], at, 3, 1, 2);
    }
    grid->setRowStretch(3 + kRows, 1);
}

void DiaTxMultipleChoiceAnaIOGeneral::OnPageInit()
{
    SetupItemControls();
    auto* copy = GetSheet() ? dynamic_cast<DTxMultipleChoice*>(GetSheet()->GetEditedObject()) : nullptr;
    m_signal.Attach(m_entry, copy ? &copy->ios[0] : nullptr);
}

bool DiaTxMultipleChoiceAnaIOGeneral::DescribeItem(int& n, FieldBinding& record, DTxMultipleChoice& copy)
{
    record.Clear();
    // Sixteen binding rows: n = 5 is the mark of choice 2, n = 4 its text. Beyond them n is
    // reduced by 16, so 17 reaches the access page as its row 1.
    if (n < 0 || n >= 2 * kRows) {
        n -= 2 * kRows;
        return false;
    }
    const auto row = static_cast<size_t>(n / 2);
    if (n % 2 == 1) {
        BindCheckBox(record, this, copy.mans[row], mans[row], m_mans[row]);
        return true;
    }
    BindMultiLangText(record, this, copy.texts[row], texts[row], wideTexts[row], m_edits[row]);
    record.AddDependentControl(m_labels[row]);
    return true;
}

} // namespace td
