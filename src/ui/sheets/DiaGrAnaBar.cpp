/*
 * Ties the bar graph's fields to the controls of its General page through a constant table. An
 * entry of kBarItems gives the page, the kind of control, its id and, where needed, a label id or
 * radio group, followed by the object's field. The base sheet receives the table first, and the
 * constructor then adds the page.
 */
#include "ui/sheets/DiaGrAnaBar.h"

#include "ui/sheets/AnalogItemPages.h"
#include "ui/sheets/DiaGrAnaBarGeneral.h"

namespace td {

namespace {

using BarPage = DiaGrAnaBarGeneral;
using enum AnalogItemKind;
template <auto Member>
constexpr auto barField = &AnalogField<DGrAnaBar, Member>;

// The label ids 157, 158 and 161 must match those that DiaGrAnaBarGeneral::BuildControls passes
// on. A radio item carries the id of its first button and the group made from its button table.
constexpr AnalogItem<DGrAnaBar> kBarItems[] = {
    {{kGeneral, Check, BarPage::kBoxId}, barField<&DGrAnaBar::box>},
    {{kGeneral, Check, BarPage::kScaleId}, barField<&DGrAnaBar::scale>},
    {{kGeneral, ChoiceText, BarPage::kPatternId, 157}, barField<&DGrAnaBar::pattern>},
    {{kGeneral, Real, BarPage::kGainEditId, 156}, barField<&DGrAnaBar::gain>},
    {{kGeneral, Real, BarPage::kMaxEditId, 154}, barField<&DGrAnaBar::maxValue>},
    {{kGeneral, Real, BarPage::kMinEditId, 153}, barField<&DGrAnaBar::minValue>},
    {{kGeneral, Real, BarPage::kOffsetEditId, 155}, barField<&DGrAnaBar::offset>},
    {{kGeneral, Real, BarPage::kScaleDivId, 158}, barField<&DGrAnaBar::scaleDiv>},
    {{kGeneral, Real, BarPage::kScaleTicId, 161}, barField<&DGrAnaBar::scaleTic>},
    {{kGeneral, Radio, BarPage::kDirections[0].id, 0, &kAnalogRadioGroup<BarPage::kDirections, 1>},
     barField<&DGrAnaBar::direction>},
    {{kGeneral, Radio, BarPage::kIndicators[0].id, 0, &kAnalogRadioGroup<BarPage::kIndicators, 1>},
     barField<&DGrAnaBar::indicator>},
    {{kGeneral, Colour, BarPage::kScaleColorId}, barField<&DGrAnaBar::scaleColor>},
    {{kGeneral, Colour, BarPage::kFillColorId}, barField<&DGrAnaBar::fillColor>},
    {{kGeneral, Colour, BarPage::kBgColorId}, barField<&DGrAnaBar::bgColor>},
    {{kGeneral, Border, kBorderNoneId}, barField<&DGrAnaBar::frame>},
};

} // namespace

DiaGrAnaBar::DiaGrAnaBar(DGrAnaBar& object) : AnalogObjectSheet(kTitle, object, kBarItems, true)
{
    // Done in the body because Copy() comes from the base, which has to be built first.
    AddPages(new DiaGrAnaBarGeneral(kGeneralPageCaption, Copy()), nullptr);
}

} // namespace td
