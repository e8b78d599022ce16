#include "ui/sheets/DiaGrAnaSMeter.h"

#include "ui/sheets/DiaGrAnaSMeterGeneral.h"

namespace td {

namespace {

using Page = DiaGrAnaSMeterGeneral;
using enum AnalogItemKind;
constexpr AnalogItemPage kGeneral = AnalogItemPage::General;
template <auto Member>
constexpr auto field = &AnalogField<DGrAnaSMeter, Member>;

constexpr AnalogItem<DGrAnaSMeter> kItems[] = {
    {{kGeneral, Unsigned, Page::kAngleId, 161}, field<&DGrAnaSMeter::angle>},
    {{kGeneral, Real, Page::kGainEditId, 156}, field<&DGrAnaSMeter::gain>},
    {{kGeneral, Real, Page::kMaxEditId, 154}, field<&DGrAnaSMeter::maxValue>},
    {{kGeneral, Real, Page::kMinEditId, 153}, field<&DGrAnaSMeter::minValue>},
    {{kGeneral, Real, Page::kOffsetEditId, 155}, field<&DGrAnaSMeter::offset>},
    {{kGeneral, Real, Page::kScaleDivId, 157}, field<&DGrAnaSMeter::scaleDiv>},
    {{kGeneral, Real, Page::kScaleTicId, 158}, field<&DGrAnaSMeter::scaleTic>},
    {{kGeneral, Colour, Page::kScaleColorId}, field<&DGrAnaSMeter::scaleColor>},
    {{kGeneral, Colour, Page::kNeedleColorId}, field<&DGrAnaSMeter::needleColor>},
    {{kGeneral, Colour, Page::kBgColorId}, field<&DGrAnaSMeter::bgColor>},
    {{kGeneral, Border, kBorderNoneId}, field<&DGrAnaSMeter::frame>},
    {{kGeneral, Check, Page::kShowBarId}, field<&DGrAnaSMeter::showBar>},
    {{kGeneral, Colour, Page::kLowColorId}, field<&DGrAnaSMeter::barColor1>},
    {{kGeneral, Colour, Page::kMediumColorId}, field<&DGrAnaSMeter::barColor2>},
    {{kGeneral, Colour, Page::kHighColorId}, field<&DGrAnaSMeter::barColor3>},
    {{kGeneral, Real, Page::kLowValueId, 159}, field<&DGrAnaSMeter::barValue1>},
    {{kGeneral, Real, Page::kHighValueId, 160}, field<&DGrAnaSMeter::barValue2>},
    {{kGeneral, Radio, Page::kIndicators[0].id, 0, &kAnalogRadioGroup<Page::kIndicators, 0>},
     field<&DGrAnaSMeter::indicator>},
};

} // namespace

DiaGrAnaSMeter::DiaGrAnaSMeter(DGrAnaSMeter& object) : AnalogObjectSheet(kTitle, object, kItems, true)
{
    AddPages(new DiaGrAnaSMeterGeneral(kGeneralPageCaption, Copy()), nullptr);
}

} // namespace td
