/*
 * Each prompt builds its dialog on the stack, runs it modally and hands back a result only after
 * the user accepted.
 */
#include "ui/graphic/GraphEditorPrompts.h"

#include "platform/StringTable.h"
#include "ui/dialogs/CSymbolNameDlg.h"
#include "ui/graphic/CDiaSelectObject.h"

namespace td {

namespace {

constexpr uint32_t kCreateSymbol = 774;
constexpr uint32_t kName = 578;

} // namespace

bool AskNewSymbolName(std::string& name)
{
    CSymbolNameDlg dialog(LoadResString(kCreateSymbol), LoadResString(kName) + ":", "");
    // 1 is QDialog's Accepted; any other result returns before name is assigned, so the caller's
    // string stays untouched.
    if (dialog.exec() != 1)
        return false;
    name = dialog.GetName();
    return true;
}

DGrObject* AskObjectToEdit(const std::vector<DGrObject*>& candidates)
{
    CDiaSelectObject dialog(candidates);
    return dialog.exec() == QDialog::Accepted ? dialog.GetChosen() : nullptr;
}

} // namespace td
