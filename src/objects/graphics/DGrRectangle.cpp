/*
 * Lets the current model's converter decide whether a rectangle has a frame and which frames it
 * takes, and lists the frame as the one field this class adds.
 */
#include "objects/graphics/DGrRectangle.h"

namespace td {

bool DGrRectangle::FrameField::IsSupported() const
{
    TOGrRectangle* family = Converter();
    return family && family->IsFrameSupported(const_cast<FrameField&>(*this));
}

bool DGrRectangle::FrameField::IsValueAllowed(int32_t value) const
{
    // A temporary field carries the value to the converter, so asking never changes the stored
    // frame.
    FrameField candidate;
    candidate.SetValue(value);
    TOGrRectangle* family = Converter();
    return family && CheckValidationCode(family->CheckFrame(candidate));
}

DGrRectangle::DGrRectangle()
{
    ApplyConverterDefaults();
}

bool DGrRectangle::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrRectangle&>(object);
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &self.m_frame;
    return true;
}

} // namespace td
