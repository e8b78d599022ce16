#include "ui/graphic/UndoInfo.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrObject.h"
#include "objects/lists/CLangTool.h"
#include "project/DProject.h"

namespace td {

UndoInfo::UndoInfo(DGraphicBlock& block, int32_t tool, int32_t createType,
                   const std::list<DGrObject*>& selection, const DFFrame& frameStyle, int32_t fill)
    : m_block(std::make_unique<DGraphicBlock>()), m_tool(tool), m_createType(createType), m_fill(fill)
{
    // The snapshot and its restore are the same texts: they share the library's entries
    // rather than add copies of them to the project.
    const AssignModeScope share(CLangTool::kShareIndex);
    m_block->CopyFrom(block);
    std::vector<DMultiLangString*> texts;
    DContainer::Position inCopy;
    for (DBase* child = m_block->GetFirst(inCopy); child; child = m_block->GetNext(inCopy)) {
        const std::vector<DMultiLangString*> own = DProject::CollectObjectTexts(*child);
        texts.insert(texts.end(), own.begin(), own.end());
    }
    m_wordings.Record(texts);
    if (DProject* project = GetCurrentProject())
        m_libraryNumbers = project->LibraryTextNumbers();
    m_frameStyle.CopyFrom(frameStyle);
    for (const DGrObject* object : selection) {
        DContainer::Position at;
        const int32_t index = block.IndexOf(object, at);
        if (index >= 0)
            m_selection.push_back(index);
    }
}

UndoInfo::~UndoInfo() = default;

std::list<DGrObject*> UndoInfo::Restore(DGraphicBlock& block) const
{
    const AssignModeScope share(CLangTool::kShareIndex);
    block.CopyFrom(*m_block);
    m_wordings.Restore();
    if (DProject* project = GetCurrentProject())
        project->RemoveUnusedLibraryTexts(m_libraryNumbers);
    std::list<DGrObject*> selection;
    for (const int32_t index : m_selection) {
        DContainer::Position at;
        if (auto* object = dynamic_cast<DGrObject*>(block.GetAtIndex(index, at)))
            selection.push_back(object);
    }
    return selection;
}

} // namespace td
