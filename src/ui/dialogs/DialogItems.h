#pragma once
// The item loops the dialog, property sheet and form view bases share. A window describes
// its items 0, 1, 2, ... into FieldBinding records and answers false past the last one;
// every loop stops there. A scope picks the items one loop takes (a property page takes
// the items it owns); finds and the shared-text test look at every item.

#include "ui/dialogs/FieldBinding.h"

#include <functional>

class QLineEdit;
class QString;
class QWidget;

namespace td {

class DDataField;

class DialogItems {
public:
    using Describe = std::function<bool(int, FieldBinding&)>;
    using Scope = std::function<bool(const FieldBinding&)>;

    explicit DialogItems(Describe describe, Scope scope = {})
        : m_describe(std::move(describe)), m_scope(std::move(scope))
    {
    }

    // The first item bound to the control, variable or field; the record then describes
    // it.
    bool FindByControl(const QWidget* control, FieldBinding& record) const;
    bool FindByVariable(const void* variable, FieldBinding& record) const;
    bool FindByField(const DDataField* field, FieldBinding& record) const;
    // False at the first item with an enabled control that fails validation; the record
    // then describes it.
    bool AreEnabledItemsValid(FieldBinding& record) const;
    // False at the first item, enabled or not, that fails validation; the record then
    // describes it.
    bool AreItemsValid(FieldBinding& record) const;
    // Stores every item, changed or not, with the share flag set.
    void StoreItems() const;
    // Text limits by variable kind, then each record's own set-up.
    void SetupItemControls() const;
    // Stores every item whose variable differs from its field, with the share flag off
    // for a multi-language text that shares its library entry with another item.
    void StoreChangedItems() const;
    // Copies every field into its variable.
    void LoadItems() const;
    // Item n is a multi-language text whose library entry another item also shows.
    bool IsDuplicate(int n, const FieldBinding& record) const;
    // Moves the variables into the controls (save false) or the controls into the
    // variables; false at a control whose text its variable cannot take.
    bool ExchangeControls(bool save) const;

private:
    bool find(const std::function<bool(const FieldBinding&)>& match, FieldBinding& record) const;
    bool inScope(const FieldBinding& record) const { return !m_scope || m_scope(record); }

    Describe m_describe;
    Scope m_scope;
};

// The text limit of an edit box or an editable combo box: what the user may type. A longer
// text the control already holds stays whole. 0 sets none.
void SetControlTextLimit(QWidget* control, int32_t limit);
// Shows the text in the edit whole, however long: its text limit holds back typing only.
void ShowWholeText(QLineEdit* edit, const QString& text);
// The focus to the control, its whole text selected (an edit's text, a combo box's edit
// text).
void FocusWithSelection(QWidget* control);
// The common message of a failed validation: the pending validation message, or
// "Undefined validation error." captioned "Validation error!".
void ShowValidationError();

} // namespace td
