// Symbols made from a part of the graphic block or from a bitmap, and the choice of the
// object to edit where several overlap.

#include "ui/graphic/GraphBlockEditor.h"

#include "compiler/blocks/TOSymbol.h"
#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrObject.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "render/TerminalDrawContext.h"
#include "ui/graphic/GraphEditorHost.h"
#include "ui/graphic/GraphEditorPrompts.h"

namespace td {

namespace {

// A symbol's Source when it was cut out of a graphic block.
constexpr int32_t kSourceGraphBlock = 6;
constexpr int32_t kHintNewSymbolAdded = 5;

} // namespace

void GraphBlockEditor::MakeSymbolFromRect(const GrRect& rect)
{
    GrRect area = rect;
    area.Normalize();
    HDIB dib = m_context.RenderRegionToDib(area.Left(), area.Top(), area.Width(), area.Height(), false);
    if (!dib)
        return;
    if (DSymbol* symbol = MakeSymbolFromDib(*dib)) {
        symbol->source.SetValue(kSourceGraphBlock);
        symbol->blockNo.SetValue(static_cast<uint32_t>(m_block ? m_block->GetNo() : 0));
        symbol->xPos.SetValue(static_cast<uint32_t>(area.Left()));
        symbol->yPos.SetValue(static_cast<uint32_t>(area.Top()));
    }
}

DSymbol* GraphBlockEditor::MakeSymbolFromDib(const DibBytes& dib)
{
    // A bitmap that cannot be adapted to the terminal asks for no name.
    DSymbolContainer* symbols = GetSymbolContainer();
    DSymbol symbol;
    if (!symbols || !symbol.FitBitmapToTerminal(&dib))
        return nullptr;
    std::string typed;
    if (!AskNewSymbolName(typed))
        return nullptr;
    symbol.name.SetText(symbol.MakeUniqueName(typed));
    const TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    if (converter && converter->IsLongNameSupported())
        symbol.longName.SetText(typed);
    symbol.ComputeSize();
    if (!CheckProjectMemory(GetCurrentProject(), symbol.GetSize()))
        return nullptr;
    DSymbol* added = symbols->AddSymbol(symbol);
    if (!added)
        return nullptr;
    SetActiveDocModified(true);
    m_host.SendHint(kHintNewSymbolAdded, added);
    return added;
}

DGrObject* GraphBlockEditor::PickObjectAt(const GrPoint& terminal)
{
    if (!m_block)
        return nullptr;
    std::vector<DBase*> objects;
    m_block->CollectChildren(objects);
    std::vector<DGrObject*> found;
    for (DBase* child : objects) {
        auto* object = dynamic_cast<DGrObject*>(child);
        if (object && object->ContainsPoint(terminal))
            found.push_back(object);
    }
    if (found.empty())
        return nullptr;
    return found.size() == 1 ? found.front() : ChooseObject(found);
}

DGrObject* GraphBlockEditor::ChooseObject(const std::vector<DGrObject*>& candidates)
{
    return AskObjectToEdit(candidates);
}

} // namespace td
