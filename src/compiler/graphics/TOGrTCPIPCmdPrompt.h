#pragma once
// The TOGrTCPIPCmdPrompt converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrTCPIPCmdPrompt : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrTCPIPCmdPrompt_Q300 : public TOGrTCPIPCmdPrompt {
public:
    using TOGrTCPIPCmdPrompt::TOGrTCPIPCmdPrompt;
};

} // namespace td
