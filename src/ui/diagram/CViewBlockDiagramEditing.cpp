// The Block Manager's editing: the objects a connection drawn between two boxes creates in
// the source block, key field labels, deleting selected arrows and boxes, and copying and
// pasting whole blocks.

#include "ui/diagram/CViewBlockDiagram.h"

#include "core/GrRect.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/KeySteps.h"
#include "objects/text/DTxJump.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "terminal/TDisplay.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "ui/diagram/KeyFieldLabel.h"
#include "ui/panels/CDiaSelectFKeyGlobal.h"
#include "ui/panels/CDiaSelectFKeyIO.h"
#include "ui/panels/CDiaSelectFKeyLocal.h"
#include "ui/panels/QPainterFrontCanvas.h"
#include "ui/project/CDiaBlockChange.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CViewBlockEditor.h"
#include "ui/shell/ClipboardLibraryTexts.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

namespace td {

namespace {

// Children of this type do not count as obstacles in FindFreePosition, so a new object may be
// placed over them.
constexpr int32_t kSymbolType = 16;
// DeleteSelected compares this type with the last member of a group to recognise a group that has
// lost its key and holds nothing but the label.
constexpr int32_t kStaticTextType = 57;
// A selected arrow of this kind does not by itself make CanDelete answer true.
constexpr int32_t kEventReference = 6;
constexpr uint32_t kResizableFont = 21096;
constexpr uint32_t kClipboardError = 611;
// The name ties a label group to its key: InsertKeyField gives it to the group it builds, and
// DeleteSelected looks for the same name to remove the label with the key. Key 5 gives
// "BDiaKFld_F5". Groups already stored in projects carry this name, so a changed format would no
// longer find them.
constexpr char kLabelGroupFormat[] = "BDiaKFld_F%d";
// The sizes tried for the label of a touch key or a key field, in this order.
constexpr const char* kLabelFontSizes[] = {"8x8", "6x8", "5x5", "8x16", "16x8", "16x16", "32x32"};

// The first label font the terminal accepts; false when it accepts none.
bool chooseLabelFont(Terminal& terminal, DFFont& font)
{
    // The font is changed in place, so on success it holds the accepted size; on failure it is
    // left at the last size tried. CheckFont answers 0 for a font the terminal accepts.
    for (const char* size : kLabelFontSizes) {
        font.SetSizeText(size);
        if (terminal.CheckFont(font) == 0)
            return true;
    }
    return false;
}

// Moves the top left corner to x, y and keeps the extent: (10, 10, 50, 30) moved to 4, 6 gives (4,
// 6, 44, 26).
GrRect movedTo(const GrRect& rect, int32_t x, int32_t y)
{
    return {x, y, x + rect.bottomRight.x - rect.topLeft.x, y + rect.bottomRight.y - rect.topLeft.y};
}

DBlockContainer* blockListOf(DProject* project)
{
    return project ? dynamic_cast<DBlockContainer*>(project->GetPart(DProject::Part::Blocks)) : nullptr;
}

DKeyContainer* globalKeysOf(DProject* project)
{
    return project ? dynamic_cast<DKeyContainer*>(project->GetPart(DProject::Part::FunctionKeys)) : nullptr;
}

// Adds the new object at the head of the block after the project memory check and marks
// the document modified; a refused object is deleted.
bool addAtHead(CKDWinDoc& document, DProject* project, DBlock& block, std::unique_ptr<DBase> object)
{
    // The size is computed first because the memory check judges the object by it. Ownership
    // passes to the block only at AddHead; on a refusal the unique_ptr still holds the object and
    // frees it on return.
    object->ComputeSize();
    if (!CheckProjectMemoryForObject(project, *object))
        return false;
    block.AddHead(object.release());
    document.SetModifiedFlag(true);
    return true;
}

// Sets a key (function or touch key) to jump to the target; where the terminal cannot
// jump by key, to show the target's display signal, asked for when it has none. False
// when the user cancelled.
template <typename TypeField, typename IOField, typename BlockNoField>
bool setJumpOrIO(TypeField& type, IOField& io, BlockNoField& blockNo, int32_t blockJump, int32_t ioType,
                 DBlock& target)
{
    // The terminal's support is read from the type field itself: a value it does not allow counts
    // as a jump the terminal cannot do. In that case the block number is left alone and the key
    // gets the target's signal instead.
    if (type.IsValueAllowed(blockJump)) {
        type.SetValue(blockJump);
        blockNo.SetValue(uint32_t(target.GetNo()));
        return true;
    }
    // The dialog works on the target block, and its display signal is read only after the dialog
    // was accepted. On cancel neither the type nor the signal of the key has been touched, so the
    // caller can drop the key.
    if (target.ioDisplay.IsEmpty()) {
        CDiaSelectFKeyIO dialog(target, GetMainFrame());
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    type.SetValue(ioType);
    io.CopyFrom(target.ioDisplay);
    return true;
}

} // namespace

// Picks the kind of connection by what the terminal offers and what is still free. From the global
// root only a global function key is possible. From a block the order is a free local function
// key, then a jump object in the block, then a touch key. The key paths return false even when a
// key was stored; the other two pass on whether an object was added to the source block.
bool CViewBlockDiagram::CreateReferenceAuto(BlockNode& source, BlockNode& target)
{
    if (&source == &target)
        return false;
    Terminal* terminal = m_project->GetTerminal();
    if (!terminal)
        return false;
    if (&source == m_diagram->globalRoot) {
        DKeyContainer* global = globalKeysOf(m_project);
        TFKey* keys = terminal->GetFunctionKeys();
        if (global && keys && global->GetCount() < keys->GetKeyCount())
            CreateFunctionKeyJump(source, target);
        return false;
    }
    DBlock* block = source.block;
    if (!block)
        return false;
    TFKey* keyboard = terminal->GetKeyboardKeys();
    // A free key is judged by count alone: with 8 keys on the terminal and 7 in the block's
    // container, the key dialog still opens; with 8 used, the choice falls through to the jump
    // objects below.
    if (keyboard && block->GetKeyContainer().GetCount() < keyboard->GetKeyCount()) {
        CreateFunctionKeyJump(source, target);
        return false;
    }
    if ((block->IsGraphicBlock() && terminal->GetTOGrJump()) || (block->IsTextBlock() && terminal->GetTOTxJump()))
        return CreateJump(source, target);
    if (block->IsGraphicBlock() && terminal->GetTOGrTouchKey())
        return CreateTouchKeyJump(source, target);
    return false;
}

// Creates a jump object in the source block. A graphic block gets it at a free place on the
// display, a text block behind its last text object, because there the position in the text is
// what counts.
bool CViewBlockDiagram::CreateJump(BlockNode& source, BlockNode& target)
{
    DBlock* block = source.block;
    if (!block || !target.block)
        return false;
    const uint32_t targetNo = uint32_t(target.block->GetNo());
    if (block->IsGraphicBlock()) {
        auto jump = std::make_unique<DGrJump>();
        // The target's label is converted to the OEM code page before it is stored, and the number
        // of positions is the length of the converted text, so "Menu" gets 4.
        const std::string label = AnsiToOem(target.GetLabel());
        jump->BlockNo().SetValue(targetNo);
        jump->Text().SetText(label);
        jump->Positions().SetValue(uint32_t(label.size()));
        jump->Adjust().SetValue(3);
        jump->Frame().SetValue(1);
        jump->Font().SetSizeText(LoadResString(kResizableFont));
        GrRect rect;
        // The rectangle is read after the text, positions and font are set, so that the free place
        // is sought for the jump as it will look, not for an empty one.
        jump->GetRect(rect);
        jump->SetRect(FindFreePosition(*block, rect));
        return addAtHead(m_document, m_project, *block, std::move(jump));
    }
    auto* text = dynamic_cast<DTextBlock*>(block);
    if (!text)
        return false;
    // An empty text block takes the jump at row 0, column 0; otherwise it starts where the last
    // object ends.
    int32_t row = 0;
    int32_t column = 0;
    if (auto* last = dynamic_cast<DTxObject*>(text->GetLast())) {
        row = last->GetEndRow();
        column = last->GetEndColumn();
    }
    auto jump = std::make_unique<DTxJump>(row, column);
    jump->blockNo.SetValue(targetNo);
    // This path does not use addAtHead, since the jump must go in at its row and column. It
    // therefore computes the size and checks the project memory itself before the text block takes
    // over the object.
    jump->ComputeSize();
    if (!CheckProjectMemoryForObject(m_project, *jump))
        return false;
    return text->InsertObjectAt(row, column, jump.release());
}

// Asks for a key, sets it to the target and stores it in the global keys or in those of the source
// block. The result is false on every path, also after a key was stored, so callers cannot use it
// to tell success from cancelling.
bool CViewBlockDiagram::CreateFunctionKeyJump(BlockNode& source, BlockNode& target)
{
    Terminal* terminal = m_project->GetTerminal();
    if (!terminal || !target.block)
        return false;
    const bool global = &source == m_diagram->globalRoot;
    if (!global && !source.block)
        return false;
    int32_t keyNo = 0;
    bool insertKeyField = false;
    std::string label;
    std::u16string wideLabel;
    if (global) {
        CDiaSelectFKeyGlobal dialog(*m_project, target.block, *terminal, GetMainFrame());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        keyNo = dialog.GetChosenKey();
    } else {
        CDiaSelectFKeyLocal dialog(*m_project, *source.block, target.block, *terminal, GetMainFrame());
        // The dialog starts with the diagram's setting for key fields and the target's label as
        // the proposed text; both are read back after it closes, as the user may have changed
        // them. The wide text is filled in only in Unicode text mode.
        dialog.InsertKeyField() = m_diagram->settings.editInsertKeyField ? 1 : 0;
        dialog.KeyFieldText() = AnsiToOem(target.GetLabel());
        if (m_project->IsUnicodeTextMode())
            dialog.KeyFieldTextWide() = FromAnsi(target.GetLabel()).toStdU16String();
        if (dialog.exec() != QDialog::Accepted || dialog.GetChosenKey() <= 0)
            return false;
        keyNo = dialog.GetChosenKey();
        insertKeyField = dialog.InsertKeyField() != 0;
        label = dialog.KeyFieldText();
        wideLabel = dialog.KeyFieldTextWide();
    }
    DKey key;
    key.no.SetValue(uint32_t(keyNo));
    // Nothing has been stored up to here, so cancelling the signal dialog leaves the project's
    // keys as they were.
    if (!setJumpOrIO(key.type, key.io, key.blockNo, KeyFunction::BlockJump, KeyFunction::IO, *target.block))
        return false;
    if (global) {
        DKeyContainer* keys = globalKeysOf(m_project);
        if (!keys)
            return false;
        keys->StoreKey(keyNo, key);
        // The arrows must come from the key held by the container. The local key is gone when this
        // method returns, and a reference built from it would point at nothing.
        if (DKey* stored = keys->FindKey(keyNo))
            stored->AddDiagramReferences(*m_diagram);
    } else {
        source.block->GetKeyContainer().StoreKey(keyNo, key);
    }
    m_document.SetModifiedFlag(true);
    if (insertKeyField)
        InsertKeyField(source, target, keyNo, label, wideLabel);
    return false;
}

// Builds a touch key with the target's label centred on it and adds both as one group to a graphic
// block. The label font is chosen first, because the size of the key follows from it; without an
// accepted font nothing is created.
bool CViewBlockDiagram::CreateTouchKeyJump(BlockNode& source, BlockNode& target)
{
    Terminal* terminal = m_project->GetTerminal();
    DBlock* block = source.block;
    if (!terminal || !block || !block->IsGraphicBlock() || !target.block)
        return false;
    auto key = std::make_unique<DGrTouchKey>();
    DFFont& font = key->Font();
    if (!chooseLabelFont(*terminal, font))
        return false;
    const std::string label = AnsiToOem(target.GetLabel());
    const int32_t w = int32_t(label.size()) * int32_t(font.GetWidth());
    const int32_t h = int32_t(font.GetHeight());
    if (!setJumpOrIO(key->Type(), key->IO(), key->BlockNo(), TouchKeyFunction::BlockJump, TouchKeyFunction::IO,
                     *target.block))
        return false;
    key->ComputeSize();
    // The key is 20 larger than the label in each direction, which leaves a margin of 10 around
    // it. A label of 5 characters in a font 8 wide and 8 high is 40 by 8, so the key becomes 60 by
    // 28 and the text starts 10 to the right of and 10 below its corner.
    const GrRect rect = FindFreePosition(*block, GrRect(0, 0, w + 20, h + 20));
    key->SetRect(rect);
    const int32_t left = rect.topLeft.x;
    const int32_t top = rect.topLeft.y;
    auto group = std::make_unique<DGrGroup>(left, top, rect.bottomRight.x - left, rect.bottomRight.y - top);
    // The key and its text share one group, so they can be handled together. DeleteSelected relies
    // on this pairing: when the key is taken out and the text alone is left, it removes the group
    // as well.
    group->AddMember(std::move(key));
    const int32_t cx = (rect.topLeft.x + rect.bottomRight.x) / 2;
    const int32_t cy = (rect.topLeft.y + rect.bottomRight.y) / 2;
    auto text = std::make_unique<DGrStaticText>(cx - w / 2, cy - h / 2);
    text->text.SetText(label);
    text->SetFont(font);
    text->ComputeSize();
    group->AddMember(std::move(text));
    return addAtHead(m_document, m_project, *block, std::move(group));
}

// Labels a function key in one of two ways. If the terminal has key fields and the key lies in
// their range, the text goes into the block's key field and the result is false. Otherwise a
// graphic block gets a drawn label next to the key's position, and the result tells whether that
// group was added.
bool CViewBlockDiagram::InsertKeyField(BlockNode& source, BlockNode& target, int32_t keyNo, const std::string& label,
                                       const std::u16string& wideLabel)
{
    DBlock* block = source.block;
    Terminal* terminal = m_project->GetTerminal();
    if (!block || !target.block || !terminal)
        return false;
    TFKey* range = terminal->GetKeyFieldKeys();
    // The range includes its first key and excludes first plus count: with first key 1 and 8 keys,
    // numbers 1 to 8 pass and become indexes 0 to 7. The index is then checked against the labels
    // the field really holds.
    if (terminal->GetTOKeyField() && range && keyNo >= range->GetFirstKeyNo()
        && keyNo < range->GetFirstKeyNo() + range->GetKeyCount()) {
        DKeyField& field = block->GetKeyField();
        const auto index = size_t(keyNo - range->GetFirstKeyNo());
        if (index >= field.lower.size())
            return false;
        // In Unicode text mode the label is the wide text typed, counted in wide characters.
        const auto limit = int32_t(field.lower[index].GetMaxLength());
        // One routine serves both kinds of text; the caller supplies the split label and the way
        // to set it. The size is one value for the whole key field, while upper and lower have an
        // entry for each key, so a two-line label for one key switches the field to two lines.
        const auto store = [&](const auto& split, const auto& set) {
            if (split.twoLines) {
                field.size.SetValue(2);
                set(field.upper[index], split.upper);
            }
            set(field.lower[index], split.lower);
        };
        if (m_project->IsUnicodeTextMode())
            store(SplitKeyFieldLabel(wideLabel, limit),
                  [](DMultiLangString& text, const std::u16string& wide) { text.SetWideText(wide, true); });
        else
            store(SplitKeyFieldLabel(label, limit), [](DMultiLangString& text, const std::string& oem) { text.SetText(oem); });
        m_document.SetModifiedFlag(true);
        return false;
    }
    if (!block->IsGraphicBlock())
        return false;
    GrRect position;
    int32_t kind = 0;
    // A kind of 0 means there is no place to draw at. Further down only kinds 1 and 2 are
    // accepted, and both are drawn in the same way.
    if (!terminal->GetKeyPosition(keyNo, position, kind) || kind == 0)
        return false;
    DFFont font;
    if (!chooseLabelFont(*terminal, font))
        return false;
    TDisplay* display = terminal->GetDisplay();
    const int32_t displayWidth = display ? display->GetWidth() : 0;
    const auto charWidth = int32_t(font.GetWidth());
    const auto charHeight = int32_t(font.GetHeight());
    // Finds the longest line, at most 30 characters, that leaves 30 free on the display. With a
    // display 240 wide and characters 8 wide, 26 characters take 208 and fit into 210. The limit
    // never drops below 1, even when no display is known and its width counts as 0.
    int32_t maxLine = 30;
    while (maxLine * charWidth > displayWidth - 30 && maxLine > 1)
        --maxLine;
    const std::vector<std::string> lines = BreakLabelLines(label, maxLine);
    size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    if (kind != 1 && kind != 2)
        return false;
    GrRect p = position;
    // The label covers the key's own width plus the longest line plus 20: a key 20 wide with 5
    // characters of 8 gives 80. Where the terminal has key boxes, the width is at least that of a
    // default box.
    int32_t width = p.bottomRight.x - p.topLeft.x + charWidth * int32_t(longest) + 20;
    const int32_t height = p.bottomRight.y - p.topLeft.y;
    if (terminal->GetTOGrKeyBox())
        width = std::max(width, DGrKeyBox().GetXSize());
    p.bottomRight.x = p.topLeft.x + width;
    // A label reaching the right edge is shifted left with its width unchanged. On a display 240
    // wide, a label 80 wide then runs from 159 to 239.
    if (p.bottomRight.x >= displayWidth) {
        p.topLeft.x = displayWidth - width - 1;
        p.bottomRight.x = displayWidth - 1;
    }
    auto group = std::make_unique<DGrGroup>(p.topLeft.x, p.topLeft.y, width, height);
    group->name.SetText(FormatC(kLabelGroupFormat, keyNo));
    if (terminal->GetTOGrKeyBox()) {
        auto box = std::make_unique<DGrKeyBox>();
        box->SetRect(p);
        box->Positions().SetValue(1);
        group->AddMember(std::move(box));
    } else {
        auto frame = std::make_unique<DGrGroup>(p.topLeft.x, p.topLeft.y, width, height);
        auto outer = std::make_unique<DGrRectangle>();
        outer->SetRect(p);
        auto inner = std::make_unique<DGrRectangle>();
        inner->SetRect({p.topLeft.x + 2, p.topLeft.y + 2, p.topLeft.x + 2 + width - 4, p.topLeft.y + 2 + height - 4});
        auto right = std::make_unique<DGrLine>();
        right->SetRect({p.bottomRight.x - 1, p.topLeft.y + 1, p.bottomRight.x - 1, p.topLeft.y + 1 + height - 2});
        auto bottom = std::make_unique<DGrLine>();
        bottom->SetRect({p.topLeft.x + 1, p.bottomRight.y - 1, p.topLeft.x + 1 + width - 2, p.bottomRight.y - 1});
        frame->AddMember(std::move(outer));
        frame->AddMember(std::move(inner));
        frame->AddMember(std::move(right));
        frame->AddMember(std::move(bottom));
        group->AddMember(std::move(frame));
    }
    const int32_t cx = (p.topLeft.x + p.bottomRight.x) / 2;
    const int32_t cy = (p.topLeft.y + p.bottomRight.y) / 2;
    const auto gap = int32_t(font.GetHeightClass());
    const auto count = int32_t(lines.size());
    int32_t top = cy - int32_t(uint32_t(gap * (count - 1) + count * charHeight) / 2);
    for (const std::string& line : lines) {
        const int32_t lineWidth = int32_t(line.size()) * charWidth;
        auto text = std::make_unique<DGrStaticText>(cx - lineWidth / 2, top);
        text->text.SetText(line);
        text->SetFont(font);
        text->ComputeSize();
        group->AddMember(std::move(text));
        top += charHeight + std::max(gap, 1);
    }
    return addAtHead(m_document, m_project, *block, std::move(group));
}

// Looks for the first place where the rectangle meets no object, row by row from the top left in
// steps of 2. Only the extent of the given rectangle matters for the search, but the rectangle
// itself comes back unchanged when there is no display or no free place, so the result may still
// overlap something.
GrRect CViewBlockDiagram::FindFreePosition(DBlock& block, const GrRect& rect) const
{
    std::vector<DGrObject*> objects;
    DContainer::Position position;
    for (DBase* child = block.GetFirst(position); child; child = block.GetNext(position)) {
        if (child->GetTypeId() == kSymbolType)
            continue;
        // A group is replaced by its leaves, so that the space between its members counts as free.
        if (auto* group = dynamic_cast<DGrGroup*>(child))
            group->CollectLeaves(objects);
        else if (auto* object = dynamic_cast<DGrObject*>(child))
            objects.push_back(object);
    }
    Terminal* terminal = m_project->GetTerminal();
    TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    if (!display)
        return rect;
    const int32_t width = rect.bottomRight.x - rect.topLeft.x;
    const int32_t height = rect.bottomRight.y - rect.topLeft.y;
    for (int32_t y = 0; y < display->GetHeight() - height; y += 2) {
        for (int32_t x = 0; x < display->GetWidth() - width; x += 2) {
            const GrRect candidate = movedTo(rect, x, y);
            const auto hit = std::find_if(objects.begin(), objects.end(),
                                          [&](const DGrObject* object) { return object->IntersectsRect(candidate); });
            if (hit == objects.end())
                return candidate;
            // Jumps to the right side of the object that is in the way instead of trying each
            // position across it. If that side is at 50, the loop's own step makes 52 the next
            // position tried. Taking the larger value keeps x from moving back, which would make
            // the loop run forever.
            x = std::max(x, (*hit)->GetRight());
        }
    }
    return rect;
}

bool CViewBlockDiagram::CanDelete() const
{
    if (!m_diagram)
        return false;
    // The test for a box must stay the same as the one in DeleteSelected, or the command would be
    // offered for boxes that are then left standing.
    for (const auto& node : m_diagram->nodes)
        if (node->selected && node->block && !node->block->IsSystemBlock() && node->block->AllowsEditing())
            return true;
    for (const auto& reference : m_diagram->references)
        if (reference->selected && reference->object && reference->kind != kEventReference)
            return true;
    return false;
}

// Deletes the objects behind the selected arrows first and the selected boxes after them. The
// arrows need their source block to find and remove the object, so that block must still exist at
// that point.
void CViewBlockDiagram::DeleteSelected()
{
    CurrentProjectScope current(m_project);
    const auto deletable = [](const BlockNode& node) {
        return node.selected && node.block && !node.block->IsSystemBlock() && node.block->AllowsEditing();
    };
    // With this setting, arrows leading to a box about to go are selected too, so the loop below
    // also deletes the jumps and keys in other blocks that cause them. It finds them by their
    // target node and so has to run while the nodes are still there.
    if (m_diagram->settings.editDelRef) {
        for (const auto& node : m_diagram->nodes) {
            if (!deletable(*node))
                continue;
            for (const auto& reference : m_diagram->references)
                if (reference->object && reference->target == node.get())
                    reference->selected = true;
        }
    }
    Terminal* terminal = m_project->GetTerminal();
    // Each deletion changes the list being walked, so the walk is left at once and started again
    // from the beginning. The loop ends after a pass that deletes nothing; an arrow whose object
    // could not be removed is simply passed over in it.
    for (bool deleted = true; deleted;) {
        deleted = false;
        for (const auto& owned : m_diagram->references) {
            BlockReference* reference = owned.get();
            if (!reference->selected || !reference->object || !reference->source)
                continue;
            // The pointer is kept for the comparison after the deletion. By then the object may be
            // gone, so it must only be compared there and not followed.
            DBase* object = reference->object;
            auto* key = dynamic_cast<DKey*>(object);
            DBlock* block = reference->source->block;
            if (reference->source == m_diagram->globalRoot && key) {
                if (DKeyContainer* keys = globalKeysOf(m_project))
                    deleted = keys->DeleteKey(int32_t(key->no.GetValue()));
            } else if (block && key) {
                const auto keyNo = int32_t(key->no.GetValue());
                TFKey* range = terminal ? terminal->GetKeyFieldKeys() : nullptr;
                // The key's label goes with it only when the settings say so.
                if (m_diagram->settings.editDelKeyField) {
                    if (terminal && terminal->GetTOKeyField() && range && keyNo >= range->GetFirstKeyNo()
                        && keyNo < range->GetFirstKeyNo() + range->GetKeyCount()) {
                        const auto index = size_t(keyNo - range->GetFirstKeyNo());
                        DKeyField& field = block->GetKeyField();
                        if (index < field.lower.size()) {
                            field.upper[index].SetText("");
                            field.lower[index].SetText("");
                        }
                    }
                    // Drawn labels are recognised by the group name InsertKeyField gave them,
                    // without regard to case. This runs for terminals with key fields as well,
                    // since a key outside the field's range has a drawn label.
                    const std::string name = FormatC(kLabelGroupFormat, keyNo);
                    block->RemoveChildrenIf([&name](DBase& child) {
                        auto* group = dynamic_cast<DGrGroup*>(&child);
                        return child.GetTypeId() == DGrGroup::kTypeId && group
                               && QString::fromStdString(group->name.Get()).compare(QString::fromStdString(name),
                                                                                     Qt::CaseInsensitive)
                                      == 0;
                    });
                }
                deleted = block->GetKeyContainer().DeleteKey(keyNo);
            } else if (block) {
                DContainer::Position at = block->Find(object);
                // An object that is not a direct child of the block may sit inside a group, so the
                // groups of a graphic block are searched at every depth.
                if (at != DContainer::Position()) {
                    deleted = block->RemoveAt(at);
                } else if (block->IsGraphicBlock()) {
                    DContainer::Position position;
                    for (DBase* child = block->GetFirst(position); child; child = block->GetNext(position)) {
                        auto* group = dynamic_cast<DGrGroup*>(child);
                        if (!group || !group->RemoveMemberDeep(dynamic_cast<DGrObject*>(object)))
                            continue;
                        deleted = true;
                        // If a lone static text remains, as after removing the key from a group
                        // made by CreateTouchKeyJump, the group goes too, so that no label stays
                        // behind without its key. The walk over the children ends here, because
                        // the group it stands on may just have been removed.
                        const std::vector<DGrObject*> left = group->GetMembers();
                        if (left.size() == 1 && left.front()->GetTypeId() == kStaticTextType) {
                            DContainer::Position groupAt = block->Find(group);
                            block->RemoveAt(groupAt);
                        }
                        break;
                    }
                }
            }
            if (deleted) {
                // Every reference of the deleted object goes, so that none keeps pointing
                // at it (an object may cause several, a jump and an event).
                std::vector<BlockReference*> gone;
                for (const auto& other : m_diagram->references)
                    if (other->object == object)
                        gone.push_back(other.get());
                // The references are collected first and removed in a second step, because
                // removing one changes the list that the collecting loop walks.
                for (BlockReference* each : gone)
                    m_diagram->RemoveReference(each);
                break;
            }
        }
    }
    for (bool deleted = true; deleted;) {
        deleted = false;
        for (const auto& node : m_diagram->nodes) {
            if (!deletable(*node))
                continue;
            // The number is copied because the node does not outlast its removal. The box leaves
            // the diagram before the block is deleted, so that no node is left pointing at a
            // deleted block. As above, the walk starts again after each removal.
            const uint32_t number = node->blockNo;
            m_diagram->RemoveBlock(number);
            if (DBlockContainer* list = blockListOf(m_project))
                list->DeleteBlock(int32_t(number));
            deleted = true;
            break;
        }
    }
    m_document.SetModifiedFlag(true);
    m_document.UpdateAllViews(nullptr, kHintEmptySelection, nullptr);
    m_document.UpdateAllViews(nullptr, kHintBlockContents, nullptr);
    m_document.UpdateAllViews(this, kHintProjectChanged, nullptr);
    invalidate();
}

// Puts the selected blocks, if there are any, and a picture of the whole diagram on the clipboard
// together. With no block selected the picture is the only content.
void CViewBlockDiagram::Copy()
{
    CurrentProjectScope current(m_project);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        QApplication::beep();
        GetUserPrompt().ShowMessage(LoadResString(kClipboardError), QApplication::applicationName().toStdString(),
                                    UserPrompt::Icon::Warning);
        return;
    }
    bool copied = false;
    if (hasBlockNodeSelected()) {
        WaitCursor wait;
        // The texts are set up before the container and so outlive it, which keeps them in place
        // until the copied blocks are destroyed.
        const ClipboardLibraryTexts texts(m_project, ClipboardLibraryTexts::Copies::SharedTexts);
        DBlockContainer container;
        container.RemoveAll();
        for (const auto& node : m_diagram->nodes) {
            DBlock* block = node->selected ? node->block : nullptr;
            if (!block || block->IsSystemBlock())
                continue;
            DBlock* copy = container.CreateBlock(block->GetNo(), block->IsGraphicBlock());
            if (!copy)
                continue;
            copy->CopyFrom(*block);
            // The symbols a graphic block uses travel with the copy, so that pasteBlock can merge
            // them into the project that receives it.
            if (copy->IsGraphicBlock())
                CViewBlockEditor::AttachBlockSymbols(*copy);
        }
        copied = CopyObjectsToClipboard(container, true);
        m_document.SetModifiedFlag(true);
    }
    // The picture of the whole diagram at 100 %, one diagram unit a screen pixel.
    const int32_t width = int32_t(m_diagram->maxLevel + 1) * m_diagram->pitchX;
    const int32_t height = int32_t(m_diagram->rowCount + 1) * m_diagram->pitchY;
    // At least one pixel each way is kept, because an empty image cannot be painted on. With a
    // highest level of 2 and a pitch of 100 the picture is 300 wide.
    QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        QPainterFrontCanvas canvas(painter);
        m_diagram->PaintAll(canvas);
    }
    auto* data = new QMimeData;
    // Setting new data replaces the whole clipboard, so the formats just written for the blocks
    // are carried over first. This is done only if blocks were copied; otherwise the old content
    // of some other copy would be mixed with the new picture. The clipboard takes ownership of the
    // data.
    if (const QMimeData* present = clipboard->mimeData(); present && copied) {
        for (const QString& format : present->formats())
            data->setData(format, present->data(format));
    }
    data->setImageData(picture);
    clipboard->setMimeData(data);
}

