#pragma once
// The TOTimeChannel converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOTimeChannel : public TObject {
public:
    using TObject::TObject;
};

class TOTimeChannel_90 : public TOTimeChannel {
public:
    using TOTimeChannel::TOTimeChannel;
};

class TOTimeChannel_90_11 : public TOTimeChannel_90 {
public:
    using TOTimeChannel_90::TOTimeChannel_90;
};

class TOTimeChannel_Q700 : public TOTimeChannel_90_11 {
public:
    using TOTimeChannel_90_11::TOTimeChannel_90_11;
};

class TOTimeChannel_Q200 : public TOTimeChannel_Q700 {
public:
    using TOTimeChannel_Q700::TOTimeChannel_Q700;
};

} // namespace td
