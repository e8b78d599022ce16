#pragma once
// The base of the converters of terminal settings. Settings travel in records of their
// own, never as tagged records inside another object: the type code stays "??".

#include "compiler/TObject.h"

namespace td {

class TOSetupObject : public TObject {
public:
    using TObject::TObject;

    // The IO checks of settings: the IO check, then an empty IO passes; a set IO must be
    // a bit signal (else 1010) or a word signal (else 1012).
    int32_t CheckBitSignal(DIOValue& io);
    int32_t CheckWordSignal(DIOValue& io);
};

} // namespace td
