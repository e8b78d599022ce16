#pragma once
// DDigProp: a property function that sets its object's property to the off or on value
// while its bit signal is 0 or 1.

#include "objects/graphics/DProp.h"
#include "objects/graphics/FuncLeaf.h"

namespace td {

class DDigProp : public FuncLeaf<DDigProp, DProp> {
public:
    static constexpr int32_t kTypeId = 137;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The failing code of the check (0 when it passes) and its field (null when it passes).
    int32_t GetCheckCode(DDataField** failing) const;

    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
};

} // namespace td