void CViewBlockDiagram::Paste()
{
    CurrentProjectScope current(m_project);
    WaitCursor wait;
    const ClipboardLibraryTexts texts(m_project, ClipboardLibraryTexts::Copies::OwnTexts);
    std::unique_ptr<DBase> pasted = PasteObjectsFromClipboard(DBlockContainer::kTypeId);
    auto* container = dynamic_cast<DBlockContainer*>(pasted.get());
    if (container) {
        container->AdaptPastedBlocks();
        // The memory is checked for all the blocks together before the first one is stored, so a
        // paste that is too large changes no block.
        if (CheckProjectMemory(m_project, container->GetSize())) {
            int32_t count = 0;
            DContainer::Position position;
            // Only blocks really pasted are counted. The first of them is announced on its own by
            // pasteBlock; if more follow, a single project hint covers the rest. Three pasted
            // blocks thus cause one block hint and one project hint, not three rebuilds.
            for (DBase* child = container->GetFirst(position); child; child = container->GetNext(position)) {
                if (auto* block = dynamic_cast<DBlock*>(child); block && pasteBlock(*block, count))
                    ++count;
            }
            if (count > 1)
                m_document.UpdateAllViews(nullptr, kHintProjectChanged, nullptr);
        }
    }
    m_document.SetModifiedFlag(true);
}

