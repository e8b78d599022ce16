#pragma once
// The TOTxStaticChar converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class TOTxStaticChar : public TOTxObject {
public:
    using TOTxObject::TOTxObject;
};

class TOTxStaticChar_90 : public TOTxStaticChar {
public:
    using TOTxStaticChar::TOTxStaticChar;
};

class TOTxStaticChar_Q700 : public TOTxStaticChar_90 {
public:
    using TOTxStaticChar_90::TOTxStaticChar_90;
};

} // namespace td
