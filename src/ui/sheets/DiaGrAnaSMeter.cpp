/*
 * Maps the controls of the speedometer's general page to the fields of a DGrAnaSMeter. The mapping
 * is a constant table that the constructor passes to the base along with the object. The page
 * itself is built on the sheet's copy, and the ids in the table must be those the page gives its
 * controls.
 */
#include "ui/sheets/DiaGrAnaSMeter.h"

#include "ui/sheets/AnalogItemPages.h"
#include "ui/sheets/DiaGrAnaSMeterGeneral.h"

namespace td {

namespace {

using MeterPage = DiaGrAnaSMeterGeneral;
using enum AnalogItemKind;
// Turns a member pointer into the AnalogField instance that a table row stores.
template <auto Member>
constexpr auto meterField = &AnalogField<DGrAnaSMeter, Member>;

// A row holds the page, the kind of control, its id and, where one is listed, the id of its label,
// such as 161 for the angle; the field comes last. The radio row names the first button of
// kIndicators, has 0 in the label's place and points to the whole group, where "Needle" carries 0,
// "Arc" 1 and "Both" 2.
constexpr AnalogItem<DGrAnaSMeter> kMeterItems[] = {
    {{kGeneral, Unsigned, MeterPage::kAngleId, 161}, meterField<&DGrAnaSMeter::angle>},
    {{kGeneral, Real, MeterPage::kGainEditId, 156}, meterField<&DGrAnaSMeter::gain>},
    {{kGeneral, Real, MeterPage::kMaxEditId, 154}, meterField<&DGrAnaSMeter::maxValue>},
    {{kGeneral, Real, MeterPage::kMinEditId, 153}, meterField<&DGrAnaSMeter::minValue>},
    {{kGeneral, Real, MeterPage::kOffsetEditId, 155}, meterField<&DGrAnaSMeter::offset>},
    {{kGeneral, Real, MeterPage::kScaleDivId, 157}, meterField<&DGrAnaSMeter::scaleDiv>},
    {{kGeneral, Real, MeterPage::kScaleTicId, 158}, meterField<&DGrAnaSMeter::scaleTic>},
    {{kGeneral, Colour, MeterPage::kScaleColorId}, meterField<&DGrAnaSMeter::scaleColor>},
    {{kGeneral, Colour, MeterPage::kNeedleColorId}, meterField<&DGrAnaSMeter::needleColor>},
    {{kGeneral, Colour, MeterPage::kBgColorId}, meterField<&DGrAnaSMeter::bgColor>},
    {{kGeneral, Border, kBorderNoneId}, meterField<&DGrAnaSMeter::frame>},
    {{kGeneral, Check, MeterPage::kShowBarId}, meterField<&DGrAnaSMeter::showBar>},
    {{kGeneral, Colour, MeterPage::kLowColorId}, meterField<&DGrAnaSMeter::barColor1>},
    {{kGeneral, Colour, MeterPage::kMediumColorId}, meterField<&DGrAnaSMeter::barColor2>},
    {{kGeneral, Colour, MeterPage::kHighColorId}, meterField<&DGrAnaSMeter::barColor3>},
    {{kGeneral, Real, MeterPage::kLowValueId, 159}, meterField<&DGrAnaSMeter::barValue1>},
    {{kGeneral, Real, MeterPage::kHighValueId, 160}, meterField<&DGrAnaSMeter::barValue2>},
    {{kGeneral, Radio, MeterPage::kIndicators[0].id, 0, &kAnalogRadioGroup<MeterPage::kIndicators, 0>},
     meterField<&DGrAnaSMeter::indicator>},
};

} // namespace

DiaGrAnaSMeter::DiaGrAnaSMeter(DGrAnaSMeter& object) : AnalogObjectSheet(kTitle, object, kMeterItems, true)
{
    // The nullptr stands where other sheets pass their access page; accordingly the table has no
    // kAccess rows.
    AddPages(new DiaGrAnaSMeterGeneral(kGeneralPageCaption, Copy()), nullptr);
}

} // namespace td
