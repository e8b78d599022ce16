/*
 * Measures static texts and continues a series of them. The length methods build on each other:
 * the reserved length uses the character count, which takes the longer of the fixed text and the
 * property texts before applying the limits. A series object is a copy of the second text, moved
 * on by the distance between the first two and given a text whose trailing number continues their
 * step.
 */
#include "objects/graphics/DGrStaticText.h"

#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "objects/blocks/BlockObjectsSeam.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

namespace td {

namespace {

// A text of a series: the prefix and, when the text ends in digits, the number they
// make with a "-" directly before them. A number beyond 64 bits is not one.
struct SeriesText {
    std::string prefix;
    bool hasNumber = false;
    bool fits = true;
    int64_t number = 0;

    explicit SeriesText(const std::string& text)
    {
        size_t start = text.size();
        while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
            --start;
        if (start == text.size()) {
            prefix = text;
            return;
        }
        // The minus sign belongs to the number: "Pump-07" splits into "Pump" and -7, "Pump12" into
        // "Pump" and 12.
        if (start > 0 && text[start - 1] == '-')
            --start;
        prefix = text.substr(0, start);
        hasNumber = true;
        const char* first = text.data() + start;
        const char* last = text.data() + text.size();
        // A number out of range leaves fits false and number at 0, so number may be used only
        // after testing fits.
        fits = std::from_chars(first, last, number).ec == std::errc();
    }
};

// 2 * second - first; none when it leaves 64 bits.
std::optional<int64_t> nextNumber(int64_t first, int64_t second)
{
    int64_t twice = 0;
    int64_t next = 0;
    // The step from first to second is applied once more: 10 and 15 give 20, 1 and 0 give -1.
    if (__builtin_mul_overflow(second, int64_t(2), &twice) || __builtin_sub_overflow(twice, first, &next))
        return std::nullopt;
    return next;
}

// The flag is only ever raised here, so the caller clears it first and one flag can serve both
// axes. A negative limit, from an object larger than the display, gives place 0.
int32_t clampedPlace(int64_t value, int64_t limit, int32_t& clamped)
{
    if (value < 0) {
        clamped = 1;
        return 0;
    }
    if (value > limit) {
        clamped = 1;
        return static_cast<int32_t>(std::max<int64_t>(limit, 0));
    }
    return static_cast<int32_t>(value);
}

} // namespace

bool IsEmptyStaticText(const DBase& object)
{
    // Asked of every object of a block read: the type number turns the others away
    // without a failing cast.
    if (object.GetTypeId() != DGrStaticText::kTypeId)
        return false;
    const auto* text = dynamic_cast<const DGrStaticText*>(&object);
    return text && text->GetCharCount() == 0;
}

bool IsEmptyOwnStaticText(const DBase& object)
{
    // The cast relies on the test before it, which has already established the type. A text with a
    // library index other than 0 does not count as its own, even when empty.
    return IsEmptyStaticText(object) && static_cast<const DGrStaticText&>(object).text.GetValue().GetLibraryIndex() == 0;
}

DGrStaticText::DGrStaticText()
{
    ApplyConverterDefaults();
}

DGrStaticText::DGrStaticText(int32_t x, int32_t y) : DGrStaticText()
{
    SetX(x);
    SetY(y);
}

bool DGrStaticText::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrStaticText&>(object);
    // The position in this array is the field's number, so reordering the entries renumbers the
    // fields.
    DDataField* fields[] = {&self.text, &self.textColor, &self.adjust, &self.frame, &self.bgColor};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

int32_t DGrStaticText::GetCharCount() const
{
    const int32_t dynamic = HasFunctions(*this) ? GetDynamicTextLength() : 0;
    // The order matters: the longer length is bounded first, then cut for a frame, and the last
    // step turns a negative limit into 0.
    int32_t count = BoundedCount(std::max(dynamic, text.GetValue().GetLength()));
    if (frame.GetValue() != 0)
        count = std::min(count, FramedTextLimit());
    return std::max(count, 0);
}

int32_t DGrStaticText::GetDynamicTextLength() const
{
    return LongestPropertyText(*this, {"TEXT"});
}

int32_t DGrStaticText::GetReservedLength() const
{
    Family* family = Converter();
    return family && family->IsAdjustSupported(const_cast<AdjustField&>(adjust)) ? GetCharCount() : 0;
}

int32_t DGrStaticText::GetMaxLineLength() const
{
    const int32_t max = MaxTextLength();
    DFFont font;
    GetFont(font);
    // Testing for width 0 also protects the division below.
    if (font.IsResizable() || font.GetWidth() == 0)
        return max;
    const int32_t perLine = GetDisplayWidth() / static_cast<int32_t>(font.GetWidth());
    // A limit of 0 or less counts as none: 240 pixels at 8 per character give 30, a limit of 20
    // cuts that to 20, and a limit of 0 leaves 30.
    return max > 0 ? std::min(perLine, max) : perLine;
}

std::unique_ptr<DGrObject> DGrStaticText::CreateSeriesObject(const DGrObject* prev, const DGrObject* cur,
                                                             int32_t& emptyIO, int32_t& clamped) const
{
    emptyIO = 0;
    clamped = 0;
    const auto* first = dynamic_cast<const DGrStaticText*>(prev);
    const auto* second = dynamic_cast<const DGrStaticText*>(cur);
    if (!first || !second || !CheckProjectMemory(GetCurrentProject(), first->GetSize()))
        return nullptr;
    auto next = std::make_unique<DGrStaticText>();
    next->CopyFrom(*second);
    // Computed in 64 bits so that doubling a coordinate cannot overflow; 10 and 30 give 50.
    const int64_t x = 2 * int64_t(second->GetX()) - first->GetX();
    const int64_t y = 2 * int64_t(second->GetY()) - first->GetY();
    // The size is that of the copied second text: 100 wide on a display of 320, the largest place
    // is 320 - 100 - 1 = 219.
    next->SetX(clampedPlace(x, int64_t(GetDisplayWidth()) - std::abs(next->GetXSize()) - 1, clamped));
    next->SetY(clampedPlace(y, int64_t(GetDisplayHeight()) - std::abs(next->GetYSize()) - 1, clamped));
    GrPoint topLeft;
    GrPoint bottomRight;
    next->GetCorners(topLeft, bottomRight);
    next->SetCorners(topLeft, bottomRight);

    const SeriesText from(first->text.GetCurrentText());
    const SeriesText to(second->text.GetCurrentText());
    if (from.prefix != to.prefix)
        return nullptr;
    std::string continued = to.prefix;
    // Unless both texts end in a number, the new text is the bare prefix, so "Pump" and "Pump"
    // give "Pump". "T1" and "T2" give "T3", and "T-1" and "T-2" give "T-3", because the sign is
    // part of the number.
    if (from.hasNumber && to.hasNumber) {
        const std::optional<int64_t> number = from.fits && to.fits ? nextNumber(from.number, to.number) : std::nullopt;
        if (!number)
            return nullptr;
        continued += std::to_string(*number);
    }
    next->text.SetText(continued);
    return next;
}

} // namespace td
