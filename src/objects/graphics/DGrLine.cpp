/*
 * Stores a line as a start point and two signed sizes, and derives its ends, rectangles, handles
 * and hit test from them. A size counts both end pixels, its sign gives the direction, and 0 means
 * that both ends share the coordinate. GetCorners turns sizes into end points and SetEnds turns
 * end points into sizes, so the two must stay exact opposites. Dragging a handle goes through
 * SetCorners, which holds both ends to the screen before they are stored. Sizes from certain
 * earlier projects are corrected during import, and a change to a smaller screen refits the line.
 */
#include "objects/graphics/DGrLine.h"

#include "core/NewObjectSettingsSeam.h"
#include "core/TextArchive.h"
#include "platform/Numbers.h"
#include "terminal/EditionPredicates.h"
#include "terminal/TDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace td {

namespace {

// The end coordinate of a signed size: the start itself for 0, else |size| pixels on; a
// coordinate beyond 32 bits (a line read from outside) stops at the range's end.
int32_t endOf(int32_t start, int32_t size)
{
    // The 1 is taken off because the size includes the start pixel: from 10, size 5 ends at 14 and
    // size -5 at 6. The sum is made in 64 bits so that it cannot overflow before it is saturated.
    return SaturateInt32(size > 0 ? int64_t(start) + size - 1 : size < 0 ? int64_t(start) + size + 1 : start);
}

// With halfBefore this splits the line width around the stored line, the odd pixel going before
// it: 5 gives 3 before and 2 after, 4 gives 2 and 2. Widths 0 and 1 need no spread.
int32_t halfAfter(uint32_t width)
{
    return width < 2 ? 0 : static_cast<int32_t>(width / 2);
}

int32_t halfBefore(uint32_t width)
{
    return width < 2 ? 0 : static_cast<int32_t>((width + 1) / 2);
}

double distance(double dx, double dy)
{
    return std::sqrt(dx * dx + dy * dy);
}

const char* const kLastVersionWithShortSizes = "3.12";

} // namespace

DGrLine::DGrLine()
{
    ApplyConverterDefaults();
    // Comes after the defaults, which would otherwise overwrite the style taken over here.
    TakeNewObjectStyle();
}

// Lists no field, so an enumeration ends at n = 0 with a cleared reference.
bool DGrLine::EnumerateFields(DBase&, int, FieldRef* ref)
{
    *ref = FieldRef();
    return false;
}

void DGrLine::CopyFrom(const DBase& other)
{
    PrimitiveLeaf::CopyFrom(other);
    // The size is computed anew once the base class has copied the values it depends on.
    ComputeSize();
}

bool DGrLine::ImportField(TextArchive& archive)
{
    // The key is looked at before the import, as reading the field may move the archive on.
    const bool lineWidthKey = archive.IsKey("LineWidth");
    if (!PrimitiveLeaf::ImportField(archive))
        return false;
    // The correction hangs on the LineWidth key, so it is made when that field is read and not
    // once per field. Both sizes must have been imported by then.
    if (lineWidthKey && ReadsShortNegativeSizes(EditionPredicates::IsZevLineEdition(), GetProjectProductVersion()))
        LengthenNegativeSizes();
    return true;
}

bool DGrLine::ReadsShortNegativeSizes(bool lineEdition, const std::string& productVersion)
{
    return lineEdition && productVersion <= kLastVersionWithShortSizes;
}

// Brings negative sizes that are two short to the present counting: -3 for a line from 10 to 6
// becomes -5, which endOf leads back to 6. Zero and positive sizes stay. A second run would
// lengthen the line again, so it must be applied once.
void DGrLine::LengthenNegativeSizes()
{
    if (m_xSize.GetValue() < 0)
        m_xSize.SetValue(m_xSize.GetValue() - 2);
    if (m_ySize.GetValue() < 0)
        m_ySize.SetValue(m_ySize.GetValue() - 2);
}

