/*
 * Answers a front's edit requests with modal dialogs over m_parent or with list views. The start
 * row travels through shared state, not as an argument: LedDialogStartRow and FKeyDialogStartRow
 * for the dialogs, GetViewSelections() for the views. It must therefore be written before the
 * dialog is built or the view opened.
 */
#include "ui/panels/DialogFrontEditActions.h"

#include "ui/panels/CDiaFKey.h"
#include "ui/panels/CDiaLed.h"
#include "ui/panels/CDiaQStripOrKey.h"
#include "ui/panels/CDiaTextStrip.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewSelections.h"

namespace td {

void DialogFrontEditActions::EditKeyboardLeds(DQkey& keyboard, int32_t startRow)
{
    LedDialogStartRow = startRow;
    CDiaLed dialog(&keyboard, m_parent);
    dialog.exec();
}

void DialogFrontEditActions::ShowLedView(int32_t startRow)
{
    GetViewSelections().LedViewStartRow = startRow;
    OpenLedView();
}

void DialogFrontEditActions::EditKeys(DBlock* block, DQkey* keyboard, int32_t startRow)
{
    FKeyDialogStartRow = startRow;
    CDiaFKey dialog(block, keyboard, m_parent);
    dialog.exec();
}

bool DialogFrontEditActions::EditTextStrip(int32_t stripNo, DQkey* keyboard)
{
    CDiaTextStrip dialog(stripNo, keyboard, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

void DialogFrontEditActions::EditProjectObject(DBase& object)
{
    // The qualifier is needed: inside this class the bare name finds this method and not the free
    // function. The 0 asks for editing in place.
    td::EditProjectObject(&object, 0);
}

void DialogFrontEditActions::ShowKeyView(int32_t startRow)
{
    GetViewSelections().FunctionKeyViewStartRow = startRow;
    OpenFunctionKeyView();
}

FrontEditActions::StripOrKey DialogFrontEditActions::AskStripOrKey(bool offerLocal, bool offerStrip)
{
    CDiaQStripOrKey question(m_parent);
    question.m_offerGlobal = 1;
    question.m_offerLocal = offerLocal ? 1 : 0;
    question.m_offerStrip = offerStrip ? 1 : 0;
    if (question.exec() != QDialog::Accepted)
        return StripOrKey::Cancel;
    // The flags are tested in the order global, local, strip. OK with none of them set gives
    // NoChoice, which callers can tell from Cancel.
    if (question.m_choseGlobal)
        return StripOrKey::Global;
    if (question.m_choseLocal)
        return StripOrKey::Local;
    return question.m_choseStrip ? StripOrKey::Strip : StripOrKey::NoChoice;
}

} // namespace td
