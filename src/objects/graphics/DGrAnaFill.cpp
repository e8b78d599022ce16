/*
 * Implements the analog fill point, whose only listed field is its signal. The object is a single
 * pixel, so hit testing and handles use a square around it, and the extent does too when no
 * converter supplies one.
 */
#include "objects/graphics/DGrAnaFill.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"

#include <cstdlib>

namespace td {

namespace {

constexpr uint32_t kAnaFillSignalLabel = 14831;

} // namespace

DGrAnaFill::DGrAnaFill()
{
    ApplyConverterDefaults();
    // The size is set after the converter's defaults so that it ends as 1 x 1 whatever they hold.
    m_xSize.SetValue(1);
    m_ySize.SetValue(1);
}

DGrAnaFill::DGrAnaFill(int32_t x, int32_t y) : DGrAnaFill()
{
    SetX(x);
    SetY(y);
}

bool DGrAnaFill::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrAnaFill&>(object);
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &self.io;
    return true;
}

void DGrAnaFill::Init()
{
    ConverterLeaf::Init();
    // Follows the base call, so a signal set there is cleared as well.
    io.SetText("");
}

void DGrAnaFill::GetExtent(GrRect& extent) const
{
    if (TOGrAnaFill* family = Converter()) {
        family->GetOuterRect(const_cast<DGrAnaFill&>(*this), extent);
        return;
    }
    // For a point at (10, 20) the square runs from (8, 18) to (12, 22).
    extent.Set(GetX() - kReach, GetY() - kReach, GetX() + kReach, GetY() + kReach);
}

bool DGrAnaFill::ContainsPoint(const GrPoint& point) const
{
    // The border counts as a hit: with x at 10, 12 is inside and 13 is not.
    return std::abs(point.x - GetX()) <= kReach && std::abs(point.y - GetY()) <= kReach;
}

bool DGrAnaFill::GetHandle(int32_t index, int32_t& kind, GrPoint& position) const
{
    // Built from kReach without asking the converter, so the handles match the hit area even if
    // the extent differs.
    const GrRect square(GetX() - kReach, GetY() - kReach, GetX() + kReach, GetY() + kReach);
    return HandleOnRect(square, index, kind, position);
}

bool DGrAnaFill::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
        return PrintRow(page, GetNameStringId(), signal, std::string(), std::string());
    }
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kAnaFillSignalLabel, io, std::string());
}

} // namespace td
