/*
 * Builds the X-Y diagram's property sheet and describes, from one constant table, how the values
 * of the working copy are tied to controls. The constructor adds the pages, and the access page
 * only when the copy supports the current-cursor signal. DescribeItem turns an index into a
 * binding by combining the table row, the page that owns the control and the value slot of the
 * same index. Signals are not in the table: they go through the sheet's address entries, which the
 * pages hold by reference and StoreBinders updates.
 */
#include "ui/sheets/DiaGrDiagram.h"

#include "ui/sheets/AnalogItemPages.h"
#include "ui/sheets/DiaGrDiagramCurves.h"
#include "ui/sheets/DiaGrDiagramDynamics.h"
#include "ui/sheets/DiaGrDiagramGeneral.h"
#include "ui/sheets/SharedPages.h"

#include <algorithm>

namespace td {

namespace {

using General = DiaGrDiagramGeneral;
using Curves = DiaGrDiagramCurves;
using Access = DiaGrDiagramDynamics;
using enum AnalogItemKind;
// Points to the accessor instantiated for one member. A row names no object, so the table can be
// constexpr, and DescribeItem supplies the copy when it calls the accessor.
template <auto Member>
constexpr auto field = &AnalogField<DGrDiagram, Member>;
// The same for a member with one element per curve. Curve counts from zero, so index 1 of regCount
// is the second curve's count.
template <auto Member, size_t Curve>
constexpr auto entry = &AnalogEntry<DGrDiagram, Member, Curve>;

// Items 21 on: the second curve's, described only where the terminal draws two curves.
constexpr AnalogItem<DGrDiagram> kItems[] = {
    {{kGeneral, Real, General::kXMaxId, 156}, field<&DGrDiagram::xMaxValue>},
    {{kGeneral, Real, General::kXMinId, 155}, field<&DGrDiagram::xMinValue>},
    {{kGeneral, Real, General::kXScaleDivId, 161}, field<&DGrDiagram::xScaleDiv>},
    {{kGeneral, Real, General::kXScaleTicId, 162}, field<&DGrDiagram::xScaleTic>},
    {{kGeneral, Real, General::kYMaxId, 549}, field<&DGrDiagram::yMaxValue>},
    {{kGeneral, Real, General::kYMinId, 539}, field<&DGrDiagram::yMinValue>},
    {{kGeneral, Real, General::kYScaleDivId, 537}, field<&DGrDiagram::yScaleDiv>},
    {{kGeneral, Real, General::kYScaleTicId, 538}, field<&DGrDiagram::yScaleTic>},
    {{kGeneral, Colour, General::kScaleColorId}, field<&DGrDiagram::scaleColor>},
    {{kGeneral, Colour, General::kBgColorId}, field<&DGrDiagram::bgColor>},
    {{kGeneral, Border, kBorderNoneId}, field<&DGrDiagram::frame>},
    {{kGeneral, Colour, General::kGridColorId}, field<&DGrDiagram::gridColor>},
    {{kGeneral, Check, General::kGridId}, field<&DGrDiagram::grid>},
    {{kCurves, Radio, Curves::kThicknesses[0].id, Curves::kThicknessGroupId,
      &kAnalogRadioGroup<Curves::kThicknesses, 1>},
     field<&DGrDiagram::curveThickness>},
    {{kDynamics, Unsigned, Access::kXEditStepId, Access::kXEditStepLabelId}, field<&DGrDiagram::xEditStep>},
    {{kDynamics, Unsigned, Access::kYEditStepId, Access::kYEditStepLabelId}, field<&DGrDiagram::yEditStep>},
    {{kCurves, Unsigned, Curves::kRegCountIds[0], Curves::kRegCountLabelIds[0]}, entry<&DGrDiagram::regCount, 0>},
    {{kCurves, Radio, Curves::kValueForms1[0].id, 0, &kAnalogRadioGroup<Curves::kValueForms1, 1>},
     entry<&DGrDiagram::valueForm, 0>},
    {{kCurves, Colour, Curves::kCurveColorIds[0]}, entry<&DGrDiagram::curveColor, 0>},
    {{kDynamics, Check, Access::kEnableInput1Id}, entry<&DGrDiagram::man, 0>},
    {{kCurves, Text, Curves::kGraphNameIds[0], Curves::kGraphNameLabelIds[0]}, entry<&DGrDiagram::graphName, 0>},
    {{kCurves, Unsigned, Curves::kRegCountIds[1], Curves::kRegCountLabelIds[1]}, entry<&DGrDiagram::regCount, 1>},
    {{kCurves, Radio, Curves::kValueForms2[0].id, 0, &kAnalogRadioGroup<Curves::kValueForms2, 1>},
     entry<&DGrDiagram::valueForm, 1>},
    {{kCurves, Colour, Curves::kCurveColorIds[1]}, entry<&DGrDiagram::curveColor, 1>},
    {{kDynamics, Check, Access::kEnableInput2Id}, entry<&DGrDiagram::man, 1>},
    {{kCurves, Text, Curves::kGraphNameIds[1], Curves::kGraphNameLabelIds[1]}, entry<&DGrDiagram::graphName, 1>},
};
// DescribeItem uses one index for kItems and for m_values, which is sized by kTwoCurveItems, so a
// new row needs the constant raised with it. A row that also applies with one curve must stand
// before item 21 and raise kOneCurveItems too.
static_assert(std::size(kItems) == static_cast<size_t>(DiaGrDiagram::kTwoCurveItems));

} // namespace

// The curves and access pages keep references to address entries that are members of this sheet,
// so they may use them only while the sheet exists.
DiaGrDiagram::DiaGrDiagram(DGrDiagram& object)
    : ConverterCheckedSheet(kTitle, object), m_general(new DiaGrDiagramGeneral(kGeneralPageCaption)),
      m_curves(new DiaGrDiagramCurves(kCurvesPageCaption, m_x, m_y))
{
    AddPage(m_general);
    AddPage(m_curves);
    m_font = AddFontPage(*this, Copy());
    // Without support m_access stays null. The getters for the current graph and cursor entries
    // then return null, and StoreBinders stops after the curve signals.
    if (Copy().currentCursorIO.IsSupported()) {
        m_access = new DiaGrDiagramDynamics(kAccessPageCaption, m_currentCurve, m_currentCursor);
        AddPage(m_access);
    }
    m_dynamics = AddDynamicsPage(*this, Copy());
}

int32_t DiaGrDiagram::CurveCount()
{
    // The converter is tested before it is asked, and an answer below one is raised to one: 0
    // gives 1, 2 stays 2.
    return DGrDiagram::Converter() ? std::max(DGrDiagram::CurveCount(), 1) : 1;
}

bool DiaGrDiagram::DescribeItem(int n, FieldBinding& record)
{
    // Clearing first means that a false return leaves no binding from an earlier call in the
    // record.
    record.Clear();
    // With one curve the valid indexes are 0 to 20, the last being the first graph name, and 21
    // returns false. With two curves they run to 25.
    const int items = CurveCount() > 1 ? kTwoCurveItems : kOneCurveItems;
    if (n < 0 || n >= items)
        return false;
    const AnalogItem<DGrDiagram>& item = kItems[static_cast<size_t>(n)];
    QWidget* owner = nullptr;
    // The rows marked kDynamics reach the default branch, so their owner is the access page, which
    // is null when that page was not added. These are the edit steps and the operator input of
    // each curve.
    switch (item.spec.page) {
    case AnalogItemPage::General: owner = m_general; break;
    case AnalogItemPage::Curves: owner = m_curves; break;
    default: owner = m_access; break;
    }
    // An item of a page the sheet did not add names no page and is skipped.
    DescribeAnalogItem(record, item.spec, item.field(Copy()), owner, nullptr, m_values[static_cast<size_t>(n)]);
    // True is returned for a skipped item as well, so the numbering stays equal to the table's
    // whichever pages exist.
    return true;
}

void DiaGrDiagram::StoreBinders()
{
    for (IOAddressEntry* entry : {&m_x[0], &m_y[0], &m_x[1], &m_y[1]})
        entry->UpdateData(true);
    // The two remaining entries belong to the access page and are left alone when the sheet has
    // none.
    if (!m_access)
        return;
    m_currentCurve.UpdateData(true);
    m_currentCursor.UpdateData(true);
}

} // namespace td
