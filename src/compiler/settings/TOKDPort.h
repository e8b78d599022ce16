#pragma once
// The TOKDPort converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOPortObject.h"

namespace td {

class TOKDPort : public TOPortObject {
public:
    using TOPortObject::TOPortObject;
};

class TOKDPort_90 : public TOKDPort {
public:
    using TOKDPort::TOKDPort;
};

class TOKDPort_Q50 : public TOKDPort {
public:
    using TOKDPort::TOKDPort;
};

class TOKDPort_Q700 : public TOKDPort_90 {
public:
    using TOKDPort_90::TOKDPort_90;
};

class TOKDPort_Q700_110 : public TOKDPort_Q700 {
public:
    using TOKDPort_Q700::TOKDPort_Q700;
};

} // namespace td
