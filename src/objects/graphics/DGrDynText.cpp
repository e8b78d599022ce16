/*
 * Sizes a text object through the current dynamic-text converter, which is looked up again on each
 * call, so the measured size follows the current model. Width and height are computed and not
 * stored; the object itself keeps the font. Setting a rectangle therefore means letting the
 * converter fit the object to it.
 */
#include "objects/graphics/DGrDynText.h"

#include "compiler/graphics/TOGrDynText.h"
#include "core/NewObjectSettingsSeam.h"
#include "objects/graphics/DynTextConverter.h"
#include "objects/graphics/ScreenPlacement.h"

namespace td {

bool DGrDynText::FontField::IsSupported() const
{
    TOGrDynText* family = CurrentDynTextConverter();
    return family && family->IsFieldSupported(const_cast<FontField&>(*this));
}

bool DGrDynText::FontField::IsValidText(std::string_view text) const
{
    FontField candidate;
    // The text is read as a size into a scratch font, and the converter judges that; the field
    // itself stays unchanged.
    candidate.SetSizeText(text);
    TOGrDynText* family = CurrentDynTextConverter();
    return family && CheckValidationCode(family->CheckFont(candidate));
}

DGrDynText::DGrDynText()
{
    TakeNewObjectFont(m_font);
}

DGrDynText::DGrDynText(int32_t x, int32_t y)
    : OwnFieldList(x, y)
{
    // This constructor does not run the default one, so it has to take the font itself.
    TakeNewObjectFont(m_font);
}

bool DGrDynText::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrDynText&>(object);
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &self.m_font;
    return true;
}

int32_t DGrDynText::GetXSize() const
{
    TOGrDynText* family = CurrentDynTextConverter();
    return family ? family->GetWidth(const_cast<DGrDynText&>(*this)) : 0;
}

int32_t DGrDynText::GetYSize() const
{
    TOGrDynText* family = CurrentDynTextConverter();
    return family ? family->GetHeight(const_cast<DGrDynText&>(*this)) : 0;
}

void DGrDynText::SetRect(const GrRect& rect)
{
    // Without a converter the rectangle is ignored and the object stays as it was.
    if (TOGrDynText* family = CurrentDynTextConverter())
        family->FitRect(*this, rect);
}

void DGrDynText::SetCorners(const GrPoint& start, const GrPoint& end)
{
    PlaceFromDragCorners(*this, start, end);
}

bool DGrDynText::GetFont(DFFont& font) const
{
    font.CopyFrom(m_font);
    return true;
}

bool DGrDynText::SetFont(const DFFont& font)
{
    // The font must be in place before the refit, because the converter measures the object with
    // it.
    m_font.CopyFrom(font);
    return RefitToFont();
}

// Unlike SetFont, this stores the font without sending the object through the converter's fitting,
// so the font stays exactly as given.
bool DGrDynText::SetFontKeepSize(const DFFont& font)
{
    m_font.CopyFrom(font);
    SetModified(true);
    return true;
}

bool DGrDynText::RefitToFont()
{
    GrRect rect;
    GetRect(rect);
    // The object's current rectangle is fed back through SetRect. Without a converter that step
    // does nothing, yet the object is still marked modified and the result is true.
    SetRect(rect);
    SetModified(true);
    return true;
}

int32_t DGrDynText::GetTextOffsetX() const
{
    TOGrDynText* family = CurrentDynTextConverter();
    return family ? family->GetTextInsetX(const_cast<DGrDynText&>(*this)) : 0;
}

int32_t DGrDynText::GetTextOffsetY() const
{
    TOGrDynText* family = CurrentDynTextConverter();
    return family ? family->GetTextInsetY(const_cast<DGrDynText&>(*this)) : 0;
}

} // namespace td
