/*
 * Writes a scheme's colours, as decimal text, into the matching colour fields of a project's
 * objects. ApplySchemeToProject picks the objects and hands them to ApplyToObject, which finds the
 * scheme entry by object type, field keyword and element index. Both work in place on the live
 * objects.
 */
#include "project/ColorSchemeApply.h"

#include "core/DBase.h"
#include "core/DDataField.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "project/DColorScheme.h"
#include "project/DProject.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace td {

namespace {

// The foreground colours of arcs, ellipses, lines and rectangles: the drawing's own lines,
// which only "Apply to all objects" recolours.
constexpr std::array<int32_t, 4> kShapeForegrounds{27, 43, 47, 50};

} // namespace

void ApplyToObject(DBase* object, const DColorScheme& scheme, bool allObjects)
{
    if (!object)
        return;
    // A group's own fields are not visited. Members go through the same function, so groups inside
    // groups are reached too.
    if (object->GetTypeId() == DGrGroup::kTypeId) {
        for (DGrObject* member : static_cast<DGrGroup*>(object)->GetMembers())
            ApplyToObject(member, scheme, allObjects);
        return;
    }
    // Levels count up from 0 until the object has no enumerator for one; within a level, n counts
    // up until the enumerator returns false.
    for (int32_t level = 0; FieldEnumerator enumerator = object->GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerator(*object, n, &ref); ++n) {
            if (!ref.field->IsFieldKind(FieldKind::Color))
                continue;
            // A negative element index is looked up as element 0.
            const int32_t entry =
                DColorScheme::GetIndex(object->GetTypeId(), ref.field->GetKeyword(), std::max(ref.index, 0));
            if (entry == DColorScheme::kNoEntry ||
                (!allObjects && std::ranges::find(kShapeForegrounds, entry) != kShapeForegrounds.end()))
                continue;
            ref.field->SetText(std::to_string(scheme.GetColor(entry)));
        }
    }
}

void ApplySchemeToProject(DProject& project, const DColorScheme& scheme, bool allObjects)
{
    if (auto* blocks = static_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks))) {
        DContainer::Position at;
        for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at)) {
            auto* block = static_cast<DBlock*>(child);
            if (block->IsSystemBlock())
                continue;
            ApplyToObject(block, scheme, allObjects);
            // The children are gathered in a list of their own, separate from the walk over the
            // blocks.
            std::vector<DBase*> children;
            block->CollectChildren(children);
            for (DBase* object : children)
                ApplyToObject(object, scheme, allObjects);
        }
    }
    if (auto* groups = static_cast<DAlarmGroupContainer*>(project.GetPart(DProject::Part::AlarmGroups)))
        ApplyToObject(groups->FindGroup("DEFAULT"), scheme, allObjects);
}

} // namespace td
