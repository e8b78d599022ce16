#include "objects/blocks/DBlockContainer.h"

#include "compiler/blocks/TOBlock.h"
#include "core/ActiveDocumentSeam.h"
#include "core/ChildSections.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "core/ProjectTestSeam.h"
#include "core/ReportCheckResult.h"
#include "core/SizeTracking.h"
#include "core/TypeRegistrySeam.h"
#include "core/Validation.h"
#include "core/TypeRegistry.h"
#include "objects/graphics/DGrObject.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/blocks/MakeBlock.h"
#include "objects/blocks/SystemBlockDefaults.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/LanguageProject.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace td {

namespace {

constexpr uint32_t kMainBlockName = 17101;
constexpr uint32_t kTextBlocksWithUnicode = 913;
constexpr uint32_t kBlock0Missing = 17535;
constexpr uint32_t kBlockLimitExceeded = 17316;
constexpr int32_t kLastBlockNo = 999;
// The transfer status of a block download.
constexpr int32_t kSendingBlocks = 7;
// The transfer status of an upload message that makes or fills no block.
constexpr int32_t kUploadRefused = 41;

// Text blocks and Unicode exclude each other: the user confirms before a text block is
// made in a project that uses Unicode. A text block the terminal sends back is made
// without the question: it exists already, and the open project's languages say nothing
// about the project being received.
bool MayMakeTextBlock()
{
    return IsProjectReceiving() || !DUnicodeCharacters::UsesUnicode() ||
           GetUserPrompt().Ask(LoadResString(kTextBlocksWithUnicode), {}, UserPrompt::Buttons::OkCancel,
                               UserPrompt::Icon::Warning, UserPrompt::Answer::Cancel) == UserPrompt::Answer::Ok;
}

bool IsSystemBlockNo(Terminal* terminal, int32_t blockNo)
{
    return terminal && terminal->IsSystemBlockNo(blockNo);
}

} // namespace

// A new block of number blockNo as the current terminal makes it; null when it cannot.
std::unique_ptr<DBlock> MakeBlock(int32_t blockNo, bool graphic)
{
    Terminal* terminal = GetCurrentTerminal();
    if (IsSystemBlockNo(terminal, blockNo)) {
        if (terminal->IsSpecialSystemBlockNo(blockNo)) {
            auto block = std::make_unique<DGraphicBlock>(blockNo);
            if (!AreSystemBlockDefaultsOn())
                return block;
            if (blockNo == terminal->GetSystemBlockNo0())
                terminal->BuildSystemBlock0(*block);
            else if (blockNo == terminal->GetSystemBlockNo2())
                terminal->BuildSystemBlock2(*block);
            return block;
        }
        auto block = std::make_unique<DSystemBlock>(blockNo);
        if (AreSystemBlockDefaultsOn() && blockNo == terminal->GetSystemBlockNo0())
            terminal->BuildAlarmBlock(*block);
        return block;
    }
    if (graphic)
        return std::make_unique<DGraphicBlock>(blockNo);
    if (!MayMakeTextBlock())
        return nullptr;
    return std::make_unique<DTextBlock>(blockNo);
}

DBlockContainer::DBlockContainer(int32_t blockMode)
{
    CreateMissingSystemBlocks();
    if (blockMode != 0 || FindBlock(0))
        return;
    Terminal* terminal = GetCurrentTerminal();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    DBlock* main = CreateBlock(0, display && display->GetDisplayKind() == TDisplay::kGraphicDisplay);
    if (!main)
        return;
    main->ApplyColorScheme();
    main->name.SetText(AnsiToOem(LoadResString(kMainBlockName)));
    // A text block 0 without a screen size of its own takes the display's text columns.
    if (auto* text = dynamic_cast<DTextBlock*>(main); text && !text->screenSize.IsSupported() && display)
        text->ApplyWidth(display->GetTextColumns());
}

DBlock* DBlockContainer::FindBlock(int32_t blockNo)
{
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        if (block->GetNo() == blockNo)
            return block;
    }
    return nullptr;
}

int32_t DBlockContainer::IndexOfBlock(int32_t blockNo)
{
    Position at;
    int32_t index = 0;
    for (DBase* child = GetFirst(at); child; child = GetNext(at), ++index) {
        if (static_cast<DBlock*>(child)->GetNo() == blockNo)
            return index;
    }
    return -1;
}

DBlock* DBlockContainer::findPlace(int32_t blockNo, Position& at)
{
    // A file lists its blocks in number order: a number past the last block goes to the
    // end without walking the list.
    Position last;
    if (auto* tail = static_cast<DBlock*>(GetLast(last)); !tail || tail->GetNo() < blockNo) {
        at = Position();
        return nullptr;
    }
    DBase* child = GetFirst(at);
    while (child && static_cast<DBlock*>(child)->GetNo() < blockNo)
        child = GetNext(at);
    return static_cast<DBlock*>(child);
}

