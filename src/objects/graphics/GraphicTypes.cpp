#include "objects/graphics/GraphicTypes.h"

#include "core/TypeRegistry.h"
#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"

namespace td {

namespace {

template <class T>
DBase* create()
{
    return new T;
}

} // namespace

void RegisterGraphicTypes()
{
    TypeRegistry::SetFactory(DGrArc::kTypeId, &create<DGrArc>);
    TypeRegistry::SetFactory(DGrEllipse::kTypeId, &create<DGrEllipse>);
    TypeRegistry::SetFactory(DGrLine::kTypeId, &create<DGrLine>);
    TypeRegistry::SetFactory(DGrRectangle::kTypeId, &create<DGrRectangle>);
}

} // namespace td
