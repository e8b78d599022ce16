#pragma once
// The base of the converters of graphic objects: the default size of a new object and
// the check of a scale that every family with a scale shares.

#include "compiler/TObject.h"

namespace td {

class DDataField;
class DDouble;

class TOGrObject : public TObject {
public:
    using TObject::TObject;

    // Sets the default width and height of a new graphic object; families with a size
    // rule of their own override it.
    virtual void SetDefaultSize(DBase& object);
    virtual void HookA(DBase& object);
    virtual void HookB(DBase& object);
    virtual void HookC(DBase& object);
    // Draws the object's preview onto the current screen; families with a preview
    // override it.
    virtual void Paint(DBase&) {}

    // Checks a scale's division and tic against its range (max minus min) and against a
    // limit of scale marks (the display width in pixels). 0 when the scale is sound, else
    // the code of the last failing step with failing naming its field (untouched on 0).
    int32_t CheckScale(DDouble& division, DDouble& tic, DDouble& min, DDouble& max,
                       DDataField*& failing, int32_t limit);
};

} // namespace td
