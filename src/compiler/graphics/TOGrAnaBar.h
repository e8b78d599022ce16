#pragma once
// The TOGrAnaBar converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrAnaBar : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrAnaBar_Q700 : public TOGrAnaBar {
public:
    using TOGrAnaBar::TOGrAnaBar;
};

class TOGrAnaBar_Q300 : public TOGrAnaBar_Q700 {
public:
    using TOGrAnaBar_Q700::TOGrAnaBar_Q700;
};

} // namespace td
