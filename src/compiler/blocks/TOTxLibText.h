#pragma once
// The TOTxLibText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class TOTxLibText : public TOTxObject {
public:
    using TOTxObject::TOTxObject;
};

class TOTxLibText_Q200 : public TOTxLibText {
public:
    using TOTxLibText::TOTxLibText;
};

class TOTxLibText_Q700_400 : public TOTxLibText_Q200 {
public:
    using TOTxLibText_Q200::TOTxLibText_Q200;
};

class TOTxLibText_Q300_400 : public TOTxLibText_Q700_400 {
public:
    using TOTxLibText_Q700_400::TOTxLibText_Q700_400;
};

} // namespace td
