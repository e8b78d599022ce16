/*
 * Makes the settings record types known by calling each class's static Register. For a class built
 * on SetupRecord this stores a factory under its type id in TypeRegistry, through which a record
 * can later be created from the id alone.
 */
#include "setup/SetupRecordTypes.h"

#include "setup/DSetupClock.h"
#include "setup/DSetupDataBuffert.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupModem.h"
#include "setup/DSetupNoProt.h"
#include "setup/DSetupOnline.h"
#include "setup/DSetupPrinter.h"
#include "setup/DSetupRecipeSignals.h"
#include "setup/DSetupTranspCfg.h"
#include "setup/DSetupDisk.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"

namespace td {

// SetupRecord's Register constructs no record, so this step needs neither a current terminal nor a
// converter. They matter only once a factory runs.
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
    DSetupOnline::Register();
    DSetupTranspCfg::Register();
    DSetupDataBuffert::Register();
    DSetupRecipeSignals::Register();
}

} // namespace td
