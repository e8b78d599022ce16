#pragma once
// The TOSetupClock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupClock : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupClock_Q700 : public TOSetupClock {
public:
    using TOSetupClock::TOSetupClock;
};

} // namespace td
