#pragma once
// The TOKey converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOKey : public TObject {
public:
    using TObject::TObject;
};

class TOKey_50_3 : public TOKey {
public:
    using TOKey::TOKey;
};

class TOKey_90 : public TOKey_50_3 {
public:
    using TOKey_50_3::TOKey_50_3;
};

class TOKey_90_11 : public TOKey_90 {
public:
    using TOKey_90::TOKey_90;
};

class TOKey_Q700 : public TOKey_90_11 {
public:
    using TOKey_90_11::TOKey_90_11;
};

class TOKey_Q710 : public TOKey_Q700 {
public:
    using TOKey_Q700::TOKey_Q700;
};

class TOKey_Q300 : public TOKey_Q710 {
public:
    using TOKey_Q710::TOKey_Q710;
};

class TOKey_Q700_200 : public TOKey_Q300 {
public:
    using TOKey_Q300::TOKey_Q300;
};

class TOKey_Q100 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
};

class TOKey_Q100_600 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
};

class TOKey_Q200 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
};

class TOKey_Q200_600 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
};

class TOKey_Q50 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
};

class TOKey_Q700_400 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
};

class TOKey_Q900_500 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
};

class TOKey_Q900_600 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
};

class TOKey_TAVIRO20 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
};

class TOKey_TAVIRO30 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
};

} // namespace td
