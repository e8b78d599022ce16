#pragma once
// How the block list makes a new block of a number for the current terminal: a system
// number gives the model's system block with its defaults, any other number an empty
// graphic or text block.

#include <cstdint>
#include <memory>

namespace td {

class DBlock;

// Null when the block cannot be made (a text block the user refuses in a Unicode project).
std::unique_ptr<DBlock> MakeBlock(int32_t blockNo, bool graphic);

} // namespace td
