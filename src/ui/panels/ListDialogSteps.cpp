/*
 * Guards the edit of one list row: typing is dropped only after a question, and the selection then
 * moves on row by row, round to the start.
 */
#include "ui/panels/ListDialogSteps.h"

#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "widgets/CJQListCtrl.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <QTreeWidgetItem>

namespace td {

bool ConfirmDiscardTypedChanges(CDiaGeneral& dialog)
{
    if (dialog.IsModified()) {
        const UserPrompt::Answer answer =
            GetUserPrompt().Ask(LoadResString(14000), LoadResString(10103), UserPrompt::Buttons::YesNo,
                                UserPrompt::Icon::Warning, UserPrompt::Answer::Yes);
        if (answer == UserPrompt::Answer::No) {
            if (QWidget* previous = dialog.GetPreviousFocus())
                previous->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // Reached with nothing typed as well, so the mark is off on each path that answers true.
    SetModifiedTitleMark(&dialog, false);
    return true;
}

void SelectNextRow(CJQListCtrl& list, int row)
{
    // With 5 rows, row 3 leads to 4 and row 4 back to 0. An empty list gives 0 too, where
    // topLevelItem answers null and no scrolling is done.
    const int next = row + 1 < list.topLevelItemCount() ? row + 1 : 0;
    list.SelectSingle(next);
    if (QTreeWidgetItem* item = list.topLevelItem(next))
        list.scrollToItem(item);
}

} // namespace td
