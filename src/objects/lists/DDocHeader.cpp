/*
 * Holds the texts and the logo of the print header and draws them as a ruled table on the page
 * being output. Saving, copying, comparing, exporting and importing all reach the fields through
 * EnumerateFields, so that one table decides what takes part and in which order. DrawHeader works
 * out the column unit and the left edge, then hands over to drawLarge or drawSmall. Both lay their
 * cells out on a grid of 76 columns, with rows one normal text line high, and cut each text to its
 * cell.
 */
#include "objects/lists/DDocHeader.h"

#include "core/ChildSections.h"
#include "core/PrintLayout.h"
#include "core/TypeRegistry.h"
#include "core/VerifySeam.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kProjectLabel = 14250;
constexpr uint32_t kProgramLabel = 14251;
constexpr uint32_t kPageLabel = 14253;
// The header is 76 units wide.
constexpr int32_t kWidthUnits = 76;
// Millimetres per inch, inverted.
constexpr double kInchesPerMillimetre = 0.03937007874015748;

} // namespace

bool DDocHeader::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    // This holds for every caller of the enumerator, so validate-all must be off while a header is
    // saved, copied, exported or imported, or its fields are passed over.
    if (IsValidateAll())
        return false;
    auto& h = static_cast<DDocHeader&>(object);
    DDataField* const named[] = {&h.drawNo, &h.date,    &h.revDate, &h.revNo, &h.sign, &h.plcProgram,
                                 &h.project, &h.system, &h.type,    &h.page,  &h.logo};
    // Indexes 0 to 11 are the free texts, 12 is drawNo and 22 is the logo; 23 ends the
    // enumeration. The test for a negative n comes first because the cast would turn it into a
    // huge index.
    if (n < 0 || static_cast<size_t>(n) >= kFreeTexts + std::size(named))
        return false;
    ref->field = static_cast<size_t>(n) < kFreeTexts ? &h.text[static_cast<size_t>(n)]
                                                      : named[static_cast<size_t>(n) - kFreeTexts];
    return true;
}

void DDocHeader::Clear()
{
    for (TextField& field : text)
        field.SetText("");
    // Init empties the header through this function as well, so a field added to the class has to
    // be added here to start out empty.
    for (TextField* field : {&drawNo, &date, &revDate, &revNo, &sign, &plcProgram, &project, &system, &type, &page})
        field->SetText("");
}

void DDocHeader::DrawHeader(PrintLayout& layout, const PageTexts& texts, bool small) const
{
    if (layout.IsCountingPass())
        return;
    const PrintContext::PagePos position = layout.GetPagePos();
    // Page 1 keeps the room of the large header below its body.
    const bool firstPage = layout.GetOutputPage() == 1 && position.top < position.bottom;
    const PrintContext::PagePos& body = firstPage ? layout.GetFirstPageBody() : layout.GetFollowingPagesBody();
    // At least 1, because the width is used as a divisor below.
    const int32_t charWidth = std::max(1, layout.GetAverageCharWidth());
    int32_t unit = charWidth;
    int32_t x0 = 0;
    if (layout.AreBitmapsAllowed()) {
        // The unit is a 76th of the page width, rounded down: a page 1600 wide gives 21, so the
        // header is 1596 wide and the remainder is split between both sides.
        unit = (position.right - position.left) / kWidthUnits;
        x0 = (body.right - kWidthUnits * unit - body.left) / 2;
    } else if ((body.right - body.left) / charWidth - kWidthUnits > 10) {
        // More than 10 characters to spare puts the header at the right. With a body from 0 to
        // 1000 and characters 10 wide, 100 - 76 = 24 are spare and x0 is 1000 - 760 - 3 = 237.
        x0 = body.right - kWidthUnits * charWidth - body.left - 3;
    } else {
        // With little to spare the header is centred: a body from 0 to 800 with characters 10 wide
        // gives x0 = 40 / 2 = 20.
        x0 = body.left + (body.right - kWidthUnits * charWidth - body.left) / 2;
    }
    // The header is drawn on the page being output, wherever the body's layout stopped.
    PrintContext::PagePos drawing = position;
    drawing.page = layout.GetOutputPage();
    layout.SetPagePos(drawing);
    if (firstPage && !small)
        drawLarge(layout, texts, x0, unit, body.bottom);
    else
        drawSmall(layout, texts, x0, unit, body.bottom);
    // Only the drawing used the changed page; the saved position goes back so that the caller's
    // layout continues where it stopped.
    layout.SetPagePos(position);
}

