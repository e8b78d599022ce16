#pragma once
// The function keys of one screen block (its local keys) or of one expansion keyboard in
// the function key editor. Update stores the edited key at once, Clear deletes it; the
// dialog has no OK, only Exit. It keeps its place and column widths.

#include "ui/dialogs/CDiaGeneral.h"
#include "ui/panels/FunctionKeyEditor.h"

#include <cstdint>

namespace td {

// The row the next function key dialog selects when it opens (the key number minus 1);
// the dialog sets it back to 0.
extern int32_t FKeyDialogStartRow;

class CDiaFKey : public CDiaGeneral, private RowEditorHost {
    Q_OBJECT
public:
    using enum FunctionKeyEditor::ItemId;

    // keyboard given: its keys are edited and block, when given too, only serves the key
    // field column and button. Otherwise the block's local keys are edited.
    CDiaFKey(DBlock* block, DQkey* keyboard, QWidget* parent = nullptr);

    FunctionKeyEditor& GetEditor() const { return *m_editor; }
    // Whether a key was stored or cleared; readable after the dialog ended.
    bool WasChanged() const { return m_editor->WasChanged(); }
    CJQListCtrl* GetListControl() const { return m_editor->GetListControl(); }
    int GetSelectedRow() const { return m_editor->GetSelectedRow(); }
    void SelectRow(int row) { m_editor->SelectRow(row); }
    void OnSelectionChanged() { m_editor->OnSelectionChanged(); }

    bool Validate() override { return m_editor->ValidateKey(); }
    void StoreToProject() override { m_editor->StoreSignal(); }
    void OnInitItems() override;

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    // Ending the dialog keeps its place and column widths and tells the block's views.
    void done(int result) override;

private:
    bool ConfirmDiscardOfRow() override;
    bool CheckAndStoreRow() override { return ValidateAndStore(); }
    void MarkRowModified(bool on) override { SetModifiedTitleMark(this, on); }
    CKDView* HintSender() override { return nullptr; }

    void saveProfile();
    void applyProfile();

    DBlock* m_block;
    DQkey* m_keyboard;
    FunctionKeyEditor* m_editor;
};

} // namespace td
