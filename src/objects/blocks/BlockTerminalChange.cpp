// How the block list and its blocks adapt to another terminal model: blocks the new model
// numbers differently are rebuilt and take over the old header, keys outside the new
// keyboard go, colours start afresh on a first colour display, status bits the new model
// lacks are cleared, and the objects of a graphic block follow the new painting order.

#include "compiler/blocks/TOBlock.h"
#include "compiler/blocks/TOGraphicBlock.h"
#include "compiler/blocks/TOTextBlock.h"
#include "core/ProjectAccessors.h"
#include "core/TerminalChangeFields.h"
#include "core/VerifySeam.h"
#include "core/fields/DFFont.h"
#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/QuietComparison.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/blocks/MakeBlock.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrObject.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/OwnTextsScope.h"
#include "platform/TextCompare.h"
#include "terminal/TDisplay.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace td {

namespace {

constexpr int32_t kStaticTextType = 57;
constexpr int32_t kLastStatusFeature = 9;

int32_t ColorCount(Terminal* terminal)
{
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    return display ? display->GetColorCount() : 0;
}

bool SameFamily(Terminal& a, Terminal& b)
{
    return CompareNoCase(a.GetFamilyName(), b.GetFamilyName()) == 0;
}

// Whether an object or any member of it at any depth passes the test.
template <class Test>
bool AnyAtAnyDepth(const DBase& object, Test test)
{
    if (test(object))
        return true;
    for (const DBase* member : GetGroupMembers(object)) {
        if (AnyAtAnyDepth(*member, test))
            return true;
    }
    return false;
}

bool IsForegroundObject(const DBase& object)
{
    const auto* graphic = dynamic_cast<const DGrObject*>(&object);
    return object.GetTypeId() != DGrGroup::kTypeId && graphic && !graphic->IsBackgroundObject();
}

bool IsStaticText(const DBase& object)
{
    return object.GetTypeId() == kStaticTextType;
}

// Whether two models fill a fresh block of that number alike. The blocks hold their texts
// themselves: they are dropped, so their labels must not enter the text library.
template <class Block>
bool BuildAlike(Terminal& previous, Terminal& terminal, int32_t blockNo, int32_t (Terminal::*build)(Block&))
{
    OwnTextsScope ownTexts;
    Block before(blockNo);
    Block after(blockNo);
    (previous.*build)(before);
    (terminal.*build)(after);
    return before.IsEqualTo(after);
}

// Whether the two models build equal default blocks of that number; false for a number
// that has no default block.
bool HaveEqualDefaultBlocks(Terminal& previous, Terminal& terminal, int32_t blockNo)
{
    const QuietComparison quiet;
    if (blockNo == terminal.GetSystemBlockNo0() && terminal.IsSpecialSystemBlockNo(blockNo))
        return BuildAlike(previous, terminal, blockNo, &Terminal::BuildSystemBlock0);
    if (blockNo == terminal.GetSystemBlockNo0())
        return BuildAlike(previous, terminal, blockNo, &Terminal::BuildAlarmBlock);
    if (blockNo == terminal.GetSystemBlockNo2())
        return BuildAlike(previous, terminal, blockNo, &Terminal::BuildSystemBlock2);
    return false;
}

// Whether making the block anew for the current terminal deletes any of its objects: a
// block whose number the terminal has no system block of goes with everything in it; a
// system block is made again with the terminal's defaults, which must hold an equal object
// for each of the block's own.
bool RebuildDeletesObjects(const DBlock& block, Terminal& terminal)
{
    if (!terminal.IsSystemBlockNo(block.GetNo()))
        return true;
    const OwnTextsScope ownTexts;
    const QuietComparison quiet;
    const std::unique_ptr<DBlock> fresh = MakeBlock(block.GetNo(), block.IsGraphicBlock());
    std::vector<DBase*> kept;
    std::vector<DBase*> made;
    block.CollectChildren(kept);
    if (fresh)
        fresh->CollectChildren(made);
    return std::any_of(kept.begin(), kept.end(), [&made](const DBase* object) {
        return std::none_of(made.begin(), made.end(), [object](const DBase* other) { return other->IsEqualTo(*object); });
    });
}

// Rules a to e: whether the block of that number must be made anew for terminal.
bool MustRebuild(const DBlock& block, Terminal& terminal, Terminal* previous, bool apply)
{
    const int32_t n = block.GetNo();
    const bool special = terminal.IsSpecialSystemBlockNo(n);
    if (block.IsSystemBlock() && (!terminal.IsSystemBlockNo(n) || special))
        return true;
    if (!block.IsSystemBlock() && !terminal.IsUserBlockNo(n) && !special)
        return true;
    if (!previous)
        return false;
    if (block.IsGraphicBlock() && previous->IsSpecialSystemBlockNo(n) && !special)
        return true;
    return special && (previous->GetFamilyName() != terminal.GetFamilyName() ||
                       (apply && previous->GetModelName() != terminal.GetModelName()));
}

} // namespace

