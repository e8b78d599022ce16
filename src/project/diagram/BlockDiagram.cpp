/*
 * Keeps a graph of the project's blocks and the jumps between them in step with the project and
 * hangs it into trees under block 0, Global and Unref. Project objects report jumps through
 * AddReference, which stores them at once or, while collecting is set, in pending for mergePending
 * to compare. A change to the graph ends in Rebuild, which resolves numbers to nodes, marks what
 * the main root reaches, then what Global adopts, then hangs the rest under Unref before layout
 * and routing. The diagram owns nodes and references; the nodes' own lists hold plain pointers, so
 * these must be cleared before an owner frees its object.
 */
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
#include <unordered_set>

namespace td {

namespace {

// "Global", "Unref".
constexpr uint32_t kGlobalName = 599;
constexpr uint32_t kUnrefName = 871;

// Drops the pointer from the list without freeing what it points to; a value that is not in the
// list changes nothing.
template <typename T>
void eraseValue(std::vector<T*>& list, const T* value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

bool contains(const std::vector<BlockReference*>& list, const BlockReference* reference)
{
    return std::find(list.begin(), list.end(), reference) != list.end();
}

// Null without a project, without a blocks part, or when that part is not a block container;
// callers treat each case as having no blocks.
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

// A node without a name shows its number, so an unnamed block 12 reads "12". Only a block's name
// is converted from the OEM code page; a pseudo root's name was handed in as text and is returned
// as it is.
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
    // The name is kept as the block stores it, because UpdateBlock compares it with the block's
    // name directly; converting it here would make non-ASCII names look changed at each update.
    name = from.name.Get();
    ioText = from.ioDisplay.GetAddress();
}

// Equality is by kind, numbers and object, so this finds a stored reference from a freshly built
// one that is a different instance.
BlockReference* BlockNode::FindEqualReference(const BlockReference& reference) const
{
    for (BlockReference* own : references)
        if (own->IsEqual(reference))
            return own;
    return nullptr;
}

// Right and bottom are excluded: with left 10 and right 20, x from 10 to 19 hits, so boxes sharing
// an edge never both claim a point.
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

// Turns the stored numbers into node pointers, null where no node has the number. A source number
// of kNone leaves the source pointer alone, so a reference that was given to Global keeps that
// root over later rebuilds.
void BlockReference::ResolveNodes()
{
    if (sourceNo != BlockNode::kNone)
        source = diagram->FindNode(sourceNo);
    target = diagram->FindNode(targetNo);
}

// Chooses the setting by the levels of both ends, where a larger level counts as lower: from level
// 1 to level 2 refDrawToLower decides, from 2 to 1 refDrawToHigher. A reference with an unresolved
// end is never shown.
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
    // The Global root must exist before Populate, since the rebuild there adopts references into
    // it without a null check, and the settings are loaded first so that the first layout can use
    // them.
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
    {
        // All block nodes exist by now, so the index stays valid while the reported jumps are
        // resolved through it. The scope must close before Rebuild, which sets an index of its own
        // and may add or remove the Unref node.
        const IndexScope<NodeIndex> index(m_nodeIndex, nodeIndex());
        project->AddDiagramReferences(*this);
    }
    Rebuild();
}

// Called back by project objects while they list their jumps. With collecting set the reference
// only waits in pending; otherwise it joins the diagram directly, and the caller has to run
// Rebuild before it appears in a node's list.
void BlockDiagram::AddReference(int32_t sourceNo, int32_t targetNo, int32_t kind, DBase* object)
{
    auto reference = std::make_unique<BlockReference>(*this, kind, static_cast<uint32_t>(sourceNo),
                                                      static_cast<uint32_t>(targetNo), object);
    reference->ResolveNodes();
    (collecting ? pending : references).push_back(std::move(reference));
}

BlockNode* BlockDiagram::FindNode(uint32_t blockNo) const
{
    // Both ways give the first node of a number: emplace keeps the earlier entry, just as the
    // linear search stops at it.
    if (m_nodeIndex) {
        const auto found = m_nodeIndex->find(blockNo);
        return found == m_nodeIndex->end() ? nullptr : found->second;
    }
    for (const auto& node : nodes)
        if (node->blockNo == blockNo)
            return node.get();
    return nullptr;
}

BlockDiagram::NodeIndex BlockDiagram::nodeIndex() const
{
    NodeIndex index;
    for (const auto& node : nodes)
        index.emplace(node->blockNo, node.get());
    return index;
}

// Adds a node for a block that has none and passes a known number on to UpdateBlock. The two call
// each other without looping, because UpdateBlock comes back here only when the node is missing.
bool BlockDiagram::AddBlock(uint32_t blockNo)
{
    if (FindNode(blockNo))
        return UpdateBlock(blockNo);
    DBlockContainer* blocks = blocksOf(project);
    DBlock* block = blocks ? blocks->FindBlock(static_cast<int32_t>(blockNo)) : nullptr;
    if (!block)
        return false;
    // The jumps are reported before the node exists, so their source is still unresolved here;
    // Rebuild looks the numbers up again once the node is in the list.
    block->AddDiagramReferences(*this);
    nodes.push_back(std::make_unique<BlockNode>(*this, block));
    Rebuild();
    return true;
}

// Deletes the node with its outgoing references. Incoming ones stay, without a target, because
// other objects still report them; if a block with that number is added later, Rebuild connects
// them again.
bool BlockDiagram::RemoveBlock(uint32_t blockNo)
{
    BlockNode* node = FindNode(blockNo);
    if (!node)
        return false;
    // Collected first and deleted afterwards, since deleteReference erases from the very list this
    // loop walks.
    std::vector<BlockReference*> outgoing;
    for (const auto& reference : references) {
        if (reference->target == node)
            reference->target = nullptr;
        if (reference->source == node)
            outgoing.push_back(reference.get());
    }
    for (BlockReference* reference : outgoing)
        deleteReference(reference);
    // From here on each pointer to the node is cleared before the node is freed, as parents and
    // targets would otherwise dangle until the rebuild replaces them.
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

// Brings one node in line with the project: it is added when only the block exists, removed when
// only the node exists, and otherwise refreshed. The result tells whether the diagram changed, and
// an unchanged block costs no rebuild.
bool BlockDiagram::UpdateBlock(uint32_t blockNo)
{
    BlockNode* node = FindNode(blockNo);
    DBlockContainer* blocks = blocksOf(project);
    DBlock* block = blocks ? blocks->FindBlock(static_cast<int32_t>(blockNo)) : nullptr;
    if (!node)
        return block ? AddBlock(blockNo) : false;
    if (!block)
        return RemoveBlock(blockNo);
    // Compared before UpdateFromBlock overwrites the node's copies, after which no difference
    // could be seen.
    bool changed = static_cast<uint32_t>(block->GetNo()) != blockNo || block->name.Get() != node->name ||
                   block->ioDisplay.GetAddress() != node->ioText;
    node->UpdateFromBlock(*block);
    collecting = true;
    block->AddDiagramReferences(*this);
    collecting = false;
    // The merge stands first in the condition: with changed in front, a renamed block would skip
    // it and leave its collected jumps in pending for the next update.
    changed = mergePending(node->references) || changed;
    if (changed)
        Rebuild();
    return changed;
}

// Collects the jumps of the function keys alone and merges them into Global's list. It rebuilds
// and returns true even when the merge found no difference.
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

// Makes the list match pending while keeping equal references as the same objects, so pointers to
// them stay valid. With A and B in the list and B, C, C pending, A is deleted, B stays and C is
// added once, because the second C already finds the first in the list.
bool BlockDiagram::mergePending(std::vector<BlockReference*>& list)
{
    bool changed = false;
    // A copy, because deleteReference erases from the nodes' lists and the list passed in is one
    // of them.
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
    // Frees the collected duplicates of known references; the new ones were moved out to
    // references and leave only empty pointers here.
    pending.clear();
    return changed;
}

// The reference must be owned by references, since the final erase relies on finding it. It is
// freed there, so the pointer is dead for the caller afterwards.
void BlockDiagram::deleteReference(BlockReference* reference)
{
    // Only the source's list holds it; every list is cleared so that none keeps a dangling
    // pointer after a node changed its number.
    for (const auto& node : nodes)
        eraseValue(node->references, reference);
    references.erase(std::find_if(references.begin(), references.end(),
                                  [reference](const auto& owned) { return owned.get() == reference; }));
}

// Compares addresses without following the pointer, so one that is no longer in the diagram merely
// gives false. Unref's references are owned elsewhere and are refused the same way.
bool BlockDiagram::RemoveReference(BlockReference* reference)
{
    if (std::none_of(references.begin(), references.end(),
                     [reference](const auto& owned) { return owned.get() == reference; }))
        return false;
    deleteReference(reference);
    Rebuild();
    return true;
}

// What a rebuild looks up while it hangs the nodes into trees, so that no step walks every
// reference for every node: the references of each source and of each target in the
// diagram's order, and the blocks not reached yet in the order of the nodes.
struct BlockDiagram::Reachability {
    explicit Reachability(const BlockDiagram& diagram);
    // The reference now starts at the Global root: it joins the root's list in its place.
    void MoveToGlobal(BlockReference& reference, BlockNode& globalRoot);
    bool IsPending(const BlockNode* node) const { return pending.count(node) != 0; }

    std::unordered_map<const BlockReference*, size_t> place;
    std::unordered_map<const BlockNode*, std::vector<BlockReference*>> bySource;
    // Only the references from no block or from the Global root, the ones it adopts.
    std::unordered_map<const BlockNode*, std::vector<BlockReference*>> toAdopt;
    std::unordered_set<const BlockNode*> targets;
    std::vector<BlockNode*> pendingOrder;
    std::unordered_set<const BlockNode*> pending;
};

BlockDiagram::Reachability::Reachability(const BlockDiagram& diagram)
{
    for (const auto& node : diagram.nodes) {
        // Block 0 and nodes without a number are roots or pseudo nodes, so they never wait to be
        // hung under Unref.
        if (node->blockNo != 0 && node->blockNo != BlockNode::kNone) {
            pendingOrder.push_back(node.get());
            pending.insert(node.get());
        }
    }
    for (size_t i = 0; i < diagram.references.size(); ++i) {
        BlockReference* reference = diagram.references[i].get();
        place.emplace(reference, i);
        if (reference->source)
            bySource[reference->source].push_back(reference);
        // A jump of a block to itself counts too, so a block reached only by itself is not free
        // and is hung by the most-jumps choice instead.
        if (reference->target)
            targets.insert(reference->target);
        if (reference->target && (!reference->source || reference->source == diagram.globalRoot))
            toAdopt[reference->target].push_back(reference);
    }
}

// Changes the source pointer but not sourceNo, so the reference still equals a freshly reported
// one. It had no source before, hence no other source's list has to give it up.
void BlockDiagram::Reachability::MoveToGlobal(BlockReference& reference, BlockNode& globalRoot)
{
    if (reference.source == &globalRoot)
        return;
    reference.source = &globalRoot;
    std::vector<BlockReference*>& list = bySource[&globalRoot];
    const size_t at = place.at(&reference);
    // The lists are sorted by place in the diagram: a reference at place 4 goes between those at 2
    // and 7.
    list.insert(std::upper_bound(list.begin(), list.end(), at,
                                 [this](size_t value, const BlockReference* other) { return value < place.at(other); }),
                &reference);
}

// Recomputes everything derived from nodes and references, and has to follow each change to
// either. The order matters: what the main root reaches is settled first, then Global's share, and
// only what is left goes to Unref.
void BlockDiagram::Rebuild()
{
    mainRoot = FindNode(0);
    for (const auto& node : nodes)
        node->reached = false;
    {
        // The index lives for the resolving only, because attaching unreferenced blocks may change
        // the list of nodes.
        const IndexScope<NodeIndex> index(m_nodeIndex, nodeIndex());
        for (const auto& reference : references)
            reference->ResolveNodes();
    }
    Reachability reach(*this);
    if (mainRoot)
        MarkReachable(*mainRoot, reach);
    AttachGlobalReferences(reach);
    AttachUnreferencedBlocks(reach);
    Layout();
    RouteAll();
}

// Walks the jumps depth first, completing each node's reference list on the way and taking reached
// targets out of pending. The caller takes the starting node itself out.
void BlockDiagram::MarkReachable(BlockNode& node, Reachability& reach)
{
    // Set before the descent, which ends cycles: with 1 to 2 and 2 to 1, the walk from 2 finds 1
    // already reached.
    node.reached = true;
    if (const auto outgoing = reach.bySource.find(&node); outgoing != reach.bySource.end()) {
        for (BlockReference* reference : outgoing->second) {
            if (!contains(node.references, reference))
                node.references.push_back(reference);
            if (reference->target && reference->target != &node && !reference->target->reached)
                reach.pending.erase(reference->target);
        }
    }
    // By index: the recursion appends to other nodes' lists only.
    for (size_t i = 0; i < node.references.size(); ++i) {
        BlockNode* target = node.references[i]->target;
        // Tested again for each reference, since the descent into an earlier target may have
        // reached this one: with 1 to 2, 1 to 3 and 2 to 3, block 3 is visited from 2.
        if (target && !target->reached)
            MarkReachable(*target, reach);
    }
}

// Gives Global the references that have no source node, including those whose source number
// matches no block, and marks what their targets reach. A target the main root already reached
// gets its Global reference as well.
void BlockDiagram::AttachGlobalReferences(Reachability& reach)
{
    for (const auto& node : nodes) {
        const auto adopted = reach.toAdopt.find(node.get());
        if (adopted == reach.toAdopt.end())
            continue;
        for (BlockReference* reference : adopted->second) {
            reach.MoveToGlobal(*reference, *globalRoot);
            if (!contains(globalRoot->references, reference))
                globalRoot->references.push_back(reference);
            reach.pending.erase(node.get());
            MarkReachable(*node, reach);
        }
    }
}

// Hangs the remaining blocks under Unref, preferring those nothing jumps to, so that a chain hangs
// by its head: with 5 to 6 to 7, only 5 gets a reference from Unref. Each pass takes at least one
// block out of pending, which ends the loop.
void BlockDiagram::AttachUnreferencedBlocks(Reachability& reach)
{
    if (unrefRoot) {
        unrefRoot->references.clear();
        unrefReferences.clear();
    }
    std::unordered_set<uint32_t> hung;
    // No block becomes a target or pending again: the first pending block nothing jumps to
    // lies at or after the one found last.
    size_t free = 0;
    while (!reach.pending.empty()) {
        while (free < reach.pendingOrder.size() &&
               (!reach.IsPending(reach.pendingOrder[free]) || reach.targets.count(reach.pendingOrder[free])))
            ++free;
        BlockNode* node = free < reach.pendingOrder.size() ? reach.pendingOrder[free] : nullptr;
        if (!node) {
            // They only reach each other: the one with the most jumps to other blocks.
            ptrdiff_t most = 0;
            for (BlockNode* candidate : reach.pendingOrder) {
                if (!reach.IsPending(candidate))
                    continue;
                const auto outgoing = reach.bySource.find(candidate);
                const ptrdiff_t count =
                    outgoing == reach.bySource.end()
                        ? 0
                        : std::count_if(outgoing->second.begin(), outgoing->second.end(),
                                        [candidate](const BlockReference* reference) {
                                            return reference->target && reference->target != candidate;
                                        });
                // The first candidate is taken even with no jumps, and a tie keeps the earlier
                // one. Jumps are counted singly: if 7 jumps to 8 once and 8 to 7 twice, 8 is
                // chosen and 7 hangs below it.
                if (!node || count > most) {
                    most = count;
                    node = candidate;
                }
            }
        }
        if (!unrefRoot) {
            // Created only when a block needs it. Nodes are held by pointer, so growing the list
            // leaves the node pointers in reach valid.
            nodes.push_back(std::make_unique<BlockNode>(*this, nullptr, LoadResString(kUnrefName)));
            unrefRoot = nodes.back().get();
        }
        // Unref's references differ by their target's number only.
        if (hung.insert(node->blockNo).second) {
            auto reference =
                std::make_unique<BlockReference>(*this, kUnreferenced, BlockNode::kNone, node->blockNo, nullptr);
            reference->source = unrefRoot;
            // Set directly rather than by number, because a look-up would give the first node of a
            // number that several blocks share.
            reference->target = node;
            unrefRoot->references.push_back(reference.get());
            unrefReferences.push_back(std::move(reference));
        }
        reach.pending.erase(node);
        MarkReachable(*node, reach);
    }
    if (unrefRoot && unrefRoot->references.empty())
        removeUnrefRoot();
}

// Called once Unref has no references left. Children of an earlier layout may still name it as
// parent, so those pointers are cleared before the node is freed.
void BlockDiagram::removeUnrefRoot()
{
    const BlockNode* root = unrefRoot;
    unrefRoot = nullptr;
    for (const auto& node : nodes)
        if (node->parent == root)
            node->parent = nullptr;
    nodes.erase(std::find_if(nodes.begin(), nodes.end(), [root](const auto& owned) { return owned.get() == root; }));
}

// Copies the project's settings into the diagram; without a settings part the present values stay.
// Nothing is laid out or routed again here.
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

// The counterpart of LoadSettings, field for field: a setting added to one must be added to the
// other or it is lost on the way. Without a settings part nothing is written.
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
