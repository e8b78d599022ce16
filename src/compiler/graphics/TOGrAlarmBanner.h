#pragma once
// The TOGrAlarmBanner converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrAlarmBanner : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrAlarmBanner_Q700 : public TOGrAlarmBanner {
public:
    using TOGrAlarmBanner::TOGrAlarmBanner;
};

class TOGrAlarmBanner_Q300 : public TOGrAlarmBanner_Q700 {
public:
    using TOGrAlarmBanner_Q700::TOGrAlarmBanner_Q700;
};

class TOGrAlarmBanner_Q700_600 : public TOGrAlarmBanner_Q700 {
public:
    using TOGrAlarmBanner_Q700::TOGrAlarmBanner_Q700;
};

class TOGrAlarmBanner_Q900 : public TOGrAlarmBanner_Q700 {
public:
    using TOGrAlarmBanner_Q700::TOGrAlarmBanner_Q700;
};

class TOGrAlarmBanner_Q300_500 : public TOGrAlarmBanner_Q300 {
public:
    using TOGrAlarmBanner_Q300::TOGrAlarmBanner_Q300;
};

class TOGrAlarmBanner_Q700_620 : public TOGrAlarmBanner_Q700_600 {
public:
    using TOGrAlarmBanner_Q700_600::TOGrAlarmBanner_Q700_600;
};

class TOGrAlarmBanner_Q900_600 : public TOGrAlarmBanner_Q900 {
public:
    using TOGrAlarmBanner_Q900::TOGrAlarmBanner_Q900;
};

class TOGrAlarmBanner_Q300_600 : public TOGrAlarmBanner_Q300_500 {
public:
    using TOGrAlarmBanner_Q300_500::TOGrAlarmBanner_Q300_500;
};

class TOGrAlarmBanner_Q900_620 : public TOGrAlarmBanner_Q900_600 {
public:
    using TOGrAlarmBanner_Q900_600::TOGrAlarmBanner_Q900_600;
};

class TOGrAlarmBanner_Q300_620 : public TOGrAlarmBanner_Q300_600 {
public:
    using TOGrAlarmBanner_Q300_600::TOGrAlarmBanner_Q300_600;
};

} // namespace td
