// The comparisons of the block list and its blocks with those read back from a terminal
// (verification): the list block by block in number order; a graphic block by its
// header, its number of objects and every object of the terminal's block against the
// project's objects at the same place and of the same type; a system block by its header;
// a text block by its header and its cells.

#include "compiler/settings/TOSetup.h"
#include "core/ChildSections.h"
#include "core/ProjectAccessors.h"
#include "core/VerifySeam.h"
#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/QuietComparison.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrObject.h"
#include "objects/lists/DSymbol.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "terminal/Terminal.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kBlockNumberText = 17530;
constexpr uint32_t kDifferentObjectCount = 17531;
constexpr uint32_t kObjectMovedOrMissing = 17532;
constexpr uint32_t kSystemBlockHeader = 17533;
constexpr uint32_t kDifferentBlockCount = 17534;

// The blocks of a list in ascending number.
std::vector<const DBlock*> BlocksByNumber(const DBlockContainer& blocks)
{
    std::vector<DBase*> children;
    blocks.CollectChildren(children);
    std::vector<const DBlock*> sorted;
    for (const DBase* child : children)
        sorted.push_back(static_cast<const DBlock*>(child));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const DBlock* a, const DBlock* b) { return a->GetNo() < b->GetNo(); });
    return sorted;
}

// Whether two objects stand at the same place and are of the same type.
bool IsSamePlaceAndType(const DBase& a, const DBase& b)
{
    const auto* first = dynamic_cast<const DGrObject*>(&a);
    const auto* second = dynamic_cast<const DGrObject*>(&b);
    return first && second && first->GetTypeId() == second->GetTypeId() && first->GetX() == second->GetX() &&
           first->GetY() == second->GetY();
}

} // namespace

bool DBlockContainer::IsEqualTo(const DBase& other) const
{
    const auto* list = dynamic_cast<const DBlockContainer*>(&other);
    if (!list || !IsSameType(other))
        return AddVerifyPointIfFailed(*this, false, std::string());
    // Both lists are taken in number order, whatever order they hold their blocks in.
    const std::vector<const DBlock*> own = BlocksByNumber(*this);
    const std::vector<const DBlock*> theirs = BlocksByNumber(*list);
    bool equal = true;
    if (own.size() != theirs.size()) {
        AddVerifyPointIfFailed(*this, false, LoadResString(kDifferentBlockCount));
        if (!IsValidateAll())
            return false;
        equal = false;
    }
    size_t mine = 0;
    size_t their = 0;
    while (mine < own.size() && their < theirs.size()) {
        const int32_t ownNo = own[mine]->GetNo();
        const int32_t theirNo = theirs[their]->GetNo();
        if (ownNo != theirNo) {
            // A block only one side has is a difference too: the lists do not hold the
            // same blocks even when their counts agree.
            const DBlock& alone = ownNo < theirNo ? *own[mine++] : *theirs[their++];
            AddVerifyPointIfFailed(alone, false, std::string());
            equal = false;
            if (!IsValidateAll())
                return false;
            continue;
        }
        if (!own[mine]->IsEqualTo(*theirs[their])) {
            equal = false;
            if (!IsValidateAll())
                return false;
        }
        ++mine;
        ++their;
    }
    for (; mine < own.size(); ++mine)
        AddVerifyPointIfFailed(*own[mine], false, std::string());
    for (; their < theirs.size(); ++their)
        AddVerifyPointIfFailed(*theirs[their], false, std::string());
    return equal;
}

bool DSystemBlock::IsEqualTo(const DBase& other) const
{
    return AddVerifyPointIfFailed(*this, DBlock::IsEqualTo(other),
                                  LoadResString(kSystemBlockHeader) + FormatC(" %d", static_cast<int>(GetNo())));
}

void DGraphicBlock::CollectChildren(std::vector<DBase*>& list) const
{
    std::vector<DBase*> children;
    DBlock::CollectChildren(children);
    for (DBase* child : children) {
        if (child->GetTypeId() == DSymbol::kTypeId)
            continue;
        if (child->GetTypeId() == DGrGroup::kTypeId) {
            const std::vector<DBase*> members = GetGroupMembers(*child);
            list.insert(list.end(), members.begin(), members.end());
            continue;
        }
        list.push_back(child);
    }
}

