#pragma once
// The TOSetupSystemSignals converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupSystemSignals : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupSystemSignals_300 : public TOSetupSystemSignals {
public:
    using TOSetupSystemSignals::TOSetupSystemSignals;
};

class TOSetupSystemSignals_90 : public TOSetupSystemSignals_300 {
public:
    using TOSetupSystemSignals_300::TOSetupSystemSignals_300;
};

class TOSetupSystemSignals_90_11 : public TOSetupSystemSignals_90 {
public:
    using TOSetupSystemSignals_90::TOSetupSystemSignals_90;
};

class TOSetupSystemSignals_Q700 : public TOSetupSystemSignals_90_11 {
public:
    using TOSetupSystemSignals_90_11::TOSetupSystemSignals_90_11;
};

class TOSetupSystemSignals_Q700_110 : public TOSetupSystemSignals_Q700 {
public:
    using TOSetupSystemSignals_Q700::TOSetupSystemSignals_Q700;
};

class TOSetupSystemSignals_Q700_200 : public TOSetupSystemSignals_Q700_110 {
public:
    using TOSetupSystemSignals_Q700_110::TOSetupSystemSignals_Q700_110;
};

class TOSetupSystemSignals_Q200 : public TOSetupSystemSignals_Q700_200 {
public:
    using TOSetupSystemSignals_Q700_200::TOSetupSystemSignals_Q700_200;
};

class TOSetupSystemSignals_TAVIRO30 : public TOSetupSystemSignals_Q700_200 {
public:
    using TOSetupSystemSignals_Q700_200::TOSetupSystemSignals_Q700_200;
};

class TOSetupSystemSignals_TAVIRO70 : public TOSetupSystemSignals_Q700_200 {
public:
    using TOSetupSystemSignals_Q700_200::TOSetupSystemSignals_Q700_200;
};

class TOSetupSystemSignals_Q300_600 : public TOSetupSystemSignals_TAVIRO30 {
public:
    using TOSetupSystemSignals_TAVIRO30::TOSetupSystemSignals_TAVIRO30;
};

class TOSetupSystemSignals_Q50 : public TOSetupSystemSignals_Q200 {
public:
    using TOSetupSystemSignals_Q200::TOSetupSystemSignals_Q200;
};

class TOSetupSystemSignals_Q600 : public TOSetupSystemSignals_TAVIRO30 {
public:
    using TOSetupSystemSignals_TAVIRO30::TOSetupSystemSignals_TAVIRO30;
};

class TOSetupSystemSignals_Q700_600 : public TOSetupSystemSignals_TAVIRO70 {
public:
    using TOSetupSystemSignals_TAVIRO70::TOSetupSystemSignals_TAVIRO70;
};

class TOSetupSystemSignals_TAVIRO20 : public TOSetupSystemSignals_Q200 {
public:
    using TOSetupSystemSignals_Q200::TOSetupSystemSignals_Q200;
};

class TOSetupSystemSignals_Q200_600 : public TOSetupSystemSignals_TAVIRO20 {
public:
    using TOSetupSystemSignals_TAVIRO20::TOSetupSystemSignals_TAVIRO20;
};

class TOSetupSystemSignals_Q600_600 : public TOSetupSystemSignals_Q600 {
public:
    using TOSetupSystemSignals_Q600::TOSetupSystemSignals_Q600;
};

class TOSetupSystemSignals_TAVIRO41 : public TOSetupSystemSignals_Q700_600 {
public:
    using TOSetupSystemSignals_Q700_600::TOSetupSystemSignals_Q700_600;
};

class TOSetupSystemSignals_TAVIRO12 : public TOSetupSystemSignals_Q200_600 {
public:
    using TOSetupSystemSignals_Q200_600::TOSetupSystemSignals_Q200_600;
};

} // namespace td
