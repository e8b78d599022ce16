#pragma once
// The TOTxJump converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class TOTxJump : public TOTxObject {
public:
    using TOTxObject::TOTxObject;
};

class TOTxJump_50_3 : public TOTxJump {
public:
    using TOTxJump::TOTxJump;
};

class TOTxJump_90 : public TOTxJump_50_3 {
public:
    using TOTxJump_50_3::TOTxJump_50_3;
};

class TOTxJump_Q700 : public TOTxJump_90 {
public:
    using TOTxJump_90::TOTxJump_90;
};

} // namespace td
