#pragma once
// The base of the converters of graphic objects.

#include "compiler/TObject.h"

namespace td {

class TOGrObject : public TObject {
public:
    using TObject::TObject;
};

} // namespace td
