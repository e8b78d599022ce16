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

    // The objects' own families send them: put and get succeed writing and reading nothing.
    int32_t Put(TransferMessage&, DBase&) override { return 1; }
    int32_t Get(TransferMessage&, DBase&) override { return 1; }
    virtual bool IsFontSupported(DDataField&) { return false; }
    // Every font passes: the field is never shown or sent.
    virtual int32_t CheckFont(DFFont&) { return 1001; }
};

} // namespace td
