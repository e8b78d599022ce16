#pragma once
// The block header dialog as the commands reach it: registered as "CDiaBlockHeader" (the
// argument a block number edits that block, an empty one creates a block, a number of no
// block opens nothing), and run on one block of the active project.

#include <cstdint>

namespace td {

void RegisterBlockHeaderDialogs();

// Runs the header dialog of the active project's block; after OK every view of the
// document is told that the block's header changed (hint 2 with the block). False when
// there is no such block or the dialog was cancelled.
bool OpenBlockHeaderDialog(int32_t blockNo);

} // namespace td
