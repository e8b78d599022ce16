#pragma once
// The LED view (view kind 2): every LED of the terminal model, one row per LED number,
// edited in the LED editor. Update stores the edited LED's signal at once (an LED without
// a signal is not kept), Clear deletes it. The view selects the LED the opener named in
// ViewSelections; a model without LEDs shows an empty list.

#include "ui/dialogs/CFormViewGeneral.h"
#include "ui/panels/LedEditor.h"

#include <cstdint>

namespace td {

class CViewLed : public CFormViewGeneral, private RowEditorHost {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 118;
    using enum LedEditor::ItemId;

    CViewLed();

    // Makes this view the view of every new window of the LEDs' kind.
    static void Register();

    LedEditor& GetEditor() const { return *m_editor; }

    std::string GetViewTitle() const override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    bool Validate() override { return m_editor->ValidateLed(); }
    bool ApplyToSelection(CRefIOTable& table) override;

protected:
    void AfterInitialUpdate() override;
    void StoreToProject() override { m_editor->StoreSignal(); }
    void SetupResizeLayout() override;
    QTreeView* GetListCtrl() const override;

private:
    bool ConfirmDiscardOfRow() override { return QueryDiscard(); }
    bool CheckAndStoreRow() override { return ValidateAndStore(); }
    void MarkRowModified(bool on) override { SetModified(on); }
    CKDView* HintSender() override { return this; }

    LedEditor* m_editor;
};

} // namespace td
