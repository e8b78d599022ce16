#pragma once
// The base of the converters of terminal settings.

#include "compiler/TObject.h"

namespace td {

class TOSetupObject : public TObject {
public:
    using TObject::TObject;
};

} // namespace td
