/*
 * Keeps a graphic object's position and size in step with the screen and does the shared work on
 * it: field storage, dragging, painting, terminal change, series creation and print lines. Edges
 * are inclusive and derived from position plus size, so a position has to be set before an edge.
 * Dragging, terminal change and series creation bring the object onto the screen through SetRect,
 * which shrinks and shifts it by its painted extent. The size setters are virtual and do nothing
 * here, so the code reads back what the object accepted. Field work goes through static
 * enumerators, called with rising row numbers until one answers false.
 */
#include "objects/graphics/DGrObject.h"

#include "compiler/graphics/TOGrObject.h"
#include "core/DrawingState.h"
#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "core/TypeRegistry.h"
#include "core/VerifySeam.h"
#include "core/fields/DFColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DIOValue.h"
#include "driverhost/CPLCDriver.h"
#include "objects/blocks/DBlock.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace td {

namespace {

constexpr uint32_t kBlockText = 14400;
constexpr uint32_t kUndefinedObject = 11168;
constexpr uint32_t kFrameTexts[] = {11269, 11270, 11271};
constexpr int32_t kTwoColors = 2;
constexpr int32_t kPrintMode = 0;

int32_t displayColorCount(Terminal* terminal)
{
    // Without a terminal or display the count is 0, which is neither equal to nor above
    // kTwoColors, so OnTerminalChange then leaves the colours alone.
    TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    return display ? display->GetColorCount() : 0;
}

// Every frame field the new terminal cannot show is reset: to "None" where it has no such
// field, else to "Raised" or, failing that, "Inset".
bool resetFrameFields(DBase& object, bool apply)
{
    bool changed = false;
    // Levels are walked from 0 until the enumerator comes back null, and rows until it answers
    // false. With apply false nothing is written, yet the result still tells whether a change
    // would be needed.
    for (int32_t level = 0; FieldEnumerator enumerator = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerator(object, n, &ref); ++n) {
            if (!ref.field->IsFieldKind(FieldKind::Frame))
                continue;
            auto* frame = static_cast<DEnumerated*>(ref.field);
            if (!frame->IsSupported()) {
                // Value 0 is "None" already, so it does not count as a change.
                if (frame->GetValue() == 0)
                    continue;
                if (apply)
                    frame->SetValue(0);
                changed = true;
            } else if (!frame->IsValid()) {
                if (apply) {
                    // IsValid takes no argument and judges the stored value, so 1 has to be
                    // written before it can be tested; 2 follows only where 1 is refused.
                    frame->SetValue(1);
                    if (!frame->IsValid())
                        frame->SetValue(2);
                }
                changed = true;
            }
        }
    }
    return changed;
}

// Steps cur's address by the distance from prev's; false when the driver cannot.
bool steppedAddress(const DIOValue& prev, const DIOValue& cur, DIOValue& result)
{
    CPLCDriver* driver = GetPlcDriver(prev.GetDriverIndex(true));
    if (!driver)
        return false;
    // The arithmetic is left to the driver, which knows its own address form. If it finds cur 2
    // beyond prev, that 2 is added to cur: places 10 and 12 lead to 14.
    int32_t difference = 0;
    if (!driver->SubtractIO(cur.GetAddress(), prev.GetAddress(), difference))
        return false;
    std::string address;
    if (!driver->AddIO(cur.GetAddress(), difference, address))
        return false;
    result.SetText(address);
    result.SetDriverIndex(prev.GetDriverIndex(false));
    // An address the driver could build may still fail the field's own check; the caller then
    // keeps the signal copied from cur.
    return result.IsValid();
}

