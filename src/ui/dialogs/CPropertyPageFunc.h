#pragma once
// The base of the move and size function pages: a table of items, each one control, one
// page variable and one field of the edited function, with lookup, check, set-up, store and
// load over the whole table.

#include "ui/dialogs/CTabCtrlDialogGeneral.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/FieldBinding.h"

namespace td {

class DDataField;

class CPropertyPageFunc : public CTabCtrlDialogGeneral {
public:
    // Fills the record of item n; false after the last item. Base: no items.
    virtual bool DescribeItem(int n, FieldBinding& record);
    virtual bool FindItemByControl(const QWidget* control, FieldBinding& record);
    virtual bool FindItemByVariable(const void* variable, FieldBinding& record);
    virtual bool FindItemByField(const DDataField* field, FieldBinding& record);
    // Every item in order, enabled or not; false at the first that fails, the record then
    // describes it.
    virtual bool ValidateItems(FieldBinding& record);
    // Text limits by variable kind, then each item's own set-up.
    virtual bool SetupItemControls();
    virtual bool StoreItems();
    virtual bool LoadItems();
    virtual bool CanApply() { return true; }

    bool UpdateData(bool save) override;

private:
    DialogItems items();
};

} // namespace td