// Stores one pasted block under its own or a newly chosen number. A block of the same kind is
// overwritten in place, one of the other kind is deleted and created anew, and a free number gets
// a new block. The pasted block stays with the caller; its contents are copied.
bool CViewBlockDiagram::pasteBlock(DBlock& pasted, int32_t count)
{
    DBlockContainer* list = blocks();
    Terminal* terminal = m_project->GetTerminal();
    if (!list || !terminal)
        return false;
    int32_t number = pasted.GetNo();
    // A number already in use brings up the dialog, except for system blocks, which replace their
    // counterpart without a question. The number chosen is looked up again below, so it may also
    // belong to an existing block, which is then replaced.
    if (list->FindBlock(number) && !pasted.IsSystemBlock() && !terminal->IsSystemBlockNo(number)) {
        CDiaBlockChange dialog(number, GetMainFrame());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        number = dialog.GetNewNo();
    }
    const bool referenceViews = FindViewOfKind(kViewIOXReference) || FindViewOfKind(kViewTest);
    DBlock* target = list->FindBlock(number);
    bool created = false;
    if (target && target->IsGraphicBlock() != pasted.IsGraphicBlock()) {
        // Every replaced block of another kind is announced before it goes, so that its
        // editors close and no view keeps showing it.
        m_document.UpdateAllViews(nullptr, kHintBlockDeleted, target);
        if (referenceViews)
            m_document.UpdateAllViews(nullptr, kHintObjectRemoved, target);
        list->DeleteBlock(number);
        target = list->CreateBlock(number, pasted.IsGraphicBlock());
        created = true;
    } else if (target) {
        if (target->IsGraphicBlock())
            if (CKDView* editor = FindViewOfKind(kViewGraphicBlockEditor, number))
                editor->OnUpdate(nullptr, kHintEmptySelection, nullptr);
    } else {
        // The number of blocks is checked only here, because the other two cases leave it
        // unchanged.
        if (!CheckProjectBlockCount(m_project, 1))
            return false;
        target = list->CreateBlock(number, pasted.IsGraphicBlock());
        created = true;
    }
    if (!target)
        return false;
    if (pasted.IsGraphicBlock())
        CViewBlockEditor::MergeBlockSymbols(pasted);
    // The chosen number is set before copying, so that the copy cannot bring the old number into
    // the target.
    pasted.no.SetValue(uint32_t(number));
    target->CopyFrom(pasted);
    // The count is the number of blocks pasted so far, so a skipped first block leaves the
    // announcement to the next one that succeeds.
    if (count == 0)
        m_document.UpdateAllViews(nullptr, created ? kHintBlockCreated : kHintBlockChanged, target);
    if (referenceViews)
        m_document.UpdateAllViews(nullptr, kHintObjectAdded, target);
    list->ComputeSize();
    return true;
}

} // namespace td
