#pragma once
// The TOTxDigText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class TOTxDigText : public TOTxObject {
public:
    using TOTxObject::TOTxObject;
};

class TOTxDigText_50_3 : public TOTxDigText {
public:
    using TOTxDigText::TOTxDigText;
};

class TOTxDigText_90 : public TOTxDigText_50_3 {
public:
    using TOTxDigText_50_3::TOTxDigText_50_3;
};

class TOTxDigText_Q700 : public TOTxDigText_90 {
public:
    using TOTxDigText_90::TOTxDigText_90;
};

class TOTxDigText_Q300 : public TOTxDigText_Q700 {
public:
    using TOTxDigText_Q700::TOTxDigText_Q700;
};

class TOTxDigText_Q700_200 : public TOTxDigText_Q700 {
public:
    using TOTxDigText_Q700::TOTxDigText_Q700;
};

class TOTxDigText_Q200 : public TOTxDigText_Q300 {
public:
    using TOTxDigText_Q300::TOTxDigText_Q300;
};

class TOTxDigText_Q50 : public TOTxDigText_Q300 {
public:
    using TOTxDigText_Q300::TOTxDigText_Q300;
};

} // namespace td
