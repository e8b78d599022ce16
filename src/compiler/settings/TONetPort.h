#pragma once
// The TONetPort converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOPortObject.h"

namespace td {

class TONetPort : public TOPortObject {
public:
    using TOPortObject::TOPortObject;
};

class TONetPort_90 : public TONetPort {
public:
    using TONetPort::TONetPort;
};

class TONetPort_Q700_110 : public TONetPort_90 {
public:
    using TONetPort_90::TONetPort_90;
};

} // namespace td
