#pragma once
// The TOTxAnaBar converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class TOTxAnaBar : public TOTxObject {
public:
    using TOTxObject::TOTxObject;
};

class TOTxAnaBar_50_3 : public TOTxAnaBar {
public:
    using TOTxAnaBar::TOTxAnaBar;
};

class TOTxAnaBar_90 : public TOTxAnaBar_50_3 {
public:
    using TOTxAnaBar_50_3::TOTxAnaBar_50_3;
};

class TOTxAnaBar_Q700 : public TOTxAnaBar_90 {
public:
    using TOTxAnaBar_90::TOTxAnaBar_90;
};

class TOTxAnaBar_Q300 : public TOTxAnaBar_Q700 {
public:
    using TOTxAnaBar_Q700::TOTxAnaBar_Q700;
};

} // namespace td
