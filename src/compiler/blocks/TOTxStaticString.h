#pragma once
// The TOTxStaticString converter: every model that supports its object type
// uses this one class.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class TOTxStaticString : public TOTxObject {
public:
    using TOTxObject::TOTxObject;
};

} // namespace td
