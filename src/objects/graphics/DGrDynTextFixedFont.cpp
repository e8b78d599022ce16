/*
 * Measures and fits a text object through the converter's fixed-font operations, with the same
 * flow as the other text objects: look up the current converter, ask it, and fall back to 0 or no
 * when there is none. The width and height are computed on each call, so only the font and
 * position are kept.
 */
#include "objects/graphics/DGrDynTextFixedFont.h"

#include "compiler/graphics/TOGrDynText.h"
#include "core/NewObjectSettingsSeam.h"
#include "core/fields/DFFont.h"
#include "objects/graphics/DynTextConverter.h"
#include "objects/graphics/ScreenPlacement.h"

namespace td {

bool DGrDynTextFixedFont::FontField::IsSupported() const
{
    TOGrDynText* family = CurrentDynTextConverter();
    return family && family->IsFieldSupported(const_cast<FontField&>(*this));
}

bool DGrDynTextFixedFont::FontField::IsValidText(std::string_view text) const
{
    FontField candidate;
    candidate.SetSizeText(text);
    TOGrDynText* family = CurrentDynTextConverter();
    // The candidate goes to CheckFixedFont, so a size is judged by the rules for fixed fonts and
    // not by CheckFont.
    return family && CheckValidationCode(family->CheckFixedFont(candidate));
}

DGrDynTextFixedFont::DGrDynTextFixedFont()
{
    // The font for new objects is taken as a DFFont, while the field is a DFFixedFont, so it
    // passes through a temporary and is copied across.
    DFFont font;
    TakeNewObjectFont(font);
    m_font.CopyFrom(font);
}

// Delegating to the default constructor sets the font first; the position then goes straight into
// the fields.
DGrDynTextFixedFont::DGrDynTextFixedFont(int32_t x, int32_t y)
    : DGrDynTextFixedFont()
{
    m_x.SetValue(x);
    m_y.SetValue(y);
}

bool DGrDynTextFixedFont::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrDynTextFixedFont&>(object);
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &self.m_font;
    return true;
}

int32_t DGrDynTextFixedFont::GetXSize() const
{
    TOGrDynText* family = CurrentDynTextConverter();
    return family ? family->GetWidthFixedFont(const_cast<DGrDynTextFixedFont&>(*this)) : 0;
}

int32_t DGrDynTextFixedFont::GetYSize() const
{
    TOGrDynText* family = CurrentDynTextConverter();
    return family ? family->GetHeightFixedFont(const_cast<DGrDynTextFixedFont&>(*this)) : 0;
}

void DGrDynTextFixedFont::SetRect(const GrRect& rect)
{
    // Without a converter the call has no effect.
    if (TOGrDynText* family = CurrentDynTextConverter())
        family->FitRectFixedFont(*this, rect);
}

void DGrDynTextFixedFont::SetCorners(const GrPoint& start, const GrPoint& end)
{
    PlaceFromDragCorners(*this, start, end);
}

} // namespace td
