#include "ui/sheets/DiaGrAnaSlide.h"

#include "ui/sheets/DiaGrAnaSlideGeneral.h"
#include "ui/sheets/DiaInputMini.h"

namespace td {

namespace {

using Page = DiaGrAnaSlideGeneral;
using enum AnalogItemKind;
constexpr AnalogItemPage kGeneral = AnalogItemPage::General;
constexpr AnalogItemPage kAccess = AnalogItemPage::Access;
template <auto Member>
constexpr auto field = &AnalogField<DGrAnaSlide, Member>;

constexpr AnalogItem<DGrAnaSlide> kItems[] = {
    {{kAccess, Check, DiaInputMini::kEnableInputId}, field<&DGrAnaSlide::man>},
    {{kGeneral, Real, Page::kGainEditId, 156}, field<&DGrAnaSlide::gain>},
    {{kGeneral, Real, Page::kMaxEditId, 154}, field<&DGrAnaSlide::maxValue>},
    {{kGeneral, Real, Page::kMinEditId, 153}, field<&DGrAnaSlide::minValue>},
    {{kGeneral, Real, Page::kOffsetEditId, 155}, field<&DGrAnaSlide::offset>},
    {{kGeneral, Real, Page::kScaleDivId, 157}, field<&DGrAnaSlide::scaleDiv>},
    {{kGeneral, Real, Page::kScaleTicId, 158}, field<&DGrAnaSlide::scaleTic>},
    {{kGeneral, Radio, Page::kDirections[0].id, 0, &kAnalogRadioGroup<Page::kDirections, 1>},
     field<&DGrAnaSlide::direction>},
    {{kGeneral, Colour, Page::kScaleColorId}, field<&DGrAnaSlide::scaleColor>},
    {{kGeneral, Colour, Page::kButtonColorId}, field<&DGrAnaSlide::buttonColor>},
    {{kGeneral, Colour, Page::kBgColorId}, field<&DGrAnaSlide::bgColor>},
    {{kAccess, SecurityLevel, DiaInputMini::kLevelComboId}, field<&DGrAnaSlide::securityLevel>},
    {{kGeneral, Border, kBorderNoneId}, field<&DGrAnaSlide::frame>},
};

} // namespace

DiaGrAnaSlide::DiaGrAnaSlide(DGrAnaSlide& object) : AnalogObjectSheet(kTitle, object, kItems, true)
{
    AddPages(new DiaGrAnaSlideGeneral(kGeneralPageCaption, Copy()), new DiaInputMini(kAccessPageCaption));
}

} // namespace td
