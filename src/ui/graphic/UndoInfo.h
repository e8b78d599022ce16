#pragma once
// One undo step of the graphic block editor: a copy of the whole block, the tool state and
// the selection. The selection is kept as child indices, so that restoring it picks the
// objects of the restored block and nothing points into a block that was replaced. The
// copy shares the block's library texts; their wording in every language is kept beside it.

#include "core/fields/DFFrame.h"
#include "project/LibraryWordings.h"

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <vector>

namespace td {

class DGraphicBlock;
class DGrObject;

class UndoInfo {
public:
    // Copies the block and notes the selected objects by their place in it.
    UndoInfo(DGraphicBlock& block, int32_t tool, int32_t createType, const std::list<DGrObject*>& selection,
             const DFFrame& frameStyle, int32_t fill);
    ~UndoInfo();
    UndoInfo(const UndoInfo&) = delete;
    UndoInfo& operator=(const UndoInfo&) = delete;

    // Makes block equal to the copy, its texts worded as they were, and gives the objects of
    // the noted selection. Library texts made since that no object uses then are removed.
    std::list<DGrObject*> Restore(DGraphicBlock& block) const;

    int32_t GetTool() const { return m_tool; }
    int32_t GetCreateType() const { return m_createType; }
    const DFFrame& GetFrameStyle() const { return m_frameStyle; }
    int32_t GetFill() const { return m_fill; }

private:
    std::unique_ptr<DGraphicBlock> m_block;
    int32_t m_tool;
    int32_t m_createType;
    std::vector<int32_t> m_selection;
    DFFrame m_frameStyle;
    int32_t m_fill;
    LibraryWordings m_wordings;
    std::set<uint32_t> m_libraryNumbers;
};

} // namespace td
