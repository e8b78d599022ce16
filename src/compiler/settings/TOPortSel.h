#pragma once
// The TOPortSel converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOPortSel : public TObject {
public:
    using TObject::TObject;
};

class TOPortSel_TAVIRO : public TOPortSel {
public:
    using TOPortSel::TOPortSel;
};

class TOPortSel_TAVIRO41 : public TOPortSel_TAVIRO {
public:
    using TOPortSel_TAVIRO::TOPortSel_TAVIRO;
};

} // namespace td
