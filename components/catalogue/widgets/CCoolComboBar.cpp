/*
 * Lays child controls over the tool bar buttons whose command ids they carry. RepositionControls
 * looks up a control for each button and moves it onto the button's rectangle, both at set-up and
 * after a change of the bar. SetupCommandTearOff gives the combo the command's id, which is what
 * ties it to its button.
 */
#include "CCoolComboBar.h"

#include "../Resources.h"
#include "CCoolCombo.h"
#include "widgets/DialogItem.h"

namespace td::catalogue {

bool CCoolComboBar::AddControls()
{
    RepositionControls();
    return true;
}

void CCoolComboBar::OnToolBarChange()
{
    RepositionControls();
    CCustToolBar::OnToolBarChange();
}

void CCoolComboBar::RepositionControls()
{
    for (int i = 0; i < GetCount(); ++i) {
        if (QWidget* control = FindWindow(GetButton(i).idCommand)) {
            control->move(GetItemRect(i).topLeft());
            control->show();
        }
    }
}

int CCoolComboBar::GetCoolComboWidth() const
{
    // Adds half of the first button's width less 2: a width of 23 gives 23 + 10 = 33.
    const int width = GetItemRect(0).width();
    return width + (width - 2) / 2;
}

QString CCoolComboBar::GetCaptionName(uint32_t id) const
{
    const QString text = LoadStringResource(id);
    const qsizetype newline = text.indexOf('\n');
    return newline >= 1 ? text.mid(newline + 1) : text;
}

int CCoolComboBar::GetNumSep(uint32_t id) const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const int command = GetButton(i).idCommand;
        if (command == 0 || IsControl(command))
            ++count;
        if (command == int(id))
            return count;
    }
    return -1;
}

bool CCoolComboBar::SetupCommandTearOff(CCoolCombo* combo, uint32_t id, int index)
{
    const int separators = GetNumSep(id);
    if (separators == -1)
        return true;
    const bool indexGiven = index >= 0;
    if (!indexGiven) {
        index = CommandToIndex(int(id));
        // Must come before GetItemRect below, which is to return the widened button.
        SetButtonInfo(index, int(id), TBBS_SEPARATOR | uint32_t(TBSTATE_ENABLED) << 16, GetCoolComboWidth());
    }
    combo->setParent(this);
    combo->SetDlgCtrlID(id);
    SetDialogItemId(combo, int32_t(id));
    combo->setGeometry(GetItemRect(index));
    combo->show();
    // Separators take no image: for a command, a separator and this command, the image is 2 - 1 =
    // 1.
    if (indexGiven)
        combo->SetImageFromToolbar(resourceId, QColor(192, 192, 192));
    else
        combo->SetImageFromBitmap(resourceId, 16, index - separators, QColor(192, 192, 192));
    combo->SetCaptionName(GetCaptionName(id));
    combo->SetTearOff(false);
    combo->SetReflectSelectState(true);
    return true;
}

} // namespace td::catalogue
