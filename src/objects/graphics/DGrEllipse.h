#pragma once
// An ellipse (type 45), inscribed in the object's rectangle.

#include "compiler/graphics/TOGrEllipse.h"
#include "objects/graphics/DGrShape.h"
#include "objects/graphics/PrimitiveLeaf.h"

namespace td {

class DGrEllipse : public PrimitiveLeaf<DGrEllipse, DGrShape, TOGrEllipse, &Terminal::GetTOGrEllipse, 45, 14860> {
public:
    DGrEllipse();

    // No fields of its own.
    static bool EnumerateFields(DBase&, int, FieldRef* ref);
};

} // namespace td
