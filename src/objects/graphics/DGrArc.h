#pragma once
// An arc (type 36): the part of the ellipse inscribed in the object's rectangle from the
// start angle to the end angle, in degrees.

#include "compiler/graphics/TOGrArc.h"
#include "objects/graphics/DGrPrimitive.h"
#include "objects/graphics/PrimitiveLeaf.h"

namespace td {

class DGrArc : public PrimitiveLeaf<DGrArc, DGrPrimitive, TOGrArc, &Terminal::GetTOGrArc, 36, 14880> {
public:
    class StartAngleField : public RangeCheckedImport<DUnsigned> {
    public:
        using RangeCheckedImport::RangeCheckedImport;
        const char* GetKeyword() const override { return "StartAngle"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class EndAngleField : public RangeCheckedImport<DUnsigned> {
    public:
        using RangeCheckedImport::RangeCheckedImport;
        const char* GetKeyword() const override { return "EndAngle"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    DGrArc();

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    void CopyFrom(const DBase& other) override;
    // The graphic object's rule, then the angles the models do not share are reset.
    bool OnTerminalChange(bool apply) override;

    StartAngleField& StartAngle() { return m_startAngle; }
    EndAngleField& EndAngle() { return m_endAngle; }

private:
    StartAngleField m_startAngle;
    EndAngleField m_endAngle;
};

} // namespace td
