#pragma once
// One undo step of the graphic block editor: a copy of the whole block, the tool state and
// the selection. The selection is kept as child indices, so that restoring it picks the
// objects of the restored block and nothing points into a block that was replaced. The
// copy shares the block's library texts; their wording in every language is kept beside it,
// as the step found them and as it left them.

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

    // Notes how the step left the wording of the copy's texts; the last note before the next
    // step counts.
    void NoteResult() { m_result = m_wordings.Reread(); }
    // Makes block equal to the copy and gives the objects of the noted selection. Of the
    // texts' wordings only what the step changed is taken back (LibraryWordings::TakeBack).
    // Library texts made since that no object uses then are removed. libraryChanged tells
    // whether the library's texts changed.
    std::list<DGrObject*> Restore(DGraphicBlock& block, bool& libraryChanged) const;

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
    LibraryWordings m_result;
    std::set<uint32_t> m_libraryNumbers;
};

} // namespace td
