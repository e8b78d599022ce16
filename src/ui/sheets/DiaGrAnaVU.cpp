/*
 * Maps the controls of the VU meter's general page to the fields of a DGrAnaVU and opens the sheet
 * with that page, built on the sheet's copy, and no access page.
 */
#include "ui/sheets/DiaGrAnaVU.h"

#include "ui/sheets/AnalogItemPages.h"
#include "ui/sheets/DiaGrAnaVUGeneral.h"

namespace td {

namespace {

using VUPage = DiaGrAnaVUGeneral;
using enum AnalogItemKind;
// Supplies the AnalogField instance for the member named in a row.
template <auto Member>
constexpr auto vuField = &AnalogField<DGrAnaVU, Member>;

// The gain row lists no label id, unlike the offset row with its 155. This matches the page, which
// passes 0 for the gain's label, so the two places must be changed together.
constexpr AnalogItem<DGrAnaVU> kVUItems[] = {
    {{kGeneral, Real, VUPage::kGainEditId}, vuField<&DGrAnaVU::gain>},
    {{kGeneral, Real, VUPage::kMaxEditId, 154}, vuField<&DGrAnaVU::maxValue>},
    {{kGeneral, Real, VUPage::kMinEditId, 153}, vuField<&DGrAnaVU::minValue>},
    {{kGeneral, Real, VUPage::kOffsetEditId, 155}, vuField<&DGrAnaVU::offset>},
    {{kGeneral, Real, VUPage::kScaleDivId, 157}, vuField<&DGrAnaVU::scaleDiv>},
    {{kGeneral, Real, VUPage::kScaleTicId, 158}, vuField<&DGrAnaVU::scaleTic>},
    {{kGeneral, Colour, VUPage::kScaleColorId}, vuField<&DGrAnaVU::scaleColor>},
    {{kGeneral, Colour, VUPage::kNeedleColorId}, vuField<&DGrAnaVU::needleColor>},
    {{kGeneral, Colour, VUPage::kBgColorId}, vuField<&DGrAnaVU::bgColor>},
    {{kGeneral, Border, kBorderNoneId}, vuField<&DGrAnaVU::frame>},
};

} // namespace

DiaGrAnaVU::DiaGrAnaVU(DGrAnaVU& object) : AnalogObjectSheet(kTitle, object, kVUItems, true)
{
    AddPages(new DiaGrAnaVUGeneral(kGeneralPageCaption, Copy()), nullptr);
}

} // namespace td
