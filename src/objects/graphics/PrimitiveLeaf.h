#pragma once
// What the four drawing primitives (arc, ellipse, line, rectangle) answer alike: their
// type, the dynamics the model lets them carry, the object check, and the fitting and
// extent that their converter decides. Without the converter of its type a primitive is
// not supported, fails its check without a message and is placed and measured as a plain
// graphic object.

#include "objects/graphics/ConverterLeaf.h"

namespace td {

template <class Self, class Base, class Family, TObject* (Terminal::*Getter)(), int32_t Type, uint32_t NameId>
class PrimitiveLeaf : public ConverterLeaf<Self, Base, Family, Getter, Type, NameId> {
public:
    using ConverterLeaf<Self, Base, Family, Getter, Type, NameId>::ConverterLeaf;
    using ConverterLeaf<Self, Base, Family, Getter, Type, NameId>::Converter;

    bool Check(DBase*) override { return this->CheckThroughConverter(nullptr); }

    void SetRect(const GrRect& rect) override
    {
        if constexpr (requires(Family& f, DBase& o) { f.FitRect(o, rect); }) {
            if (Family* family = Converter()) {
                family->FitRect(*this, rect);
                return;
            }
        }
        Base::SetRect(rect);
    }
    void GetExtent(GrRect& extent) const override
    {
        if constexpr (requires(Family& f, DBase& o) { f.GetPaintRect(o, extent); }) {
            if (Family* family = Converter()) {
                family->GetPaintRect(const_cast<PrimitiveLeaf&>(*this), extent);
                return;
            }
        }
        Base::GetExtent(extent);
    }
};

} // namespace td
