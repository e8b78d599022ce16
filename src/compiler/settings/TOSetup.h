#pragma once
// The TOSetup converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetup : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetup_50_3 : public TOSetup {
public:
    using TOSetup::TOSetup;
};

class TOSetup_90 : public TOSetup_50_3 {
public:
    using TOSetup_50_3::TOSetup_50_3;
};

class TOSetup_90_110 : public TOSetup_90 {
public:
    using TOSetup_90::TOSetup_90;
};

class TOSetup_Q700 : public TOSetup_90_110 {
public:
    using TOSetup_90_110::TOSetup_90_110;
};

class TOSetup_Q700_110 : public TOSetup_Q700 {
public:
    using TOSetup_Q700::TOSetup_Q700;
};

class TOSetup_Q700_120 : public TOSetup_Q700_110 {
public:
    using TOSetup_Q700_110::TOSetup_Q700_110;
};

class TOSetup_Q300 : public TOSetup_Q700_120 {
public:
    using TOSetup_Q700_120::TOSetup_Q700_120;
};

class TOSetup_Q200 : public TOSetup_Q300 {
public:
    using TOSetup_Q300::TOSetup_Q300;
};

class TOSetup_Q700_200 : public TOSetup_Q300 {
public:
    using TOSetup_Q300::TOSetup_Q300;
};

class TOSetup_TAVIRO30 : public TOSetup_Q300 {
public:
    using TOSetup_Q300::TOSetup_Q300;
};

class TOSetup_Q50_100 : public TOSetup_Q200 {
public:
    using TOSetup_Q200::TOSetup_Q200;
};

class TOSetup_Q700_400 : public TOSetup_Q700_200 {
public:
    using TOSetup_Q700_200::TOSetup_Q700_200;
};

class TOSetup_Q900 : public TOSetup_Q700_200 {
public:
    using TOSetup_Q700_200::TOSetup_Q700_200;
};

class TOSetup_TAVIRO20 : public TOSetup_Q200 {
public:
    using TOSetup_Q200::TOSetup_Q200;
};

} // namespace td
