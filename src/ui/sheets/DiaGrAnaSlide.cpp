/*
 * Maps the slide's controls on two pages to the fields of a DGrAnaSlide. The constructor passes
 * the constant table to the base and then adds the general page, built on the sheet's copy, and
 * the small access page. The kind and page in each row must agree with the control that carries
 * the id.
 */
#include "ui/sheets/DiaGrAnaSlide.h"

#include "ui/sheets/AnalogItemPages.h"
#include "ui/sheets/DiaGrAnaSlideGeneral.h"
#include "ui/sheets/DiaInputMini.h"

namespace td {

namespace {

using SlidePage = DiaGrAnaSlideGeneral;
using enum AnalogItemKind;
// Shortens the rows below: the member pointer alone picks the AnalogField instance.
template <auto Member>
constexpr auto slideField = &AnalogField<DGrAnaSlide, Member>;

// The man and securityLevel rows belong to the access page, the others to the general page. The
// direction is one row for the whole radio group: it carries the first button's id 413, and
// kDirections supplies the values, 1 for "&Up" and 2 for "&Right".
constexpr AnalogItem<DGrAnaSlide> kSlideItems[] = {
    {{kAccess, Check, DiaInputMini::kEnableInputId}, slideField<&DGrAnaSlide::man>},
    {{kGeneral, Real, SlidePage::kGainEditId, 156}, slideField<&DGrAnaSlide::gain>},
    {{kGeneral, Real, SlidePage::kMaxEditId, 154}, slideField<&DGrAnaSlide::maxValue>},
    {{kGeneral, Real, SlidePage::kMinEditId, 153}, slideField<&DGrAnaSlide::minValue>},
    {{kGeneral, Real, SlidePage::kOffsetEditId, 155}, slideField<&DGrAnaSlide::offset>},
    {{kGeneral, Real, SlidePage::kScaleDivId, 157}, slideField<&DGrAnaSlide::scaleDiv>},
    {{kGeneral, Real, SlidePage::kScaleTicId, 158}, slideField<&DGrAnaSlide::scaleTic>},
    {{kGeneral, Radio, SlidePage::kDirections[0].id, 0, &kAnalogRadioGroup<SlidePage::kDirections, 1>},
     slideField<&DGrAnaSlide::direction>},
    {{kGeneral, Colour, SlidePage::kScaleColorId}, slideField<&DGrAnaSlide::scaleColor>},
    {{kGeneral, Colour, SlidePage::kButtonColorId}, slideField<&DGrAnaSlide::buttonColor>},
    {{kGeneral, Colour, SlidePage::kBgColorId}, slideField<&DGrAnaSlide::bgColor>},
    {{kAccess, SecurityLevel, DiaInputMini::kLevelComboId}, slideField<&DGrAnaSlide::securityLevel>},
    {{kGeneral, Border, kBorderNoneId}, slideField<&DGrAnaSlide::frame>},
};

} // namespace

DiaGrAnaSlide::DiaGrAnaSlide(DGrAnaSlide& object) : AnalogObjectSheet(kTitle, object, kSlideItems, true)
{
    // The access page gets only its caption; its controls reach the object through the two kAccess
    // rows.
    AddPages(new DiaGrAnaSlideGeneral(kGeneralPageCaption, Copy()), new DiaInputMini(kAccessPageCaption));
}

} // namespace td