void stepSeriesSignals(const DGrObject& prev, const DGrObject& cur, DGrObject& next)
{
    // The enumerators take a non-const object; prev and cur are only read through these casts.
    DBase& first = const_cast<DGrObject&>(prev);
    DBase& second = const_cast<DGrObject&>(cur);
    for (int32_t level = 0; FieldEnumerator enumerator = next.GetFieldEnumerator(level); ++level) {
        FieldRef a;
        FieldRef b;
        FieldRef c;
        // The three objects are walked in step, so row n must be the same field in each.
        // CreateSeriesObject ensures this by returning early when prev and cur differ in type.
        for (int n = 0; enumerator(first, n, &a) && enumerator(second, n, &b) && enumerator(next, n, &c); ++n) {
            if (!a.field->IsFieldKind(FieldKind::IOValue))
                continue;
            const auto& prevIO = static_cast<const DIOValue&>(*a.field);
            const auto& curIO = static_cast<const DIOValue&>(*b.field);
            // Signals of different drivers have no common distance, so next keeps the one it
            // copied from cur.
            if (prevIO.GetDriverIndex(false) != curIO.GetDriverIndex(false))
                continue;
            DIOValue stepped;
            if (steppedAddress(prevIO, curIO, stepped))
                c.field->CopyFrom(stepped);
        }
    }
}

} // namespace

DGrObject::DGrObject(int32_t x, int32_t y)
    : m_x(x), m_y(y)
{
}

// ---- DBase protocol -----------------------------------------------------------------

void DGrObject::Serialize(BinaryArchive& archive)
{
    DBlockObject::Serialize(archive);
    SerializeFieldList(archive, *this, &DGrObject::EnumerateFields);
}

void DGrObject::CopyFrom(const DBase& other)
{
    // A source that is no graphic object has no x, y or editor to give, so just the base part is
    // copied.
    if (auto* graphic = dynamic_cast<const DGrObject*>(&other))
        CopyGrObjectFrom(*graphic);
    else
        CopyBaseFrom(other);
}

bool DGrObject::IsEqualTo(const DBase& other) const
{
    return DBlockObject::IsEqualTo(other) && CompareFieldList(*this, other, &DGrObject::EnumerateFields);
}

bool DGrObject::ExportFields(TextArchive& archive) const
{
    return DBlockObject::ExportFields(archive) && ExportFieldList(archive, *this, &DGrObject::EnumerateFields);
}

bool DGrObject::ImportField(TextArchive& archive)
{
    // The rows of this class are tried first; a key they do not take goes on to the base class.
    return ImportFieldList(archive, *this, &DGrObject::EnumerateFields) || DBlockObject::ImportField(archive);
}

void DGrObject::GetTypeDisplayName(std::string& name) const
{
    std::string typeName;
    TypeDisplayNameFromId(GetTypeId(), typeName);
    // Joined without printf formats: the cross reference names thousands of objects.
    name = LoadResString(kBlockText) + " " + std::to_string(GetBlockNumber()) + ": " + typeName + ", [" +
           std::to_string(m_x.GetValue()) + "," + std::to_string(m_y.GetValue()) + "]";
}

bool DGrObject::OnTerminalChange(bool apply)
{
    if (DBlockObject::OnTerminalChange(apply))
        return true;
    const bool changed = resetFrameFields(*this, apply);
    // A trial run must end here, because the steps below write to the object.
    if (!apply)
        return changed;

    // Objects drawn on a two-colour screen take the colours of a new object.
    DFColor bg;
    DFColor fg;
    // This needs a step from exactly two colours to more, and an object with at least one colour
    // attribute. The reads into bg and fg serve only as that test; the colours applied come from
    // the fresh object.
    if (displayColorCount(GetPreviousTerminal()) == kTwoColors
        && displayColorCount(GetCurrentTerminal()) > kTwoColors && (GetBgColor(bg) || GetFgColor(fg))) {
        if (std::unique_ptr<DBase> fresh = CreateNew()) {
            if (auto* model = dynamic_cast<DGrObject*>(fresh.get())) {
                if (model->GetBgColor(bg))
                    SetBgColor(bg);
                if (model->GetFgColor(fg))
                    SetFgColor(fg);
            }
        }
    }

    // Back onto the screen. An object wholly left of or above the screen keeps its signed
    // position here and SetRect brings it to the left or top edge.
    const int32_t width = GetDisplayWidth();
    const int32_t height = GetDisplayHeight();
    // The bounds are inclusive, hence the minus 1. On a screen 320 wide, an object at x 10 with
    // width 400 gets width 319; 10 + 319 exceeds 320, so x becomes 1 and the right edge 319.
    if (!IsInside(0, 0, width - 1, height - 1)) {
        int32_t x = GetX();
        int32_t y = GetY();
        int32_t w = GetXSize();
        int32_t h = GetYSize();
        if (w > width)
            w = width - 1;
        if (h > height)
            h = height - 1;
        if (x + w > width)
            x = width - w;
        if (y + h > height)
            y = height - h;
        SetRect(GrRect(x, y, x + w - 1, y + h - 1));
    }
    // This pass also runs for an object that was inside, since SetRect looks at the painted
    // extent, which can reach beyond the rectangle. The position goes in before the edges because
    // SetRight and SetBottom work out the size from it.
    GrRect g;
    GetRect(g);
    SetRect(g);
    SetX(g.Left());
    SetY(g.Top());
    SetRight(g.Right());
    SetBottom(g.Bottom());
    return changed;
}

