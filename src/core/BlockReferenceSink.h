#pragma once
// The receiver of the jumps between blocks that project objects report while the project
// walks its parts (DBase::AddDiagramReferences): the block diagram, or a test's recorder.

#include <cstdint>

namespace td {

class DBase;

class BlockReferenceSink {
public:
    // Kinds of references.
    static constexpr int32_t kBlockJump = 1;              // a graphic or text jump object
    static constexpr int32_t kKeyJump = 2;                // a function key's block jump
    static constexpr int32_t kKeyDisplaySignal = 3;       // a function key of type I/O
    static constexpr int32_t kTouchKeyJump = 4;           // a touch key's block jump
    static constexpr int32_t kTouchKeyDisplaySignal = 5;  // a touch key of type I/O
    static constexpr int32_t kEventMacro = 6;             // an event running a macro
    static constexpr int32_t kUnreferenced = 7;           // a block nothing reaches
    // The source number of project-wide sources (the global function keys).
    static constexpr int32_t kGlobal = 0xFFFF;

    virtual ~BlockReferenceSink() = default;

    // One jump of the object from block sourceNo to block targetNo.
    virtual void AddReference(int32_t sourceNo, int32_t targetNo, int32_t kind, DBase* object) = 0;
};

} // namespace td
