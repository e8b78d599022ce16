#include "setup/SetupRecordTypes.h"

#include "setup/DSetupClock.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupModem.h"
#include "setup/DSetupNoProt.h"
#include "setup/DSetupPrinter.h"
#include "setup/DSetupDisk.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"

namespace td {

void RegisterSetupRecordTypes()
{
    DSetupSystemSignals::Register();
    DSetupIndex::Register();
    DSetupCountry::Register();
    DSetupClock::Register();
    DSetupUI::Register();
    DSetupModem::Register();
    DSetupNoProt::Register();
    DSetupExpansionPorts::Register();
    DSetupCardPBDP::Register();
    DSetupCardXBC128E::Register();
    DSetupCardXBC64E::Register();
    DSetupCardMemory::Register();
    DSetupPrinter::Register();
    DSetupDisk::Register();
}

} // namespace td
