#pragma once
// The TOPortCfg converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

// Serves one serial port: the terminal holds one object for its RS-232 port (type 115) and
// another of the same class for its RS-422 port (type 116).
class TOPortCfg : public TObject {
public:
    TOPortCfg(Terminal* terminal, int32_t portTypeId)
        : TObject(terminal)
        , m_portTypeId(portTypeId)
    {
    }

    // The type id of the port kind served: 115 (RS-232) or 116 (RS-422).
    int32_t GetPortTypeId() const { return m_portTypeId; }

private:
    int32_t m_portTypeId;
};

class TOPortCfg_90 : public TOPortCfg {
public:
    using TOPortCfg::TOPortCfg;
};

class TOPortCfg_Q700 : public TOPortCfg_90 {
public:
    using TOPortCfg_90::TOPortCfg_90;
};

class TOPortCfg_Q700_110 : public TOPortCfg_Q700 {
public:
    using TOPortCfg_Q700::TOPortCfg_Q700;
};

class TOPortCfg_Q100 : public TOPortCfg_Q700_110 {
public:
    using TOPortCfg_Q700_110::TOPortCfg_Q700_110;
};

class TOPortCfg_Q50 : public TOPortCfg_Q700_110 {
public:
    using TOPortCfg_Q700_110::TOPortCfg_Q700_110;
};

class TOPortCfg_Q610 : public TOPortCfg_Q700_110 {
public:
    using TOPortCfg_Q700_110::TOPortCfg_Q700_110;
};

class TOPortCfg_TAVIRO12 : public TOPortCfg_Q610 {
public:
    using TOPortCfg_Q610::TOPortCfg_Q610;
};

} // namespace td
