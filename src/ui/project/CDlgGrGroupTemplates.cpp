/*
 * Runs the template file dialog for one graphic group, in save or load mode. The constructor picks
 * the mode from whether the group has members and copies such a group; InitFileName moves that
 * copy into the base dialog's temporary block, which Export checks before handing over to the base
 * class. Import succeeds when the base class has produced a block with objects in it.
 * RunGroupTemplateCommand drives the whole from the editor's selection.
 */
#include "ui/project/CDlgGrGroupTemplates.h"

#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrGroup.h"
#include "terminal/EditionTables.h"
#include "ui/graphic/GraphBlockEditor.h"

namespace td {

namespace {

constexpr int32_t kGroupFilter = 3;
constexpr int32_t kGroupExtension = 4;

// Accepts null, so the result of a dynamic_cast can be passed straight in.
bool hasMembers(const DGrGroup* group)
{
    return group && group->CountLeaves() > 0;
}

} // namespace

CDlgGrGroupTemplates::CDlgGrGroupTemplates(const DGrGroup* group, QWidget* parent)
    : CDlgBlockTemplates(std::make_unique<DGraphicBlock>(), hasMembers(group), kGroupFilter, kGroupExtension,
                         "*." + GetEditionString(kGroupExtension), GroupTemplateFolder(), parent)
{
    if (hasMembers(group)) {
        m_groupCopy = std::make_unique<DGrGroup>();
        m_groupCopy->CopyFrom(*group);
    }
}

CDlgGrGroupTemplates::~CDlgGrGroupTemplates() = default;

DGraphicBlock& CDlgGrGroupTemplates::temporary() const
{
    return static_cast<DGraphicBlock&>(*GetBlock());
}

std::string CDlgGrGroupTemplates::InitFileName()
{
    // After release() the member is null, so a second call adds nothing and the group is not put
    // into the block twice.
    if (m_groupCopy)
        temporary().AddHeadNoSize(m_groupCopy.release());
    return {};
}

bool CDlgGrGroupTemplates::Export(const std::filesystem::path& path)
{
    auto* group = dynamic_cast<DGrGroup*>(temporary().GetFirst());
    if (!hasMembers(group) || !CDlgBlockTemplates::Export(path))
        return false;
    // Reached after a successful write, so a failed save leaves the remembered folder as it was.
    GroupTemplateFolder() = path.parent_path().string();
    return true;
}

bool CDlgGrGroupTemplates::Import(const std::filesystem::path& path)
{
    if (!CDlgBlockTemplates::Import(path) || !ImportedBlock() || ImportedBlock()->GetCount() == 0)
        return false;
    GroupTemplateFolder() = path.parent_path().string();
    return true;
}

std::unique_ptr<DBlock> RunGroupTemplateCommand(GraphBlockEditor& editor, QWidget* parent)
{
    const std::list<DGrObject*>& selection = editor.GetSelection();
    // Two selected groups, or one object that is not a group, give null here and so open the
    // dialog for loading.
    const DGrGroup* group = selection.size() == 1 ? dynamic_cast<const DGrGroup*>(selection.front()) : nullptr;
    CDlgGrGroupTemplates dialog(group, parent);
    if (dialog.DoModal() != QDialog::Accepted || !dialog.IsImported())
        return nullptr;
    return dialog.TakeImportedBlock();
}

} // namespace td
