#include "ui/sheets/DiaGrAnaVU.h"

#include "ui/sheets/DiaGrAnaVUGeneral.h"

namespace td {

namespace {

using Page = DiaGrAnaVUGeneral;
using enum AnalogItemKind;
constexpr AnalogItemPage kGeneral = AnalogItemPage::General;
template <auto Member>
constexpr auto field = &AnalogField<DGrAnaVU, Member>;

constexpr AnalogItem<DGrAnaVU> kItems[] = {
    {{kGeneral, Real, Page::kGainEditId}, field<&DGrAnaVU::gain>},
    {{kGeneral, Real, Page::kMaxEditId, 154}, field<&DGrAnaVU::maxValue>},
    {{kGeneral, Real, Page::kMinEditId, 153}, field<&DGrAnaVU::minValue>},
    {{kGeneral, Real, Page::kOffsetEditId, 155}, field<&DGrAnaVU::offset>},
    {{kGeneral, Real, Page::kScaleDivId, 157}, field<&DGrAnaVU::scaleDiv>},
    {{kGeneral, Real, Page::kScaleTicId, 158}, field<&DGrAnaVU::scaleTic>},
    {{kGeneral, Colour, Page::kScaleColorId}, field<&DGrAnaVU::scaleColor>},
    {{kGeneral, Colour, Page::kNeedleColorId}, field<&DGrAnaVU::needleColor>},
    {{kGeneral, Colour, Page::kBgColorId}, field<&DGrAnaVU::bgColor>},
    {{kGeneral, Border, kBorderNoneId}, field<&DGrAnaVU::frame>},
};

} // namespace

DiaGrAnaVU::DiaGrAnaVU(DGrAnaVU& object) : AnalogObjectSheet(kTitle, object, kItems, true)
{
    AddPages(new DiaGrAnaVUGeneral(kGeneralPageCaption, Copy()), nullptr);
}

} // namespace td
