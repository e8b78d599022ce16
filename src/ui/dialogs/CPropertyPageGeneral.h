#pragma once
// One page of an object's property sheet. The page is a tab of its sheet; its controls are
// made when the page is first shown (CreateControls), so a page the user never opened has
// none. The page loads its items when it is set up, exchanges its controls with its
// variables when it is shown and left, and stores its changed items into the sheet's
// working copy when it is left.

#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/dialogs/PageValidationResult.h"

#include <QString>
#include <QWidget>

#include <cstdint>

namespace td {

class CPropertySheetGeneral;
class DDataField;
class EditTracking;

class CPropertyPageGeneral : public QWidget {
public:
    // captionId: the string that names the page's tab.
    explicit CPropertyPageGeneral(uint32_t captionId);
    ~CPropertyPageGeneral() override;

    QString Caption() const;
    // The sheet the page was added to; null before.
    CPropertySheetGeneral* GetSheet() const { return m_sheet; }
    // Whether the page's controls have been made (the page has been shown).
    bool HasControls() const { return m_created; }
    bool IsTrackingEdits() const { return (m_flags & kTrackEdits) != 0; }

    // The page's modified state; setting it enables the sheet's Apply button.
    void SetModified(bool on);
    bool IsModified() const { return m_modified; }

    // The page's data exchange, its bound items and then its own controls: save reads the
    // controls into the variables, otherwise the variables are shown. False when a control
    // holds a value that cannot be read (the user has been told).
    bool UpdateData(bool save);
    QWidget* GetLastFocus() const;
    QWidget* GetPreviousFocus() const;

    // The link of a page that offers the offset-and-gain calculator: the page whose items
    // hold the scaling values and that page's offset and gain variables, one pair per
    // scaling mode. Each setter also sets the page.
    struct ScalingLink {
        CPropertyPageGeneral* page = nullptr;
        void* offset = nullptr;
        void* gain = nullptr;
        void* offsetAlt = nullptr;
        void* gainAlt = nullptr;
    };
    void SetScalingLink(CPropertyPageGeneral* page, void* offset, void* gain);
    void SetScalingLinkAlt(CPropertyPageGeneral* page, void* offset, void* gain);
    const ScalingLink& GetScalingLink() const { return m_scaling; }

    // The sheet's steps of the page's life.
    // First showing: makes the controls, PreInitDialog, shows the variables, OnPageInit,
    // then tracks edits.
    virtual bool OnInitDialog();
    virtual void PreInitDialog();
    virtual bool OnSetActive();
    // Reads the controls; when they are accepted, OnPageLeave and the page's changed items
    // into the working copy. False keeps the page in front.
    virtual bool OnKillActive();
    // OK and Apply read the controls; false when one cannot be read.
    virtual bool OnOK();
    virtual bool OnApply();
    virtual void OnCancel();
    virtual bool OnQueryCancel();
    // Every page that has its controls, once all checks passed and before the working copy is
    // written: closing for OK, otherwise Apply. Base: nothing.
    virtual void OnSheetCommit(bool closing) { (void)closing; }
    // Every page that has its controls, when the sheet is cancelled. Base: nothing.
    virtual void OnSheetCancel() {}

    // Own operations. The item operations run over the sheet's items; all but the finds
    // and the shared-text test take only the items the page owns.
    // After the page's own check failed and the sheet showed the page and the message:
    // focuses the failing control the result names.
    virtual void FocusItemControl(const PageValidationResult& result);
    virtual void OnPageLeave() {}
    virtual void OnPageInit() {}
    virtual bool FindItemByControl(const QWidget* control, FieldBinding& record);
    virtual bool FindItemByVariable(const void* variable, FieldBinding& record);
    virtual bool FindItemByField(const DDataField* field, FieldBinding& record);
    virtual bool AreEnabledItemsValid(FieldBinding& record);
    // Sets the page's controls up, then tells the sheet (OnPageActivated).
    virtual void SetupItemControls();
    virtual void StoreChangedItems();
    virtual bool IsDuplicate(int n, FieldBinding record);
    virtual void LoadItems();
    // Page-level check run by the sheet for every page, shown or not; base true. A page that
    // fails fills the result with the control (and the inner tab) to show.
    virtual bool ValidatePage(CPropertySheetGeneral& sheet, PageValidationResult& result);

protected:
    // Makes the page's controls (the page's layout and its widgets); called once, when the
    // page is first shown.
    virtual void CreateControls() = 0;
    // Exchanges the page's own controls that no item binds.
    virtual bool DoDataExchange(bool save);

private:
    friend class CPropertySheetGeneral;

    static constexpr uint32_t kTrackEdits = 0x1;

    DialogItems items();

    uint32_t m_captionId;
    CPropertySheetGeneral* m_sheet = nullptr;
    uint32_t m_flags = 0;
    bool m_created = false;
    bool m_modified = false;
    EditTracking* m_tracking;
    ScalingLink m_scaling;
};

} // namespace td