FieldEnumerator DGrObject::GetFieldEnumerator(int32_t level) const
{
    // Level numbers are relative to the class asked: a level that belongs further down is handed
    // to the base class lowered by one, and null ends the callers' loops.
    if (IsOwnFieldLevel(level))
        return &DGrObject::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBlockObject::GetFieldEnumerator(level - 1);
}

bool DGrObject::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrObject&>(object);
    *ref = FieldRef();
    switch (n) {
    case 0: ref->field = &self.m_x; return true;
    case 1: ref->field = &self.m_y; return true;
    default: return false;
    }
}

bool DGrObject::EnumerateSizeFields(XSizeField& xSize, YSizeField& ySize, int n, FieldRef* ref)
{
    *ref = FieldRef();
    switch (n) {
    case 0: ref->field = &xSize; return true;
    case 1: ref->field = &ySize; return true;
    default: return false;
    }
}

// ---- geometry -------------------------------------------------------------------------

void DGrObject::SetX(int32_t x) { m_x.SetValue(x); }
int32_t DGrObject::GetX() const { return m_x.GetValue(); }
void DGrObject::SetY(int32_t y) { m_y.SetValue(y); }
int32_t DGrObject::GetY() const { return m_y.GetValue(); }

int32_t DGrObject::SetRight(int32_t r)
{
    // Both edge pixels count: x 10 and r 19 give size 10. The edge is read back because an object
    // may refuse the size; with the empty SetXSize of this class the result is x itself.
    SetXSize(r - GetX() + 1);
    return GetRight();
}

int32_t DGrObject::GetRight() const
{
    // The sum is formed in 64 bits, so a position near the end of the int32 range cannot overflow
    // before it is narrowed.
    return SaturateInt32(int64_t(GetX()) + GetXSize() - 1);
}

int32_t DGrObject::SetBottom(int32_t b)
{
    SetYSize(b - GetY() + 1);
    return GetBottom();
}

int32_t DGrObject::GetBottom() const
{
    return SaturateInt32(int64_t(GetY()) + GetYSize() - 1);
}

void DGrObject::GetBottomRight(GrPoint& point) const
{
    point.Set(GetRight(), GetBottom());
}

void DGrObject::GetRect(GrRect& rect) const
{
    rect.Set(GetX(), GetY(), GetRight(), GetBottom());
}

