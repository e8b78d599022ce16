#pragma once
// The base of the project list views: a form of controls inside a project window. It marks
// the window title with " *" while the form holds edits it has not stored, closes the
// window on OK (after a successful store) and Cancel, asks before edits are discarded,
// remembers the window's placement and the widths of its list's columns per window title
// in the settings section "Position", moves and grows registered controls with the window
// (a window smaller than the form scrolls instead), passes the clipboard commands to its
// edit boxes, and prints and previews the project documentation.
//
// A derived view builds its controls as children of GetForm() in its constructor, binds
// its editable items in DescribeItem (one FieldBinding per control, as the dialogs do) and
// registers the controls that follow the window's size in SetupResizeLayout.

#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/dialogs/UIRubberBandDlgMgr.h"
#include "ui/shell/CKDView.h"

#include <QPointer>
#include <QScrollArea>

#include <cstdint>
#include <memory>
#include <string>

class QPrinter;
class QTreeView;

namespace td {

class CKDMdiChildWnd;
class CKDWinDoc;
class DDataField;
class DProject;
class EditTracking;
struct SearchRequest;

class CFormViewGeneral : public QScrollArea, public CKDView {
    Q_OBJECT
public:
    static constexpr uint32_t kTrackEdits = 1;
    static constexpr uint32_t kModified = 2;
    // The settings section of placements and column widths.
    static constexpr const char* kPositionSection = "Position";

    // templateId: the form's help context; formSize: the size the form is laid out for.
    CFormViewGeneral(uint32_t templateId, const QSize& formSize);
    ~CFormViewGeneral() override;

    QWidget* GetForm() const { return m_form; }
    UIRubberBandDlgMgr& GetResizeManager() { return m_resize; }
    // The size that shows the whole form.
    QSize sizeHint() const override;
    // The project that was current when the view was made.
    DProject* GetProject() const { return m_project; }
    CKDMdiChildWnd* GetFrame() const;
    CKDWinDoc* GetViewDocument() const;
    uint32_t& Flags() { return m_flags; }
    // The settings entry of the window, read from its title when it was set up.
    const std::string& GetPositionKey() const { return m_key; }

    // The commands of the view.
    virtual void OnOKCommand();
    virtual void OnCancelCommand();
    // Closes the window when QueryDiscard allows.
    void CloseIfDiscarded();
    // The clipboard commands go to the focused edit box of the form; they are enabled
    // only while one has the focus.
    bool CanEditCommand() const;
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    // Print (after the print dialog), print without a dialog, and print preview.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // Prints the project documentation on printer, with the progress window; false when
    // the job could not start ("Could not start print job.") or was cancelled.
    bool PrintTo(QPrinter& printer);

    virtual bool ValidateAndStore();
    // True when the form holds no unstored edits, or the user agrees to discard them.
    virtual bool QueryDiscard();
    // An edit whose texts were typed in a language deleted since can go into no language:
    // the user is told and the edit is dropped (true); the caller shows the object again.
    // False while the texts can be stored (language is the one they were loaded in).
    bool DropEditOfDeletedLanguage(int32_t language);
    virtual bool Validate() { return true; }
    virtual void SetModified(bool on);
    bool IsModified() const { return (m_flags & kModified) != 0; }
    QWidget* GetLastFocus() const;
    QWidget* GetPreviousFocus() const;

    // Find: whether the view can be searched, the request filled when the Find dialog
    // binds to the view (true when the view accepts), and the next match found and
    // selected from the view's position. The base takes no part.
    virtual bool SupportsSearch() const { return false; }
    virtual bool BeginSearch(SearchRequest& request)
    {
        (void)request;
        return false;
    }
    virtual bool SearchNext(SearchRequest& request)
    {
        (void)request;
        return false;
    }

    // The view's items, in order; the base has none.
    virtual bool DescribeItem(int n, FieldBinding& record);
    bool FindItemByControl(const QWidget* control, FieldBinding& record);
    bool FindItemByVariable(const void* variable, FieldBinding& record);
    bool FindItemByField(const DDataField* field, FieldBinding& record);
    // Every item, enabled or not, must validate; the record is left on the first that
    // does not.
    bool AreItemsValid(FieldBinding& record);
    void SetupItemControls();
    // Every item into its field, sharing library texts.
    void StoreItems();
    void LoadItems();
    // Moves every bound control and then the view's own controls (DoDataExchange) to the
    // variables (save) or back; false when a control's text cannot be taken.
    bool UpdateData(bool save);

    // The form's buttons with these dialog item ids give OK and Cancel.
    static constexpr int32_t kIdOk = 1;
    static constexpr int32_t kIdCancel = 2;
    // The clipboard and print commands of the menus and bars.
    static constexpr uint32_t kFilePrint = 57607;
    static constexpr uint32_t kFilePrintDirect = 57608;
    static constexpr uint32_t kFilePrintPreview = 57609;
    static constexpr uint32_t kEditCopy = 57634;
    static constexpr uint32_t kEditCut = 57635;
    static constexpr uint32_t kEditPaste = 57637;

    // Shell.
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;
    void OnInitialUpdate() override;
    void OnDestroy() override;
    bool CanClose() override { return QueryDiscard(); }
    std::string GetViewTitle() const override;
    bool IsViewModified() const override { return IsModified(); }

protected:
    // Registers the controls that follow the window's size; the base has none.
    virtual void SetupResizeLayout() {}
    virtual void BeforeInitialUpdate() {}
    virtual void StoreToProject() {}
    virtual void AfterInitialUpdate() {}
    // The report list whose column widths are remembered; none in the base.
    virtual QTreeView* GetListCtrl() const { return nullptr; }
    // The controls the items do not bind; the base has none.
    virtual bool DoDataExchange(bool save)
    {
        (void)save;
        return true;
    }

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectCommandButtons();
    void restorePlacement(CKDMdiChildWnd& frame);
    void keepInsideWorkArea(CKDMdiChildWnd& frame);
    void restoreColumnWidths();
    void savePlacement();
    void closeFrame();
    DialogItems items();

    QWidget* m_form;
    UIRubberBandDlgMgr m_resize;
    DProject* m_project;
    uint32_t m_flags = kTrackEdits;
    std::string m_key;
    // The frame's rectangle while it was last neither minimised nor maximised.
    QRect m_normalGeometry;
    EditTracking* m_tracking;
    // The language change (LanguageChangeBeingTold) at which the user last kept the edits.
    uint32_t m_editsKeptAtChange = 0;
    bool m_destroyed = false;
};

} // namespace td
