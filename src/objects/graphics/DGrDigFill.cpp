/*
 * Implements a fill object placed at a single point, whose signal, pattern and colours are tested
 * by the terminal's converter. The field classes put each candidate value into a temporary field
 * of their own kind and let the converter judge that, so a test never changes the object. The
 * painted extent also comes from the converter, and the selection handles follow it, while hit
 * testing uses a fixed reach around the position.
 */
#include "objects/graphics/DGrDigFill.h"

#include "core/NewObjectSettingsSeam.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/ManText.h"
#include "platform/StringTable.h"

#include <cstdlib>

namespace td {

namespace {

constexpr uint32_t kDigFillSignalLabel = 14821;
constexpr uint32_t kDigFillPatternLabel = 14822;
constexpr uint32_t kDigFillManLabel = 14823;
constexpr uint32_t kDigFillSecurityLevelLabel = 14825;

// The template parameter makes the temporary field an off or an on colour, so the converter's
// check receives the kind of field it is meant for.
template <class Field>
bool acceptedColor(uint32_t value, int32_t (TOGrDigFill::*check)(DDataField&))
{
    Field candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOGrDigFill>(DGrDigFill::kTypeId, check, static_cast<DDataField&>(candidate));
}

} // namespace

bool DGrDigFill::IOField::IsValidIO(const DIOValue& candidate) const
{
    // The candidate may be any DIOValue, so it is copied into an IOField before the check; the
    // field being asked keeps its own value.
    IOField probe;
    probe.AssignFrom(candidate);
    return IsValueAcceptedBy<TOGrDigFill>(kTypeId, &TOGrDigFill::CheckFillIO, static_cast<DIOValue&>(probe));
}

bool DGrDigFill::PatternField::IsSupported() const
{
    TOGrDigFill* family = Converter();
    // Support is the converter's decision, and without one the pattern counts as unsupported. The
    // cast is needed because the converter takes a non-const field.
    return family && family->IsPatternSupported(const_cast<PatternField&>(*this));
}

bool DGrDigFill::OffColorField::IsSupported() const
{
    TOGrDigFill* family = Converter();
    return family && family->IsOffColorSupported(const_cast<OffColorField&>(*this));
}

bool DGrDigFill::OffColorField::IsInRange(uint32_t value) const
{
    return acceptedColor<OffColorField>(value, &TOGrDigFill::CheckOffColor);
}

bool DGrDigFill::OnColorField::IsSupported() const
{
    TOGrDigFill* family = Converter();
    return family && family->IsOnColorSupported(const_cast<OnColorField&>(*this));
}

bool DGrDigFill::OnColorField::IsInRange(uint32_t value) const
{
    return acceptedColor<OnColorField>(value, &TOGrDigFill::CheckOnColor);
}

DGrDigFill::DGrDigFill()
{
    // Must come before the pattern is taken below, so that the project's pattern for new objects
    // wins over the converter's default.
    ApplyConverterDefaults();
    // Without a current project the pattern stays as it is (1 on a new object).
    TakeNewObjectPattern(m_pattern);
    m_xSize.SetValue(1);
    m_ySize.SetValue(1);
}

DGrDigFill::DGrDigFill(int32_t x, int32_t y) : DGrDigFill()
{
    SetX(x);
    SetY(y);
}

bool DGrDigFill::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrDigFill&>(object);
    *ref = FieldRef();
    // These numbers are the field order seen by generic code; any other n returns false with ref
    // already emptied.
    switch (n) {
    case 0: ref->field = &self.m_io; return true;
    case 1: ref->field = &self.m_pattern; return true;
    case 2: ref->field = &self.m_man; return true;
    case 3: ref->field = &self.m_offColor; return true;
    case 4: ref->field = &self.m_onColor; return true;
    case 5: ref->field = &self.m_securityLevel; return true;
    default: return false;
    }
}

bool DGrDigFill::Check(DBase*)
{
    return CheckThroughConverter(&m_io);
}

void DGrDigFill::GetExtent(GrRect& extent) const
{
    if (TOGrDigFill* family = Converter()) {
        family->GetPaintRect(const_cast<DGrDigFill&>(*this), extent);
        return;
    }
    // Without a converter the extent is a square around the position, reaching kReach to each
    // side.
    extent.Set(GetX() - kReach, GetY() - kReach, GetX() + kReach, GetY() + kReach);
}

bool DGrDigFill::ContainsPoint(const GrPoint& point) const
{
    // Both edges count as hits: with a reach of 10 and X at 100, 90 and 110 are inside and 111 is
    // not. The converter's paint rectangle plays no part here.
    return std::abs(point.x - GetX()) <= kReach && std::abs(point.y - GetY()) <= kReach;
}

bool DGrDigFill::GetHandle(int32_t index, int32_t& kind, GrPoint& position) const
{
    GrRect square;
    // Handles sit on the extent, so they move with the converter's paint rectangle.
    GetExtent(square);
    return HandleOnRect(square, index, kind, position);
}

bool DGrDigFill::GetPattern(DEnumerated& pattern) const
{
    pattern.SetValue(m_pattern.GetValue());
    return true;
}

bool DGrDigFill::SetPattern(const DEnumerated& pattern)
{
    m_pattern.SetValue(pattern.GetValue());
    // Marks the object as changed even when the new pattern equals the old one.
    SetModified(true);
    return true;
}

bool DGrDigFill::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string io = FormatIOForPrint(page, m_io, std::string(), page.GetPrintableWidth());
        const std::string man = m_man.GetValue() ? LoadResString(kManText) : std::string();
        // The signal fills the first column after the name and the "MAN" text the second; the last
        // stays empty.
        return PrintRow(page, GetNameStringId(), io, man, std::string());
    }
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kDigFillSignalLabel, m_io, std::string())
           && page.PrintField(kDigFillPatternLabel, m_pattern)
           && page.PrintLabelValue(LoadResString(kDigFillManLabel), FormatYesNo(m_man.GetValue()))
           && page.PrintField(kDigFillSecurityLevelLabel, m_securityLevel);
}

} // namespace td
