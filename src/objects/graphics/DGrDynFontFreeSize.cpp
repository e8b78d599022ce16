/*
 * Lets the current model's converter decide whether the font field is supported and which font
 * texts are valid. Without a converter both answers are no.
 */
#include "objects/graphics/DGrDynFontFreeSize.h"

#include "compiler/graphics/TOGrDynFontFreeSize.h"
#include "objects/graphics/CurrentConverter.h"

namespace td {

namespace {

TOGrDynFontFreeSize* converter()
{
    return CurrentConverter<TOGrDynFontFreeSize>(&Terminal::GetTOGrDynFontFreeSize);
}

} // namespace

bool DGrDynFontFreeSize::FontField::IsSupported() const
{
    TOGrDynFontFreeSize* family = converter();
    return family && family->IsFontSupported(const_cast<FontField&>(*this));
}

bool DGrDynFontFreeSize::FontField::IsValidText(std::string_view text) const
{
    FontField candidate;
    // The text is parsed into a scratch font, so a rejected one never reaches the object's own
    // font.
    candidate.SetText(text);
    TOGrDynFontFreeSize* family = converter();
    return family && CheckValidationCode(family->CheckFont(candidate));
}

bool DGrDynFontFreeSize::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrDynFontFreeSize&>(object);
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &self.m_font;
    return true;
}

} // namespace td
