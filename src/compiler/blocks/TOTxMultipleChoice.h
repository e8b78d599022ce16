#pragma once
// The TOTxMultipleChoice converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class TOTxMultipleChoice : public TOTxObject {
public:
    using TOTxObject::TOTxObject;
};

class TOTxMultipleChoice_50_3 : public TOTxMultipleChoice {
public:
    using TOTxMultipleChoice::TOTxMultipleChoice;
};

class TOTxMultipleChoice_90 : public TOTxMultipleChoice_50_3 {
public:
    using TOTxMultipleChoice_50_3::TOTxMultipleChoice_50_3;
};

class TOTxMultipleChoice_Q700 : public TOTxMultipleChoice_90 {
public:
    using TOTxMultipleChoice_90::TOTxMultipleChoice_90;
};

class TOTxMultipleChoice_Q300 : public TOTxMultipleChoice_Q700 {
public:
    using TOTxMultipleChoice_Q700::TOTxMultipleChoice_Q700;
};

class TOTxMultipleChoice_Q200 : public TOTxMultipleChoice_Q300 {
public:
    using TOTxMultipleChoice_Q300::TOTxMultipleChoice_Q300;
};

class TOTxMultipleChoice_Q700_200 : public TOTxMultipleChoice_Q300 {
public:
    using TOTxMultipleChoice_Q300::TOTxMultipleChoice_Q300;
};

} // namespace td
