#pragma once
// The TOPLCPort converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOPortObject.h"

namespace td {

class TOPLCPort : public TOPortObject {
public:
    using TOPortObject::TOPortObject;
};

class TOPLCPort_90 : public TOPLCPort {
public:
    using TOPLCPort::TOPLCPort;
};

class TOPLCPort_Q700 : public TOPLCPort_90 {
public:
    using TOPLCPort_90::TOPLCPort_90;
};

class TOPLCPort_Q700_110 : public TOPLCPort_Q700 {
public:
    using TOPLCPort_Q700::TOPLCPort_Q700;
};

class TOPLCPort_Q300 : public TOPLCPort_Q700_110 {
public:
    using TOPLCPort_Q700_110::TOPLCPort_Q700_110;
};

class TOPLCPort_Q700_121p : public TOPLCPort_Q700_110 {
public:
    using TOPLCPort_Q700_110::TOPLCPort_Q700_110;
};

} // namespace td
