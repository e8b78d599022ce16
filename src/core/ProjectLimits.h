#pragma once
// Questions asked before something is added to a project that would take it past its
// terminal's project memory or block limit. Each answers true when the addition may go
// ahead.

#include <cstdint>

namespace td {

class DBase;
class DProject;

bool CheckProjectMemory(const DProject* project, int32_t bytesToAdd);
// CheckProjectMemory with the object's compiled size.
bool CheckProjectMemoryForObject(const DProject* project, const DBase& object);
bool CheckProjectBlockCount(const DProject* project, int32_t blocksToAdd);
// Which blocks the block-size question speaks of.
enum class BlockSizeKind { Text, Graphic };
// Whether a block of blockSize bytes may grow by bytesToAdd when its terminal takes at
// most maxBlockSize: yes within the limit or while size warnings are off, else the
// user's answer to the block-size question. The limit compares unsigned, so a converter
// answering all bits set (-1) sets none.
bool CheckBlockSize(int32_t blockSize, int32_t bytesToAdd, int32_t maxBlockSize,
                    BlockSizeKind kind = BlockSizeKind::Text);

} // namespace td
