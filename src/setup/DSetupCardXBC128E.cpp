/*
 * Connects the keyboard card's fields to the converter's rules and prints them. The start signal
 * is tested on a temporary copy, and the all-keys switch is printed only where the converter
 * supports it.
 */
#include "setup/DSetupCardXBC128E.h"

#include "core/PrintWalker.h"
#include "setup/SetupPage.h"

namespace td {

bool DSetupCardXBC128E::StartIOField::IsValidIO(const DIOValue& candidate) const
{
    StartIOField probe;
    probe.AssignFrom(candidate);
    return IsValueAcceptedBy<TOSetupCardXBC128E>(kTypeId, &TOSetupCardXBC128E::CheckStartIO,
                                                 static_cast<DIOValue&>(probe));
}

bool DSetupCardXBC128E::AllKeysOnExpField::IsSupported() const
{
    // The cast only removes the const of this method, so that the field can be passed as a
    // non-const reference.
    return IsFieldSupportedBy<TOSetupCardXBC128E>(kTypeId, &TOSetupCardXBC128E::SupportsAllKeysOnExp,
                                                  const_cast<AllKeysOnExpField&>(*this));
}

DSetupCardXBC128E::DSetupCardXBC128E()
{
    ApplyDefaults();
}

bool DSetupCardXBC128E::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupCardXBC128E&>(object);
    DDataField* const fields[] = {&self.startIO, &self.numberOfKeys, &self.allKeysOnExp};
    *ref = FieldRef();
    // The reference is already cleared here, so an index outside 0 to 2 returns false and leaves
    // no old field behind.
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DSetupCardXBC128E::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // An unsupported switch counts as success, so leaving out its line does not make the whole
    // print fail.
    return PrintIOFieldRes(page, 11664, startIO, std::string()) &&
           PrintSetupLine(page, 11665, numberOfKeys.GetTextValue()) &&
           (!allKeysOnExp.IsSupported() || PrintLineRes(page, 11666, allKeysOnExp.GetValue()));
}

} // namespace td
