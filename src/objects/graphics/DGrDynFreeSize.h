#pragma once
// Graphic objects whose width and height the user sets freely; a new one measures 50 by 50.

#include "objects/graphics/DGrDynamic.h"
#include "objects/graphics/OwnFieldList.h"

namespace td {

class DGrDynFreeSize : public OwnFieldList<DGrDynFreeSize, DGrDynamic> {
public:
    static constexpr int32_t kNewSize = 50;

    DGrDynFreeSize() = default;
    DGrDynFreeSize(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    void SetXSize(int32_t size) override { m_xSize.SetValue(size); }
    int32_t GetXSize() const override { return m_xSize.GetValue(); }
    void SetYSize(int32_t size) override { m_ySize.SetValue(size); }
    int32_t GetYSize() const override { return m_ySize.GetValue(); }
    bool IsFreeSize() const override { return true; }

protected:
    XSizeField m_xSize {kNewSize};
    YSizeField m_ySize {kNewSize};
};

} // namespace td
