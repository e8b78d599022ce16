#pragma once
// The settings records of the current project's settings root; null without a current
// project or while a member is held by a stand-in.

#include <cstdint>

namespace td {

class DSetupClock;
class DSetupCountry;
class DSetupExpansionPorts;
class DSetupIndex;
class DSetupNetAccounts;
class DSetupNetConnections;
class DSetupNetServices;
class DSetupSystemSignals;
class DSetupUI;
class DSetupPrinter;
class DSetupDisk;
class DSetupOnline;
class DSetupDataBuffert;
class DPortSel;
class DPortConfig;
class DPTNPort;
class DSetupModem;
class DSetupNoProt;
class DSetupTranspCfg;

DSetupSystemSignals* GetSetupSystemSignals();
DSetupIndex* GetSetupIndex();
DSetupClock* GetSetupClock();
DSetupCountry* GetSetupCountry();
DSetupUI* GetSetupUI();
DSetupExpansionPorts* GetSetupExpansionPorts();
DSetupNetServices* GetSetupNetServices();
DSetupNetConnections* GetSetupNetConnections();
DSetupNetAccounts* GetSetupNetAccounts();
DSetupPrinter* GetSetupPrinter();
DSetupDisk* GetSetupDisk();
DSetupOnline* GetSetupOnline();
DSetupDataBuffert* GetSetupDataBuffert();
DPortSel* GetSetupPortSel();
DSetupNoProt* GetSetupNoProt();
DSetupModem* GetSetupModem();
DSetupTranspCfg* GetSetupTranspCfg();
DPTNPort* GetSetupPTNPort();
// The configuration of built-in port 1 (RS-232) or 2 (RS-422); null for any other port.
DPortConfig* GetSetupPortConfig(int32_t port);

} // namespace td
