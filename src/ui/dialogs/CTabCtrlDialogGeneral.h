#pragma once
// The base of the function pages that the dynamics page shows in its tab control. The page
// keeps the keyboard inside the sheet: Tab past the page's last control goes to the sheet's
// OK button and Shift+Tab before its first control leaves the page, Ctrl+Tab switches the
// sheet's pages, Escape cancels the whole sheet and Enter reaches the page's own OnOK
// without closing the sheet.

#include "ui/dialogs/PageValidationResult.h"

#include <QWidget>

namespace td {

class CPropertyPageGeneral;
class CPropertySheetGeneral;

class CTabCtrlDialogGeneral : public QWidget {
public:
    CTabCtrlDialogGeneral();
    ~CTabCtrlDialogGeneral() override;

    // Sets the sheet's modified mark and marks the page that hosts this one (which enables
    // Apply).
    virtual void SetModified(bool modified);
    // Enter inside the page, and the host's commit: stores what the page shows. Base:
    // nothing.
    virtual void OnOK() {}
    // Reads the controls into the page (save) or shows the page's values; false when a
    // control holds a value that cannot be read. Base: true.
    virtual bool UpdateData(bool save);
    // The page's check before the sheet writes anything; a failure fills the result with the
    // failing control. Base: true.
    virtual bool Validate(PageValidationResult& result);
    // Takes up the function container the host attached afresh. Base: nothing.
    virtual void Reload() {}

protected:
    // Escape inside the page: cancels the sheet.
    virtual void OnCancel();
    bool eventFilter(QObject* watched, QEvent* event) override;

    CPropertySheetGeneral* GetSheet() const;
    // The property page the tab control of this page stands on; null before it is hosted.
    CPropertyPageGeneral* GetHostPage() const;

private:
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
};

} // namespace td
