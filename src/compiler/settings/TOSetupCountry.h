#pragma once
// The TOSetupCountry converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupCountry : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupCountry_90 : public TOSetupCountry {
public:
    using TOSetupCountry::TOSetupCountry;
};

class TOSetupCountry_Q700 : public TOSetupCountry_90 {
public:
    using TOSetupCountry_90::TOSetupCountry_90;
};

class TOSetupCountry_Q300 : public TOSetupCountry_Q700 {
public:
    using TOSetupCountry_Q700::TOSetupCountry_Q700;
};

class TOSetupCountry_Q700_200 : public TOSetupCountry_Q700 {
public:
    using TOSetupCountry_Q700::TOSetupCountry_Q700;
};

class TOSetupCountry_Q200 : public TOSetupCountry_Q300 {
public:
    using TOSetupCountry_Q300::TOSetupCountry_Q300;
};

class TOSetupCountry_Q300_110 : public TOSetupCountry_Q700_200 {
public:
    using TOSetupCountry_Q700_200::TOSetupCountry_Q700_200;
};

class TOSetupCountry_Q700_510 : public TOSetupCountry_Q700_200 {
public:
    using TOSetupCountry_Q700_200::TOSetupCountry_Q700_200;
};

class TOSetupCountry_Q100 : public TOSetupCountry_Q200 {
public:
    using TOSetupCountry_Q200::TOSetupCountry_Q200;
};

class TOSetupCountry_Q200_600 : public TOSetupCountry_Q200 {
public:
    using TOSetupCountry_Q200::TOSetupCountry_Q200;
};

class TOSetupCountry_Q300_510 : public TOSetupCountry_Q300_110 {
public:
    using TOSetupCountry_Q300_110::TOSetupCountry_Q300_110;
};

class TOSetupCountry_T12 : public TOSetupCountry_Q200_600 {
public:
    using TOSetupCountry_Q200_600::TOSetupCountry_Q200_600;
};

} // namespace td
