#pragma once
// What every graphic leaf whose terminal answers come from one converter family has in
// common: its type, the display name, a fresh object of its class, the converter of the
// current model, the dynamics the model lets it carry, the whole-object check, the
// common terminal change and the converter's defaults of a new object.

#include "core/IOFieldWalkers.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/Validation.h"
#include "objects/graphics/CurrentConverter.h"
#include "objects/graphics/OwnFieldList.h"

#include <memory>

namespace td {

// Whether the current model has the converter of a kind of dynamics.
bool CurrentTerminalHas(TObject* (Terminal::*getter)());

template <class Self, class Base, class Family, TObject* (Terminal::*Getter)(), int32_t Type, uint32_t NameId>
class ConverterLeaf : public OwnFieldList<Self, Base> {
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

    // The converter's whole-object check: a validation code, 0 without the converter;
    // failing (when given) names the field the converter refuses.
    int32_t CheckObject(DDataField** failing = nullptr)
    {
        Family* family = Converter();
        DDataField* field = nullptr;
        return family ? family->CheckAll(*this, failing ? *failing : field) : 0;
    }

protected:
    // When the test that the main signal is set runs: after every check, or only after one
    // that passed, so that an object whose own check failed gives the project test one line.
    enum class SignalTest { Always, WhenPassed };

    // The converter's whole-object check reported to the project test, then, for an
    // object with a main signal, the test that the signal is set; false without the
    // converter.
    bool CheckThroughConverter(const DIOValue* io, SignalTest when = SignalTest::Always)
    {
        Family* family = Converter();
        if (!family)
            return false;
        const bool checked = ReportCheckResult(*this, CheckValidationCode(CheckObject()));
        if (!checked && when == SignalTest::WhenPassed)
            return false;
        return (!io || CheckIONotEmpty(*this, *io)) && checked;
    }
    // The common terminal change: the graphic object's adaptation of position and size,
    // then the own fields the new model does not support reset to a fresh object's.
    bool CommonTerminalChange(bool apply)
    {
        const bool changed = Base::OnTerminalChange(apply);
        return TerminalChangeFields(apply, *this, &Self::EnumerateFields) || changed;
    }
    // The converter's defaults for a new object, applied at the end of construction.
    void ApplyConverterDefaults()
    {
        if (Family* family = Converter())
            family->SetDefaults(*this);
    }
};

} // namespace td