DBlock* DBlockContainer::CreateBlock(int32_t blockNo, bool graphic)
{
    Position at;
    DBlock* child = findPlace(blockNo, at);
    if (child && child->GetNo() == blockNo) {
        const bool matches = IsSystemBlockNo(GetCurrentTerminal(), blockNo) ||
                             (child->IsGraphicBlock() && graphic) || (child->IsTextBlock() && !graphic);
        return matches ? child : nullptr;
    }
    std::unique_ptr<DBlock> block = MakeBlock(blockNo, graphic);
    if (!block)
        return nullptr;
    block->SetModified(true);
    DBlock* made = block.get();
    // The insertion takes the block over only when it succeeds.
    if (!(child ? InsertBefore(at, made) : AddTail(made)))
        return nullptr;
    block.release();
    SetModified(true);
    SetActiveDocModified(true);
    made->ComputeSize();
    return made;
}

DBlock* DBlockContainer::CreateBlockWithHeader(int32_t blockNo, bool graphic, const DBlock& source)
{
    DBlock* block = CreateBlock(blockNo, graphic);
    if (block)
        block->CopyHeaderFrom(source);
    return block;
}

bool DBlockContainer::DeleteBlock(int32_t blockNo)
{
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        if (static_cast<DBlock*>(child)->GetNo() != blockNo)
            continue;
        RemoveAt(at);
        SetModified(true);
        SetActiveDocModified(true);
        return true;
    }
    return false;
}

void DBlockContainer::CreateMissingSystemBlocks()
{
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal)
        return;
    for (int32_t blockNo = terminal->GetLastUserBlockNo(); blockNo <= kLastBlockNo; ++blockNo) {
        if (terminal->IsSystemBlockNo(blockNo) && !FindBlock(blockNo))
            CreateBlock(blockNo, false);
    }
}

void DBlockContainer::ApplyColorSchemeToBlocks()
{
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at))
        child->ApplyColorScheme();
}

void DBlockContainer::FitObjectsToScreen()
{
    Terminal* terminal = GetCurrentTerminal();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    if (!display)
        return;
    bool moved = false;
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        if (!block->IsGraphicBlock())
            continue;
        Position inBlock;
        for (DBase* item = block->GetFirst(inBlock); item; item = block->GetNext(inBlock)) {
            auto* object = dynamic_cast<DGrObject*>(item);
            if (!object)
                continue;
            GrRect rect;
            object->GetRect(rect);
            if (rect.topLeft.x < 0 || rect.topLeft.y < 0 || rect.bottomRight.x > display->GetWidth() ||
                rect.bottomRight.y > display->GetHeight()) {
                object->SetRect(rect);
                moved = true;
            }
        }
    }
    if (moved)
        SetActiveDocModified(true);
}

bool DBlockContainer::Check(DBase* context)
{
    bool result = true;
    if (IsProjectTestActive()) {
        Terminal* terminal = GetCurrentTerminal();
        if (terminal && terminal->GetTOTextBlock() && !FindBlock(0)) {
            LoadValidationMessage(kBlock0Missing);
            result = ReportCheckResult(*this, false);
        }
        if (!CheckProjectBlockCount(GetCurrentProject(), 0)) {
            LoadValidationMessage(kBlockLimitExceeded);
            result = ReportCheckResult(*this, false) && result;
        }
    }
    // The blocks are checked also after a failure of the list.
    return DContainer::Check(context) && result;
}

bool DBlockContainer::CompileRange(TransferMessage& message, int32_t mode, int32_t from, int32_t to)
{
    message.status = kSendingBlocks;
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        const int32_t blockNo = block->GetNo();
        if (mode != 1 && !(mode == 2 && from <= blockNo && blockNo <= to))
            continue;
        message.blockNumber = blockNo;
        if (!block->Compile(message))
            return false;
    }
    return true;
}

