#pragma once
// The TOPTNPort converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOPortObject.h"

namespace td {

class TOPTNPort : public TOPortObject {
public:
    using TOPortObject::TOPortObject;
};

class TOPTNPort_90 : public TOPTNPort {
public:
    using TOPTNPort::TOPTNPort;
};

class TOPTNPort_Q700 : public TOPTNPort_90 {
public:
    using TOPTNPort_90::TOPTNPort_90;
};

class TOPTNPort_Q700_121p : public TOPTNPort_Q700 {
public:
    using TOPTNPort_Q700::TOPTNPort_Q700;
};

} // namespace td
