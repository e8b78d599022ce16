#pragma once
// The TOGrTouchKey converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrTouchKey : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrTouchKey_Q710_200 : public TOGrTouchKey {
public:
    using TOGrTouchKey::TOGrTouchKey;
};

class TOGrTouchKey_Q710_400 : public TOGrTouchKey_Q710_200 {
public:
    using TOGrTouchKey_Q710_200::TOGrTouchKey_Q710_200;
};

class TOGrTouchKey_Q910_500 : public TOGrTouchKey_Q710_400 {
public:
    using TOGrTouchKey_Q710_400::TOGrTouchKey_Q710_400;
};

class TOGrTouchKey_Q910_600 : public TOGrTouchKey_Q910_500 {
public:
    using TOGrTouchKey_Q910_500::TOGrTouchKey_Q910_500;
};

class TOGrTouchKey_Q910_620 : public TOGrTouchKey_Q910_600 {
public:
    using TOGrTouchKey_Q910_600::TOGrTouchKey_Q910_600;
};

class TOGrTouchKey_TAVIRO41_420 : public TOGrTouchKey_Q910_620 {
public:
    using TOGrTouchKey_Q910_620::TOGrTouchKey_Q910_620;
};

} // namespace td