namespace {

// The top of text row r of a header whose top is at `top`.
int32_t rowTop(const PrintLayout& layout, int32_t top, int32_t row)
{
    const int32_t line = layout.GetLineHeight(PrintFont::Normal);
    return layout.AreBitmapsAllowed() ? top + row * line + line / 2 : top + (row + 1) * line;
}

std::string pageText(const PrintLayout& layout, const DDocHeader::PageTexts& texts)
{
    return LoadResString(kPageLabel) + FormatC("%d/%d", layout.GetOutputPage(), texts.pageCount);
}

// The text cut to the characters that fit the width: a cell's text never runs into the
// next cell.
std::string fitted(const PrintLayout& layout, std::string text, int32_t width)
{
    // Characters go from the end one at a time until the text fits; when not even one fits, the
    // result is empty and the loop stops there.
    while (!text.empty() && layout.GetTextWidth(text) > width)
        text.pop_back();
    return text;
}

std::string projectText(const DDocHeader::PageTexts& texts)
{
    return LoadResString(kProjectLabel) + " " + texts.title;
}

} // namespace

// The table is eight lines high with columns at 0, 21, 36 and 76 units. The right-hand column is
// split again at 65 for its lower half, and the left-hand one has no cross lines, as it holds the
// logo and the first seven texts. The column numbers given to put must match these rules.
void DDocHeader::drawLarge(PrintLayout& layout, const PageTexts& texts, int32_t x0, int32_t u, int32_t top) const
{
    const int32_t line = layout.GetLineHeight(PrintFont::Normal);
    const int32_t bottom = top + 8 * line;
    const int32_t right = x0 + kWidthUnits * u;
    layout.DrawLine(x0, top, right, top);
    layout.DrawLine(x0, bottom, right, bottom);
    for (const int32_t x : {x0, x0 + 21 * u, x0 + 36 * u, right})
        layout.DrawLine(x, top, x, bottom);
    layout.DrawLine(x0 + 65 * u, top + 4 * line, x0 + 65 * u, bottom);
    layout.DrawLine(x0 + 36 * u, top + 2 * line, right, top + 2 * line);
    layout.DrawLine(x0 + 36 * u, top + 4 * line, right, top + 4 * line);
    layout.DrawLine(x0 + 21 * u, top + 6 * line, right, top + 6 * line);

    if (layout.AreBitmapsAllowed() && !logo.Get().empty()) {
        // One millimetre in dots, rounded down: 300 dots per inch give 11. The picture keeps this
        // distance plus one dot from each side of its cell.
        const int32_t margin = int32_t(layout.GetDotsPerInch() * kInchesPerMillimetre);
        const int32_t left = x0 + margin + 1;
        const int32_t logoTop = top + margin + 1;
        // A logo that does not load is left out.
        layout.DrawPictureAt(logo.Get(), left, logoTop, x0 + 21 * u - margin - 1 - left, bottom - margin - 1 - logoTop);
    }

    const int32_t margin = layout.GetAverageCharWidth();
    // The text of the cell from one column to another.
    const auto put = [&](int32_t column, int32_t end, int32_t row, const std::string& value) {
        // The width left for the text is the cell less the margin and one more unit, so that it
        // ends before the next rule: 15 columns of 10 with a margin of 10 leave 139.
        if (!value.empty())
            layout.DrawTextAt(x0 + margin + column * u, rowTop(layout, top, row),
                              fitted(layout, value, (end - column) * u - margin - 1));
    };
    // These come after the logo and share its cell, so the texts are drawn over the picture.
    for (int32_t row = 0; row < 7; ++row)
        put(0, 21, row, text[size_t(row)].GetAnsiText());
    for (int32_t row = 0; row < 5; ++row)
        put(21, 36, row, text[size_t(7 + row)].GetAnsiText());
    // Rows 0, 2, 4 and 6 are the first lines of the two-line cells ruled above.
    put(36, kWidthUnits, 0, projectText(texts));
    put(36, kWidthUnits, 2, LoadResString(kProgramLabel) + " " + plcProgram.GetAnsiText());
    put(36, 65, 4, texts.modelName);
    put(65, kWidthUnits, 4, sign.GetAnsiText());
    put(36, 65, 6, texts.driver);
    put(21, 36, 6, drawNo.GetAnsiText());
    put(65, kWidthUnits, 6, pageText(layout, texts));
}