// ---- the block list ---------------------------------------------------------------------

bool DBlockContainer::OnTerminalChange(bool apply)
{
    bool changed = DContainer::OnTerminalChange(apply);
    if (changed && !apply)
        return true;
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal)
        return changed;
    Terminal* previous = GetPreviousTerminal();
    const TDisplay* display = terminal->GetDisplay();
    // The blocks detached to be made anew; they are deleted at the end.
    std::vector<std::unique_ptr<DBlock>> detached;
    Position at;
    DBase* child = GetFirst(at);
    while (child) {
        auto* block = static_cast<DBlock*>(child);
        const int32_t n = block->GetNo();
        bool rebuild = MustRebuild(*block, *terminal, previous, apply);
        if (rebuild && previous && SameFamily(*previous, *terminal) && HaveEqualDefaultBlocks(*previous, *terminal, n))
            rebuild = false;
        if (display && display->HasGreyDither())
            TerminalChangeFields(apply, *block, &DBlock::EnumerateFields);
        // The test run asks only whether the change deletes anything.
        if (rebuild && !apply && RebuildDeletesObjects(*block, *terminal))
            return true;
        if (!rebuild || !apply) {
            child = GetNext(at);
            continue;
        }
        Position gone = at;
        child = GetNext(at);
        detached.emplace_back(static_cast<DBlock*>(Detach(gone)));
    }
    if (!apply)
        return false;
    CreateMissingSystemBlocks();
    if (previous) {
        const bool sameFamily = SameFamily(*previous, *terminal);
        for (const std::unique_ptr<DBlock>& old : detached) {
            DBlock* block = FindBlock(old->GetNo());
            if (!block)
                continue;
            if (sameFamily)
                block->CopyHeaderFrom(*old);
            else
                block->CopyHeaderFieldsFrom(*old);
        }
    }
    return changed || !detached.empty();
}

void DBlockContainer::AdaptPastedBlocks()
{
    std::set<int32_t> carried;
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at))
        carried.insert(static_cast<DBlock*>(child)->GetNo());
    OnTerminalChange(true);
    RemoveChildrenIf([&carried](DBase& child) { return !carried.contains(static_cast<DBlock&>(child).GetNo()); });
}

// ---- blocks -----------------------------------------------------------------------------

void DBlock::CopyHeaderFieldsFrom(const DBlock& other)
{
    if (&other == this)
        return;
    const int32_t before = GetSize();
    const int32_t ownNo = GetNo();
    CopyFieldList(*this, other, &DBlock::EnumerateFields);
    SetNo(ownNo);
    ComputeSize();
    if (DBase* parent = GetParent())
        parent->AddSize(GetSize() - before);
}

