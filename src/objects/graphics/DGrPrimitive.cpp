/*
 * Connects the drawing primitives' fields with the current model's converter and gives new objects
 * their starting style. The pattern and colour questions fetch the converter on each call instead
 * of storing it, and without one the answer is no. Both constructors fill line width and pattern
 * through one helper, and the setters later keep those two consistent with each other.
 */
#include "objects/graphics/DGrPrimitive.h"

#include "compiler/graphics/TOGrPrimitive.h"
#include "core/NewObjectSettingsSeam.h"
#include "objects/graphics/CurrentConverter.h"

namespace td {

namespace {

TOGrPrimitive* converter()
{
    return CurrentConverter<TOGrPrimitive>(&Terminal::GetTOGrPrimitive);
}

} // namespace

bool DGrPrimitive::PatternField::IsSupported() const
{
    TOGrPrimitive* family = converter();
    return family && family->IsPatternSupported(const_cast<PatternField&>(*this));
}

bool DGrPrimitive::PatternField::IsValueAllowed(int32_t value) const
{
    // The converter judges a field, not a bare number, so the value goes into a temporary one and
    // this field keeps its own.
    PatternField candidate;
    candidate.SetValue(value);
    TOGrPrimitive* family = converter();
    return family && CheckValidationCode(family->CheckPattern(candidate));
}

bool DGrPrimitive::FgColorField::IsSupported() const
{
    TOGrPrimitive* family = converter();
    return family && family->IsFgColorSupported(const_cast<FgColorField&>(*this));
}

bool DGrPrimitive::FgColorField::IsInRange(uint32_t value) const
{
    FgColorField candidate(value);
    TOGrPrimitive* family = converter();
    return family && CheckValidationCode(family->CheckFgColor(candidate));
}

DGrPrimitive::DGrPrimitive()
{
    TakeNewObjectStyle();
}

DGrPrimitive::DGrPrimitive(int32_t x, int32_t y, int32_t xSize, int32_t ySize)
    : OwnFieldList(x, y), m_xSize(xSize), m_ySize(ySize)
{
    TakeNewObjectStyle();
}

void DGrPrimitive::TakeNewObjectStyle()
{
    // The foreground colour takes no part in this: it keeps the value its field was constructed
    // with.
    TakeNewObjectLineWidth(m_lineWidth);
    TakeNewObjectPattern(m_pattern);
}

bool DGrPrimitive::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrPrimitive&>(object);
    // Numbers 0 and 1 belong to the two sizes, 2 to 4 to the fields below, so an added field takes
    // 5.
    if (n < 2)
        return EnumerateSizeFields(self.m_xSize, self.m_ySize, n, ref);
    *ref = FieldRef();
    switch (n) {
    case 2: ref->field = &self.m_lineWidth; return true;
    case 3: ref->field = &self.m_pattern; return true;
    case 4: ref->field = &self.m_fgColor; return true;
    default: return false;
    }
}

void DGrPrimitive::SetX(int32_t x)
{
    m_x.SetValue(m_xSize.GetValue() < 0 ? x + GetXSize() - 1 : x);
}

void DGrPrimitive::SetY(int32_t y)
{
    m_y.SetValue(m_ySize.GetValue() < 0 ? y + GetYSize() - 1 : y);
}

bool DGrPrimitive::GetPattern(DEnumerated& pattern) const
{
    pattern.SetValue(m_pattern.GetValue());
    return true;
}

bool DGrPrimitive::GetLineWidth(DUnsigned& lineWidth) const
{
    lineWidth.SetValue(m_lineWidth.GetValue());
    return true;
}

bool DGrPrimitive::GetFgColor(DFColor& color) const
{
    color.SetValue(m_fgColor.GetValue());
    return true;
}

bool DGrPrimitive::SetPattern(const DEnumerated& pattern)
{
    m_pattern.SetValue(pattern.GetValue());
    if (m_pattern.GetValue() == kDashed)
        m_lineWidth.SetValue(1);
    SetModified(true);
    return true;
}

bool DGrPrimitive::SetLineWidth(const DUnsigned& lineWidth)
{
    m_lineWidth.SetValue(lineWidth.GetValue());
    // The later call wins: width 3 turns a dashed line solid, while width 1 leaves the dashes.
    if (m_lineWidth.GetValue() > 1)
        m_pattern.SetValue(kSolid);
    SetModified(true);
    return true;
}

bool DGrPrimitive::SetFgColor(const DFColor& color)
{
    m_fgColor.SetValue(color.GetValue());
    return true;
}

} // namespace td
