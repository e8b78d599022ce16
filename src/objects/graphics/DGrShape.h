#pragma once
// The closed drawing primitives (ellipses and rectangles), which may be filled.

#include "objects/graphics/DGrPrimitive.h"

namespace td {

class DGrShape : public OwnFieldList<DGrShape, DGrPrimitive> {
public:
    class FilledField : public DBoolean {
    public:
        using DBoolean::DBoolean;
        const char* GetKeyword() const override { return "Filled"; }
    };

    // Takes the project's line width and pattern again; not filled.
    DGrShape();

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool IsShape() const override { return true; }

    FilledField& Filled() { return m_filled; }
    bool IsFilled() const { return m_filled.GetValue(); }

protected:
    FilledField m_filled;
};

} // namespace td
