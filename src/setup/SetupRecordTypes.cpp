#include "setup/SetupRecordTypes.h"

#include "setup/DSetupClock.h"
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
}

} // namespace td
