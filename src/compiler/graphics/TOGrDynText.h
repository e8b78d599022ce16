#pragma once
// The TOGrDynText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// The text objects measure themselves and choose their font through the operations below.
// Until the family's measuring is built they answer as a model without the converter: a
// text object measures 0 by 0, a rectangle changes nothing and every font is refused.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class DFFixedFont;
class DFFont;

class TOGrDynText : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Size of the object from its font, character count, rows and frame.
    virtual int32_t GetWidth(DBase& object);
    virtual int32_t GetHeight(DBase& object);
    // Chooses the font (and so the size) that fits the rectangle and places the object.
    virtual void FitFont(DBase& object, const GrRect& rect);
    virtual int32_t CheckFont(DFFont& font);
    // Position of the first character inside the object.
    virtual int32_t GetTextOffsetX(DBase& object);
    virtual int32_t GetTextOffsetY(DBase& object);
    // The same for objects with a fixed-size font.
    virtual int32_t GetFixedFontWidth(DBase& object);
    virtual int32_t GetFixedFontHeight(DBase& object);
    virtual void FitFixedFont(DBase& object, const GrRect& rect);
    virtual int32_t CheckFixedFont(DFFixedFont& font);
};

class TOGrDynText_Q700 : public TOGrDynText {
public:
    using TOGrDynText::TOGrDynText;
};

class TOGrDynText_Q300 : public TOGrDynText_Q700 {
public:
    using TOGrDynText_Q700::TOGrDynText_Q700;
};

} // namespace td
