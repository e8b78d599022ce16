#pragma once
// The TOTxDateTime converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class TOTxDateTime : public TOTxObject {
public:
    using TOTxObject::TOTxObject;
};

class TOTxDateTime_90 : public TOTxDateTime {
public:
    using TOTxDateTime::TOTxDateTime;
};

class TOTxDateTime_Q700 : public TOTxDateTime_90 {
public:
    using TOTxDateTime_90::TOTxDateTime_90;
};

class TOTxDateTime_Q300 : public TOTxDateTime_Q700 {
public:
    using TOTxDateTime_Q700::TOTxDateTime_Q700;
};

} // namespace td
