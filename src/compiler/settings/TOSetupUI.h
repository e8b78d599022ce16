#pragma once
// The TOSetupUI converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupUI : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupUI_90 : public TOSetupUI {
public:
    using TOSetupUI::TOSetupUI;
};

class TOSetupUI_Q700 : public TOSetupUI_90 {
public:
    using TOSetupUI_90::TOSetupUI_90;
};

class TOSetupUI_Q700_110 : public TOSetupUI_Q700 {
public:
    using TOSetupUI_Q700::TOSetupUI_Q700;
};

class TOSetupUI_Q300 : public TOSetupUI_Q700_110 {
public:
    using TOSetupUI_Q700_110::TOSetupUI_Q700_110;
};

class TOSetupUI_Q700_500 : public TOSetupUI_Q700_110 {
public:
    using TOSetupUI_Q700_110::TOSetupUI_Q700_110;
};

class TOSetupUI_Q200 : public TOSetupUI_Q300 {
public:
    using TOSetupUI_Q300::TOSetupUI_Q300;
};

class TOSetupUI_Q300_510 : public TOSetupUI_Q300 {
public:
    using TOSetupUI_Q300::TOSetupUI_Q300;
};

class TOSetupUI_Q600 : public TOSetupUI_Q300 {
public:
    using TOSetupUI_Q300::TOSetupUI_Q300;
};

class TOSetupUI_Q700_600 : public TOSetupUI_Q700_500 {
public:
    using TOSetupUI_Q700_500::TOSetupUI_Q700_500;
};

class TOSetupUI_Q200_600 : public TOSetupUI_Q200 {
public:
    using TOSetupUI_Q200::TOSetupUI_Q200;
};

class TOSetupUI_Q300_600 : public TOSetupUI_Q300_510 {
public:
    using TOSetupUI_Q300_510::TOSetupUI_Q300_510;
};

class TOSetupUI_Q600_500 : public TOSetupUI_Q600 {
public:
    using TOSetupUI_Q600::TOSetupUI_Q600;
};

class TOSetupUI_Q610_600 : public TOSetupUI_Q700_600 {
public:
    using TOSetupUI_Q700_600::TOSetupUI_Q700_600;
};

class TOSetupUI_Q600_600 : public TOSetupUI_Q600_500 {
public:
    using TOSetupUI_Q600_500::TOSetupUI_Q600_500;
};

class TOSetupUI_TAVIRO41_420 : public TOSetupUI_Q610_600 {
public:
    using TOSetupUI_Q610_600::TOSetupUI_Q610_600;
};

} // namespace td
