/*
 * Combines two helpers, one for the signal and one for the pair of texts. The texts are bound as
 * rows through DescribeItem, while OnPageInit attaches the signal directly to the entry and the
 * copy's io.
 */
#include "ui/sheets/DiaTxDigTextGeneral.h"

#include "objects/text/DTxDigText.h"
#include "ui/dialogs/CPropertySheetGeneral.h"

#include <QGridLayout>

namespace td {

// The entry is held by reference and must outlive the page.
DiaTxDigTextGeneral::DiaTxDigTextGeneral(uint32_t captionId, IOAddressEntry& signal)
    : CPropertyPageGeneral(captionId), m_entry(signal)
{
}

void DiaTxDigTextGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_signal.Create(this, *grid, 0, kSignalIds, "Digital &signal:");
    m_texts.Create(this, *grid, 2, 3);
    grid->setRowStretch(4, 1);
}

void DiaTxDigTextGeneral::OnPageInit()
{
    SetupItemControls();
    // Null without a sheet or for another object type; the signal is then attached with no io.
    auto* copy = GetSheet() ? dynamic_cast<DTxDigText*>(GetSheet()->GetEditedObject()) : nullptr;
    m_signal.Attach(m_entry, copy ? &copy->io : nullptr);
}

bool DiaTxDigTextGeneral::DescribeItem(int& n, FieldBinding& record, DTxDigText& copy)
{
    record.Clear();
    if (m_texts.Describe(n, record, this, copy.textOff, copy.textOn))
        return true;
    n -= DigitalTextPair::kRows;
    return false;
}

} // namespace td
