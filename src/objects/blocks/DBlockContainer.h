#pragma once
// The block list: every block of a project in ascending block number, at most one block
// per number. It makes the main block 0 and the system blocks the terminal model requires,
// and finds, creates and deletes blocks by number.

#include "core/DContainer.h"

namespace td {

class DBlock;

class DBlockContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 21;

    // The system blocks the current terminal requires, then, when blockMode is 0, block 0
    // "Main" (a graphic block on a graphic display).
    explicit DBlockContainer(int32_t blockMode = 0);

    // The block of that number; null when there is none.
    DBlock* FindBlock(int32_t blockNo);
    // The 0-based list index of the block of that number; -1 when there is none.
    int32_t IndexOfBlock(int32_t blockNo);
    // The block of that number, made and inserted in number order when there is none. An
    // existing block is returned when the number is a system block number or its kind
    // matches graphic; null when the number is taken by the other kind, or when the block
    // cannot be made or inserted (nothing changes then).
    DBlock* CreateBlock(int32_t blockNo, bool graphic);
    // CreateBlock, then the header of source taken over by the block returned.
    DBlock* CreateBlockWithHeader(int32_t blockNo, bool graphic, const DBlock& source);
    // Removes and deletes the block of that number; false when there is none.
    bool DeleteBlock(int32_t blockNo);
    // The lowest user block number of the current terminal that no block has; -1 when
    // every one is taken.
    int32_t GetFirstFreeBlockNo();
    // Gives the block oldNo the number newNo and moves every reference to it along: the
    // jumps of every block, the block-jump keys and touch keys, the block's own and the
    // global function keys, the block-jump steps of the macros and the background block
    // numbers of the other blocks. The list stays in number order. False (nothing
    // changes) when there is no block oldNo or newNo is taken.
    bool RenumberBlock(int32_t oldNo, int32_t newNo);
    // A block for every system block number of the current terminal that has none.
    void CreateMissingSystemBlocks();
    void ApplyColorSchemeToBlocks();
    // Every object of a graphic block that reaches left of or above the screen, or past its
    // width or height, is placed on the screen again (a right edge equal to the width
    // stays); the active document is marked modified when one was.
    void FitObjectsToScreen();
    // Under the project test: "Block 0 is missing" where the model has text blocks and there
    // is no block 0, "Block limit exceeded" above the model's block limit; then every
    // block's check.
    bool Check(DBase* context) override;
    // Download of the blocks in number order: mode 1 all of them, mode 2 those numbered from
    // `from` to `to`, any other mode none. The message carries the block status and the
    // number of the block being sent; the first block that fails ends it with false.
    bool CompileRange(TransferMessage& message, int32_t mode, int32_t from, int32_t to);
    // Upload of one received message of a block (status 7). The first message of a block
    // carries its header: the block of that number is made (or, for the model's two
    // special system blocks, found and emptied) and takes the header; it stays the block
    // of the following messages of this upload. A header the model cannot read or whose
    // number it does not have leaves that block out, counted as skipped, and the later
    // messages of its body are passed over (false); the upload goes on. A block that
    // cannot be made or found, or a model without a transfer message: status 41, false.
    bool CheckCompile(TransferMessage& message) override;

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DBlockContainer>(); }
    bool CanContain(int32_t typeId) const override;
    // Each block read goes to its place in number order; a second block of a number stops
    // the import with false.
    bool ImportChildren(TextArchive& archive) override;
    // The contents of other, then the system blocks it may lack.
    void CopyFrom(const DBase& other) override;
    // CopyFrom for a source that is dropped afterwards: its blocks move here instead of
    // being copied, and the source is left without blocks.
    void TakeOverFrom(DBlockContainer& source);
    // The own compiled size and every block's size, summed anew on each call.
    int32_t GetSize() const override;
    // A block's size change is this list's change as well: handed on to the parent as it
    // is, without summing every block before and after it.
    void AddSize(int32_t delta) override;

    // Comparison (BlockComparison.cpp) with the blocks read back from a terminal: both
    // lists in number order, blocks of equal numbers compared; a different block count
    // fails, and only validate-all mode goes on comparing after a difference.
    bool IsEqualTo(const DBase& other) const override;
    // Terminal change (BlockTerminalChange.cpp): every block adapts; a block the new model
    // numbers otherwise is made anew and the new block takes over its header (only the
    // header fields across model families). Test mode answers true at the first block to
    // make anew.
    bool OnTerminalChange(bool apply) override;
    // Blocks read from the clipboard adapt to the current model as on a terminal change
    // (unsupported ones leave); the system blocks that the change makes for the model are
    // no blocks of the clipboard and leave again, so that a paste takes only what was
    // copied.
    void AdaptPastedBlocks();
    // Print-outs (BlockPrint.cpp): the list of blocks when the print options ask for it,
    // with the page of each printed block, then every block in the range; outside
    // object-table mode on a new page. Printed when the options ask for either.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool IsInPrintRange(PrintContext& page, const PrintRange& range) override;

private:
    // The first block numbered blockNo or higher, with its position; null (and an invalid
    // position) when there is none.
    DBlock* findPlace(int32_t blockNo, Position& at);

    // The block the upload in progress fills: its number, and the message that upload
    // receives into (null: none).
    int32_t m_uploadBlockNo = -1;
    const TransferMessage* m_uploadMessage = nullptr;
};

// Fills the type registry's factories of the blocks and the block list.
void RegisterBlockTypes();

} // namespace td
