// Text entry on static texts, poly lines, the selection's styles, symbols made from the
// screen and the choice among overlapping objects in the graphic block editor.

#include "ui/graphic/GraphBlockEditor.h"

namespace td {

void GraphBlockEditor::BeginTextEdit(const GrPoint&, bool) {}
void GraphBlockEditor::TypeChar(char) {}
void GraphBlockEditor::OnBackspace() {}
void GraphBlockEditor::CaretLeft() {}
void GraphBlockEditor::CaretRight() {}
void GraphBlockEditor::CaretHome() {}
void GraphBlockEditor::CaretEnd() {}
void GraphBlockEditor::ToggleOverwrite() {}
void GraphBlockEditor::EndTextEdit() {}
void GraphBlockEditor::deleteAtCaret() {}
void GraphBlockEditor::StartPolyLine() {}
GrPoint GraphBlockEditor::EndPolyLineSegment(const GrPoint& device) { return device; }
void GraphBlockEditor::finishPolyLine(const GrPoint&) {}
GraphBlockEditor::SelectionStyle GraphBlockEditor::GetSelectionStyle() const { return {}; }
void GraphBlockEditor::SetSelectionPattern(const DEnumerated&) {}
void GraphBlockEditor::SetSelectionFont(const DFFont&) {}
void GraphBlockEditor::SetSelectionLineWidth(const DUnsigned&) {}
void GraphBlockEditor::SetSelectionBgColor(const DFColor&) {}
void GraphBlockEditor::SetSelectionFgColor(const DFColor&) {}
void GraphBlockEditor::CollectStyleTargets(std::vector<DGrObject*>&) const {}
void GraphBlockEditor::MakeSymbolFromRect(const GrRect&) {}
DSymbol* GraphBlockEditor::MakeSymbolFromDib(const DibBytes&) { return nullptr; }
DGrObject* GraphBlockEditor::PickObjectAt(const GrPoint&) { return nullptr; }
DGrObject* GraphBlockEditor::ChooseObject(const std::vector<DGrObject*>&) { return nullptr; }

} // namespace td
