#pragma once
// The TOSetupAlarm converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupAlarm : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupAlarm_90_11 : public TOSetupAlarm {
public:
    using TOSetupAlarm::TOSetupAlarm;
};

class TOSetupAlarm_Q200 : public TOSetupAlarm_90_11 {
public:
    using TOSetupAlarm_90_11::TOSetupAlarm_90_11;
};

class TOSetupAlarm_Q700 : public TOSetupAlarm_90_11 {
public:
    using TOSetupAlarm_90_11::TOSetupAlarm_90_11;
};

class TOSetupAlarm_Q300 : public TOSetupAlarm_Q700 {
public:
    using TOSetupAlarm_Q700::TOSetupAlarm_Q700;
};

class TOSetupAlarm_Q700_200 : public TOSetupAlarm_Q700 {
public:
    using TOSetupAlarm_Q700::TOSetupAlarm_Q700;
};

class TOSetupAlarm_Q700_400 : public TOSetupAlarm_Q700_200 {
public:
    using TOSetupAlarm_Q700_200::TOSetupAlarm_Q700_200;
};

class TOSetupAlarm_Q700_600 : public TOSetupAlarm_Q700_400 {
public:
    using TOSetupAlarm_Q700_400::TOSetupAlarm_Q700_400;
};

} // namespace td
