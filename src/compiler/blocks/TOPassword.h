#pragma once
// The TOPassword converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOPassword : public TObject {
public:
    using TObject::TObject;
};

class TOPassword_Q300 : public TOPassword {
public:
    using TOPassword::TOPassword;
};

class TOPassword_Q200 : public TOPassword_Q300 {
public:
    using TOPassword_Q300::TOPassword_Q300;
};

class TOPassword_Q300_110 : public TOPassword_Q300 {
public:
    using TOPassword_Q300::TOPassword_Q300;
};

class TOPassword_Q700_200 : public TOPassword_Q300 {
public:
    using TOPassword_Q300::TOPassword_Q300;
};

class TOPassword_Q100 : public TOPassword_Q200 {
public:
    using TOPassword_Q200::TOPassword_Q200;
};

class TOPassword_Q200_600 : public TOPassword_Q200 {
public:
    using TOPassword_Q200::TOPassword_Q200;
};

class TOPassword_Q300_600 : public TOPassword_Q300_110 {
public:
    using TOPassword_Q300_110::TOPassword_Q300_110;
};

class TOPassword_Q700_600 : public TOPassword_Q700_200 {
public:
    using TOPassword_Q700_200::TOPassword_Q700_200;
};

class TOPassword_Q100_600 : public TOPassword_Q100 {
public:
    using TOPassword_Q100::TOPassword_Q100;
};

} // namespace td
