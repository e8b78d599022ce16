#pragma once
// The TOAlarmGroup converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOAlarmGroup : public TObject {
public:
    using TObject::TObject;
};

class TOAlarmGroup_Q300 : public TOAlarmGroup {
public:
    using TOAlarmGroup::TOAlarmGroup;
};

class TOAlarmGroup_Q710 : public TOAlarmGroup {
public:
    using TOAlarmGroup::TOAlarmGroup;
};

class TOAlarmGroup_Q910 : public TOAlarmGroup {
public:
    using TOAlarmGroup::TOAlarmGroup;
};

class TOAlarmGroup_TAVIRO41_420 : public TOAlarmGroup_Q710 {
public:
    using TOAlarmGroup_Q710::TOAlarmGroup_Q710;
};

} // namespace td
