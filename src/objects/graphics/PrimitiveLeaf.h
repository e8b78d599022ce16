#pragma once
// What the four drawing primitives (arc, ellipse, line, rectangle) answer alike: their
// type, the dynamics the model lets them carry, the object check, and the fitting and
// extent that their converter decides. Without the converter of its type a primitive is
// not supported, fails its check without a message and is placed and measured as a plain
// graphic object.

#include "core/ReportCheckResult.h"
#include "core/Validation.h"
#include "objects/graphics/CurrentConverter.h"
#include "objects/graphics/OwnFieldList.h"

#include <memory>

namespace td {

// Whether the current model has the converter of a kind of dynamics.
bool CurrentTerminalHas(TObject* (Terminal::*getter)());

template <class Self, class Base, class Family, TObject* (Terminal::*Getter)(), int32_t Type, uint32_t NameId>
class PrimitiveLeaf : public OwnFieldList<Self, Base> {
public:
    static constexpr int32_t kTypeId = Type;

    using OwnFieldList<Self, Base>::OwnFieldList;

    static Family* Converter() { return CurrentConverter<Family>(Getter); }

    int32_t GetTypeId() const override { return Type; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<Self>(); }
    uint32_t GetNameStringId() const override { return NameId; }
    bool SupportsDigitalProperty() const override { return CurrentTerminalHas(&Terminal::GetTODigitalProperty); }
    bool SupportsAnalogProperty() const override { return CurrentTerminalHas(&Terminal::GetTOAnalogProperty); }
    bool SupportsMoveFunc() const override { return CurrentTerminalHas(&Terminal::GetTOMoveFunc); }

    bool Check(DBase*) override
    {
        Family* family = Converter();
        if (!family)
            return false;
        DDataField* failing = nullptr;
        return ReportCheckResult(*this, CheckValidationCode(family->CheckAll(*this, failing)));
    }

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

protected:
    // The converter's defaults for a new object, applied at the end of construction.
    void ApplyConverterDefaults()
    {
        if (Family* family = Converter())
            family->SetDefaults(*this);
    }
};

} // namespace td
