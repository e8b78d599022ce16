#pragma once
// The TOAlarm converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOAlarm : public TObject {
public:
    using TObject::TObject;
};

class TOAlarm_90 : public TOAlarm {
public:
    using TOAlarm::TOAlarm;
};

class TOAlarm_Q700 : public TOAlarm_90 {
public:
    using TOAlarm_90::TOAlarm_90;
};

class TOAlarm_Q200 : public TOAlarm_Q700 {
public:
    using TOAlarm_Q700::TOAlarm_Q700;
};

class TOAlarm_Q700_200 : public TOAlarm_Q700 {
public:
    using TOAlarm_Q700::TOAlarm_Q700;
};

class TOAlarm_Q700_400 : public TOAlarm_Q700_200 {
public:
    using TOAlarm_Q700_200::TOAlarm_Q700_200;
};

class TOAlarm_Q900 : public TOAlarm_Q700_200 {
public:
    using TOAlarm_Q700_200::TOAlarm_Q700_200;
};

class TOAlarm_TAVIRO20 : public TOAlarm_Q200 {
public:
    using TOAlarm_Q200::TOAlarm_Q200;
};

class TOAlarm_Q200_400 : public TOAlarm_TAVIRO20 {
public:
    using TOAlarm_TAVIRO20::TOAlarm_TAVIRO20;
};

class TOAlarm_Q700_500 : public TOAlarm_Q700_400 {
public:
    using TOAlarm_Q700_400::TOAlarm_Q700_400;
};

class TOAlarm_Q900_400 : public TOAlarm_Q700_400 {
public:
    using TOAlarm_Q700_400::TOAlarm_Q700_400;
};

class TOAlarm_Q700_600 : public TOAlarm_Q700_500 {
public:
    using TOAlarm_Q700_500::TOAlarm_Q700_500;
};

class TOAlarm_Q900_500 : public TOAlarm_Q900_400 {
public:
    using TOAlarm_Q900_400::TOAlarm_Q900_400;
};

class TOAlarm_Q900_600 : public TOAlarm_Q900_500 {
public:
    using TOAlarm_Q900_500::TOAlarm_Q900_500;
};

} // namespace td
