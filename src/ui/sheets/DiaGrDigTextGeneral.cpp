/*
 * Joins a signal group, a pair of texts and the style controls on one page and presents the
 * binding rows of the last two as one numbering. The signal has no row: OnPageInit attaches it to
 * the object through the shared address entry.
 */
#include "ui/sheets/DiaGrDigTextGeneral.h"

#include "objects/graphics/DGrDigText.h"
#include "ui/dialogs/CPropertySheetGeneral.h"

#include <QGridLayout>

namespace td {

DiaGrDigTextGeneral::DiaGrDigTextGeneral(uint32_t captionId, IOAddressEntry& signal)
    : CPropertyPageGeneral(captionId), m_entry(signal)
{
}

void DiaGrDigTextGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_signal.Create(this, *grid, 0, kSignalIds, "Digital &signal:");
    m_texts.Create(this, *grid, 2, 3);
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
    // The style rows follow the text rows, so row DigitalTextPair::kRows is style row 0.
    if (m_texts.Describe(n, record, this, copy.textOff, copy.textOn) ||
        m_style.Describe(n - DigitalTextPair::kRows, record, this, copy.adjust, copy.textColor, copy.bgColor,
                         copy.frame))
        return true;
    // Takes off the rows of both groups, which leaves n counting from the first row after this
    // page.
    n -= DigitalTextPair::kRows + TextStyleControls::kRows;
    return false;
}

} // namespace td