void DGrObject::SetRect(const GrRect& rect)
{
    const int32_t width = GetDisplayWidth();
    const int32_t height = GetDisplayHeight();
    SetX(rect.Left());
    SetY(rect.Top());
    SetXSize(rect.Width());
    SetYSize(rect.Height());
    // The size itself is limited first; the loops below then deal with an extent that is larger
    // than the size.
    if (GetXSize() > width)
        SetXSize(width);
    if (GetYSize() > height)
        SetYSize(height);

    // A size the object refuses leaves its extent as it was, which ends the loop.
    GrRect e;
    // On a screen 320 wide, a size of 320 painted 2 pixels further on both sides has an extent of
    // 324. The steps give size 318 with extent 322, then 316 with 320, where the loop ends. A size
    // below 2 ends it too.
    for (int32_t last = -1;;) {
        GetExtent(e);
        if (GetXSize() < 2 || e.Width() <= width || e.Width() == last)
            break;
        last = e.Width();
        SetXSize(GetXSize() - 2);
    }
    // The extent is still current from the last pass of the width loop, so it is fetched again
    // only after a height step.
    for (int32_t last = -1;;) {
        if (GetYSize() < 2 || e.Height() <= height || e.Height() == last)
            break;
        last = e.Height();
        SetYSize(GetYSize() - 2);
        GetExtent(e);
    }

    // An extent from 310 to 329 on a screen 320 wide is 20 wide and gives x 300.
    if (e.Right() >= width)
        SetX(width - e.Width());
    // Subtracting the negative edge, rather than setting x to 0, keeps room for what is painted
    // left of x: x 0 with an extent starting at -2 becomes 2.
    if (e.Left() < 0)
        SetX(GetX() - e.Left());
    if (e.Bottom() >= height)
        SetY(height - e.Height());
    if (e.Top() < 0)
        SetY(GetY() - e.Top());
}

void DGrObject::SetCorners(const GrPoint& tl, const GrPoint& br)
{
    GrRect rect;
    rect.SetCorners(tl, br);
    // The corners may arrive crossed, as when one end of a line is dragged past the other; they
    // are put in order before SetRect takes width and height from them.
    rect.Normalize();
    SetRect(rect);
}

void DGrObject::GetCorners(GrPoint& tl, GrPoint& br) const
{
    GrRect rect;
    GetRect(rect);
    tl = rect.TopLeft();
    br = rect.BottomRight();
}

bool DGrObject::IntersectsRect(const GrRect& rect) const
{
    GrRect extent;
    GetExtent(extent);
    return extent.Intersect(rect);
}

bool DGrObject::IntersectsLTRB(int32_t l, int32_t t, int32_t r, int32_t b) const
{
    return IntersectsRect(GrRect(l, t, r, b));
}

bool DGrObject::ContainsPoint(const GrPoint& point) const
{
    return ContainsXY(point.x, point.y);
}

bool DGrObject::ContainsXY(int32_t x, int32_t y) const
{
    GrRect extent;
    GetExtent(extent);
    return extent.Left() <= x && x <= extent.Right() && extent.Top() <= y && y <= extent.Bottom();
}

void DGrObject::Draw(CViewGraph* view, int32_t arg)
{
    PaintBody(view, arg);
}

void DGrObject::PaintBody(CViewGraph*, int32_t)
{
    // The converter is looked up by type id in the current terminal. Without a terminal, a drawing
    // context or a converter of the right class the object is left unpainted and no error is
    // reported.
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal || !GetCurrentDrawContext())
        return;
    if (auto* converter = dynamic_cast<TOGrObject*>(terminal->GetTOForType(GetTypeId())))
        converter->Paint(*this);
}

void DGrObject::DrawBackgroundPass(CViewGraph* view, int32_t arg)
{
    // The two passes ask the same question with opposite answers, so an object draws in one of
    // them and not in both.
    if (IsBackgroundObject())
        Draw(view, arg);
}

void DGrObject::DrawForegroundPass(CViewGraph* view, int32_t arg)
{
    if (!IsBackgroundObject())
        Draw(view, arg);
}

bool DGrObject::GetHandle(int32_t index, int32_t& kind, GrPoint& position) const
{
    return HandleOnRect(GrRect(GetX(), GetY(), GetRight(), GetBottom()), index, kind, position);
}