// The result speaks for the fitting to the screen: a change of colour alone still returns false.
bool DGrLine::OnTerminalChange(bool apply)
{
    Terminal* previous = GetPreviousTerminal();
    Terminal* current = GetCurrentTerminal();
    if (!apply || !previous || !current)
        return false;
    TDisplay* oldDisplay = previous->GetDisplay();
    TDisplay* newDisplay = current->GetDisplay();
    // Going from two colours to more replaces the line's colour, whatever it was, by the new
    // model's default text colour.
    if (oldDisplay && newDisplay && oldDisplay->GetColorCount() == 2 && newDisplay->GetColorCount() > 2)
        m_fgColor.SetValue(static_cast<uint32_t>(current->GetDefaultTextColor()));

    const int32_t width = GetDisplayWidth();
    const int32_t height = GetDisplayHeight();
    // A missing old display counts as 1 by 1, so a new screen of any real size is not smaller and
    // the line is left alone.
    const int32_t oldWidth = oldDisplay ? oldDisplay->GetWidth() : 1;
    const int32_t oldHeight = oldDisplay ? oldDisplay->GetHeight() : 1;
    if (width >= oldWidth && height >= oldHeight)
        return false;
    if (IsInside(0, 0, width - 1, height - 1))
        return false;

    // The line is held to the screen's width and height themselves.
    const auto fitLength = [](DInteger& start, DInteger& size, int32_t limit) {
        // Too long a line is cut to the full limit. On a width of 320, size 400 becomes start 0
        // and size 320, ending at 319; size -400 becomes start 320 and size -320, ending at 1.
        if (limit >= std::abs(size.GetValue()))
            return;
        const bool backwards = size.GetValue() < 0;
        start.SetValue(backwards ? limit : 0);
        size.SetValue(backwards ? -limit : limit);
    };
    const auto shift = [](DInteger& start, DInteger& size, int32_t limit) {
        // A backward line extends to lower coordinates from its start, so its start is what may
        // lie too far out. A forward line is moved back by its excess: start 300 with size 50 on
        // 320 becomes start 270.
        if (size.GetValue() < 0) {
            if (start.GetValue() > limit)
                start.SetValue(limit);
        } else if (start.GetValue() + size.GetValue() > limit) {
            start.SetValue(limit - size.GetValue());
        }
    };
    // Lengths are cut before the line is moved; otherwise limit minus size could give a negative
    // start.
    fitLength(m_x, m_xSize, width);
    fitLength(m_y, m_ySize, height);
    if (IsInside(0, 0, width - 1, height - 1))
        return true;
    shift(m_x, m_xSize, width);
    shift(m_y, m_ySize, height);
    return true;
}

int32_t DGrLine::GetX() const
{
    // The lower of the two ends, not the stored start: start 10 with size -5 gives 6.
    return std::min(m_x.GetValue(), endOf(m_x.GetValue(), m_xSize.GetValue()));
}

int32_t DGrLine::GetY() const
{
    return std::min(m_y.GetValue(), endOf(m_y.GetValue(), m_ySize.GetValue()));
}

int32_t DGrLine::GetXSize() const
{
    return std::abs(m_xSize.GetValue());
}

int32_t DGrLine::GetYSize() const
{
    return std::abs(m_ySize.GetValue());
}

void DGrLine::GetRect(GrRect& rect) const
{
    GrPoint start;
    GrPoint end;
    GetCorners(start, end);
    // The corners go in the line's own direction, from start to end; GetExtent is the one that
    // normalizes them.
    rect.SetCorners(start, end);
}

void DGrLine::GetCorners(GrPoint& start, GrPoint& end) const
{
    start.Set(m_x.GetValue(), m_y.GetValue());
    end.Set(endOf(m_x.GetValue(), m_xSize.GetValue()), endOf(m_y.GetValue(), m_ySize.GetValue()));
}

// Holds both ends far enough inside the screen for the line's width to fit too. A flat line of
// width 5 on a screen 240 high gets y values from 3 to 238. The slope is judged on the ends as
// given, before they are clamped.
void DGrLine::SetCorners(const GrPoint& start, const GrPoint& end)
{
    const uint32_t w = m_lineWidth.GetValue();
    const bool steep = std::abs(end.x - start.x) < std::abs(end.y - start.y);
    // A steep or thin line spreads sideways, a flat one up and down.
    const bool sideways = steep || w < 2;
    const int32_t left = sideways ? halfBefore(w) : 0;
    const int32_t right = sideways ? halfAfter(w) : 0;
    const int32_t top = sideways ? 0 : halfBefore(w);
    const int32_t bottom = sideways ? 0 : halfAfter(w);
    const int32_t width = GetDisplayWidth();
    const int32_t height = GetDisplayHeight();
    GrPoint p = start;
    GrPoint q = end;
    for (GrPoint* point : {&p, &q}) {
        // The inner max keeps the upper bound from falling below the lower one when the line is
        // wider than the screen, as std::clamp requires.
        point->x = std::clamp(point->x, left, std::max(left, width - right));
        point->y = std::clamp(point->y, top, std::max(top, height - bottom));
    }
    SetEnds(p, q);
}

