#pragma once
// The TOSetupOnline converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupOnline : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupOnline_90 : public TOSetupOnline {
public:
    using TOSetupOnline::TOSetupOnline;
};

class TOSetupOnline_Q700 : public TOSetupOnline_90 {
public:
    using TOSetupOnline_90::TOSetupOnline_90;
};

class TOSetupOnline_Q710 : public TOSetupOnline_Q700 {
public:
    using TOSetupOnline_Q700::TOSetupOnline_Q700;
};

} // namespace td
