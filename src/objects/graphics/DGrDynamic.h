#pragma once
// The common base of every graphic object that is not a drawing primitive. It adds
// nothing; the sizing bases below it and the leaves hold what differs.

#include "objects/graphics/DGrObject.h"

namespace td {

class DGrDynamic : public DGrObject {
public:
    using DGrObject::DGrObject;
};

} // namespace td
