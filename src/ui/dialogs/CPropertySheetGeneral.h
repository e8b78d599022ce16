#pragma once
// The property sheet of a project object: a dialog with one tab per page and the buttons
// OK, Cancel, Apply and Help (the help page of the sheet's class, else the one of property
// sheets). A subclass holds a working copy of the object (its
// container as parent) and adds its pages; the sheet checks every page and the copy before
// anything reaches the project, writes the copy back on OK and Apply, keeps the container's
// compiled-size total and tells the editor that shows the object.
//
// Size accounting: the container has counted the object's size at the last Apply (at
// opening before any). Each Apply adds the growth since then, unless the editor that took
// the change counted it (the graphic editor counts its block afresh, the text editor counts
// a new object when it places it); after OK, GetSizeToAdd tells the opener the growth still
// to be added, so the container's total stays the sum of its children's sizes whatever the
// user did.

#include "core/GrRect.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/FieldBinding.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QDialogButtonBox;
class QEvent;
class QKeyEvent;
class QPushButton;
class QTabWidget;

namespace td {

class CPropertyPageGeneral;
class DBase;
class DDataField;
class IOAddressEntry;

class CPropertySheetGeneral : public QDialog {
    Q_OBJECT
public:
    static constexpr uint32_t kModified = 0x1;

    CPropertySheetGeneral();
    CPropertySheetGeneral(uint32_t captionId, QWidget* parent, int firstPage = 0);
    CPropertySheetGeneral(const QString& caption, QWidget* parent, int firstPage = 0);
    ~CPropertySheetGeneral() override;

    // Adds the page as the next tab; the sheet owns it.
    void AddPage(CPropertyPageGeneral* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPageGeneral* GetPage(int index) const;
    CPropertyPageGeneral* GetActivePage() const;
    int GetActiveIndex() const;
    // Brings the page to the front, making its controls on its first showing; false when
    // the page in front refuses to be left.
    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPageGeneral* page);

    QPushButton* GetButton(int which) const;
    void EnableApply(bool on);
    // Called by a page whose modified state changed.
    void OnPageModified();

    // Set by the opener when the edited object is new; a successful Apply clears it.
    void SetNewObject(bool on) { m_newObject = on; }
    bool IsNewObject() const { return m_newObject; }
    bool IsModified() const { return (m_flags & kModified) != 0; }

    // After OK: the compiled-size growth of the object the container has not counted yet.
    int32_t GetSizeToAdd() const { return m_sizeToAdd; }

    // The buttons; each runs the whole sequence the user's click runs.
    bool OnApplyButton();
    void OnOKButton();

    void setVisible(bool visible) override;
    // OK, however it is asked for: closes only when every check has passed.
    void accept() override { OnOKButton(); }
    void reject() override;

    // Own operations.
    virtual IOAddressEntry* GetBinder() { return nullptr; }
    virtual DBase* GetEditedObject() { return nullptr; }
    // The validation message, then the focus back where it was with its text selected.
    virtual void ShowValidationError();
    virtual bool ValidateAll();
    virtual bool StoreObjectFinal() { return StoreObject(true); }
    virtual void OnPageCancel() {}
    virtual bool ApplyNow();
    // The items of every page; each record names its page as owner window. Base: none.
    virtual bool DescribeItem(int n, FieldBinding& record);
    virtual bool StoreObject(bool final);
    virtual bool CanCancel() { return true; }
    // Whether the copy's growth still fits the terminal's project memory, asked last by the
    // checks of OK and Apply; base true.
    virtual bool FitsProjectMemory() { return true; }
    virtual void PrepareCopy() {}
    virtual void InitBinder() {}
    virtual void ApplyToObject() {}
    // Cancel closes the sheet: what the pages wrote beyond the working copy is taken back.
    // Base nothing.
    virtual void CancelObject() {}
    virtual void RefreshDependentViews() {}
    virtual void OnPageActivated(CPropertyPageGeneral* page) { (void)page; }
    // The working copy's own check; failing names the field that failed, or stays null.
    // Base: the copy's check, which names none.
    virtual bool CheckEditedObject(DDataField*& failing);

protected:
    virtual bool OnInitDialog();
    // Told by ApplyToObject when the write-back left the object as it was: the project is
    // then not marked modified and the editor of the object is not told.
    void NoteObjectUnchanged() { m_objectUnchanged = true; }
    // The compiled size of the edited object now; 0 without one.
    int32_t editedObjectSize();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void SetSheetModifiedMark(CPropertySheetGeneral& sheet, bool on);

    void build(const QString& caption);
    // The items that live on a page.
    DialogItems items();
    // Shows the page (the first page for null), focuses the control the getter answers once
    // the page is shown, and shows the message of the validation code in force before.
    void reportFailure(CPropertyPageGeneral* page, const std::function<QWidget*()>& control);
    void pageChanged(int index);
    bool preTranslateKey(QKeyEvent& key);
    void clearPageModifiedStates();
    // Tells every page with controls that the checks passed and the copy is written next.
    void commitPages(bool closing);

    QTabWidget* m_tabs = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    std::vector<CPropertyPageGeneral*> m_pages;
    int m_firstPage = 0;
    int m_shownIndex = -1;
    bool m_initialised = false;
    bool m_palettesSuspended = false;

    bool m_newObject = false;
    bool m_objectUnchanged = false;
    uint32_t m_flags = 0;
    GrRect m_savedRect;
    int32_t m_savedTextLength = 0;
    // The object's size as its container counts it.
    int32_t m_countedSize = 0;
    // The object's size at the last Apply (at opening before any).
    int32_t m_appliedSize = 0;
    int32_t m_sizeToAdd = 0;
};

// Sets or clears the sheet's modified mark (" *" after its title).
void SetSheetModifiedMark(CPropertySheetGeneral& sheet, bool on);
// Marks the page's sheet and the page itself (which enables Apply).
void MarkPageModified(CPropertyPageGeneral& page, bool on);

} // namespace td
