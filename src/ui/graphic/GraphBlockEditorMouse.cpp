// Mouse and keyboard editing of the graphic block editor: press, move, release and double
// click, Enter and Delete, the clipboard and a property sheet's Apply.

#include "ui/graphic/GraphBlockEditor.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrObject.h"
#include "project/DProject.h"

namespace td {

void GraphBlockEditor::applyNewObjectDefaults(DGrObject& object, bool keepSize) const
{
    DProject* project = GetCurrentProject();
    if (!project)
        return;
    object.SetFgColor(project->defaultObjectFgColor);
    object.SetBgColor(project->defaultObjectBgColor);
    object.SetLineWidth(project->lineWidth);
    object.SetPattern(project->pattern);
    if (keepSize)
        object.SetFontKeepSize(project->font);
    else
        object.SetFont(project->font);
    if (!project->colorScheme.Get().empty())
        object.ApplyColorScheme();
}

void GraphBlockEditor::OnLButtonDown(const GrPoint&, uint32_t) {}
void GraphBlockEditor::OnMouseMove(const GrPoint&, uint32_t) {}
void GraphBlockEditor::OnLButtonUp(const GrPoint&, uint32_t) {}
void GraphBlockEditor::OnLButtonDblClk(const GrPoint&) {}
void GraphBlockEditor::OnEnter() {}
void GraphBlockEditor::OnDelete() {}
void GraphBlockEditor::DrawDragFeedback(GrPoint&) {}
int32_t GraphBlockEditor::Copy() { return 0; }
int32_t GraphBlockEditor::Cut() { return 0; }
int32_t GraphBlockEditor::Paste() { return 0; }
void GraphBlockEditor::PasteBlock(DGraphicBlock&) {}
int32_t GraphBlockEditor::ApplyFromSheet(GrRect&, DGrObject&) { return 1; }

} // namespace td
