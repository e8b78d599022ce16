// The graphic block editor's clipboard: the selection is
// copied as a block of copies with the symbols they use; a paste merges the symbols into
// the project, shifts objects pasted onto the place they came from by 3 pixels and puts
// copies of them at the head of the block, selected.

#include "ui/graphic/GraphBlockEditor.h"

#include "objects/blocks/BlockSymbols.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrObject.h"
#include "objects/lists/DSymbol.h"
#include "render/TerminalDrawContext.h"
#include "ui/graphic/GraphEditorHost.h"

#include <memory>
#include <vector>

namespace td {

namespace {

constexpr int32_t kTypeLine = 50;
constexpr int32_t kHintSymbolAdded = 5;
// How far a paste onto the objects it came from is moved.
constexpr int32_t kPasteOffset = 3;

// The shift of a paste along one axis: right (down) while the pasted area stays on the
// display, else left (up) while it stays on it, else none.
int32_t pasteShift(int32_t low, int32_t high, int32_t extent)
{
    if (high + kPasteOffset < extent)
        return kPasteOffset;
    if (low - kPasteOffset >= 0)
        return -kPasteOffset;
    return 0;
}

std::vector<DGrObject*> graphicChildren(DGraphicBlock& block)
{
    std::vector<DGrObject*> objects;
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at)) {
        if (auto* object = dynamic_cast<DGrObject*>(child))
            objects.push_back(object);
    }
    return objects;
}

} // namespace

std::unique_ptr<DGraphicBlock> GraphBlockEditor::copySelectionToBlock() const
{
    std::unique_ptr<DBase> made = m_block->CreateNew();
    auto* copy = dynamic_cast<DGraphicBlock*>(made.get());
    if (!copy)
        return nullptr;
    made.release();
    std::unique_ptr<DGraphicBlock> result(copy);
    result->CopyHeaderFrom(*m_block);
    DContainer::Position at;
    for (DBase* child = m_block->GetFirst(at); child; child = m_block->GetNext(at)) {
        auto* object = dynamic_cast<DGrObject*>(child);
        if (!object || !IsSelected(object))
            continue;
        std::unique_ptr<DBase> objectCopy = object->CreateNew();
        objectCopy->CopyFrom(*object);
        if (result->AddTail(objectCopy.get()))
            objectCopy.release();
    }
    return result;
}

int32_t GraphBlockEditor::Copy()
{
    if (!m_block || m_selection.empty())
        return 0;
    std::unique_ptr<DGraphicBlock> copy = copySelectionToBlock();
    if (!copy)
        return 0;
    AttachUsedSymbols(*copy);
    return m_host.WriteClipboardBlock(*copy) ? 1 : 0;
}

int32_t GraphBlockEditor::Cut()
{
    if (!Copy())
        return 0;
    deleteSelection();
    return 1;
}

int32_t GraphBlockEditor::Paste()
{
    // The system-monitor block takes no pasted objects.
    if (!m_block || !m_block->AllowsChange())
        return 0;
    TakeSnapshot();
    ClearSelection();
    std::unique_ptr<DGraphicBlock> pasted = m_host.ReadClipboardBlock();
    if (!pasted) {
        DropSnapshot();
        return 0;
    }
    PasteBlock(*pasted);
    if (m_selection.empty()) {
        DropSnapshot();
        return 0;
    }
    return 1;
}

void GraphBlockEditor::PasteBlock(DGraphicBlock& pasted)
{
    if (!m_block)
        return;
    for (DSymbol* added : MergePastedSymbols(pasted))
        m_host.SendHint(kHintSymbolAdded, added);
    offsetPasted(pasted);
    pasted.OnTerminalChange(true);
    insertObjectsFrom(pasted);
    InvalidateAll();
    m_host.UpdateStyleBar();
}

void GraphBlockEditor::offsetPasted(DGraphicBlock& pasted) const
{
    const std::vector<DGrObject*> objects = graphicChildren(pasted);
    if (objects.empty())
        return;
    // Only a paste that lands on objects throughout is moved off them.
    GrRect area = NormalizedRect(*objects.front());
    for (DGrObject* object : objects) {
        const GrRect rect = NormalizedRect(*object);
        area.Union(rect);
        DContainer::Position at;
        if (!m_block->FindFirstIntersecting(at, rect))
            return;
    }
    const int32_t dx = pasteShift(area.Left(), area.Right(), m_context.GetDisplayWidth());
    const int32_t dy = pasteShift(area.Top(), area.Bottom(), m_context.GetDisplayHeight());
    for (DGrObject* object : objects) {
        if (object->GetTypeId() == kTypeLine) {
            GrPoint topLeft;
            GrPoint bottomRight;
            object->GetCorners(topLeft, bottomRight);
            topLeft.Offset({dx, dy});
            bottomRight.Offset({dx, dy});
            object->SetCorners(topLeft, bottomRight);
        } else {
            object->SetX(object->GetX() + dx);
            object->SetY(object->GetY() + dy);
        }
    }
}

void GraphBlockEditor::insertObjectsFrom(DGraphicBlock& pasted)
{
    pasted.ComputeSize();
    if (!CheckBlockMemory(pasted.GetSize() - pasted.GetSizeMember()) || !CheckTrendRoom(pasted.CountTrends()))
        return;
    const std::vector<DGrObject*> objects = graphicChildren(pasted);
    // From the last on, each at the head: the pasted order stays.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        std::unique_ptr<DBase> made = (*it)->CreateNew();
        auto* copy = dynamic_cast<DGrObject*>(made.get());
        if (!copy)
            continue;
        copy->CopyFrom(**it);
        if (!m_block->AddHead(copy))
            continue;
        made.release();
        MarkModified(copy);
        m_host.SendHint(kHintBlockChanged, nullptr);
        Notify(copy, kHintObjectAdded);
        Select(copy);
    }
    recomputeBlockSize();
}

} // namespace td
