/*
 * Takes a snapshot of a block before an editing step and puts it back on undo. The constructor
 * copies the block and records the wordings of its texts, the numbers of the library's texts and
 * the selection; NoteResult later records the wordings the step left. Restore copies the block
 * back first, then reverts wordings, then drops unused library texts, and finally looks up the
 * selection among the new children.
 */
#include "ui/graphic/UndoInfo.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrObject.h"
#include "objects/lists/CLangTool.h"
#include "project/DProject.h"

namespace td {

namespace {

// The multi-language texts of the block's objects.
std::vector<DMultiLangString*> objectTexts(DGraphicBlock& block)
{
    std::vector<DMultiLangString*> texts;
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at)) {
        const std::vector<DMultiLangString*> own = DProject::CollectObjectTexts(*child);
        texts.insert(texts.end(), own.begin(), own.end());
    }
    return texts;
}

} // namespace

UndoInfo::UndoInfo(DGraphicBlock& block, int32_t tool, int32_t createType,
                   const std::list<DGrObject*>& selection, const DFFrame& frameStyle, int32_t fill)
    : m_block(std::make_unique<DGraphicBlock>()), m_tool(tool), m_createType(createType), m_fill(fill)
{
    // The snapshot and its restore are the same texts: they share the library's entries
    // rather than add copies of them to the project.
    const AssignModeScope share(CLangTool::kShareIndex);
    m_block->CopyFrom(block);
    m_wordings.Record(objectTexts(*m_block));
    // Until NoteResult is called both records are equal, so the step counts as having changed no
    // wording.
    m_result = m_wordings;
    if (DProject* project = GetCurrentProject())
        m_libraryNumbers = project->LibraryTextNumbers();
    m_frameStyle.CopyFrom(frameStyle);
    for (const DGrObject* object : selection) {
        DContainer::Position at;
        const int32_t index = block.IndexOf(object, at);
        // A selected object that is not a direct child of the block has no index and is left out.
        if (index >= 0)
            m_selection.push_back(index);
    }
}

// Defined here because the unique_ptr member needs the complete DGraphicBlock to delete it; the
// header only declares that class.
UndoInfo::~UndoInfo() = default;

std::list<DGrObject*> UndoInfo::Restore(DGraphicBlock& block, bool& libraryChanged) const
{
    const AssignModeScope share(CLangTool::kShareIndex);
    block.CopyFrom(*m_block);
    libraryChanged = m_wordings.TakeBack(m_result, objectTexts(block));
    // Runs after the copy, so that the restored objects count as users of their texts. The call
    // stands left of || so that it is made even when wordings have already changed.
    if (DProject* project = GetCurrentProject())
        libraryChanged = project->RemoveUnusedLibraryTexts(m_libraryNumbers) || libraryChanged;
    std::list<DGrObject*> selection;
    for (const int32_t index : m_selection) {
        DContainer::Position at;
        // The cast also skips a child that is not a DGrObject, so no null enters the list.
        if (auto* object = dynamic_cast<DGrObject*>(block.GetAtIndex(index, at)))
            selection.push_back(object);
    }
    return selection;
}

} // namespace td
