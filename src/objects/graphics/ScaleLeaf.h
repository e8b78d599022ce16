#pragma once
// What the bar graph and the slide have in common: a free-size object with a label font
// whose rectangle the converter fits, whose background and foreground colours are its
// "BgColor" and "ScaleColor", and whose list print-out summarises its range and scaling.

#include "core/fields/DFColor.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynFontFreeSize.h"

#include <string>

namespace td {

// "min - max scaling", the reals as their fields print them.
std::string FormatRangeSummary(const DDataField& minValue, const DDataField& maxValue, double offset, double gain);
// A detail line of a field the model has; a field it lacks prints nothing and passes.
bool PrintSupportedField(PrintContext& page, uint32_t labelId, DDataField& field);

template <class Self, class Family, TObject* (Terminal::*Getter)(), int32_t Type, uint32_t NameId>
class ScaleLeaf : public ConverterLeaf<Self, DGrDynFontFreeSize, Family, Getter, Type, NameId> {
public:
    using Leaf = ConverterLeaf<Self, DGrDynFontFreeSize, Family, Getter, Type, NameId>;
    using Leaf::Leaf;

    bool SupportsSizeFunc() const override { return CurrentTerminalHas(&Terminal::GetTOSizeFunc); }
    bool Check(DBase*) override { return this->CheckThroughConverter(&self().io, Leaf::SignalTest::WhenPassed); }
    bool OnTerminalChange(bool apply) override { return this->CommonTerminalChange(apply); }
    // The converter fits the rectangle; without one it is taken as it is.
    void SetRect(const GrRect& rect) override
    {
        if (Family* family = Leaf::Converter())
            family->FitRect(*this, rect);
        else
            DGrObject::SetRect(rect);
    }
    bool GetBgColor(DFColor& color) const override { return copyColor(self().bgColor, color); }
    bool SetBgColor(const DFColor& color) override { return copyColor(color, self().bgColor); }
    bool GetFgColor(DFColor& color) const override { return copyColor(self().scaleColor, color); }
    bool SetFgColor(const DFColor& color) override { return copyColor(color, self().scaleColor); }

protected:
    std::string RangeSummary() const
    {
        return FormatRangeSummary(self().minValue, self().maxValue, self().offset.GetValue(), self().gain.GetValue());
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
    static bool copyColor(const DFColor& from, DFColor& to)
    {
        to.SetValue(from.GetValue());
        return true;
    }
};

} // namespace td
