#pragma once
// The settings records of the current project's settings root; null without a current
// project or while a member is held by a stand-in.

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

} // namespace td
