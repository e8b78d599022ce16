/*
 * Forwards the work on the item table to a DialogItems built afresh for each call, which reads the
 * table through the virtual DescribeItem. A derived page thus supplies its items by overriding
 * that one method.
 */
#include "ui/dialogs/CPropertyPageFunc.h"

namespace td {

DialogItems CPropertyPageFunc::items()
{
    return DialogItems([this](int n, FieldBinding& record) { return DescribeItem(n, record); });
}

bool CPropertyPageFunc::DescribeItem(int, FieldBinding& record)
{
    // Cleared so that the caller's record does not keep an earlier item's details after the end of
    // the table.
    record.Clear();
    return false;
}

bool CPropertyPageFunc::FindItemByControl(const QWidget* control, FieldBinding& record)
{
    return items().FindByControl(control, record);
}

bool CPropertyPageFunc::FindItemByVariable(const void* variable, FieldBinding& record)
{
    return items().FindByVariable(variable, record);
}

bool CPropertyPageFunc::FindItemByField(const DDataField* field, FieldBinding& record)
{
    return items().FindByField(field, record);
}

bool CPropertyPageFunc::ValidateItems(FieldBinding& record)
{
    return items().AreItemsValid(record);
}

bool CPropertyPageFunc::SetupItemControls()
{
    items().SetupItemControls();
    return true;
}

bool CPropertyPageFunc::StoreItems()
{
    items().StoreItems();
    return true;
}

bool CPropertyPageFunc::LoadItems()
{
    items().LoadItems();
    return true;
}

bool CPropertyPageFunc::UpdateData(bool save)
{
    return items().ExchangeControls(save);
}

} // namespace td
