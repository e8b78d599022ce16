/*
 * Lists and prints the two start signals of the XBC 64E card, after the constructor has applied
 * the defaults. It adds no checks of its own to either signal.
 */
#include "setup/DSetupCardXBC64E.h"

#include "core/PrintWalker.h"

namespace td {

DSetupCardXBC64E::DSetupCardXBC64E()
{
    ApplyDefaults();
}

bool DSetupCardXBC64E::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupCardXBC64E&>(object);
    DDataField* const fields[] = {&self.startIO, &self.startIOLed};
    *ref = FieldRef();
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DSetupCardXBC64E::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // The LED line is tried only if the key line was printed, and either failure makes the result
    // false.
    return PrintIOFieldRes(page, 11667, startIO, std::string()) &&
           PrintIOFieldRes(page, 11668, startIOLed, std::string());
}

} // namespace td
