#pragma once
// The TOTxText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class TOTxText : public TOTxObject {
public:
    using TOTxObject::TOTxObject;
};

class TOTxText_50_3 : public TOTxText {
public:
    using TOTxText::TOTxText;
};

class TOTxText_90 : public TOTxText_50_3 {
public:
    using TOTxText_50_3::TOTxText_50_3;
};

class TOTxText_Q700 : public TOTxText_90 {
public:
    using TOTxText_90::TOTxText_90;
};

class TOTxText_Q300 : public TOTxText_Q700 {
public:
    using TOTxText_Q700::TOTxText_Q700;
};

class TOTxText_Q200 : public TOTxText_Q300 {
public:
    using TOTxText_Q300::TOTxText_Q300;
};

class TOTxText_Q50 : public TOTxText_Q200 {
public:
    using TOTxText_Q200::TOTxText_Q200;
};

} // namespace td
