/*
 * Walks the ownership tree of project objects depth first. One helper lists what a single object
 * holds directly, and both the search and the visitor recurse through it, so a kind of holding
 * added there reaches both. Nothing records the objects already met, so the holdings must form a
 * tree: a cycle would recurse without end.
 */
#include "project/ProjectObjectWalk.h"

#include "core/DContainer.h"
#include "core/DMapContainer.h"
#include "core/FuncContainerSeam.h"
#include "driverhost/DDriverConfig.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/lists/DKeyContainer.h"
#include "project/DProject.h"
#include "setup/DSetup.h"
#include "setup/DSetupExpansionPorts.h"

#include <vector>

namespace td {

namespace {

// The objects directly held by object.
std::vector<DBase*> heldBy(DBase& object)
{
    std::vector<DBase*> held;
    if (const auto* list = dynamic_cast<const DContainer*>(&object))
        list->CollectChildren(held);
    else if (const auto* map = dynamic_cast<const DMapContainer*>(&object))
        map->CollectChildren(held);
    // Tested apart from the container kinds above, because a list or map can carry functions as
    // well.
    if (DFuncContainer* functions = object.GetFunctions())
        held.push_back(&FuncContainerAsBase(*functions));
    if (auto* block = dynamic_cast<DBlock*>(&object)) {
        held.push_back(&block->GetKeyContainer());
        held.push_back(&block->GetKeyField());
    }
    if (const auto* setup = dynamic_cast<const DSetup*>(&object)) {
        for (int32_t member = 0; member < DSetup::kMemberCount; ++member)
            if (DBase* record = setup->GetMember(member))
                held.push_back(record);
    }
    if (auto* ports = dynamic_cast<DSetupExpansionPorts*>(&object))
        held.insert(held.end(), {&ports->pbdp[0], &ports->pbdp[1], &ports->xbc128e, &ports->xbc64e, &ports->memory});
    return held;
}

bool holds(DBase& root, const DBase* object, int32_t typeId)
{
    // A match of address settles this branch by type id alone: if another type now sits there,
    // nothing below it is searched.
    if (&root == object)
        return root.GetTypeId() == typeId;
    for (DBase* child : heldBy(root))
        if (holds(*child, object, typeId))
            return true;
    return false;
}

} // namespace

void ForEachHeldObject(DBase& object, const std::function<void(DBase&)>& visit)
{
    visit(object);
    // Collected after visit has run, so children it adds to object are walked too. The list is
    // then fixed: visit must not delete a sibling still to come.
    for (DBase* child : heldBy(object))
        ForEachHeldObject(*child, visit);
}

bool ProjectHoldsObject(const DProject& project, const DBase* object, int32_t typeId)
{
    if (object == &project)
        return project.GetTypeId() == typeId;
    for (size_t part = 0; part < static_cast<size_t>(DProject::Part::Count); ++part)
        if (DBase* root = project.GetPart(static_cast<DProject::Part>(part)); root && holds(*root, object, typeId))
            return true;
    // The driver configurations are reached by controller number, not through the parts above, so
    // they need their own pass.
    for (const int32_t controller : {1, 2, 8})
        if (DBase* config = project.GetDriverConfig(controller); config && holds(*config, object, typeId))
            return true;
    return false;
}

} // namespace td
