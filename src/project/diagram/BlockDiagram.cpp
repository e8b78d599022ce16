#include "project/diagram/BlockDiagram.h"

#include "core/DBase.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DBlockDiagramSettings.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "project/DProject.h"

#include <algorithm>

namespace td {

namespace {

// "Global", "Unref".
constexpr uint32_t kGlobalName = 599;
constexpr uint32_t kUnrefName = 871;

template <typename T>
void eraseValue(std::vector<T*>& list, const T* value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

bool contains(const std::vector<BlockReference*>& list, const BlockReference* reference)
{
    return std::find(list.begin(), list.end(), reference) != list.end();
}

DBlockContainer* blocksOf(DProject* project)
{
    return project ? dynamic_cast<DBlockContainer*>(project->GetPart(DProject::Part::Blocks)) : nullptr;
}

} // namespace

// ---- nodes and references ------------------------------------------------------------------

BlockNode::BlockNode(BlockDiagram& owner, DBlock* of, std::string pseudoName)
    : diagram(&owner), name(std::move(pseudoName)), reached(of == nullptr), block(of)
{
    if (block)
        UpdateFromBlock(*block);
}

std::string BlockNode::GetLabel() const
{
    if (name.empty())
        return FormatC("%u", blockNo);
    return block ? OemToAnsi(name) : name;
}

void BlockNode::UpdateFromBlock(DBlock& from)
{
    block = &from;
    blockNo = static_cast<uint32_t>(from.GetNo());
    name = from.name.Get();
    ioText = from.ioDisplay.GetAddress();
}

BlockReference* BlockNode::FindEqualReference(const BlockReference& reference) const
{
    for (BlockReference* own : references)
        if (own->IsEqual(reference))
            return own;
    return nullptr;
}

bool PtInRect(const DeviceRect& rect, FrontCanvas::Point point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

BlockReference::BlockReference(BlockDiagram& owner, int32_t kindOf, uint32_t from, uint32_t to, DBase* cause)
    : diagram(&owner), kind(kindOf), sourceNo(from), targetNo(to), object(cause)
{
}

bool BlockReference::IsEqual(const BlockReference& other) const
{
    return kind == other.kind && sourceNo == other.sourceNo && targetNo == other.targetNo && object == other.object;
}

void BlockReference::ResolveNodes()
{
    if (sourceNo != BlockNode::kNone)
        source = diagram->FindNode(sourceNo);
    target = diagram->FindNode(targetNo);
}

bool BlockReference::IsShown() const
{
    if (!source || !target)
        return false;
    const BlockDiagram::Settings& settings = diagram->settings;
    if (source->level < target->level)
        return settings.refDrawToLower;
    if (target->level < source->level)
        return settings.refDrawToHigher;
    return settings.refDrawToSame;
}

// ---- the diagram ---------------------------------------------------------------------------

BlockDiagram::BlockDiagram(DProject& owner) : project(&owner)
{
    nodes.push_back(std::make_unique<BlockNode>(*this, nullptr, LoadResString(kGlobalName)));
    globalRoot = nodes.back().get();
    LoadSettings();
    Populate();
}

BlockDiagram::~BlockDiagram() = default;

void BlockDiagram::Populate()
{
    if (DBlockContainer* blocks = blocksOf(project)) {
        DContainer::Position at;
        for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at))
            if (auto* block = dynamic_cast<DBlock*>(child))
                nodes.push_back(std::make_unique<BlockNode>(*this, block));
    }
    project->AddDiagramReferences(*this);
    Rebuild();
}

void BlockDiagram::AddReference(int32_t sourceNo, int32_t targetNo, int32_t kind, DBase* object)
{
    auto reference = std::make_unique<BlockReference>(*this, kind, static_cast<uint32_t>(sourceNo),
                                                      static_cast<uint32_t>(targetNo), object);
    reference->ResolveNodes();
    (collecting ? pending : references).push_back(std::move(reference));
}

BlockNode* BlockDiagram::FindNode(uint32_t blockNo) const
{
    for (const auto& node : nodes)
        if (node->blockNo == blockNo)
            return node.get();
    return nullptr;
}

bool BlockDiagram::AddBlock(uint32_t blockNo)
{
    if (FindNode(blockNo))
        return UpdateBlock(blockNo);
    DBlockContainer* blocks = blocksOf(project);
    DBlock* block = blocks ? blocks->FindBlock(static_cast<int32_t>(blockNo)) : nullptr;
    if (!block)
        return false;
    block->AddDiagramReferences(*this);
    nodes.push_back(std::make_unique<BlockNode>(*this, block));
    Rebuild();
    return true;
}

bool BlockDiagram::RemoveBlock(uint32_t blockNo)
{
    BlockNode* node = FindNode(blockNo);
    if (!node)
        return false;
    std::vector<BlockReference*> outgoing;
    for (const auto& reference : references) {
        if (reference->target == node)
            reference->target = nullptr;
        if (reference->source == node)
            outgoing.push_back(reference.get());
    }
    for (BlockReference* reference : outgoing)
        deleteReference(reference);
    for (const auto& reference : unrefReferences)
        if (reference->target == node)
            reference->target = nullptr;
    for (const auto& other : nodes)
        if (other->parent == node)
            other->parent = nullptr;
    if (node == mainRoot)
        mainRoot = nullptr;
    nodes.erase(std::find_if(nodes.begin(), nodes.end(), [node](const auto& owned) { return owned.get() == node; }));
    Rebuild();
    return true;
}

bool BlockDiagram::UpdateBlock(uint32_t blockNo)
{
    BlockNode* node = FindNode(blockNo);
    DBlockContainer* blocks = blocksOf(project);
    DBlock* block = blocks ? blocks->FindBlock(static_cast<int32_t>(blockNo)) : nullptr;
    if (!node)
        return block ? AddBlock(blockNo) : false;
    if (!block)
        return RemoveBlock(blockNo);
    bool changed = static_cast<uint32_t>(block->GetNo()) != blockNo || block->name.Get() != node->name ||
                   block->ioDisplay.GetAddress() != node->ioText;
    node->UpdateFromBlock(*block);
    collecting = true;
    block->AddDiagramReferences(*this);
    collecting = false;
    changed = mergePending(node->references) || changed;
    if (changed)
        Rebuild();
    return changed;
}

bool BlockDiagram::UpdateGlobalReferences()
{
    collecting = true;
    if (DBase* keys = project->GetPart(DProject::Part::FunctionKeys))
        keys->AddDiagramReferences(*this);
    collecting = false;
    mergePending(globalRoot->references);
    Rebuild();
    return true;
}

bool BlockDiagram::mergePending(std::vector<BlockReference*>& list)
{
    bool changed = false;
    const std::vector<BlockReference*> current = list;
    for (BlockReference* reference : current) {
        const bool kept = std::any_of(pending.begin(), pending.end(),
                                      [reference](const auto& fresh) { return fresh->IsEqual(*reference); });
        if (!kept) {
            deleteReference(reference);
            changed = true;
        }
    }
    for (auto& fresh : pending) {
        const bool known = std::any_of(list.begin(), list.end(), [&fresh](const BlockReference* reference) {
            return reference->IsEqual(*fresh);
        });
        if (!known) {
            list.push_back(fresh.get());
            references.push_back(std::move(fresh));
            changed = true;
        }
    }
    pending.clear();
    return changed;
}

void BlockDiagram::deleteReference(BlockReference* reference)
{
    // Only the source's list holds it; every list is cleared so that none keeps a dangling
    // pointer after a node changed its number.
    for (const auto& node : nodes)
        eraseValue(node->references, reference);
    references.erase(std::find_if(references.begin(), references.end(),
                                  [reference](const auto& owned) { return owned.get() == reference; }));
}

bool BlockDiagram::RemoveReference(BlockReference* reference)
{
    if (std::none_of(references.begin(), references.end(),
                     [reference](const auto& owned) { return owned.get() == reference; }))
        return false;
    deleteReference(reference);
    Rebuild();
    return true;
}

void BlockDiagram::Rebuild()
{
    mainRoot = FindNode(0);
    std::vector<BlockNode*> pendingBlocks;
    for (const auto& node : nodes) {
        node->reached = false;
        if (node->blockNo != 0 && node->blockNo != BlockNode::kNone)
            pendingBlocks.push_back(node.get());
    }
    for (const auto& reference : references)
        reference->ResolveNodes();
    if (mainRoot)
        MarkReachable(*mainRoot, pendingBlocks);
    AttachGlobalReferences(pendingBlocks);
    AttachUnreferencedBlocks(pendingBlocks);
    Layout();
    RouteAll();
}

void BlockDiagram::MarkReachable(BlockNode& node, std::vector<BlockNode*>& pendingBlocks)
{
    node.reached = true;
    for (const auto& reference : references) {
        if (reference->source != &node)
            continue;
        if (!contains(node.references, reference.get()))
            node.references.push_back(reference.get());
        if (reference->target && reference->target != &node && !reference->target->reached)
            eraseValue(pendingBlocks, reference->target);
    }
    // By index: the recursion appends to other nodes' lists only.
    for (size_t i = 0; i < node.references.size(); ++i) {
        BlockNode* target = node.references[i]->target;
        if (target && !target->reached)
            MarkReachable(*target, pendingBlocks);
    }
}

void BlockDiagram::AttachGlobalReferences(std::vector<BlockNode*>& pendingBlocks)
{
    for (const auto& node : nodes) {
        for (const auto& reference : references) {
            if ((reference->source && reference->source != globalRoot) || reference->target != node.get())
                continue;
            reference->source = globalRoot;
            if (!contains(globalRoot->references, reference.get()))
                globalRoot->references.push_back(reference.get());
            eraseValue(pendingBlocks, node.get());
            MarkReachable(*node, pendingBlocks);
        }
    }
}

void BlockDiagram::AttachUnreferencedBlocks(std::vector<BlockNode*>& pendingBlocks)
{
    if (unrefRoot) {
        unrefRoot->references.clear();
        unrefReferences.clear();
    }
    const auto isTarget = [this](const BlockNode* node) {
        return std::any_of(references.begin(), references.end(),
                           [node](const auto& reference) { return reference->target == node; });
    };
    while (!pendingBlocks.empty()) {
        auto picked = std::find_if_not(pendingBlocks.begin(), pendingBlocks.end(), isTarget);
        if (picked == pendingBlocks.end()) {
            // They only reach each other: the one with the most jumps to other blocks.
            picked = pendingBlocks.begin();
            ptrdiff_t most = 0;
            for (auto candidate = pendingBlocks.begin(); candidate != pendingBlocks.end(); ++candidate) {
                const ptrdiff_t count =
                    std::count_if(references.begin(), references.end(), [node = *candidate](const auto& reference) {
                        return reference->source == node && reference->target && reference->target != node;
                    });
                if (count > most) {
                    most = count;
                    picked = candidate;
                }
            }
        }
        BlockNode* node = *picked;
        if (!unrefRoot) {
            nodes.push_back(std::make_unique<BlockNode>(*this, nullptr, LoadResString(kUnrefName)));
            unrefRoot = nodes.back().get();
        }
        auto reference = std::make_unique<BlockReference>(*this, kUnreferenced, BlockNode::kNone, node->blockNo, nullptr);
        reference->source = unrefRoot;
        reference->target = node;
        if (!unrefRoot->FindEqualReference(*reference)) {
            unrefRoot->references.push_back(reference.get());
            unrefReferences.push_back(std::move(reference));
        }
        pendingBlocks.erase(picked);
        MarkReachable(*node, pendingBlocks);
    }
    if (unrefRoot && unrefRoot->references.empty())
        removeUnrefRoot();
}

void BlockDiagram::removeUnrefRoot()
{
    const BlockNode* root = unrefRoot;
    unrefRoot = nullptr;
    for (const auto& node : nodes)
        if (node->parent == root)
            node->parent = nullptr;
    nodes.erase(std::find_if(nodes.begin(), nodes.end(), [root](const auto& owned) { return owned.get() == root; }));
}

void BlockDiagram::LoadSettings()
{
    const auto* stored = dynamic_cast<const DBlockDiagramSettings*>(project->GetPart(DProject::Part::BlockDiagramSettings));
    if (!stored)
        return;
    Settings& s = settings;
    stored->blockNameLogFont.GetLogFont(s.nameLogFont, s.namePointSize);
    stored->blockNoLogFont.GetLogFont(s.numberLogFont, s.numberPointSize);
    s.block3DLook = stored->block3DLook.GetValue();
    s.blockDrawName = stored->blockDrawName.GetValue();
    s.blockDrawNo = stored->blockDrawNo.GetValue();
    s.blockDrawIO = stored->blockDrawIO.GetValue();
    s.colorBlockGraph = stored->colorBlockGraph.GetRgb();
    s.colorBlockText = stored->colorBlockText.GetRgb();
    s.colorBlockSystem = stored->colorBlockSystem.GetRgb();
    s.colorBlockPseudo = stored->colorBlockPseudo.GetRgb();
    s.colorBlockTextName = stored->colorBlockTextName.GetRgb();
    s.colorBlockTextNo = stored->colorBlockTextNo.GetRgb();
    s.refDrawToHigher = stored->refDrawToHigher.GetValue();
    s.refDrawToSame = stored->refDrawToSame.GetValue();
    s.refDrawToLower = stored->refDrawToLower.GetValue();
    s.ref3DLook = stored->ref3DLook.GetValue();
    s.refDrawStraight = stored->refDrawStraight.GetValue();
    s.colorRefText = stored->colorRefText.GetRgb();
    s.editInsertKeyField = stored->editInsertKeyField.GetValue();
    s.editDelKeyField = stored->editDelKeyField.GetValue();
    s.editDelRef = stored->editDelRef.GetValue();
    s.openNewBlock = stored->openNewBlock.GetValue();
}

void BlockDiagram::SaveSettings() const
{
    auto* stored = dynamic_cast<DBlockDiagramSettings*>(project->GetPart(DProject::Part::BlockDiagramSettings));
    if (!stored)
        return;
    const Settings& s = settings;
    stored->blockNameLogFont.SetLogFont(s.nameLogFont, s.namePointSize);
    stored->blockNoLogFont.SetLogFont(s.numberLogFont, s.numberPointSize);
    stored->block3DLook.SetValue(s.block3DLook);
    stored->blockDrawName.SetValue(s.blockDrawName);
    stored->blockDrawNo.SetValue(s.blockDrawNo);
    stored->blockDrawIO.SetValue(s.blockDrawIO);
    stored->colorBlockGraph.SetRgb(s.colorBlockGraph);
    stored->colorBlockText.SetRgb(s.colorBlockText);
    stored->colorBlockSystem.SetRgb(s.colorBlockSystem);
    stored->colorBlockPseudo.SetRgb(s.colorBlockPseudo);
    stored->colorBlockTextName.SetRgb(s.colorBlockTextName);
    stored->colorBlockTextNo.SetRgb(s.colorBlockTextNo);
    stored->refDrawToHigher.SetValue(s.refDrawToHigher);
    stored->refDrawToSame.SetValue(s.refDrawToSame);
    stored->refDrawToLower.SetValue(s.refDrawToLower);
    stored->ref3DLook.SetValue(s.ref3DLook);
    stored->refDrawStraight.SetValue(s.refDrawStraight);
    stored->colorRefText.SetRgb(s.colorRefText);
    stored->editInsertKeyField.SetValue(s.editInsertKeyField);
    stored->editDelKeyField.SetValue(s.editDelKeyField);
    stored->editDelRef.SetValue(s.editDelRef);
    stored->openNewBlock.SetValue(s.openNewBlock);
}

} // namespace td
