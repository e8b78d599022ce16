/*
 * Runs the property sheet of a trend: it adds the pages and ties each value to its control by an
 * item number. The general items come first, straight from a table, and then a fixed number of
 * items for each curve; DescribeItem turns a number into a table row, and m_values holds the value
 * behind it. The terminal's converter decides how many curves there are and whether the Y values
 * are edited as integers. Signals are not items and are stored by StoreBinders, while the object's
 * size is compared with the last stored one to check the project memory.
 */
#include "ui/sheets/DiaGrTrend.h"

#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "core/Validation.h"
#include "ui/sheets/AnalogItemPages.h"
#include "ui/sheets/DiaGrTrendCurves.h"
#include "ui/sheets/DiaGrTrendDynamics.h"
#include "ui/sheets/DiaGrTrendGeneral.h"
#include "ui/sheets/SharedPages.h"

#include <algorithm>

namespace td {

namespace {

using General = DiaGrTrendGeneral;
using Curves = DiaGrTrendCurves;
using enum AnalogItemKind;
constexpr int32_t kProjectSizeTooLarge = 1026;
// The most curves a trend holds, and the longest time text where no converter says.
constexpr int kMaxCurves = DiaGrTrendCurves::kCurves;
constexpr int32_t kTimeTextLength = 8;
// The tables hold accessor functions instead of references, so they can be constant and still be
// applied to the current working copy at describing time.
template <auto Member>
constexpr auto trendField = &AnalogField<DGrTrend, Member>;

// The Y values, items 0 to 3, where the terminal keeps the trend's values as integers.
constexpr AnalogItem<DGrTrend> kIntegerItems[] = {
    {{kGeneral, RealAsInteger, General::kIntegerYMaxId, General::kYMaxLabelId}, trendField<&DGrTrend::maxValue>},
    {{kGeneral, RealAsInteger, General::kIntegerYMinId, General::kYMinLabelId}, trendField<&DGrTrend::minValue>},
    {{kGeneral, RealAsUnsigned, General::kIntegerYDivId, General::kYDivLabelId}, trendField<&DGrTrend::scaleDiv>},
    {{kGeneral, RealAsUnsigned, General::kIntegerYTicId, General::kYTicLabelId}, trendField<&DGrTrend::scaleTic>},
};

// The items before the curves', the Y values as reals.
constexpr AnalogItem<DGrTrend> kTrendItems[] = {
    {{kGeneral, Real, General::kRealYMaxId, General::kYMaxLabelId}, trendField<&DGrTrend::maxValue>},
    {{kGeneral, Real, General::kRealYMinId, General::kYMinLabelId}, trendField<&DGrTrend::minValue>},
    {{kGeneral, RealAsFloat, General::kRealYDivId, General::kYDivLabelId}, trendField<&DGrTrend::scaleDiv>},
    {{kGeneral, RealAsFloat, General::kRealYTicId, General::kYTicLabelId}, trendField<&DGrTrend::scaleTic>},
    {{kGeneral, Text, General::kTimeDivId, 164}, trendField<&DGrTrend::timeScaleDiv>},
    {{kGeneral, Text, General::kTimeTicId, 165}, trendField<&DGrTrend::timeScaleTic>},
    {{kGeneral, Unsigned, General::kSampleCountId, 162}, trendField<&DGrTrend::xSampleCount>},
    {{kGeneral, Text, General::kSampleIntervalId, 161}, trendField<&DGrTrend::xSampleInt>},
    {{kGeneral, Text, General::kTimeRangeId, 163}, trendField<&DGrTrend::xTimeRange>},
    {{kGeneral, Radio, General::kYScales[0].id, 0, &kAnalogRadioGroup<General::kYScales, 1>},
     trendField<&DGrTrend::yScale>},
    {{kGeneral, Name, General::kNameId, General::kNameLabelId}, trendField<&DGrTrend::name>},
    {{kGeneral, Colour, General::kGridColorId}, trendField<&DGrTrend::gridColor>},
    {{kGeneral, Colour, General::kBgColorId}, trendField<&DGrTrend::bgColor>},
    {{kGeneral, Check, General::kGridId}, trendField<&DGrTrend::grid>},
    {{kGeneral, Colour, General::kScaleColorId}, trendField<&DGrTrend::scaleColor>},
    {{kGeneral, Border, kBorderNoneId}, trendField<&DGrTrend::frame>},
    {{kGeneral, Unsigned, General::kSampleFullLimitId, 166}, trendField<&DGrTrend::sampleFullLimit>},
};
// The position in the table is the item number, and the curve items start right after the last
// row. The assertion catches a wrong count but not a changed order, on which InitBinder relies for
// items 0 and 1.
static_assert(std::size(kTrendItems) == static_cast<size_t>(DiaGrTrend::kGeneralItems));

// Gain, offset and colour of a curve, each row of one curve's field; the field is picked
// out by the curve at describing time.
struct CurveItem {
    AnalogItemKind kind;
    // The pointers to members name a kind of control, not one control; applied to a curve's entry
    // in kCurveIds they give the actual id, so one row serves every curve.
    int32_t DiaGrTrendCurves::CurveIds::*control;
    int32_t DiaGrTrendCurves::CurveIds::*label;
    DDataField& (*field)(DGrTrend& copy, size_t curve);
};

constexpr CurveItem kCurveItems[] = {
    {Real, &Curves::CurveIds::gain, &Curves::CurveIds::gainLabel,
     [](DGrTrend& copy, size_t curve) -> DDataField& { return copy.gain[curve]; }},
    {Real, &Curves::CurveIds::offset, &Curves::CurveIds::offsetLabel,
     [](DGrTrend& copy, size_t curve) -> DDataField& { return copy.offset[curve]; }},
    {Colour, &Curves::CurveIds::colour, nullptr,
     [](DGrTrend& copy, size_t curve) -> DDataField& { return copy.plotColor[curve]; }},
};
// DescribeItem divides by this count to find the curve, so a row added here without changing it
// would shift all later items.
static_assert(std::size(kCurveItems) == static_cast<size_t>(DiaGrTrend::kItemsPerCurve));

} // namespace

DiaGrTrend::DiaGrTrend(DGrTrend& object)
    : ConverterCheckedSheet(kTitle, object),
      m_general(new DiaGrTrendGeneral(kGeneralPageCaption, object, m_enable, m_sampleFull, m_erase)),
      m_curves(new DiaGrTrendCurves(kCurvesPageCaption, m_curveSignals))
{
    // The size at opening is the first baseline for FitsProjectMemory.
    m_storedSize = editedObjectSize();
    AddPage(m_general);
    AddPage(m_curves);
    m_font = AddFontPage(*this, Copy());
    m_dynamics = AddDynamicsPage(*this, Copy());
    // The page for the Y limit signals is added only if there is no dynamics page and the object
    // supports such a signal. StoreBinders later tests m_registers to learn which case applies.
    if (!m_dynamics && Copy().yMaxValueIO.IsSupported()) {
        m_registers = new DiaGrTrendDynamics(kDynamicsPageCaption, m_yMin, m_yMax);
        AddPage(m_registers);
    }
}

int32_t DiaGrTrend::CurveCount()
{
    // The clamp keeps the curve index within the curve tables: a reported 0 becomes 1, and a count
    // above kMaxCurves becomes kMaxCurves. Without a converter there are two curves.
    return DGrTrend::Converter() ? std::clamp(DGrTrend::CurveCount(), 1, kMaxCurves) : 2;
}

bool DiaGrTrend::UsesIntegerValues()
{
    TOGrTrend* family = DGrTrend::Converter();
    return family && family->UsesClassicDialog();
}

int32_t DiaGrTrend::MaxTimeTextLength()
{
    TOGrTrend* family = DGrTrend::Converter();
    return family ? family->GetMaxTextLength() : kTimeTextLength;
}

bool DiaGrTrend::DescribeItem(int n, FieldBinding& record)
{
    // Clearing comes before the range test, so a refused number does not leave an earlier binding
    // in the record.
    record.Clear();
    // With 17 general items and two curves of 3 items, the valid numbers are 0 to 22.
    if (n < 0 || n >= kGeneralItems + CurveCount() * kItemsPerCurve)
        return false;
    const auto at = static_cast<size_t>(n);
    AnalogItemValue& value = m_values[at];
    if (n < kGeneralItems) {
        // Only the first four items have an integer form. The size test therefore also guards the
        // index into kIntegerItems; from item 4 on, kTrendItems is used in both modes.
        const AnalogItem<DGrTrend>& item =
            n < static_cast<int>(std::size(kIntegerItems)) && UsesIntegerValues() ? kIntegerItems[at] : kTrendItems[at];
        DescribeAnalogItem(record, item.spec, item.field(Copy()), m_general, nullptr, value);
        return true;
    }
    // Item 21, for example, is 4 past the 17 general items: 4 / 3 gives curve 1 and 4 % 3 gives
    // row 1, the offset of the second curve.
    const auto curve = static_cast<size_t>((n - kGeneralItems) / kItemsPerCurve);
    const CurveItem& item = kCurveItems[static_cast<size_t>((n - kGeneralItems) % kItemsPerCurve)];
    const Curves::CurveIds& ids = Curves::kCurveIds[curve];
    // The colour row has a null label pointer, which must not be applied to the ids; it is
    // described with label id 0.
    const AnalogItemSpec spec {kCurves, item.kind, ids.*item.control, item.label ? ids.*item.label : 0};
    DescribeAnalogItem(record, spec, item.field(Copy(), curve), m_curves, nullptr, value);
    return true;
}

void DiaGrTrend::InitBinder()
{
    // Item 1 is the Y minimum and item 0 the maximum, hence the order. The curves page receives
    // addresses inside m_values, in real and integer form, since either may be the one being
    // edited.
    m_curves->SetRangeSource(m_general, &m_values[1].real, &m_values[0].real, &m_values[1].integer,
                             &m_values[0].integer);
}

void DiaGrTrend::StoreBinders()
{
    // All curve entries are updated, whatever CurveCount() says.
    for (IOAddressEntry& entry : m_curveSignals)
        entry.UpdateData(true);
    for (IOAddressEntry* entry : {&m_enable, &m_sampleFull, &m_erase})
        entry->UpdateData(true);
    // The Y limit entries belong to the page that may not have been added, so they are left alone
    // without it.
    if (!m_registers)
        return;
    m_yMax.UpdateData(true);
    m_yMin.UpdateData(true);
}

void DiaGrTrend::FinishApply()
{
    // The applied size becomes the new baseline, so the next check counts only growth since this
    // apply.
    m_storedSize = editedObjectSize();
}

bool DiaGrTrend::FitsProjectMemory()
{
    // Only growth has to fit: from a stored 400 to 460, the project is asked for 60 more. An
    // object that shrank or kept its size passes without asking.
    const int32_t size = editedObjectSize();
    if (size <= m_storedSize || CheckProjectMemory(GetCurrentProject(), size - m_storedSize))
        return true;
    // On failure the user is taken to the sample count; its page is brought to the front first so
    // that the focused control can be seen.
    SetActivePage(m_general);
    if (QWidget* count = FindDialogItem(m_general, DiaGrTrendGeneral::kSampleCountId))
        count->setFocus(Qt::OtherFocusReason);
    CheckValidationCode(kProjectSizeTooLarge);
    ShowValidationError();
    return false;
}

} // namespace td
