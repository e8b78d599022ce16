#pragma once
// The TOTxAnaNumeric converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class TOTxAnaNumeric : public TOTxObject {
public:
    using TOTxObject::TOTxObject;
};

class TOTxAnaNumeric_90 : public TOTxAnaNumeric {
public:
    using TOTxAnaNumeric::TOTxAnaNumeric;
};

class TOTxAnaNumeric_Q700 : public TOTxAnaNumeric_90 {
public:
    using TOTxAnaNumeric_90::TOTxAnaNumeric_90;
};

class TOTxAnaNumeric_Q300 : public TOTxAnaNumeric_Q700 {
public:
    using TOTxAnaNumeric_Q700::TOTxAnaNumeric_Q700;
};

class TOTxAnaNumeric_Q50 : public TOTxAnaNumeric_Q700 {
public:
    using TOTxAnaNumeric_Q700::TOTxAnaNumeric_Q700;
};

class TOTxAnaNumeric_Q700_600 : public TOTxAnaNumeric_Q700 {
public:
    using TOTxAnaNumeric_Q700::TOTxAnaNumeric_Q700;
};

class TOTxAnaNumeric_Q300_600 : public TOTxAnaNumeric_Q300 {
public:
    using TOTxAnaNumeric_Q300::TOTxAnaNumeric_Q300;
};

} // namespace td
