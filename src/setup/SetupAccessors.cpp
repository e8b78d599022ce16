/*
 * Gives typed access to the records under the current project's settings root. Each accessor names
 * a record class and its member number, and one template finds the root, fetches the member and
 * checks its class. Nothing is cached, so each call looks at the project that is current at that
 * moment, and callers must test the result for null.
 */
#include "setup/SetupAccessors.h"

#include "core/ProjectAccessors.h"
#include "setup/DSetup.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupNetAccounts.h"
#include "setup/DSetupNetConnections.h"
#include "setup/DSetupNetServices.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"
#include "setup/DSetupPrinter.h"
#include "setup/DSetupDisk.h"
#include "setup/DSetupOnline.h"
#include "setup/DSetupDataBuffert.h"
#include "setup/DPortSel.h"
#include "setup/DPortConfig.h"
#include "setup/DPTNPort.h"
#include "setup/DSetupModem.h"
#include "setup/DSetupNoProt.h"
#include "setup/DSetupTranspCfg.h"

namespace td {

namespace {

// Record and number must belong together. A wrong pair still compiles, but the cast then fails at
// run time and the accessor returns null.
template <class Record>
Record* member(int32_t number)
{
    // Casting a null pointer gives null, so a missing project needs no test of its own.
    auto* setup = dynamic_cast<DSetup*>(GetProjectSetup());
    return setup ? dynamic_cast<Record*>(setup->GetMember(number)) : nullptr;
}

} // namespace

// The pointers are borrowed from the settings root; callers must not delete them.
DSetupSystemSignals* GetSetupSystemSignals() { return member<DSetupSystemSignals>(DSetup::SystemSignals); }
DSetupIndex* GetSetupIndex() { return member<DSetupIndex>(DSetup::Index); }
DSetupClock* GetSetupClock() { return member<DSetupClock>(DSetup::Clock); }
DSetupCountry* GetSetupCountry() { return member<DSetupCountry>(DSetup::Country); }
DSetupUI* GetSetupUI() { return member<DSetupUI>(DSetup::UI); }
DSetupExpansionPorts* GetSetupExpansionPorts() { return member<DSetupExpansionPorts>(DSetup::ExpansionPorts); }
DSetupNetServices* GetSetupNetServices() { return member<DSetupNetServices>(DSetup::NetServices); }
DSetupNetConnections* GetSetupNetConnections() { return member<DSetupNetConnections>(DSetup::NetConnections); }
DSetupNetAccounts* GetSetupNetAccounts() { return member<DSetupNetAccounts>(DSetup::NetAccounts); }
DSetupPrinter* GetSetupPrinter() { return member<DSetupPrinter>(DSetup::Printer); }
DSetupDisk* GetSetupDisk() { return member<DSetupDisk>(DSetup::Disk); }
DSetupOnline* GetSetupOnline() { return member<DSetupOnline>(DSetup::Online); }
DSetupDataBuffert* GetSetupDataBuffert() { return member<DSetupDataBuffert>(DSetup::DataBuffert); }
DPortSel* GetSetupPortSel() { return member<DPortSel>(DSetup::PortSel); }
DSetupNoProt* GetSetupNoProt() { return member<DSetupNoProt>(DSetup::NoProt); }
DSetupModem* GetSetupModem() { return member<DSetupModem>(DSetup::Modem); }
DSetupTranspCfg* GetSetupTranspCfg() { return member<DSetupTranspCfg>(DSetup::TranspCfg); }
DPTNPort* GetSetupPTNPort() { return member<DPTNPort>(DSetup::PTNPort); }

DPortConfig* GetSetupPortConfig(int32_t port)
{
    // Tested first because the choice below would otherwise take any number but 1 for the RS-422
    // port.
    if (port != 1 && port != 2)
        return nullptr;
    return member<DPortConfig>(port == 1 ? DSetup::RS232 : DSetup::RS422);
}

} // namespace td
