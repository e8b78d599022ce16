#pragma once
// What an editor of a list's rows (function keys, LEDs) needs of the window that holds
// it: a dialog or a project view answers its questions of discarding, checking and
// marking edits.

namespace td {

class CKDView;

class RowEditorHost {
public:
    virtual ~RowEditorHost() = default;
    // With edits not yet stored, asks whether to drop them; false keeps them. Otherwise
    // the modified mark is cleared.
    virtual bool ConfirmDiscardOfRow() = 0;
    // The window's check and store of the edited row, which runs the editor's own check
    // and store.
    virtual bool CheckAndStoreRow() = 0;
    virtual void MarkRowModified(bool on) = 0;
    // The sender of the editor's hints; null for none.
    virtual CKDView* HintSender() = 0;
};

} // namespace td
