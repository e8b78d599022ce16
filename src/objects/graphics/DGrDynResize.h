#pragma once
// Symbol objects, shown in the symbol's natural size or scaled to a stored size where the
// model can scale symbols.

#include "objects/graphics/DGrDynamic.h"
#include "objects/graphics/OwnFieldList.h"

namespace td {

class DGrDynResize : public OwnFieldList<DGrDynResize, DGrDynamic> {
public:
    using OwnFieldList::OwnFieldList;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The scaled size; 0 means the symbol's natural size.
    virtual void SetStoredXSize(int32_t size) { m_xSize.SetValue(size); }
    virtual int32_t GetStoredXSize() const { return m_xSize.GetValue(); }
    virtual void SetStoredYSize(int32_t size) { m_ySize.SetValue(size); }
    virtual int32_t GetStoredYSize() const { return m_ySize.GetValue(); }

    // Fixed unless the current model scales symbols.
    bool HasFixedSize() const override;

protected:
    XSizeField m_xSize;
    YSizeField m_ySize;
};

} // namespace td
