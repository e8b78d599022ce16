/*
 * Binds each index register field to its register number, so that the converter can judge a field
 * by its position. The constructor hands out the numbers, and the support, validity and print code
 * read them back.
 */
#include "setup/DSetupIndex.h"

#include "core/PrintWalker.h"
#include "platform/StringTable.h"
#include "setup/SetupPage.h"

namespace td {

namespace {

constexpr uint32_t kIndexCaption = 14960;
constexpr uint32_t kRegisterCaption = 14961;

} // namespace

bool DSetupIndex::IOField::IsSupported() const
{
    TOSetupIndex* rules = DSetupIndex::Converter();
    return rules && rules->IsRegisterSupported(const_cast<IOField&>(*this), m_register);
}

bool DSetupIndex::IOField::IsValidIO(const DIOValue& candidate) const
{
    IOField probe;
    probe.AssignFrom(candidate);
    // A new probe starts as register 0, so it needs this field's number for the check to judge the
    // right register.
    probe.SetRegister(m_register);
    return IsValueAcceptedBy<TOSetupIndex>(kTypeId, &TOSetupIndex::CheckRegister, static_cast<DIOValue&>(probe));
}

DSetupIndex::DSetupIndex()
{
    for (size_t n = 0; n < registers.size(); ++n)
        registers[n].SetRegister(uint16_t(n));
    ApplyDefaults();
}

bool DSetupIndex::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupIndex&>(object);
    *ref = FieldRef();
    if (n < 0 || n >= kRegisters)
        return false;
    ref->field = &self.registers[size_t(n)];
    // The index tells the eight fields apart, as they share the keyword "IO".
    ref->index = n;
    return true;
}

bool DSetupIndex::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (!PrintSetupCaption(page, kIndexCaption))
        return false;
    const std::string caption = LoadResString(kRegisterCaption) + " ";
    for (IOField& io : registers) {
        // Numbers start at 0 but print from 1: register 7 appears as 8.
        if (io.IsSupported() && !PrintIOLine(page, caption + std::to_string(io.GetRegister() + 1), io, std::string()))
            return false;
    }
    return true;
}

} // namespace td