bool DBlock::OnTerminalChange(bool apply)
{
    if (DContainer::OnTerminalChange(apply) && !apply)
        return true;
    Terminal* terminal = GetCurrentTerminal();
    // Only keys of the new keyboard stay, its first and last key included.
    const TFKey* keyboard = terminal ? terminal->GetKeyboardKeys() : nullptr;
    const auto outsideKeyboard = [keyboard](const DBase& key) {
        const auto keyNo = static_cast<int32_t>(static_cast<const DKey&>(key).no.GetValue());
        return !keyboard || keyNo < keyboard->GetFirstKeyNo() || keyNo > keyboard->GetLastKeyNo();
    };
    DKeyContainer& keys = GetKeyContainer();
    if (!apply) {
        std::vector<DBase*> all;
        keys.CollectChildren(all);
        if (std::any_of(all.begin(), all.end(), [&](const DBase* key) { return outsideKeyboard(*key); }))
            return true;
    } else {
        keys.RemoveChildrenIf(outsideKeyboard);
    }
    // A first colour display: the colours start from the new model's defaults.
    if (apply && ColorCount(GetPreviousTerminal()) == 2 && ColorCount(terminal) > 2 &&
        (IsGraphicBlock() || IsTextBlock())) {
        std::unique_ptr<DBase> fresh = CreateNew();
        // A fresh block holds the block root's defaults (a text block also its kind's);
        // the colours of a graphic block are its kind converter's.
        auto* graphic = dynamic_cast<DGraphicBlock*>(fresh.get());
        if (auto* kind = graphic ? GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId) : nullptr)
            kind->SetDefaults(*graphic);
        if (auto* defaults = dynamic_cast<DBlock*>(fresh.get())) {
            bgColor.CopyFrom(defaults->bgColor);
            fgColor.CopyFrom(defaults->fgColor);
        }
    }
    return false;
}

// ---- graphic blocks ---------------------------------------------------------------------

bool DGraphicBlock::OnTerminalChange(bool apply)
{
    Terminal* terminal = GetCurrentTerminal();
    Terminal* previous = GetPreviousTerminal();
    if (apply && terminal) {
        ClearUnsupportedStatusBits(dynamic_cast<TOBlock*>(terminal->GetTOGraphicBlock()));
        adaptKeyObjects(*terminal);
    }
    const bool changed = DBlock::OnTerminalChange(apply);
    const bool paintOrderChanges =
        previous && terminal && previous->PaintsBackgroundFirst() && !terminal->PaintsBackgroundFirst();
    if (!apply)
        return changed || paintOrderChanges;
    const bool removedGroups = removeEmptyGroups();
    if (paintOrderChanges) {
        dissolveForegroundGroups();
        moveForegroundObjectsToTheHead();
    }
    return changed || removedGroups;
}

void DBlock::ClearUnsupportedStatusBits(TOBlock* converter)
{
    if (!converter)
        return;
    uint32_t word = statusWord.GetValue();
    for (int32_t index = 1; index <= kLastStatusFeature; ++index) {
        int32_t bit = 0;
        const uint32_t mask = converter->GetStatusBitMask(index, GetNo(), bit);
        if ((word & mask) && !converter->IsStatusWordBitSupported(bit, GetNo()))
            word &= ~mask;
    }
    if (word != statusWord.GetValue())
        statusWord.SetValue(word);
}

void DGraphicBlock::adaptKeyObjects(Terminal& terminal)
{
    // A key box becomes touch keys where the model has touch keys, and back. Groups do
    // the same with their members in their own terminal change.
    Position at;
    DBase* child = GetFirst(at);
    while (child) {
        DBase* changing = child;
        // The next child is taken first: the changing one may replace or remove itself.
        child = GetNext(at);
        if (TurnsIntoOtherKeyKind(*changing, terminal))
            changing->OnTerminalChange(true);
    }
}

bool DGraphicBlock::removeEmptyGroups()
{
    return RemoveChildrenIf([](const DBase& child) {
        return child.GetTypeId() == DGrGroup::kTypeId && !static_cast<const DGrGroup&>(child).HoldsLeaf();
    });
}

void DGraphicBlock::dissolveForegroundGroups()
{
    Position at;
    DBase* child = GetFirst(at);
    while (child) {
        if (child->GetTypeId() != DGrGroup::kTypeId || !AnyAtAnyDepth(*child, IsForegroundObject)) {
            child = GetNext(at);
            continue;
        }
        // Each member goes directly after the group's place, so the members end in
        // reverse order.
        for (DBase* member : TakeGroupMembers(*child)) {
            if (auto* object = dynamic_cast<DGrObject*>(member))
                object->SetGroup(nullptr);
            InsertAfter(at, member);
        }
        Position gone = at;
        child = GetNext(at);
        RemoveAt(gone);
    }
}

