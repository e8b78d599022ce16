#pragma once
// The TOMacroKey converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOMacroKey : public TObject {
public:
    using TObject::TObject;
};

class TOMacroKey_1200 : public TOMacroKey {
public:
    using TOMacroKey::TOMacroKey;
};

} // namespace td
