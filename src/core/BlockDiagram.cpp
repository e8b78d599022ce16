/*
 * Keeps blocks and jumps in two separate lists and joins them only when asked, so jumps may be
 * reported before or after the blocks they belong to. GetEntries scans the recorded jumps anew for
 * each block, and the printed section is built from those entries. A jump whose source is neither
 * kGlobal nor an added block gets no entry.
 */
#include "core/BlockDiagram.h"

#include "core/PrintWalker.h"
#include "core/PrintContext.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

namespace {

// "Global", "Block Manager".
constexpr uint32_t kGlobalName = 599;
constexpr uint32_t kHeading = 612;

// Characters of the column the labels take.
constexpr int32_t kLabelColumn = 30;

} // namespace

void BlockDiagram::AddBlock(int32_t blockNo, std::string label)
{
    m_blocks.push_back({blockNo, std::move(label), {}});
}

// Kind and object are dropped; repeated jumps are stored as they come and merged only in
// targetsOf.
void BlockDiagram::AddReference(int32_t fromBlock, int32_t toBlock, int32_t, DBase*)
{
    m_references.push_back({fromBlock, toBlock});
}

// Jumps 1 to 5, 1 to 3 and again 1 to 5 give {5, 3} for block 1: the first report sets the place.
std::vector<int32_t> BlockDiagram::targetsOf(int32_t blockNo) const
{
    std::vector<int32_t> targets;
    for (const Reference& reference : m_references)
        if (reference.from == blockNo && std::find(targets.begin(), targets.end(), reference.to) == targets.end())
            targets.push_back(reference.to);
    return targets;
}

std::vector<BlockDiagram::Entry> BlockDiagram::GetEntries() const
{
    std::vector<Entry> entries;
    if (std::vector<int32_t> global = targetsOf(kGlobal); !global.empty())
        entries.push_back({kGlobal, LoadResString(kGlobalName), std::move(global)});
    for (const Entry& block : m_blocks)
        entries.push_back({block.blockNo, block.label, targetsOf(block.blockNo)});
    return entries;
}

bool BlockDiagram::PrintSection(PrintContext& page, CPageData& layout) const
{
    const auto body = [this](PrintContext& target) {
        if (!target.PrintDoubleSeparator() || !target.PrintHeading(LoadResString(kHeading)) ||
            !target.PrintSeparator())
            return false;
        target.SetTabStopsInChars({kLabelColumn});
        for (const Entry& entry : GetEntries()) {
            // Targets 5 and 3 become "5, 3"; a block that leads nowhere still gets its line, with
            // an empty value.
            std::string targets;
            for (const int32_t to : entry.targets)
                targets += (targets.empty() ? "" : ", ") + std::to_string(to);
            if (!target.PrintLabelValue(entry.label, targets))
                return false;
        }
        return true;
    };
    return PrintListPart(page, layout, body, true);
}

} // namespace td