void DDocHeader::drawSmall(PrintLayout& layout, const PageTexts& texts, int32_t x0, int32_t u, int32_t top) const
{
    const int32_t bottom = top + 2 * layout.GetLineHeight(PrintFont::Normal);
    const int32_t right = x0 + kWidthUnits * u;
    layout.DrawLine(x0, top, right, top);
    layout.DrawLine(x0, bottom, right, bottom);
    for (const int32_t x : {x0, x0 + 24 * u, x0 + 36 * u, x0 + 65 * u, right})
        layout.DrawLine(x, top, x, bottom);
    const int32_t margin = layout.GetAverageCharWidth();
    const int32_t y = rowTop(layout, top, 0);
    const auto put = [&](int32_t column, int32_t end, const std::string& value) {
        if (!value.empty())
            layout.DrawTextAt(x0 + margin + column * u, y, fitted(layout, value, (end - column) * u - margin - 1));
    };
    // This cell starts one column further in than the others, and its width is reduced to match.
    put(1, 24, projectText(texts));
    put(24, 36, texts.modelName);
    put(36, 65, texts.driver);
    put(65, kWidthUnits, pageText(layout, texts));
}

void DDocHeader::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DDocHeader::EnumerateFields);
}

void DDocHeader::Init()
{
    DBase::Init();
    Clear();
}

void DDocHeader::CopyFrom(const DBase& other)
{
    // An object of another type is ignored without any report, and the header keeps its fields.
    if (&other == this || !dynamic_cast<const DDocHeader*>(&other))
        return;
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DDocHeader::EnumerateFields);
}

bool DDocHeader::IsEqualTo(const DBase& other) const
{
    bool result = IsSameType(other);
    // The type ids must match because the enumerator casts without checking. The comparison stands
    // before && result so that validate-all mode still runs it after IsSameType has failed.
    if (other.GetTypeId() == GetTypeId() && (result || IsValidateAll()))
        result = CompareFieldList(*this, other, &DDocHeader::EnumerateFields) && result;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

bool DDocHeader::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DDocHeader::EnumerateFields);
}

bool DDocHeader::ImportField(TextArchive& archive)
{
    // The header's own fields are tried first; only a field that they do not take goes to the base
    // class.
    return ImportFieldList(archive, *this, &DDocHeader::EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DDocHeader::GetFieldEnumerator(int32_t level) const
{
    // Each class answers for its own level and passes higher ones to its base, lowered by one; a
    // level below its own has no enumerator.
    if (IsOwnFieldLevel(level))
        return &DDocHeader::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBase::GetFieldEnumerator(level - 1);
}

void RegisterDocHeaderType()
{
    TypeRegistry::SetFactory(DDocHeader::kTypeId, [] { return static_cast<DBase*>(new DDocHeader); });
}

} // namespace td
