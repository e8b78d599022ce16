/*
 * Ties the two signal fields to the rules of the model's converter. Support and address checks
 * both go through a helper that takes the converter method as a member pointer and answers false
 * when there is no converter.
 */
#include "setup/DSetupNoProt.h"

#include "core/PrintWalker.h"

namespace td {

namespace {

constexpr uint32_t kHeading = 12007;
constexpr uint32_t kCtrlCaption = 12008;
constexpr uint32_t kOnCaption = 12009;

// The converter's predicates take a non-const reference, hence the cast from the const field.
bool supported(bool (TOSetupNoProt::*predicate)(DDataField&), const DDataField& field)
{
    TOSetupNoProt* rules = DSetupNoProt::Converter();
    return rules && (rules->*predicate)(const_cast<DDataField&>(field));
}

// The converter's check of a field of class Field holding the address.
template <class Field>
bool acceptedIO(const DIOValue& candidate, int32_t (TOSetupNoProt::*check)(DIOValue&))
{
    TOSetupNoProt* rules = DSetupNoProt::Converter();
    // The candidate may be a plain DIOValue, so its value is copied into a field of the class
    // being checked, which also keeps the converter from changing the candidate itself.
    Field probe;
    probe.AssignFrom(candidate);
    return rules && CheckValidationCode((rules->*check)(probe));
}

} // namespace

bool DSetupNoProt::NoProtCtrlField::IsSupported() const
{
    return supported(&TOSetupNoProt::IsNoProtCtrlSupported, *this);
}

bool DSetupNoProt::NoProtCtrlField::IsValidIO(const DIOValue& candidate) const
{
    return acceptedIO<NoProtCtrlField>(candidate, &TOSetupNoProt::CheckNoProtCtrl);
}

bool DSetupNoProt::NoProtOnField::IsSupported() const
{
    return supported(&TOSetupNoProt::IsNoProtOnSupported, *this);
}

bool DSetupNoProt::NoProtOnField::IsValidIO(const DIOValue& candidate) const
{
    return acceptedIO<NoProtOnField>(candidate, &TOSetupNoProt::CheckNoProtOn);
}

DSetupNoProt::DSetupNoProt()
{
    ApplyDefaults();
}

bool DSetupNoProt::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupNoProt&>(object);
    DDataField* const fields[] = {&self.noProtCtrl, &self.noProtOn};
    *ref = FieldRef();
    // The reference is cleared beforehand, so position 2 or a negative one returns false with an
    // empty reference.
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DSetupNoProt::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // The chain stops at the first line that fails, and that failure becomes the result.
    return PrintHeadingRes(page, kHeading) && PrintIOFieldRes(page, kCtrlCaption, noProtCtrl, std::string()) &&
           PrintIOFieldRes(page, kOnCaption, noProtOn, std::string());
}

} // namespace td
