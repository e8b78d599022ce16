#pragma once
// A rectangle (type 55), outlined or filled, on some models with a 3D frame.

#include "compiler/graphics/TOGrRectangle.h"
#include "core/fields/DFFrame.h"
#include "objects/graphics/DGrShape.h"
#include "objects/graphics/PrimitiveLeaf.h"

namespace td {

class DGrRectangle
    : public PrimitiveLeaf<DGrRectangle, DGrShape, TOGrRectangle, &Terminal::GetTOGrRectangle, 55, 14840> {
public:
    class FrameField : public DFFrame {
    public:
        bool IsSupported() const override;
        // The frames the model's converter accepts ("None" among them where it has frames).
        bool IsValueAllowed(int32_t value) const override;
    };

    DGrRectangle();

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsSizeFunc() const override { return CurrentTerminalHas(&Terminal::GetTOSizeFunc); }

    FrameField& Frame() { return m_frame; }

private:
    FrameField m_frame;
};

} // namespace td
