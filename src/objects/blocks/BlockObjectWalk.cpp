/*
 * Flattens a list into single objects and an object into single fields, handing each to a
 * callback, so that callers need to know neither the nesting nor the classes.
 */
#include "objects/blocks/BlockObjectWalk.h"

#include "core/DContainer.h"
#include "objects/graphics/DGrGroup.h"

#include <vector>

namespace td {

void ForEachListedObject(DContainer& list, const std::function<void(DBase& object)>& visit)
{
    // The child pointers are gathered before the first visit, so the callback must not delete
    // objects still to come.
    std::vector<DBase*> children;
    list.CollectChildren(children);
    for (DBase* child : children) {
        if (auto* group = dynamic_cast<DGrGroup*>(child)) {
            std::vector<DGrObject*> leaves;
            group->CollectLeaves(leaves);
            for (DGrObject* leaf : leaves)
                visit(*leaf);
        } else if (auto* nested = dynamic_cast<DContainer*>(child)) {
            ForEachListedObject(*nested, visit);
        } else {
            visit(*child);
        }
    }
}

void ForEachFieldOfKind(DBase& object, int kind, const std::function<void(DDataField& field)>& visit)
{
    // The first level without an enumerator ends the walk.
    for (int32_t level = 0; FieldEnumerator enumerate = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerate(object, n, &ref); ++n) {
            if (ref.field && ref.field->IsFieldKind(kind))
                visit(*ref.field);
        }
    }
}

} // namespace td
