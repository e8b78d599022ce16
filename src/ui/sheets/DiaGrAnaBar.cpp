#include "ui/sheets/DiaGrAnaBar.h"

#include "ui/sheets/DiaGrAnaBarGeneral.h"

namespace td {

namespace {

using Page = DiaGrAnaBarGeneral;
using enum AnalogItemKind;
constexpr AnalogItemPage kGeneral = AnalogItemPage::General;
template <auto Member>
constexpr auto field = &AnalogField<DGrAnaBar, Member>;

constexpr AnalogItem<DGrAnaBar> kItems[] = {
    {{kGeneral, Check, Page::kBoxId}, field<&DGrAnaBar::box>},
    {{kGeneral, Check, Page::kScaleId}, field<&DGrAnaBar::scale>},
    {{kGeneral, ChoiceText, Page::kPatternId, 157}, field<&DGrAnaBar::pattern>},
    {{kGeneral, Real, Page::kGainEditId, 156}, field<&DGrAnaBar::gain>},
    {{kGeneral, Real, Page::kMaxEditId, 154}, field<&DGrAnaBar::maxValue>},
    {{kGeneral, Real, Page::kMinEditId, 153}, field<&DGrAnaBar::minValue>},
    {{kGeneral, Real, Page::kOffsetEditId, 155}, field<&DGrAnaBar::offset>},
    {{kGeneral, Real, Page::kScaleDivId, 158}, field<&DGrAnaBar::scaleDiv>},
    {{kGeneral, Real, Page::kScaleTicId, 161}, field<&DGrAnaBar::scaleTic>},
    {{kGeneral, Radio, Page::kDirections[0].id, 0, &kAnalogRadioGroup<Page::kDirections, 1>},
     field<&DGrAnaBar::direction>},
    {{kGeneral, Radio, Page::kIndicators[0].id, 0, &kAnalogRadioGroup<Page::kIndicators, 1>},
     field<&DGrAnaBar::indicator>},
    {{kGeneral, Colour, Page::kScaleColorId}, field<&DGrAnaBar::scaleColor>},
    {{kGeneral, Colour, Page::kFillColorId}, field<&DGrAnaBar::fillColor>},
    {{kGeneral, Colour, Page::kBgColorId}, field<&DGrAnaBar::bgColor>},
    {{kGeneral, Border, kBorderNoneId}, field<&DGrAnaBar::frame>},
};

} // namespace

DiaGrAnaBar::DiaGrAnaBar(DGrAnaBar& object) : AnalogObjectSheet(kTitle, object, kItems, true)
{
    AddPages(new DiaGrAnaBarGeneral(kGeneralPageCaption, Copy()), nullptr);
}

} // namespace td
