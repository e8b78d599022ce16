#pragma once
// Graphic objects whose size the user cannot change: the leaf sets it from what it shows.

#include "objects/graphics/DGrDynamic.h"
#include "objects/graphics/OwnFieldList.h"

namespace td {

class DGrDynFixSize : public OwnFieldList<DGrDynFixSize, DGrDynamic> {
public:
    using OwnFieldList::OwnFieldList;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetXSize() const override { return m_xSize.GetValue(); }
    int32_t GetYSize() const override { return m_ySize.GetValue(); }
    bool HasFixedSize() const override { return true; }

protected:
    XSizeField m_xSize;
    YSizeField m_ySize;
};

} // namespace td
