/*
 * Checks, lists and prints the two settings of a PBDP card. Whether an area size is in range is
 * decided by the converter's rule, not by limits kept here.
 */
#include "setup/DSetupCardPBDP.h"

#include "setup/SetupPage.h"

namespace td {

bool DSetupCardPBDP::IOAreaSizeField::IsInRange(uint32_t value) const
{
    // The value goes into a temporary field of the same class, so the check leaves the field being
    // asked unchanged.
    IOAreaSizeField probe;
    probe.SetValue(value);
    return IsValueAcceptedBy<TOSetupCardPBDP>(kTypeId, &TOSetupCardPBDP::CheckIOAreaSize, static_cast<DUnsigned&>(probe));
}

DSetupCardPBDP::DSetupCardPBDP()
{
    ApplyDefaults();
}

bool DSetupCardPBDP::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupCardPBDP&>(object);
    DDataField* const fields[] = {&self.ioAreaSize, &self.eightBitDevsPerByte};
    *ref = FieldRef();
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DSetupCardPBDP::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // The flag is printed as the number of devices per byte: true gives "8", false gives "1".
    return PrintSetupLine(page, 11633, ioAreaSize.GetTextValue()) &&
           PrintSetupLine(page, 11634, eightBitDevsPerByte.GetValue() ? "8" : "1");
}

} // namespace td
