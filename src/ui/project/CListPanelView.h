#pragma once
// The base of the project list views that edit one object of a container at a time: the
// list of the container's objects, a panel above it bound to a working copy that the view
// owns, and the buttons Update, Append, Insert and Delete. The panel follows the list's
// selection (after the discard question while it holds edits), and the list's Copy, Cut
// and Paste move whole objects through the program's clipboard format. A derived view
// gives the panel, the rows and the commands that change the container.

#include "ui/dialogs/CFormViewGeneral.h"

#include <cstdint>
#include <map>
#include <vector>

class QPushButton;

namespace td {

class CJQListCtrlUni;
class DContainer;
class DMultiLangString;

class CListPanelView : public CFormViewGeneral {
    Q_OBJECT
public:
    static constexpr int32_t kIdUpdate = 221;
    static constexpr int32_t kIdAppend = 303;
    static constexpr int32_t kIdInsert = 220;
    static constexpr int32_t kIdDelete = 223;
    static constexpr int32_t kIdExit = 2;
    static constexpr uint32_t kEditClear = 57632;

    CJQListCtrlUni* GetList() const { return m_list; }
    // Makes the panel and the buttons follow the list's selection.
    void ShowSelection();
    // Selects the object's row alone and shows it; nothing for an object not in the list.
    void SelectObject(DBase* object);
    // The rows anew from the container; no row is selected then.
    void FillList();
    // Deletes the selected objects, with the view's question when ask is set.
    virtual void DeleteSelected(bool ask) = 0;
    virtual void OnCopy();
    void OnPaste();

    // Shell.
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;
    bool ApplyToSelection(CRefIOTable& table) override;

protected:
    // listId: the list's dialog item id; clipboardType: the type of the container on the
    // clipboard; toShow: the object an opener asks this view to show.
    CListPanelView(uint32_t templateId, const QSize& formSize, int32_t listId, int32_t clipboardType,
                   DBase*& toShow);

    // The project's container of the listed objects.
    virtual DContainer* Objects() const = 0;
    // The listed objects in row order; the base lists every object of the container.
    virtual std::vector<DBase*> ListedObjects() const;
    // The object of a row; null when there is none.
    virtual DBase* ObjectAt(int row) const;
    // The cells of a new row at the index for the object.
    virtual void InsertRow(int row, DBase& object) = 0;
    // The working copy takes the object, or the blank object for null.
    virtual void TakeIntoWorkingCopy(DBase* object) = 0;
    // The panel shows the working copy, its controls enabled or not.
    virtual void LoadPanel(bool enabled) = 0;
    // The buttons for the selection: with none, Update, Insert and Delete disabled; with
    // several, only Delete enabled.
    virtual void UpdateButtons();
    // The list's column of texts that are wide in Unicode text mode; the text edit follows.
    virtual void SetUnicodeMode(bool on) = 0;
    virtual void RefreshFonts() = 0;
    virtual void RefreshIONaming() = 0;
    // The edit that takes the focus after a command.
    virtual QWidget* FocusEdit() const = 0;
    // Adds a copy of a pasted object at *at (then one further), or at the end for at null;
    // the added object or null.
    virtual DBase* PasteObject(DBase& pasted, int32_t* at) = 0;
    // After the pasted objects were added.
    virtual void AfterPaste() {}
    // Hints that the base does not take.
    virtual void OnOtherHint(CKDView* sender, int32_t hint, DBase* object);
    // Whether the view ignores hint 4 when it sent it itself.
    virtual bool IgnoresOwnRefresh() const { return false; }
    // The rows anew with the same rows selected and shown again; an edit in progress stays
    // unless the user agrees to discard it.
    void RefillKeepingSelection();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Validate of a view whose working copy checks itself: every item valid, the panel into
    // the working copy (StoreToProject), and the copy's own check; when that check fails
    // the focus goes to the control bound to failingField.
    bool ValidateWorkingCopy(DBase& edited, const DDataField& failingField);
    // Whether every bound item is valid; the focus goes to the control that stands for the
    // first one that is not.
    bool AreItemsValidFocusing();
    // The control that takes the focus for an invalid item's control: the control itself,
    // unless the view checks that item together with others.
    virtual QWidget* FocusForInvalid(QWidget* control) const { return control; }
    // The focus to the control bound to the field, where one is.
    void FocusFieldControl(const DDataField* field);
    // After library texts changed: the project's blocks fit to them anew, and when one
    // changed its size every view of the document shows again.
    void RefitBlocks();
    // Every bound item into the working copy. An edited multi-language text becomes a text
    // of the working copy's own: the library text it shared with the listed object stays
    // as it was until a command copies the working copy into the project.
    void StoreItemsIntoWorkingCopy();
    // Before Update writes the working copy over the listed object: each edited
    // multi-language text goes into the library text the object had, in the language it
    // was shown in (the other languages keep their wording), and the working copy shares
    // that library text again; a text that had none becomes a new one.
    void StoreEditedTextsInLibrary();
    // After Insert added copy, made from the working copy edited in the standing assignment
    // mode: a text the user left as it was holds a library text of its own with every
    // language's wording (shared while the project reuses its texts); each typed text of
    // edited becomes a new library text with the typed wording in every language, as
    // Append gives it.
    static void GiveTypedTextsToEveryLanguage(DBase& edited, DBase& copy);
    // Update of an edit typed in a language deleted since: the user is told, the edit is
    // dropped and the selection shown again in the current language (true).
    bool RefuseEditOfDeletedLanguage();
    // The selected rows in ascending order.
    std::vector<int> SelectedRows() const;
    // Selects the row alone, scrolled into view.
    void SelectRow(int row);
    // The focus to the edit with its whole text selected.
    void FocusEditWithText();
    bool UnicodeMode() const { return m_unicode; }
    // Whether a view that follows additions and removals of objects is open (the IO cross
    // reference or the project test's result).
    static bool ObjectTrackingViewOpen();
    // The buttons of the view: Update, Append, Insert, Delete and Exit, each with its
    // picture and tip, below one another from top; Exit at exitTop.
    void MakeButtons(const char* appendText, int left, int top, int exitTop);
    // One button of the view with its picture and tip.
    QPushButton* MakeButton(const char* text, int32_t id, int left, int top, int picture, const char* tip);

    CJQListCtrlUni* m_list;
    QPushButton* m_update = nullptr;
    QPushButton* m_append = nullptr;
    QPushButton* m_insert = nullptr;
    QPushButton* m_delete = nullptr;
    int m_currentRow = -1;

private:
    bool listHasFocus() const;
    // The working copy takes the object, and the library numbers of its bound
    // multi-language texts are remembered with the language they are shown in.
    void takeIntoWorkingCopy(DBase* object);
    // The bound multi-language fields of the working copy.
    std::vector<DMultiLangString*> boundTexts();

    int32_t m_clipboardType;
    DBase*& m_toShow;
    std::vector<int> m_previousRows;
    // The library numbers the working copy's bound texts had when it took its object.
    std::map<const DMultiLangString*, uint32_t> m_libraryNumbers;
    // The language table those texts were shown in.
    int32_t m_language = -1;
    bool m_unicode = false;
    bool m_showing = false;
};

} // namespace td
