/*
 * Connects the arc's two angles to the converter, which decides whether each is supported and
 * whether a value is accepted. It also lists the angles by index and brings them into copying and
 * terminal changes, where the base class does its part first.
 */
#include "objects/graphics/DGrArc.h"

#include "core/TerminalChangeFields.h"

namespace td {

namespace {

// Every angle passes while the model has arcs; none without.
template <class Field>
bool acceptsAngle(uint32_t value)
{
    // The value is tried in a temporary field, so the angle being checked is not altered. Its
    // type, start or end, selects the CheckField call.
    TOGrArc* family = DGrArc::Converter();
    Field candidate(value);
    return family && CheckValidationCode(family->CheckField(candidate));
}

} // namespace

bool DGrArc::StartAngleField::IsSupported() const
{
    TOGrArc* family = Converter();
    // The cast is needed because this method is const while the converter takes a plain reference.
    // With no converter the angle is unsupported.
    return family && family->IsStartAngleSupported(const_cast<StartAngleField&>(*this));
}

bool DGrArc::StartAngleField::IsInRange(uint32_t value) const
{
    return acceptsAngle<StartAngleField>(value);
}

bool DGrArc::EndAngleField::IsSupported() const
{
    TOGrArc* family = Converter();
    return family && family->IsEndAngleSupported(const_cast<EndAngleField&>(*this));
}

bool DGrArc::EndAngleField::IsInRange(uint32_t value) const
{
    return acceptsAngle<EndAngleField>(value);
}

DGrArc::DGrArc()
{
    ApplyConverterDefaults();
}

bool DGrArc::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrArc&>(object);
    *ref = FieldRef();
    // OnTerminalChange passes this function on, so an angle has to be listed here to be reached
    // there.
    switch (n) {
    case 0: ref->field = &self.m_startAngle; return true;
    case 1: ref->field = &self.m_endAngle; return true;
    default: return false;
    }
}

void DGrArc::CopyFrom(const DBase& other)
{
    PrimitiveLeaf::CopyFrom(other);
    // Runs after the base class has copied, so that the size is worked out from the new values.
    ComputeSize();
}

bool DGrArc::OnTerminalChange(bool apply)
{
    const bool changed = PrimitiveLeaf::OnTerminalChange(apply);
    // The call stands left of || so that it runs even when the base class already reported a
    // change.
    return TerminalChangeFields(apply, *this, &DGrArc::EnumerateFields) || changed;
}

} // namespace td