bool DBlockContainer::CheckCompile(TransferMessage& message)
{
    message.status = kSendingBlocks;
    Terminal* terminal = GetCurrentTerminal();
    const auto refuse = [&message, this] {
        m_uploadBlockNo = -1;
        m_uploadMessage = nullptr;
        message.status = kUploadRefused;
        return false;
    };
    // A block whose header cannot be read, or whose number the model does not have, is
    // left out with the frames of its body; the upload goes on.
    const auto leaveOut = [&message, this](bool graphic, int32_t blockNo) {
        m_uploadBlockNo = -1;
        m_uploadMessage = nullptr;
        message.LeaveOut(td::GetTypeDisplayName(graphic ? TypeId::GraphicBlock : TypeId::TextBlock), blockNo);
        return false;
    };
    if (!terminal)
        return refuse();
    if (message.GetReceiveFrame().sequence == 0) {
        m_uploadMessage = nullptr;
        // No block is in work until its header was read.
        message.blockNumber = 0;
        auto* converter = dynamic_cast<TOBlock*>(terminal->GetTOTextBlock());
        if (!converter)
            return refuse();
        DTextBlock header;
        bool graphic = false;
        const size_t leftBefore = message.leftOut.size();
        if (!converter->ReadHeader(message, header, graphic))
            return message.status >= TransferStatus::FirstFinal ? refuse() : leaveOut(graphic, 0);
        // What the header's keys left out stood in the block the header names.
        for (size_t n = leftBefore; n < message.leftOut.size(); ++n)
            message.leftOut[n].block = header.GetNo();
        // Every body starts after the header, at row 0, column 0.
        message.SkipToGroup();
        message.uploadRow = 0;
        message.uploadColumn = 0;
        const int32_t blockNo = header.GetNo();
        // A number the model has neither as a user nor as a system block makes nothing.
        if (!terminal->IsUserBlockNo(blockNo) && !terminal->IsSystemBlockNo(blockNo))
            return leaveOut(graphic, blockNo);
        message.blockNumber = blockNo;
        const bool special = blockNo == terminal->GetSystemBlockNo0() || blockNo == terminal->GetSystemBlockNo2();
        DBlock* block = special ? FindBlock(blockNo) : CreateBlock(blockNo, graphic);
        if (!block)
            return refuse();
        if (special)
            block->RemoveAll();
        block->CopyHeaderFrom(header);
        if (auto* text = dynamic_cast<DTextBlock*>(block))
            text->ApplyWidth(header.GetWidth());
        m_uploadBlockNo = blockNo;
        m_uploadMessage = &message;
    }
    // Only the upload that read the header fills its block; the body of a block left out
    // is passed over.
    if (m_uploadMessage != &message)
        return false;
    DBlock* block = FindBlock(m_uploadBlockNo);
    if (!block)
        return refuse();
    return block->CheckCompile(message);
}

bool DBlockContainer::ImportChildren(TextArchive& archive)
{
    return ImportChildSections(
        archive, [this](int32_t typeId) { return CanContain(typeId); },
        [this](DBase* child) {
            std::unique_ptr<DBlock> block(static_cast<DBlock*>(child));
            Position at;
            DBlock* next = findPlace(block->GetNo(), at);
            // A second block of a number is damage: the file is refused, not half-read.
            if (next && next->GetNo() == block->GetNo())
                return false;
            if (!(next ? InsertBefore(at, block.get()) : AddTail(block.get())))
                return false;
            block.release();
            return true;
        });
}

bool DBlockContainer::CanContain(int32_t typeId) const
{
    return typeId == TypeId::GraphicBlock || typeId == TypeId::SystemBlock || typeId == TypeId::TextBlock;
}

void DBlockContainer::CopyFrom(const DBase& other)
{
    CopyContentsFrom(other);
    CreateMissingSystemBlocks();
}

void DBlockContainer::TakeOverFrom(DBlockContainer& source)
{
    if (&source == this)
        return;
    CopyBaseFrom(source);
    RemoveAll();
    while (DBase* block = source.RemoveHead())
        AddTail(block);
    CreateMissingSystemBlocks();
}

int32_t DBlockContainer::GetSize() const
{
    std::vector<DBase*> blocks;
    CollectChildren(blocks);
    int32_t size = GetSizeMember();
    for (const DBase* block : blocks)
        size += block->GetSize();
    return size;
}

void DBlockContainer::AddSize(int32_t delta)
{
    if (!IsSizeTracking())
        return;
    if (DBase* parent = GetParent())
        parent->AddSize(delta);
}

void RegisterBlockTypes()
{
    TypeRegistry::SetFactory(DGraphicBlock::kTypeId, [] { return static_cast<DBase*>(new DGraphicBlock); });
    TypeRegistry::SetFactory(DSystemBlock::kTypeId, [] { return static_cast<DBase*>(new DSystemBlock); });
    TypeRegistry::SetFactory(DTextBlock::kTypeId, [] { return static_cast<DBase*>(new DTextBlock); });
    TypeRegistry::SetFactory(DBlockContainer::kTypeId, [] { return static_cast<DBase*>(new DBlockContainer); });
}

} // namespace td
