#pragma once
// The TOSetupPrinter converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupPrinter : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupPrinter_90_11 : public TOSetupPrinter {
public:
    using TOSetupPrinter::TOSetupPrinter;
};

class TOSetupPrinter_TAVIRO20 : public TOSetupPrinter {
public:
    using TOSetupPrinter::TOSetupPrinter;
};

class TOSetupPrinter_Q900 : public TOSetupPrinter_90_11 {
public:
    using TOSetupPrinter_90_11::TOSetupPrinter_90_11;
};

class TOSetupPrinter_TAVIRO30 : public TOSetupPrinter_90_11 {
public:
    using TOSetupPrinter_90_11::TOSetupPrinter_90_11;
};

class TOSetupPrinter_TAVIRO70 : public TOSetupPrinter_Q900 {
public:
    using TOSetupPrinter_Q900::TOSetupPrinter_Q900;
};

class TOSetupPrinter_Q700_400 : public TOSetupPrinter_TAVIRO70 {
public:
    using TOSetupPrinter_TAVIRO70::TOSetupPrinter_TAVIRO70;
};

} // namespace td
