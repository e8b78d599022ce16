#pragma once
// The block diagram as the project objects see it: the graph of the jumps between blocks
// that the block manager draws. Objects report their jumps through AddReference while the
// diagram walks the project (DBase::AddDiagramReferences); the block manager implements it.

#include <cstdint>

namespace td {

class DBase;

class BlockDiagram {
public:
    // Kinds of references: 1 a jump object, 2 a key's or a macro step's block jump, 3 a
    // key whose signal is a block's display signal, 4 a touch key's block jump, 5 a touch
    // key's display signal.
    static constexpr int32_t kKeyJump = 2;
    static constexpr int32_t kKeyDisplaySignal = 3;
    // The block number of references that come from the project's global keys.
    static constexpr int32_t kGlobal = 65535;

    virtual ~BlockDiagram() = default;
    virtual void AddReference(int32_t fromBlock, int32_t toBlock, int32_t kind, DBase* object) = 0;
};

} // namespace td
