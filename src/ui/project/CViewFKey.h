#pragma once
// The function key view (view kind 1): every function key of the terminal model, the keys
// of its first range and then those of its second, one row per key number, edited in the
// function key editor. Update stores the edited key at once and tells the other views,
// Clear deletes it. The view opens only for a model with function keys and selects the
// key the opener named in ViewSelections.

#include "ui/dialogs/CFormViewGeneral.h"
#include "ui/panels/FunctionKeyEditor.h"

#include <cstdint>

namespace td {

class CViewFKey : public CFormViewGeneral, private RowEditorHost {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 423;
    using enum FunctionKeyEditor::ItemId;

    CViewFKey();

    // Makes this view the view of every new window of the function keys' kind.
    static void Register();

    FunctionKeyEditor& GetEditor() const { return *m_editor; }

    std::string GetViewTitle() const override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    bool Validate() override { return m_editor->ValidateKey(); }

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

    FunctionKeyEditor* m_editor;
};

} // namespace td