void DGrLine::SetEnds(const GrPoint& start, const GrPoint& end)
{
    m_x.SetValue(start.x);
    m_y.SetValue(start.y);
    m_xSize.SetValue(static_cast<int32_t>(SizeBetween(start.x, end.x)));
    m_ySize.SetValue(static_cast<int32_t>(SizeBetween(start.y, end.y)));
}

// The reverse of endOf: 10 to 14 gives 5, 10 to 6 gives -5, and equal ends give 0. The 64-bit
// arguments keep the difference of two far-apart coordinates from overflowing.
int64_t DGrLine::SizeBetween(int64_t start, int64_t end)
{
    return end > start ? end - start + 1 : end < start ? end - start - 1 : 0;
}

void DGrLine::GetExtent(GrRect& extent) const
{
    GrPoint start;
    GrPoint end;
    GetCorners(start, end);
    extent.SetCorners(start, end);
    extent.Normalize();
    const uint32_t w = m_lineWidth.GetValue();
    const bool vertical = start.x == end.x;
    const bool horizontal = start.y == end.y;
    const bool steep = std::abs(end.x - start.x) < std::abs(end.y - start.y);
    // The width is added across the main direction. A horizontal line of width 5 has its top moved
    // up by 3 and its bottom down by 2; a line at exactly 45 degrees is treated as flat.
    if (vertical || (!horizontal && steep)) {
        extent.topLeft.x -= halfBefore(w);
        extent.bottomRight.x += halfAfter(w);
    } else {
        extent.topLeft.y -= halfBefore(w);
        extent.bottomRight.y += halfAfter(w);
    }
}

bool DGrLine::ContainsPoint(const GrPoint& point) const
{
    GrPoint start;
    GrPoint end;
    GetCorners(start, end);
    const double dx = double(end.x) - start.x;
    const double dy = double(end.y) - start.y;
    double across;
    // The upright case also catches a line whose ends coincide, for which the general formula
    // would divide by a length of 0. That formula is the cross product over the length, which is
    // the distance at right angles to the line.
    if (dx == 0)
        across = std::abs(double(point.x) - start.x);
    else if (dy == 0)
        across = std::abs(double(point.y) - start.y);
    else
        across = std::abs(dx * (double(point.y) - start.y) - dy * (double(point.x) - start.x)) / distance(dx, dy);
    // Half the width plus 4 pixels of tolerance, so that thin lines can be hit: width 5 gives 6.
    // The cast drops the fraction, so a distance of 6.9 still counts.
    const int64_t limit = int64_t(m_lineWidth.GetValue() / 2) + 4;
    if (static_cast<int64_t>(across) > limit)
        return false;
    // Within the stretch between the ends: no farther from the middle than the ends are.
    const GrPoint middle((start.x + end.x) / 2, (start.y + end.y) / 2);
    const auto fromMiddle = [&middle](const GrPoint& p) {
        return static_cast<int64_t>(distance(double(p.x) - middle.x, double(p.y) - middle.y));
    };
    // This is a circle around the middle with the line as its diameter. For a line from (0, 0) to
    // (100, 0), the point (103, 0) is 53 from the middle against 50 and misses, although it lies
    // on the extended line.
    return fromMiddle(point) <= fromMiddle(start);
}

// For an index other than 0 and 1 the kind and position are left as the caller passed them.
bool DGrLine::GetHandle(int32_t index, int32_t& kind, GrPoint& position) const
{
    GrPoint start;
    GrPoint end;
    GetCorners(start, end);
    switch (index) {
    case 0: kind = kHandleStart; position = start; return true;
    case 1: kind = kHandleEnd; position = end; return true;
    default: return false;
    }
}

bool DGrLine::ResizeByHandle(int32_t kind, const GrPoint& position)
{
    GrPoint start;
    GrPoint end;
    GetCorners(start, end);
    if (kind == kHandleStart)
        start = position;
    else if (kind == kHandleEnd)
        end = position;
    else
        return false;
    // Both ends are clamped here, so the end that was not dragged can move as well if it lay
    // outside the permitted area.
    SetCorners(start, end);
    return true;
}

} // namespace td
