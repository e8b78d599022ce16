#include "ui/sheets/DiaGrDigTextGeneral.h"

#include "objects/graphics/DGrDigText.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectBindings.h"

#include <QGridLayout>
#include <QLabel>

namespace td {

DiaGrDigTextGeneral::DiaGrDigTextGeneral(uint32_t captionId, IOAddressEntry& signal)
    : CPropertyPageGeneral(captionId), m_entry(signal)
{
}

void DiaGrDigTextGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_signal.Create(this, *grid, 0, kSignalIds, "Digital &signal:");
    const auto addText = [&](int row, const char* text, int32_t labelId, int32_t editId, QLabel*& label,
                             CUniCodeEdit*& edit) {
        label = DialogItem(new QLabel(text, this), labelId);
        edit = DialogItem(new CUniCodeEdit(this), editId);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1, 1, 3);
    };
    addText(2, "Text &Off:", kOffLabelId, kOffEditId, m_offLabel, m_offEdit);
    addText(3, "Text O&n:", kOnLabelId, kOnEditId, m_onLabel, m_onEdit);
    m_style.Create(this, *grid, 4, 4);
    grid->setRowStretch(7, 1);
}

void DiaGrDigTextGeneral::OnPageInit()
{
    SetupItemControls();
    auto* copy = GetSheet() ? dynamic_cast<DGrDigText*>(GetSheet()->GetEditedObject()) : nullptr;
    m_signal.Attach(m_entry, copy ? &copy->io : nullptr);
}

bool DiaGrDigTextGeneral::DescribeItem(int& n, FieldBinding& record, DGrDigText& copy)
{
    record.Clear();
    switch (n) {
    case 0:
        BindMultiLangText(record, this, copy.textOff, offText, wideOffText, m_offEdit);
        record.AddDependentControl(m_offLabel);
        return true;
    case 1:
        BindMultiLangText(record, this, copy.textOn, onText, wideOnText, m_onEdit);
        record.AddDependentControl(m_onLabel);
        return true;
    default:
        if (m_style.Describe(n - 2, record, this, copy.adjust, copy.textColor, copy.bgColor, copy.frame))
            return true;
        n -= 2 + TextStyleControls::kRows;
        return false;
    }
}

} // namespace td
