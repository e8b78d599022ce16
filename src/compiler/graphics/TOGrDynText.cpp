/*
 * Sizes text objects in pixels and chooses the font size that fits them into a rectangle. The root
 * multiplies the font's character cell by the character count, while the Q700 class takes the size
 * of a resizable font as it is or asks the raster code for a field box. The fitting methods place
 * the object at the rectangle's corner, try sizes from the last index down through the model's
 * font check, store the result and then pull the object back onto the display. That last step
 * comes after the font is stored because it works with the object's size.
 */
#include "compiler/graphics/TOGrDynText.h"

#include "core/fields/DFFont.h"
#include "objects/graphics/DGrDynText.h"
#include "objects/graphics/DGrDynTextFixedFont.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <climits>

namespace td {

namespace {

// A framed object's margins: 12 less the font's width and height class.
int32_t widthMargin(const DFFixedFont& font, bool framed)
{
    // A width class of 2 gives a margin of 10. The cast comes before the subtraction, so the
    // arithmetic is signed.
    return framed ? 12 - static_cast<int32_t>(font.GetWidthClass()) : 0;
}

int32_t heightMargin(const DFFixedFont& font, bool framed)
{
    return framed ? 12 - static_cast<int32_t>(font.GetHeightClass()) : 0;
}

// Five characters of a font 10 pixels wide with width class 2 take 10 + 50 = 60 pixels framed and
// 50 without a frame.
int32_t rootWidth(const DFFixedFont& font, int32_t count, bool framed)
{
    return widthMargin(font, framed) + static_cast<int32_t>(font.GetWidth()) * count;
}

// One line of characters, whatever number of rows the object has.
int32_t rootHeight(const DFFixedFont& font, bool framed)
{
    return heightMargin(font, framed) + static_cast<int32_t>(font.GetHeight());
}

int32_t displayWidth(Terminal& terminal)
{
    const TDisplay* display = terminal.GetDisplay();
    // Without a display the limit is the largest integer, so the width test in a search cannot
    // reject a size.
    return display ? display->GetWidth() : INT32_MAX;
}

// Whether the size is one of the fixed sizes the search may choose: the resizable font is
// the user's own choice, never the result of fitting another font.
bool isFixedSize(const DFFixedFont& font, int n)
{
    return font.GetSizeName(n) != DFFixedFont::ResizableSizeText();
}

// The root's search: the largest size the model accepts whose characters and margins fit
// the rectangle and the display; "5x5", the first size, when none does.
template <class Font, class Check>
void fitRoot(Terminal& terminal, Font& font, int32_t count, bool framed, const GrRect& rect, Check accepts)
{
    const int32_t screen = displayWidth(terminal);
    // The first hit going down wins, so "largest" relies on the font listing its sizes in
    // ascending order.
    for (int n = font.GetSizeCount() - 1; n >= 0; --n) {
        if (!isFixedSize(font, n))
            continue;
        // Each size is tried on a copy; the caller's font changes only when a size fits or the
        // search ends without one.
        Font candidate;
        candidate.CopyFrom(font);
        candidate.SetSizeText(candidate.GetSizeName(n));
        if (!accepts(candidate))
            continue;
        const int32_t text = static_cast<int32_t>(candidate.GetWidth()) * count;
        const int32_t w = rect.Width() - widthMargin(candidate, framed);
        const int32_t h = rect.Height() - heightMargin(candidate, framed);
        // With 5 characters of 10 pixels and a margin of 10, a rectangle 60 wide leaves 50 and
        // fits, while 59 leaves 49 and does not. The tests against 0 reject an empty rectangle
        // even when the object has no characters and the text width is 0. Only the width is held
        // against the display here; keepOnDisplay deals with the vertical position.
        if (w > 0 && h > 0 && w >= text && h >= static_cast<int32_t>(candidate.GetHeight())
            && screen >= text + widthMargin(candidate, framed)) {
            font.CopyFrom(candidate);
            return;
        }
    }
    // This fallback is set without asking accepts, so the object ends with a fixed size in every
    // case.
    font.SetSizeText(font.GetSizeName(0));
}

// Moves the object back onto the display: left of the right edge, right of the left edge,
// and the same vertically.
void keepOnDisplay(Terminal& terminal, DGrObject& object)
{
    const TDisplay* display = terminal.GetDisplay();
    if (!display)
        return;
    // On an extent of 320, an object of 40 at 300 moves to 280. One of 400 would move to -80 and
    // is held at 0, so an object larger than the display starts at its edge and runs over the far
    // side.
    const auto fit = [](int32_t position, int32_t size, int32_t extent) {
        if (position + size > extent)
            position = extent - size;
        return std::max(position, 0);
    };
    object.SetX(fit(object.GetX(), object.GetXSize(), display->GetWidth()));
    object.SetY(fit(object.GetY(), object.GetYSize(), display->GetHeight()));
}

// Gives the caller a font of its own to change; the fitting methods hand it back with
// SetFontKeepSize.
DFFont fontOf(const DGrDynText& text)
{
    DFFont font;
    text.GetFont(font);
    return font;
}

} // namespace

int32_t TOGrDynText::GetWidth(DBase& object)
{
    auto* text = dynamic_cast<DGrDynText*>(&object);
    // An object of another class measures 0.
    return text ? rootWidth(fontOf(*text), text->GetCharCount(), text->GetFrameStyle() != 0) : 0;
}

int32_t TOGrDynText::GetHeight(DBase& object)
{
    auto* text = dynamic_cast<DGrDynText*>(&object);
    return text ? rootHeight(fontOf(*text), text->GetFrameStyle() != 0) : 0;
}

void TOGrDynText::FitRect(DBase& object, const GrRect& rect)
{
    auto* text = dynamic_cast<DGrDynText*>(&object);
    if (!text)
        return;
    Terminal& terminal = *GetTerminal();
    text->SetX(rect.Left());
    text->SetY(rect.Top());
    DFFont font = fontOf(*text);
    // The check goes through the virtual CheckFont, so a model that overrides it also limits the
    // sizes this search can choose; 0 is the only code that accepts.
    fitRoot(terminal, font, text->GetCharCount(), text->GetFrameStyle() != 0, rect,
            [this](DFFont& candidate) { return CheckFont(candidate) == 0; });
    text->SetFontKeepSize(font);
    keepOnDisplay(terminal, *text);
}

int32_t TOGrDynText::CheckFont(DFFont& font)
{
    return GetTerminal()->CheckFont(font);
}

// The root's insets are 0 with a frame too, although its measured size then includes a margin.
int32_t TOGrDynText::GetTextInsetX(DBase&)
{
    return 0;
}

int32_t TOGrDynText::GetTextInsetY(DBase&)
{
    return 0;
}

int32_t TOGrDynText::GetWidthFixedFont(DBase& object)
{
    auto* text = dynamic_cast<DGrDynTextFixedFont*>(&object);
    return text ? rootWidth(text->FixedFont(), text->GetCharCount(), text->GetFrameStyle() != 0) : 0;
}

int32_t TOGrDynText::GetHeightFixedFont(DBase& object)
{
    auto* text = dynamic_cast<DGrDynTextFixedFont*>(&object);
    return text ? rootHeight(text->FixedFont(), text->GetFrameStyle() != 0) : 0;
}

void TOGrDynText::FitRectFixedFont(DBase& object, const GrRect& rect)
{
    auto* text = dynamic_cast<DGrDynTextFixedFont*>(&object);
    if (!text)
        return;
    Terminal& terminal = *GetTerminal();
    text->SetX(rect.Left());
    text->SetY(rect.Top());
    // The search works directly on the object's own font, with no copy to hand back, which is why
    // the object is marked as modified by hand afterwards.
    fitRoot(terminal, text->FixedFont(), text->GetCharCount(), text->GetFrameStyle() != 0, rect,
            [this](DFFixedFont& candidate) { return CheckFixedFont(candidate) == 0; });
    text->SetModified(true);
    keepOnDisplay(terminal, *text);
}

int32_t TOGrDynText::CheckFixedFont(DFFixedFont& font)
{
    return GetTerminal()->CheckFixedFont(font);
}

// ---- Q700 and Q300 -------------------------------------------------------------------

void TOGrDynText_Q700::GetFieldBox(int32_t x1, int32_t y1, int32_t& x2, int32_t& y2, uint8_t kind, int32_t length)
{
    // The box is measured for one row with a frame in every case; the callers take 10 off for an
    // object without one.
    RasterQ700::GetFieldBox(x1, y1, x2, y2, kind, length, 1, true);
}

void TOGrDynText_Q300::GetFieldBox(int32_t x1, int32_t y1, int32_t& x2, int32_t& y2, uint8_t kind, int32_t length)
{
    RasterQ300::GetFieldBox(x1, y1, x2, y2, kind, length, 1, true);
}

int32_t TOGrDynText_Q700::GetWidth(DBase& object)
{
    auto* text = dynamic_cast<DGrDynText*>(&object);
    if (!text)
        return 0;
    const DFFont font = fontOf(*text);
    // Holds what has to come off the framed size, so it is 0 with a frame and 10 without.
    const int32_t frame = text->GetFrameStyle() != 0 ? 0 : 10;
    if (font.IsResizable()) {
        // A resizable font without a width yet is 8 pixels wide.
        const int32_t width = static_cast<int32_t>(font.GetWidth());
        // A resizable font's width covers the whole text, as FitRect stores it, so the character
        // count plays no part. A width of 40 gives 50 framed and 40 unframed; a font without a
        // width gives 18 and 8.
        return (width == -1 ? 8 : width) + 10 - frame;
    }
    // GetFontIndex takes a pointer to a font it may change, so it gets a copy of the constant one.
    DFFont measured = font;
    const auto kind = static_cast<uint8_t>(GetTerminal()->GetFontIndex(&measured));
    int32_t x2 = 0;
    int32_t y2 = 0;
    GetFieldBox(1, 0, x2, y2, kind, text->GetCharCount());
    return x2 - frame;
}

int32_t TOGrDynText_Q700::GetHeight(DBase& object)
{
    auto* text = dynamic_cast<DGrDynText*>(&object);
    if (!text)
        return 0;
    DFFont font = fontOf(*text);
    const int32_t frame = text->GetFrameStyle() != 0 ? 0 : 10;
    if (font.IsResizable())
        return static_cast<int32_t>(font.GetHeight()) + 10 - frame;
    const auto kind = static_cast<uint8_t>(GetTerminal()->GetFontIndex(&font));
    int32_t x2 = 0;
    int32_t y2 = 0;
    GetFieldBox(0, 1, x2, y2, kind, text->GetCharCount());
    const int32_t rows = text->GetRowCount();
    // The whole framed box is multiplied and the frame comes off once: a box of 28 with 3 rows
    // gives 84 framed and 74 unframed. A row count of 0 counts as one row.
    if (CountsRows() && rows != 0)
        y2 *= rows;
    return y2 - frame;
}

void TOGrDynText_Q700::FitRect(DBase& object, const GrRect& rect)
{
    auto* text = dynamic_cast<DGrDynText*>(&object);
    if (!text)
        return;
    Terminal& terminal = *GetTerminal();
    text->SetX(rect.Left());
    text->SetY(rect.Top());
    DFFont font = fontOf(*text);
    const bool framed = text->GetFrameStyle() != 0;
    const int32_t count = text->GetCharCount();
    // A resizable font on a terminal that does not support it takes the other branch, where it can
    // receive a fixed size.
    if (terminal.SupportsResizableFonts() && font.IsResizable()) {
        int32_t w = rect.Width() - (framed ? 10 : 0);
        int32_t h = rect.Height() - (framed ? 10 : 0);
        // Each character needs at least 5 pixels, and italic adds half the height. Four characters
        // in a framed rectangle of 15 by 20 leave 5 by 10, which becomes 20 wide, or 20 + 5 = 25
        // in italic.
        if (font.GetItalic() && h > 0)
            w = std::max(w, 5 * count + h / 2);
        w = std::max(w, 5 * count);
        h = std::max(h, 5);
        font.SetResizableSize(static_cast<uint32_t>(w), static_cast<uint32_t>(h));
        text->SetFontKeepSize(font);
    } else {
        const int32_t screen = displayWidth(terminal);
        for (int n = font.GetSizeCount() - 1; n >= 0; --n) {
            if (!isFixedSize(font, n))
                continue;
            DFFont candidate = font;
            candidate.SetSizeText(candidate.GetSizeName(n));
            if (CheckFont(candidate) != 0)
                continue;
            // GetWidth and GetHeight read the font from the object, so each candidate must be
            // stored before it is measured. When nothing fits, the last accepted candidate
            // therefore stays; when none is accepted, the font stays as it was.
            text->SetFontKeepSize(candidate);
            const int32_t width = GetWidth(*text);
            if (rect.Width() > 0 && rect.Height() > 0 && rect.Width() >= width && rect.Height() >= GetHeight(*text)
                && screen >= width)
                break;
        }
    }
    keepOnDisplay(terminal, *text);
}

int32_t TOGrDynText_Q700::GetTextInsetX(DBase& object)
{
    auto* text = dynamic_cast<DGrDynText*>(&object);
    // Half of the 10 pixels a frame adds to the measured size, which centres the text between both
    // sides.
    return text && text->GetFrameStyle() != 0 ? 5 : 0;
}

int32_t TOGrDynText_Q700::GetTextInsetY(DBase& object)
{
    return GetTextInsetX(object);
}

} // namespace td
