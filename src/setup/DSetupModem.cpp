/*
 * Decides through the model's converter which modem settings exist and which values are valid, and
 * presents them as one indexed list. The list holds four single fields followed by the phone
 * numbers, and PrintBody leaves the output to the shared field list routine. Validity checks fill
 * a temporary field with the candidate, so the stored setting is not touched.
 */
#include "setup/DSetupModem.h"

#include "core/PrintWalker.h"

namespace td {

namespace {

EnumEntry g_dialModes[] = {
    {1, {}, "Pulse", 10336, 0},
    {2, {}, "Tone", 10337, 0},
};
EnumArray g_dialModeTable(g_dialModes, 2);

// Drops the const of the field and passes it as DDataField, the parameter type of the converter's
// predicates.
template <class Field>
bool supportedBy(bool (TOSetupModem::*predicate)(DDataField&), const Field& field)
{
    return IsFieldSupportedBy<TOSetupModem>(DSetupModem::kTypeId, predicate,
                                            static_cast<DDataField&>(const_cast<Field&>(field)));
}

} // namespace

bool DSetupModem::ControlBlockRegField::IsSupported() const
{
    return supportedBy(&TOSetupModem::SupportsControlBlockReg, *this);
}

bool DSetupModem::ControlBlockRegField::IsValidIO(const DIOValue& candidate) const
{
    ControlBlockRegField probe;
    probe.AssignFrom(candidate);
    return IsValueAcceptedBy<TOSetupModem>(kTypeId, &TOSetupModem::CheckControlBlockReg, static_cast<DIOValue&>(probe));
}

bool DSetupModem::InitField::IsSupported() const
{
    return supportedBy(&TOSetupModem::IsFieldSupported, *this);
}

bool DSetupModem::InitField::IsValidText(std::string_view text) const
{
    InitField probe;
    probe.SetText(text);
    return IsValueAcceptedBy<TOSetupModem>(kTypeId, &TOSetupModem::CheckInit, static_cast<DString&>(probe));
}

bool DSetupModem::DialModeField::IsSupported() const
{
    return supportedBy(&TOSetupModem::SupportsDialMode, *this);
}

EnumArray& DSetupModem::DialModeField::GetEnumArray() const
{
    return g_dialModeTable.LoadTexts();
}

bool DSetupModem::DialModeField::IsValueAllowed(int32_t value) const
{
    DialModeField probe;
    probe.SetValue(value);
    return IsValueAcceptedBy<TOSetupModem>(kTypeId, &TOSetupModem::CheckDialMode, static_cast<DEnumerated&>(probe));
}

bool DSetupModem::TimeOutField::IsSupported() const
{
    return supportedBy(&TOSetupModem::SupportsTimeOut, *this);
}

bool DSetupModem::PhoneNoField::IsSupported() const
{
    return supportedBy(&TOSetupModem::SupportsPhoneNo, *this);
}

bool DSetupModem::PhoneNoField::IsValidText(std::string_view text) const
{
    PhoneNoField probe;
    probe.SetText(text);
    return IsValueAcceptedBy<TOSetupModem>(kTypeId, &TOSetupModem::CheckPhoneNo, static_cast<DString&>(probe));
}

DSetupModem::DSetupModem()
{
    ApplyDefaults();
}

// Puts an existing record back to the defaults that the constructor applies.
void DSetupModem::Init()
{
    ApplyDefaults();
}

void DSetupModem::CopyFrom(const DBase& other)
{
    SetupRecord::CopyFrom(other);
    // Runs after the base copy so that the size is computed with the copied values in place.
    ComputeSize();
}

bool DSetupModem::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupModem&>(object);
    DDataField* const fields[] = {&self.controlBlockReg, &self.init, &self.dialMode, &self.timeOut};
    *ref = FieldRef();
    if (n >= 0 && n < int(std::size(fields))) {
        ref->field = fields[n];
        return true;
    }
    // Indexes past the four fixed fields count the phone numbers: 4 becomes 0 and 5 becomes 1. A
    // negative n stays negative here and is refused by the next test.
    const int phone = n - int(std::size(fields));
    if (phone < 0 || phone >= int(kPhoneNumbers))
        return false;
    ref->field = &self.phoneNo[size_t(phone)];
    // The index counts from the first phone number, not from the start of the list.
    ref->index = phone;
    return true;
}

bool DSetupModem::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return PrintFieldList(*this, page);
}

} // namespace td
