#pragma once
// The TOGrDynFontFreeSize converter: every model that supports its object type
// uses this one class. It answers the "Font" field of the free-size objects with a font:
// no model shows that field, so it stays out of project files.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class DFFont;

class TOGrDynFontFreeSize : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    virtual bool IsFontSupported(DDataField&) { return false; }
    // No font passes while the family's check is not built ("Entry is not valid").
    virtual int32_t CheckFont(DFFont&) { return 1005; }
};

} // namespace td
