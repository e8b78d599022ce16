#pragma once
// The base of the modal dialogs that edit project data. A derived dialog holds a copy of
// the object it edits, builds its controls in its constructor and describes its editable
// items in DescribeItem, one FieldBinding per control; the base loads the variables from
// the copy's fields, moves them to and from the controls, sets the controls up, validates
// and stores the changed values back, and the derived dialog writes the copy into the
// project in StoreToProject once every check has passed. Cancel simply drops the copy.
//
// The base marks the title with " *" once the user has changed anything and hides the
// editors' tool palettes while the dialog is open.

#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/FieldBinding.h"

#include <QDialog>

#include <cstdint>
#include <functional>

namespace td {

class DDataField;
class EditTracking;

class CDiaGeneral : public QDialog {
    Q_OBJECT
public:
    static constexpr uint32_t kTrackEdits = 1;
    static constexpr uint32_t kModified = 2;
    // Set by a Validate whose question the user refused: OK then shows no message, stores
    // nothing and ends the dialog as Cancel does.
    static constexpr uint32_t kEndAsCancel = 4;
    // Set by a dialog that edits an application setting, not the project: OK then leaves
    // the active document's modified flag alone.
    static constexpr uint32_t kLeavesDocument = 8;

    explicit CDiaGeneral(QWidget* parent = nullptr);
    ~CDiaGeneral() override;

    uint32_t& Flags() { return m_flags; }
    bool IsModified() const { return (m_flags & kModified) != 0; }
    QWidget* GetLastFocus() const;
    QWidget* GetPreviousFocus() const;

    // OK and Enter: closes only when ValidateAndStore succeeds.
    void accept() override { OnOK(); }
    // Cancel, Escape and closing the window.
    void reject() override { OnCancel(); }

    // Moves every bound control and then the dialog's own controls (DoDataExchange) to
    // the variables (save) or back; false when a control's text cannot be taken.
    bool UpdateData(bool save);

    // The dialog's items, in order.
    virtual bool DescribeItem(int n, FieldBinding& record);
    virtual bool FindItemByControl(const QWidget* control, FieldBinding& record);
    virtual bool FindItemByVariable(const void* variable, FieldBinding& record);
    virtual bool FindItemByField(const DDataField* field, FieldBinding& record);
    virtual bool AreEnabledItemsValid(FieldBinding& record);
    virtual void SetupItemControls();
    virtual void StoreChangedItems();
    virtual void LoadItems();
    virtual bool IsDuplicate(int n, FieldBinding record);
    // The whole OK sequence without closing the dialog.
    virtual bool ValidateAndStore();
    virtual bool Validate() { return true; }
    virtual void OnInitItems() {}
    virtual void StoreToProject() {}
    virtual void RefreshDependentViews() {}

protected:
    // The controls the items do not bind; the base has none.
    virtual bool DoDataExchange(bool /*save*/) { return true; }
    // Runs before the controls are filled; derived dialogs load their items here.
    virtual void PreInitDialog() {}
    // Runs once, when the dialog is first shown.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // The usual item check of a dialog's Validate: every enabled item valid, the changed
    // items stored into the copy, then checkCopy (the copy's own check, which names its
    // failing field or leaves it null). A failing item or field gets the focus on its
    // control; the message is shown by ValidateAndStore.
    bool ValidateItems(const std::function<bool(DDataField*& failing)>& checkCopy);

    void showEvent(QShowEvent* event) override;

private:
    DialogItems items();

    void suspendToolPalettes();
    void resumeToolPalettes();

    uint32_t m_flags = kTrackEdits;
    bool m_initialised = false;
    // The dialog holds one suspension of the tool palettes from its start until OK or
    // Cancel; a dialog deleted while open gives it back.
    bool m_palettesSuspended = false;
    EditTracking* m_tracking;
};

// Sets or clears the modified bit of flags and the " *" at the end of the window's title;
// nothing when the bit already has that state.
void SetModifiedTitleMark(QWidget* window, uint32_t& flags, uint32_t modifiedBit, bool on);
void SetModifiedTitleMark(CDiaGeneral* dialog, bool on);
// How wide a window must be for the window manager to show its whole title: the title in
// the title bar's font and room for the bar's buttons. A narrower window gets its title cut.
int TitleBarWidth(const QWidget& window, const QString& title);

} // namespace td
