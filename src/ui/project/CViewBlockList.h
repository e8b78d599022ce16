#pragma once
// The block list (view kind 0): one row per block of the project in block-number order,
// with its number, kind, compiled size and name. From it the user makes a new block, opens
// blocks in their editors, edits a block's header, deletes blocks, and copies, cuts and
// pastes whole blocks through the program's private clipboard format (a copy also puts the
// selected rows as text, one CR LF line per row, columns separated by TAB).
//
// The view keeps no block: each row holds its block's number, and the rows follow the
// project through the document's hints (a block about to be deleted by another view drops
// its row at once). System blocks and the model's first and third system block numbers
// cannot be deleted or cut.

#include "ui/dialogs/CFormViewGeneral.h"

#include <cstdint>

class QPushButton;

namespace td {

class CJQListCtrl;
class DBlock;
class DBlockContainer;

class CViewBlockList : public CFormViewGeneral {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 117;
    static constexpr int32_t kIdList = 984;
    static constexpr int32_t kIdNew = 5;
    static constexpr int32_t kIdOpen = 4;
    static constexpr int32_t kIdHeader = 26;
    static constexpr int32_t kIdDelete = 223;
    static constexpr int32_t kIdExit = 1;
    static constexpr uint32_t kEditClear = 57632;
    // The number that excludes no block from the rows.
    static constexpr int32_t kNoBlock = 0xffff;

    CViewBlockList();

    // Makes this view the view of every new window of the block list's kind.
    static void Register();

    CJQListCtrl* GetList() const { return m_list; }
    // Whether Cut is refused for the last single selection (a block that may not go).
    bool IsCutRefused() const { return m_cutRefused; }

    // The buttons' commands.
    void OnNewBlock();
    void OpenBlocks();
    void OnHeader();
    // Deletes the removable blocks of the selection, after the question when ask is set.
    void DeleteBlocks(bool ask);
    void OnCopy();
    void OnPaste();

    // Makes the rows equal to the project's blocks, without the block excluded.
    void SyncRows(int32_t excluded);
    // SyncRows with the list's drawing held back.
    void RefreshRows(int32_t excluded);
    void UpdateButtons();

    // Shell.
    std::string GetViewTitle() const override;
    void OnOKCommand() override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;
    bool ApplyToSelection(CRefIOTable& table) override;

protected:
    void AfterInitialUpdate() override;
    void SetupResizeLayout() override;
    QTreeView* GetListCtrl() const override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DBlockContainer* blocks() const;
    // The block of a row; null when the project no longer has it.
    DBlock* blockOf(int row) const;
    // Whether the block may be deleted or cut.
    static bool isRemovable(const DBlock& block);
    void insertBlockRow(int index, const DBlock& block);
    void setBlockRow(int index, const DBlock& block);
    // Tells the document's other views, this view the sender.
    void tellViews(int32_t hint, DBase* object);
    // Whether a view that follows deletions and additions of objects is open (the IO cross
    // reference or the project test's result).
    bool objectTrackingViewOpen() const;
    // Tells the views that the block goes: hint 3, and 18 where deletions are followed.
    void announceRemoval(DBlock& block);
    // Puts a new block of the other kind in place of the block, which is deleted; null when
    // the project refuses the new block, the old one then staying where it was.
    DBlock* replaceBlock(DBlock& old, bool graphic);
    // Puts one pasted block into the project; true when it was pasted.
    bool pasteBlock(DBlock& pasted, bool first);

    CJQListCtrl* m_list;
    QPushButton* m_new;
    QPushButton* m_open;
    QPushButton* m_header;
    QPushButton* m_delete;
    QPushButton* m_exit;
    bool m_cutRefused = false;
};

} // namespace td