bool DGraphicBlock::IsEqualTo(const DBase& other) const
{
    const bool headerEqual = DBlock::IsEqualTo(other);
    if (!headerEqual && !IsValidateAll())
        return false;
    const auto* block = dynamic_cast<const DGraphicBlock*>(&other);
    if (!block)
        return false;
    const std::string blockText = FormatC(LoadResString(kBlockNumberText).c_str(), static_cast<int>(GetNo()));
    std::vector<DBase*> own;
    std::vector<DBase*> theirs;
    CollectChildren(own);
    block->CollectChildren(theirs);
    if (own.size() != theirs.size())
        return AddVerifyPointIfFailed(*this, false, blockText + LoadResString(kDifferentObjectCount));

    for (const DBase* object : theirs) {
        auto candidate = own.begin();
        const auto nextCandidate = [&](auto from) {
            return std::find_if(from, own.end(), [object](const DBase* mine) { return IsSamePlaceAndType(*mine, *object); });
        };
        candidate = nextCandidate(candidate);
        if (candidate == own.end()) {
            std::string name;
            object->GetTypeDisplayName(name);
            return AddVerifyPointIfFailed(*this, false, blockText + name + " " + LoadResString(kObjectMovedOrMissing));
        }
        bool matched = false;
        {
            // The candidates are tried without recording their differences.
            QuietComparison quiet;
            for (auto at = candidate; at != own.end() && !matched; at = nextCandidate(std::next(at)))
                matched = (*at)->IsEqualTo(*object);
        }
        if (!matched) {
            // The first candidate once more, so that its differences are recorded.
            (*candidate)->IsEqualTo(*object);
            return false;
        }
    }
    return headerEqual;
}

namespace {

// One compared unit of a text block: a character of static text (blanks left out) at its
// cell, or a dynamic object.
struct TextCell {
    int32_t row = 0;
    int32_t col = 0;
    char c = 0;
    const DTxObject* object = nullptr;
};

// Whether the model's terminal keeps no line breaks of a block (its settings converter
// leaves the carriage returns out): then they are not compared.
bool TerminalDropsLineBreaks()
{
    Terminal* terminal = GetCurrentTerminal();
    auto* settings = terminal ? dynamic_cast<TOSetup*>(terminal->GetTOSetup()) : nullptr;
    return settings && settings->IsSentOnce();
}

std::vector<TextCell> TextCells(const DTextBlock& block, bool withLineBreaks)
{
    std::vector<DBase*> children;
    block.CollectChildren(children);
    std::vector<TextCell> cells;
    const auto addChar = [&](char c, int32_t row, int32_t col) {
        if (c == ' ' || (c == '\r' && !withLineBreaks))
            return;
        cells.push_back({row, c == '\r' ? 0 : col, c, nullptr});
    };
    for (const DBase* child : children) {
        const auto* object = dynamic_cast<const DTxObject*>(child);
        if (!object || object->IsEndOfBlock())
            continue;
        if (const auto* character = dynamic_cast<const DTxStaticChar*>(object)) {
            addChar(character->GetChar(), object->GetRow(), object->GetColumn());
        } else if (const auto* string = dynamic_cast<const DTxStaticString*>(object)) {
            const std::string text = string->GetText();
            for (size_t i = 0; i < text.size(); ++i) {
                int32_t row = 0;
                int32_t col = 0;
                string->PositionOfIndex(static_cast<int32_t>(i), row, col);
                // The blanks that end a string's row are its own: a block that lacks them
                // saves otherwise.
                const size_t rest = text.find_first_not_of(' ', i);
                if (text[i] == ' ' && (rest == std::string::npos || text[rest] == '\r'))
                    cells.push_back({row, col, ' ', nullptr});
                else
                    addChar(text[i], row, col);
            }
        } else {
            cells.push_back({object->GetRow(), object->GetColumn(), 0, object});
        }
    }
    return cells;
}

bool IsSameCell(const TextCell& a, const TextCell& b)
{
    if (a.row != b.row || (a.object == nullptr) != (b.object == nullptr))
        return false;
    if (a.object)
        return a.col == b.col && a.object->IsEqualTo(*b.object);
    return a.c == b.c && (a.c == '\r' || a.col == b.col);
}

} // namespace

bool DTextBlock::IsEqualTo(const DBase& other) const
{
    const auto* block = dynamic_cast<const DTextBlock*>(&other);
    const bool headerEqual = block && DBlock::IsEqualTo(other) &&
                             CompareFieldList(*this, other, &DTextBlock::EnumerateFields);
    AddVerifyPointIfFailed(*this, headerEqual, FormatC("Header information in textblock %d", static_cast<int>(GetNo())));
    if (!block || (!headerEqual && !IsValidateAll()))
        return false;
    const bool withLineBreaks = !TerminalDropsLineBreaks();
    const std::vector<TextCell> own = TextCells(*this, withLineBreaks);
    const std::vector<TextCell> theirs = TextCells(*block, withLineBreaks);
    for (size_t i = 0; i < std::max(own.size(), theirs.size()); ++i) {
        if (i < own.size() && i < theirs.size() && IsSameCell(own[i], theirs[i]))
            continue;
        const TextCell& at = i < own.size() ? own[i] : theirs[i];
        AddVerifyPointIfFailed(*this, false,
                               FormatC("Textblock %d: %d, %d", static_cast<int>(GetNo()), at.row + 1, at.col + 1));
        AddVerifyPointIfFailed(*this, false, FormatC("Contents in textblock %d", static_cast<int>(GetNo())));
        return false;
    }
    return headerEqual;
}

} // namespace td
