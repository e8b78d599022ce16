/*
 * Drives the sheet of a table object from one constant list, in which each entry names a page, a
 * kind of control, a control id and the object field behind it. The constructor hands the list to
 * the base sheet and adds the general and access pages. InitBinder attaches the scaling group to
 * two entries of the list by their index.
 */
#include "ui/sheets/DiaGrNumericTable.h"

#include "ui/sheets/AnalogItemPages.h"
#include "ui/sheets/DiaGrDiagramInput.h"
#include "ui/sheets/DiaGrNumericTableGeneral.h"

namespace td {

namespace {

using TablePage = DiaGrNumericTableGeneral;
using Input = DiaGrDiagramInput;
using enum AnalogItemKind;
// Turns a member pointer into the address of the AnalogField instance for that member, which lets
// the entries below be constant expressions.
template <auto Member>
constexpr auto tableField = &AnalogField<DGrNumericTable, Member>;

// Zero-based positions in kTableItems: entry 3 is the gain and entry 6 the offset. Adding,
// removing or moving an entry ahead of them needs new values here, or the scaling would attach to
// other fields.
constexpr int kGainItem = 3;
constexpr int kOffsetItem = 6;
// The fourth value is the id of the control's label, such as 152 for the decimals. Radio entries
// put 0 there, give the id of their first button and add the list of buttons.
constexpr AnalogItem<DGrNumericTable> kTableItems[] = {
    {{kAccess, Check, Input::kEnableInputId}, tableField<&DGrNumericTable::man>},
    {{kGeneral, Check, TablePage::kZeroFillId}, tableField<&DGrNumericTable::zeroFill>},
    {{kGeneral, Unsigned, TablePage::kDecimalsId, 152}, tableField<&DGrNumericTable::decimals>},
    {{kGeneral, Real, TablePage::kGainEditId, 156}, tableField<&DGrNumericTable::gain>},
    {{kAccess, Real, Input::kMaxEditId, Input::kMaxLabelId}, tableField<&DGrNumericTable::maxValue>},
    {{kAccess, Real, Input::kMinEditId, Input::kMinLabelId}, tableField<&DGrNumericTable::minValue>},
    {{kGeneral, Real, TablePage::kOffsetEditId, 155}, tableField<&DGrNumericTable::offset>},
    {{kGeneral, Unsigned, TablePage::kPositionsId, 151}, tableField<&DGrNumericTable::positions>},
    {{kGeneral, Radio, TablePage::kAlignments[0].id, 0, &kAnalogRadioGroup<TablePage::kAlignments, 1>},
     tableField<&DGrNumericTable::adjust>},
    {{kGeneral, Colour, TablePage::kTextColorId}, tableField<&DGrNumericTable::textColor>},
    {{kGeneral, Colour, TablePage::kBgColorId}, tableField<&DGrNumericTable::bgColor>},
    {{kAccess, SecurityLevel, Input::kLevelComboId}, tableField<&DGrNumericTable::securityLevel>},
    {{kGeneral, Radio, TablePage::kTableBorders[0].id, 0, &kAnalogRadioGroup<TablePage::kTableBorders, 0>},
     tableField<&DGrNumericTable::tableFrame>},
    {{kGeneral, Radio, TablePage::kItemBorders[0].id, 0, &kAnalogRadioGroup<TablePage::kItemBorders, 0>},
     tableField<&DGrNumericTable::itemFrame>},
    {{kAccess, Radio, Input::kDirections[0].id, 0, &kAnalogRadioGroup<Input::kDirections, 1>},
     tableField<&DGrNumericTable::direction>},
    {{kGeneral, Unsigned, TablePage::kColumnsId, 158}, tableField<&DGrNumericTable::columns>},
    {{kGeneral, Unsigned, TablePage::kRowsId, 159}, tableField<&DGrNumericTable::rows>},
};

} // namespace

DiaGrNumericTable::DiaGrNumericTable(DGrNumericTable& object) : AnalogObjectSheet(kTitle, object, kTableItems, false)
{
    // The general page needs the copy at construction because it passes the copy's startIO to its
    // base class.
    AddPages(new DiaGrNumericTableGeneral(kGeneralPageCaption, Copy()), new DiaGrDiagramInput(kAccessPageCaption));
}

void DiaGrNumericTable::InitBinder()
{
    AttachNumericScaling(true, kGainItem, kOffsetItem);
}

} // namespace td
