#pragma once
// The TOGrSysMonitor converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrSysMonitor : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrSysMonitor_Q610_600 : public TOGrSysMonitor {
public:
    using TOGrSysMonitor::TOGrSysMonitor;
};

class TOGrSysMonitor_Q910_400 : public TOGrSysMonitor {
public:
    using TOGrSysMonitor::TOGrSysMonitor;
};

} // namespace td
