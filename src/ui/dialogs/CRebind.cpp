/*
 * Offers the two rebind answers as radio buttons and hands back the chosen index, closing with
 * result 1 on accept and 2 on reject.
 */
#include "ui/dialogs/CRebind.h"

#include "ui/dialogs/RadioChoice.h"

namespace td {

CRebind::CRebind(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Rebind");
    m_group = BuildRadioChoice(this, "", {{1511, "Update address and keep name on objects"},
                                          {1512, "Update name and keep address on objects"}});
}

void CRebind::SetChoice(int choice)
{
    m_choice = choice;
    SetRadioChoice(m_group, choice);
}

void CRebind::accept()
{
    // checkedId gives -1 when no button is checked.
    m_choice = m_group->checkedId();
    done(1);
}

} // namespace td
