#pragma once
// The LEDs of an expansion keyboard (or, without one, of the terminal's front) in the LED
// editor: Update stores the edited LED at once, Clear deletes it; the dialog has no OK,
// only Exit, which closes without asking.

#include "ui/dialogs/CDiaGeneral.h"
#include "ui/panels/LedEditor.h"

#include <cstdint>

namespace td {

// The row the next LED dialog selects when it opens (the LED number minus 1); the dialog
// sets it back to 0.
extern int32_t LedDialogStartRow;

class CDiaLed : public CDiaGeneral, private RowEditorHost {
    Q_OBJECT
public:
    using enum LedEditor::ItemId;

    // keyboard null: the project's own LEDs.
    explicit CDiaLed(DQkey* keyboard, QWidget* parent = nullptr);

    LedEditor& GetEditor() const { return *m_editor; }
    CJQListCtrl* GetListControl() const { return m_editor->GetListControl(); }
    int GetSelectedRow() const { return m_editor->GetSelectedRow(); }

    bool Validate() override { return m_editor->ValidateLed(); }
    void StoreToProject() override { m_editor->StoreSignal(); }
    void OnInitItems() override;

private:
    bool ConfirmDiscardOfRow() override;
    bool CheckAndStoreRow() override { return ValidateAndStore(); }
    void MarkRowModified(bool on) override { SetModifiedTitleMark(this, on); }
    CKDView* HintSender() override { return nullptr; }

    LedEditor* m_editor;
};

} // namespace td
