#pragma once
// The base of the converters of terminal settings. Settings travel in records of their
// own, never as tagged records inside another object: the type code stays "??".

#include "compiler/TObject.h"

namespace td {

class TOSetupObject : public TObject {
public:
    using TObject::TObject;
};

} // namespace td
