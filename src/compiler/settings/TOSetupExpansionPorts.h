#pragma once
// The TOSetupExpansionPorts converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupExpansionPorts : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupExpansionPorts_Q300 : public TOSetupExpansionPorts {
public:
    using TOSetupExpansionPorts::TOSetupExpansionPorts;
};

class TOSetupExpansionPorts_Q700_200 : public TOSetupExpansionPorts {
public:
    using TOSetupExpansionPorts::TOSetupExpansionPorts;
};

class TOSetupExpansionPorts_TAVIRO : public TOSetupExpansionPorts {
public:
    using TOSetupExpansionPorts::TOSetupExpansionPorts;
};

class TOSetupExpansionPorts_Q300_110 : public TOSetupExpansionPorts_Q300 {
public:
    using TOSetupExpansionPorts_Q300::TOSetupExpansionPorts_Q300;
};

class TOSetupExpansionPorts_Q700_400 : public TOSetupExpansionPorts_Q700_200 {
public:
    using TOSetupExpansionPorts_Q700_200::TOSetupExpansionPorts_Q700_200;
};

class TOSetupExpansionPorts_Q900 : public TOSetupExpansionPorts_Q700_200 {
public:
    using TOSetupExpansionPorts_Q700_200::TOSetupExpansionPorts_Q700_200;
};

class TOSetupExpansionPorts_Q300_400 : public TOSetupExpansionPorts_Q300_110 {
public:
    using TOSetupExpansionPorts_Q300_110::TOSetupExpansionPorts_Q300_110;
};

class TOSetupExpansionPorts_Q900_400 : public TOSetupExpansionPorts_Q900 {
public:
    using TOSetupExpansionPorts_Q900::TOSetupExpansionPorts_Q900;
};

class TOSetupExpansionPorts_TAVIRO30_200 : public TOSetupExpansionPorts_Q300_110 {
public:
    using TOSetupExpansionPorts_Q300_110::TOSetupExpansionPorts_Q300_110;
};

class TOSetupExpansionPorts_TAVIRO41 : public TOSetupExpansionPorts_Q700_400 {
public:
    using TOSetupExpansionPorts_Q700_400::TOSetupExpansionPorts_Q700_400;
};

class TOSetupExpansionPorts_TAVIRO90_200 : public TOSetupExpansionPorts_Q900_400 {
public:
    using TOSetupExpansionPorts_Q900_400::TOSetupExpansionPorts_Q900_400;
};

} // namespace td
