/*
 * Shows the stored choice as radio buttons and reads it back only on accept, so a rejected dialog
 * keeps the earlier choice.
 */
#include "ui/dialogs/CDiaColorRes.h"

#include "ui/dialogs/RadioChoice.h"

namespace td {

CDiaColorRes::CDiaColorRes(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Color conversion");
    m_group = BuildRadioChoice(this, "Apply palette to image using:", {{702, "&Error diffusion"}, {703, "&Nearest color"}});
    SetRadioChoice(m_group, m_choice);
}

void CDiaColorRes::accept()
{
    m_choice = m_group->checkedId();
    done(1);
}

} // namespace td
