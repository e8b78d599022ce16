#pragma once
// The block diagram of a project: its blocks and the jumps between them. Objects report
// their jumps through AddReference while the project walks its parts
// (DBase::AddDiagramReferences); the documentation print lists every block with the blocks
// it leads to.

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class CPageData;
class DBase;
class PrintContext;

class BlockDiagram {
public:
    // Kinds of references: 1 a jump object, 2 a key's or a macro step's block jump, 3 a
    // key whose signal is a block's display signal, 4 a touch key's block jump, 5 a touch
    // key's display signal, 6 an event running a macro with a block jump.
    static constexpr int32_t kKeyJump = 2;
    static constexpr int32_t kKeyDisplaySignal = 3;
    // The block number of references that come from the project's global keys.
    static constexpr int32_t kGlobal = 65535;

    // A block of the diagram and the blocks it leads to, each once, in report order.
    struct Entry {
        int32_t blockNo = 0;
        std::string label;
        std::vector<int32_t> targets;
        bool operator==(const Entry&) const = default;
    };

    virtual ~BlockDiagram() = default;

    // Adds a block with its label (ANSI); entries print in the order blocks are added.
    void AddBlock(int32_t blockNo, std::string label);
    virtual void AddReference(int32_t fromBlock, int32_t toBlock, int32_t kind, DBase* object);

    // "Global" with the targets of the global keys, when they have any, then one entry per
    // block.
    std::vector<Entry> GetEntries() const;

    // The diagram's section of the documentation on a page of its own: the heading
    // "Block Manager", then a line per entry, its label and the numbers of its targets.
    // False when the page refused a line or printing is not to go on.
    bool PrintSection(PrintContext& page, CPageData& layout) const;

private:
    struct Reference {
        int32_t from;
        int32_t to;
    };
    std::vector<int32_t> targetsOf(int32_t blockNo) const;

    std::vector<Entry> m_blocks;
    std::vector<Reference> m_references;
};

} // namespace td