bool DGrObject::HandleOnRect(const GrRect& rect, int32_t index, int32_t& kind, GrPoint& position)
{
    const int32_t x = rect.Left();
    const int32_t y = rect.Top();
    const int32_t right = rect.Right();
    const int32_t bottom = rect.Bottom();
    // Integer division drops the half pixel: edges 10 and 29 give a middle of 19.
    const int32_t middleX = (right + x) / 2;
    const int32_t middleY = (bottom + y) / 2;
    // Indices go by rows: 0 to 2 along the top, 3 and 4 at the sides, 5 to 7 along the bottom. For
    // an index outside these, kind and position stay as the caller left them.
    switch (index) {
    case 0: kind = kHandleTopLeft; position.Set(x, y); return true;
    case 1: kind = kHandleTop; position.Set(middleX, y); return true;
    case 2: kind = kHandleTopRight; position.Set(right, y); return true;
    case 3: kind = kHandleLeft; position.Set(x, middleY); return true;
    case 4: kind = kHandleRight; position.Set(right, middleY); return true;
    case 5: kind = kHandleBottomLeft; position.Set(x, bottom); return true;
    case 6: kind = kHandleBottom; position.Set(middleX, bottom); return true;
    case 7: kind = kHandleBottomRight; position.Set(right, bottom); return true;
    default: return false;
    }
}

bool DGrObject::ResizeByHandle(int32_t kind, const GrPoint& position)
{
    GrPoint tl;
    GrPoint br;
    GetCorners(tl, br);
    GrPoint p = position;
    // A dragged edge stops one pixel before the opposite one, so corners never cross.
    const auto atMost = [](int32_t& v, int32_t limit) { v = std::min(v, limit); };
    const auto atLeast = [](int32_t& v, int32_t limit) { v = std::max(v, limit); };
    switch (kind) {
    case kHandleStart: tl = p; break;
    case kHandleEnd: br = p; break;
    case kHandleTop: atMost(p.y, br.y - 1); tl.y = p.y; break;
    case kHandleBottom: atLeast(p.y, tl.y + 1); br.y = p.y; break;
    case kHandleRight: atLeast(p.x, tl.x + 1); br.x = p.x; break;
    // With the right edge at 40, a left handle dragged to 50 is held at 39.
    case kHandleLeft: atMost(p.x, br.x - 1); tl.x = p.x; break;
    case kHandleTopLeft:
        atMost(p.x, br.x - 1);
        atMost(p.y, br.y - 1);
        tl = p;
        break;
    case kHandleTopRight:
        atLeast(p.x, tl.x + 1);
        atMost(p.y, br.y - 1);
        tl.y = p.y;
        br.x = p.x;
        break;
    case kHandleBottomLeft:
        atMost(p.x, br.x - 1);
        atLeast(p.y, tl.y + 1);
        tl.x = p.x;
        br.y = p.y;
        break;
    case kHandleBottomRight:
        atLeast(p.x, tl.x + 1);
        atLeast(p.y, tl.y + 1);
        br = p;
        break;
    default: return false;
    }
    SetCorners(tl, br);
    GrPoint gotTl;
    GrPoint gotBr;
    GetCorners(gotTl, gotBr);
    // Equal corners mean the drag was taken as asked; equal width and height mean the object was
    // merely shifted. Neither needs the correction below.
    if ((gotTl == tl && gotBr == br)
        || (gotBr.x - gotTl.x == br.x - tl.x && gotBr.y - gotTl.y == br.y - tl.y))
        return true;
    // The object refused the size: the edge opposite to the dragged one goes where the
    // drag asked for it.
    if (kind == kHandleLeft || kind == kHandleBottomLeft || kind == kHandleTopLeft)
        SetX(br.x - GetXSize() + 1);
    // With the bottom edge asked for at 40 and a height of 10 accepted, y becomes 31, so the
    // bottom edge stays at 40 while the top one is dragged.
    if (kind == kHandleTop || kind == kHandleTopRight || kind == kHandleTopLeft)
        SetY(br.y - GetYSize() + 1);
    // SetX and SetY of this class do not look at the screen, so the corrected rectangle goes
    // through SetCorners once more.
    GetCorners(gotTl, gotBr);
    SetCorners(gotTl, gotBr);
    return true;
}

