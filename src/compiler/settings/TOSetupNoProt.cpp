/*
 * Checks and clears the two no-protocol signals through overridable support tests and checks,
 * while the transfer methods leave the message untouched and only report whether the object has
 * the right type.
 */
#include "compiler/settings/TOSetupNoProt.h"

#include "setup/DSetupNoProt.h"

namespace td {

int32_t TOSetupNoProt::CheckAll(DSetupNoProt& noProt, DDataField** field)
{
    // The order of the entries decides which signal is reported when both fail.
    return CheckFields(
        {
            {&noProt.noProtCtrl, IsNoProtCtrlSupported(noProt.noProtCtrl),
             [&] { return CheckNoProtCtrl(noProt.noProtCtrl); }},
            {&noProt.noProtOn, IsNoProtOnSupported(noProt.noProtOn), [&] { return CheckNoProtOn(noProt.noProtOn); }},
        },
        field);
}

void TOSetupNoProt::SetDefaults(DSetupNoProt& noProt)
{
    noProt.noProtCtrl.SetText(std::string());
    noProt.noProtOn.SetText(std::string());
}

int32_t TOSetupNoProt::WriteNoProt(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupNoProt*>(&object) ? 1 : 0;
}

int32_t TOSetupNoProt::ReadNoProt(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupNoProt*>(&object) ? 1 : 0;
}

} // namespace td