void DGraphicBlock::moveForegroundObjectsToTheHead()
{
    std::vector<DBase*> moved;
    Position at;
    DBase* child = GetFirst(at);
    while (child) {
        const bool moves = IsForegroundObject(*child) || IsStaticText(*child) ||
                           (child->GetTypeId() == DGrGroup::kTypeId && AnyAtAnyDepth(*child, IsStaticText));
        if (!moves) {
            child = GetNext(at);
            continue;
        }
        Position taken = at;
        child = GetNext(at);
        moved.push_back(Detach(taken));
    }
    // Each goes to the head in the order collected: the last collected ends first.
    for (DBase* object : moved)
        AddHead(object);
}

namespace {

// The object takes its own font again; its modified flag stays as it was.
void ReapplyFont(DBase& object)
{
    auto* graphic = dynamic_cast<DGrObject*>(&object);
    if (!graphic || !graphic->HasFont())
        return;
    const bool modified = graphic->IsModified();
    DFFont font;
    if (graphic->GetFont(font))
        graphic->SetFont(font);
    if (!modified)
        graphic->SetModified(false);
}

} // namespace

void DGraphicBlock::RefreshFonts()
{
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        auto* group = dynamic_cast<DGrGroup*>(child);
        if (!group) {
            ReapplyFont(*child);
            continue;
        }
        // The members at every depth take their fonts again, and each group's frame then
        // spans its members as they came out, member groups first.
        const bool modified = group->IsModified();
        std::vector<DGrObject*> leaves;
        group->CollectLeaves(leaves);
        for (DGrObject* leaf : leaves)
            ReapplyFont(*leaf);
        group->FitToMembers();
        if (!modified)
            group->SetModified(false);
    }
}

// ---- text blocks -------------------------------------------------------------------------

bool DTextBlock::OnTerminalChange(bool apply)
{
    Terminal* terminal = GetCurrentTerminal();
    TOTextBlock* textConverter = converter();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    if (apply && textConverter && display) {
        adaptToDisplay(*textConverter, *display);
        ClearUnsupportedStatusBits(textConverter);
    }
    return DBlock::OnTerminalChange(apply);
}

void DTextBlock::adaptToDisplay(TOTextBlock& textConverter, const TDisplay& display)
{
    const int32_t width = GetWidth();
    const bool widthSupported = textConverter.IsBlockWidthSupported();
    const bool sizeSupported = textConverter.IsScreenSizeSupported();
    // The block's rows become the display's text-block screen when they are as wide as it,
    // else its character grid.
    const auto takeScreenSize = [&] {
        if (display.GetTextColumns() > 0 && width == display.GetTextColumns())
            screenSize.SetRowsColumns(display.GetTextRows(), display.GetTextColumns());
        else
            screenSize.SetRowsColumns(display.GetCharacterRows(), display.GetCharacterColumns());
    };
    if (width > 0 && widthSupported) {
        if (sizeSupported)
            takeScreenSize();
        const int32_t columns = sizeSupported ? screenSize.GetColumns() : 0;
        ApplyWidth(columns > 0 ? columns : display.GetCharacterColumns());
    } else if (width > 0) {
        if (sizeSupported)
            takeScreenSize();
        ExplodeAllText();
        blockWidth.SetValue(0);
        InsertLineBreaks();
        AdjustAllText(true);
    } else if (sizeSupported && !screenSize.IsValueAllowed(screenSize.GetValue())) {
        screenSize.SetRowsColumns(display.GetCharacterRows(), display.GetCharacterColumns());
    } else if (!sizeSupported && !blockWidth.IsInRange(0)) {
        ApplyWidth(display.GetCharacterColumns());
        RemoveLineBreakChars();
    }
}

} // namespace td