uint32_t DGrObject::GetNameStringId() const
{
    return kUndefinedObject;
}

std::unique_ptr<DGrObject> DGrObject::CreateSeriesObject(const DGrObject* prev, const DGrObject* cur,
                                                         int32_t& emptyIO, int32_t& clamped) const
{
    emptyIO = 0;
    clamped = 0;
    if (!prev || !cur)
        return nullptr;
    if (!CheckProjectMemory(GetCurrentProject(), prev->GetSize()))
        return nullptr;
    std::unique_ptr<DBase> made = prev->CreateNew();
    std::unique_ptr<DGrObject> next(dynamic_cast<DGrObject*>(made.get()));
    if (!next)
        return nullptr;
    // Ownership passes to next only after the cast has succeeded; on failure made still deletes
    // the object.
    made.release();
    // Everything is taken from cur first, and only then are position and signals stepped. Examples
    // of different types define no step, so the plain copy at cur's place is returned.
    next->CopyFrom(*cur);
    if (prev->IsDifferentType(*cur))
        return next;

    const auto place = [&clamped](int32_t value, int32_t limit) {
        if (value < 0) {
            clamped = 1;
            return 0;
        }
        if (value > limit) {
            clamped = 1;
            return limit;
        }
        return value;
    };
    // Twice cur minus prev lies as far beyond cur as cur lies from prev: 10 and 40 give 70. On a
    // screen 320 wide, an object 20 wide has the limit 300, so a result of 310 becomes 300 and
    // sets clamped.
    next->m_x.SetValue(place(2 * cur->m_x.GetValue() - prev->m_x.GetValue(),
                             GetDisplayWidth() - std::abs(next->GetXSize())));
    next->m_y.SetValue(place(2 * cur->m_y.GetValue() - prev->m_y.GetValue(),
                             GetDisplayHeight() - std::abs(next->GetYSize())));
    GrPoint tl;
    GrPoint br;
    next->GetCorners(tl, br);
    // This sends the new place through SetRect, which fits the painted extent as well; the limits
    // above knew only the size.
    next->SetCorners(tl, br);
    stepSeriesSignals(*prev, *cur, *next);
    return next;
}

bool DGrObject::IsEditable() const
{
    const int32_t blockNo = GetBlockNumber();
    if (blockNo < 0)
        return false;
    Terminal* terminal = GetCurrentTerminal();
    // Without a terminal there is no system block to compare with, so an object in a block counts
    // as editable.
    return !terminal || blockNo != terminal->GetSystemBlockNo2();
}

bool DGrObject::AllowsChange() const
{
    const DBase* block = GetGraphicBlock();
    // An object in no block may change, whereas IsEditable answers false for it.
    return !block || block->AllowsChange();
}

bool DGrObject::EditPropertiesAt(const GrPoint&)
{
    return EditProperties(false);
}

// ---- non-virtual operations -------------------------------------------------------------

void DGrObject::CopyGrObjectFrom(const DGrObject& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DGrObject::EnumerateFields);
    m_editor = other.m_editor;
}

bool DGrObject::IsEqualGrObject(const DGrObject& other) const
{
    // Type and position are compared and nothing else; IsEqualTo also covers the part of the base
    // class.
    return IsSameType(other) && m_x.GetValue() == other.m_x.GetValue() && m_y.GetValue() == other.m_y.GetValue();
}

DBase* DGrObject::GetGraphicBlock() const
{
    // The climb passes holders of other types, so an object nested deeper still finds its block.
    for (DBase* parent = GetParent(); parent; parent = parent->GetParent())
        if (parent->GetTypeId() == TypeId::GraphicBlock)
            return parent;
    return nullptr;
}

