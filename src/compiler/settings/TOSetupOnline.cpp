/*
 * Sets the defaults of the online switches and answers the record calls from the object's class
 * alone, leaving the message untouched.
 */
#include "compiler/settings/TOSetupOnline.h"

#include "setup/DSetupOnline.h"

namespace td {

void TOSetupOnline::SetDefaults(DSetupOnline& online)
{
    online.onlineTimeCh.SetValue(true);
    online.onlineFKeys.SetValue(false);
    online.onlineObjects.SetValue(false);
    online.onlineLEDs.SetValue(false);
}

int32_t TOSetupOnline::WriteFields(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupOnline*>(&object) ? 1 : 0;
}

int32_t TOSetupOnline::ReadFields(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupOnline*>(&object) ? 1 : 0;
}

void TOSetupOnline_Q710::SetDefaults(DSetupOnline& online)
{
    TOSetupOnline_Q700::SetDefaults(online);
    // Must follow the inherited defaults, which switch the time channels on.
    online.onlineTimeCh.SetValue(false);
}

} // namespace td
