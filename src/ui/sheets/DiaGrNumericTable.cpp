#include "ui/sheets/DiaGrNumericTable.h"

#include "ui/sheets/DiaGrDiagramInput.h"
#include "ui/sheets/DiaGrNumericTableGeneral.h"

namespace td {

namespace {

using Page = DiaGrNumericTableGeneral;
using Input = DiaGrDiagramInput;
using enum AnalogItemKind;
constexpr AnalogItemPage kGeneral = AnalogItemPage::General;
constexpr AnalogItemPage kAccess = AnalogItemPage::Access;
template <auto Member>
constexpr auto field = &AnalogField<DGrNumericTable, Member>;

constexpr int kGainItem = 3;
constexpr int kOffsetItem = 6;
constexpr AnalogItem<DGrNumericTable> kItems[] = {
    {{kAccess, Check, Input::kEnableInputId}, field<&DGrNumericTable::man>},
    {{kGeneral, Check, Page::kZeroFillId}, field<&DGrNumericTable::zeroFill>},
    {{kGeneral, Unsigned, Page::kDecimalsId, 152}, field<&DGrNumericTable::decimals>},
    {{kGeneral, Real, Page::kGainEditId, 156}, field<&DGrNumericTable::gain>},
    {{kAccess, Real, Input::kMaxEditId, Input::kMaxLabelId}, field<&DGrNumericTable::maxValue>},
    {{kAccess, Real, Input::kMinEditId, Input::kMinLabelId}, field<&DGrNumericTable::minValue>},
    {{kGeneral, Real, Page::kOffsetEditId, 155}, field<&DGrNumericTable::offset>},
    {{kGeneral, Unsigned, Page::kPositionsId, 151}, field<&DGrNumericTable::positions>},
    {{kGeneral, Radio, Page::kAlignments[0].id, 0, &kAnalogRadioGroup<Page::kAlignments, 1>},
     field<&DGrNumericTable::adjust>},
    {{kGeneral, Colour, Page::kTextColorId}, field<&DGrNumericTable::textColor>},
    {{kGeneral, Colour, Page::kBgColorId}, field<&DGrNumericTable::bgColor>},
    {{kAccess, SecurityLevel, Input::kLevelComboId}, field<&DGrNumericTable::securityLevel>},
    {{kGeneral, Radio, Page::kTableBorders[0].id, 0, &kAnalogRadioGroup<Page::kTableBorders, 0>},
     field<&DGrNumericTable::tableFrame>},
    {{kGeneral, Radio, Page::kItemBorders[0].id, 0, &kAnalogRadioGroup<Page::kItemBorders, 0>},
     field<&DGrNumericTable::itemFrame>},
    {{kAccess, Radio, Input::kDirections[0].id, 0, &kAnalogRadioGroup<Input::kDirections, 1>},
     field<&DGrNumericTable::direction>},
    {{kGeneral, Unsigned, Page::kColumnsId, 158}, field<&DGrNumericTable::columns>},
    {{kGeneral, Unsigned, Page::kRowsId, 159}, field<&DGrNumericTable::rows>},
};

} // namespace

DiaGrNumericTable::DiaGrNumericTable(DGrNumericTable& object) : AnalogObjectSheet(kTitle, object, kItems, false)
{
    AddPages(new DiaGrNumericTableGeneral(kGeneralPageCaption, Copy()), new DiaGrDiagramInput(kAccessPageCaption));
}

void DiaGrNumericTable::InitBinder()
{
    AttachNumericScaling(true, kGainItem, kOffsetItem);
}

} // namespace td
