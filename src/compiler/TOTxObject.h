#pragma once
// The base of the converters of objects of text blocks.

#include "compiler/TObject.h"

namespace td {

class TOTxObject : public TObject {
public:
    using TObject::TObject;
};

} // namespace td
