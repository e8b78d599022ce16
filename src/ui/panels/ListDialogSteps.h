#pragma once
// Steps the function key and LED dialogs share: both edit one row of a list at a time and
// store it with Update.

class QWidget;

namespace td {

class CDiaGeneral;
class CJQListCtrl;

// With typing not yet stored, asks whether to drop it; No puts the focus back where it was
// and answers false. Otherwise the dialog's modified mark is cleared.
bool ConfirmDiscardTypedChanges(CDiaGeneral& dialog);
// Selects and shows the row after row, or the first after the last.
void SelectNextRow(CJQListCtrl& list, int row);

} // namespace td
