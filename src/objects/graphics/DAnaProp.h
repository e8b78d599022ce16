#pragma once
// DAnaProp: a property function that gives its object's property the value of its word,
// array or string signal.

#include "objects/graphics/DProp.h"
#include "objects/graphics/FuncLeaf.h"

namespace td {

class DAnaProp : public FuncLeaf<DAnaProp, DProp> {
public:
    static constexpr int32_t kTypeId = 138;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The failing code of the check (0 when it passes) and its field (null when it passes).
    int32_t GetCheckCode(DDataField** failing) const;

    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
};

} // namespace td
