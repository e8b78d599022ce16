#pragma once
// The base of the converters of serial port settings.

#include "compiler/TObject.h"

namespace td {

class TOPortObject : public TObject {
public:
    using TObject::TObject;
};

} // namespace td
