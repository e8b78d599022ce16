#pragma once
// The TOSetupDisk converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupDisk : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupDisk_Q300 : public TOSetupDisk {
public:
    using TOSetupDisk::TOSetupDisk;
};

} // namespace td