int32_t DGrObject::GetBlockNumber() const
{
    const DBase* block = GetGraphicBlock();
    // The cast relies on GetGraphicBlock returning only objects whose type id is GraphicBlock.
    return block ? static_cast<const DBlock*>(block)->GetNo() : -1;
}

bool DGrObject::IsInside(int32_t l, int32_t t, int32_t r, int32_t b) const
{
    GrRect rect;
    GetRect(rect);
    const auto inX = [l, r](int32_t x) { return l <= x && x <= r; };
    const auto inY = [t, b](int32_t y) { return t <= y && y <= b; };
    // All four edges must lie within the bounds; a mere overlap is not enough.
    return inX(rect.Left()) && inX(rect.Right()) && inY(rect.Top()) && inY(rect.Bottom());
}

int DGrObject::ComparePosition(const DGrObject& a, const DGrObject& b)
{
    const auto order = [](int32_t first, int32_t second) { return first < second ? -1 : first > second ? 1 : 0; };
    // Both -1 and 1 count as true here, so the next key is looked at only on a tie. An object at x
    // 50, y 3 comes before one at x 5, y 10.
    if (const int byY = order(a.GetY(), b.GetY()))
        return byY;
    if (const int byX = order(a.GetX(), b.GetX()))
        return byX;
    return order(a.GetTypeId(), b.GetTypeId());
}

// ---- print lines ----------------------------------------------------------------------

bool DGrObject::PrintHeading(PrintContext& page, const std::string& title) const
{
    return PrintPlacedHeading(page, title, static_cast<uint32_t>(m_x.GetValue()), static_cast<uint32_t>(m_y.GetValue()),
                              kPrintMode);
}

bool DGrObject::PrintHeading(PrintContext& page, uint32_t titleId) const
{
    return PrintHeading(page, LoadResString(titleId));
}

bool DGrObject::PrintRow(PrintContext& page, const std::string& label, const std::string& a,
                         const std::string& b, const std::string& c) const
{
    return PrintPlacedRow(page, label, static_cast<uint32_t>(m_x.GetValue()), static_cast<uint32_t>(m_y.GetValue()),
                          a, b, c, kPrintMode);
}

bool DGrObject::PrintRow(PrintContext& page, uint32_t labelId, const std::string& a, const std::string& b,
                         const std::string& c) const
{
    return PrintRow(page, LoadResString(labelId), a, b, c);
}

bool DGrObject::PrintColumns(PrintContext& page, const std::string& a, const std::string& b,
                             const std::string& c, const std::string& d)
{
    return page.PrintLine("   " + a + "\t" + b + "\t" + c + "\t" + d, kPrintMode);
}

bool DGrObject::PrintValueLine(PrintContext& page, const std::string& label, const std::string& a,
                               const std::string& b, const std::string& c)
{
    // True lets a chain of print calls joined by && go on past the omitted line.
    if (a.empty())
        return true;
    return page.PrintLine(label + "\t: " + a + "\t\t" + b + "\t" + c, kPrintMode);
}

bool DGrObject::PrintValueLine(PrintContext& page, uint32_t labelId, uint32_t aId, uint32_t bId, uint32_t cId)
{
    return PrintValueLine(page, LoadResString(labelId), LoadResString(aId), LoadResString(bId),
                          LoadResString(cId));
}

bool DGrObject::PrintFrameLine(PrintContext& page, const std::string& label, const DFFrame& frame)
{
    if (!frame.IsSupported())
        return true;
    const int32_t style = frame.GetValue();
    // A style outside 0 to 2 has no entry in kFrameTexts; it prints an empty text instead of
    // reading past the table.
    const std::string text = style >= 0 && style < 3 ? AnsiToOem(LoadResString(kFrameTexts[style])) : std::string();
    // One tab in, as the object's other lines stand.
    return page.PrintLine("\t" + label + "\t: " + text, kPrintMode);
}

bool DGrObject::PrintFrameLine(PrintContext& page, uint32_t labelId, const DFFrame& frame)
{
    return PrintFrameLine(page, LoadResString(labelId), frame);
}

} // namespace td
