/*
 * Holds the behaviour of a diagram whose two curve slots are always present but used only as far
 * as the current model's converter draws them. CurveCount asks the converter anew on each call,
 * and field listing, checking, reference collection and printing all take their limit from it, so
 * their results can change with the terminal. Loops over the curve arrays also stop at kCurves,
 * which keeps the index inside the arrays whatever the converter answers. Without a converter the
 * count is 0 and those loops do nothing.
 */
#include "objects/graphics/DGrDiagram.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectTestSeam.h"
#include "driverhost/CRefIOTable.h"
#include "objects/graphics/DGrAscii.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace td {

namespace {

// The row count given to the EnumArray below must match these rows, and Form::GetEnumCount returns
// the same 2; a new form needs all three changed together.
EnumEntry g_formRows[] = {
    {DGrDiagram::kLine, {}, "Line", 10224, 0},
    {DGrDiagram::kBar, {}, "Bar", 10225, 0},
};
EnumArray g_forms(g_formRows, 2);

EnumEntry g_thicknessRows[] = {
    {DGrDiagram::kThin, {}, "Thin", 10226, 0},
    {DGrDiagram::kThick, {}, "Thick", 10227, 0},
};
EnumArray g_thicknesses(g_thicknessRows, 2);

constexpr uint32_t kDiagramSignalLabel = 14561;
constexpr uint32_t kDiagramMinValueLabel = 14562;
constexpr uint32_t kDiagramMaxValueLabel = 14563;
constexpr uint32_t kDiagramStoredSamplesLabel = 14566;
constexpr uint32_t kDiagramScaleLabel = 14568;
constexpr uint32_t kDiagramScaleDivLabel = 14569;
constexpr uint32_t kDiagramScaleTicLabel = 14570;
constexpr uint32_t kDiagramPointsLabel = 14571;
constexpr uint32_t kDiagramFrameLabel = 14573;
constexpr uint32_t kDiagramGridLabel = 14578;

// Rows 1 to 25 of the field list; the second curve's rows follow while the model draws two.
constexpr int kOneCurveFields = 25;

// Curves are numbered from 0 in the printout: the first gets ", 0" and the second ", 1".
std::string curveSuffix(int32_t curve)
{
    return FormatC(", %d", curve);
}

} // namespace

EnumArray& DGrDiagram::Form::GetEnumArray() const
{
    // The rows start with empty texts, so the array is handed out through LoadTexts rather than
    // directly.
    return g_forms.LoadTexts();
}

EnumArray& DGrDiagram::Thickness::GetEnumArray() const
{
    return g_thicknesses.LoadTexts();
}

DGrDiagram::DGrDiagram()
{
    ApplyConverterDefaults();
}

bool DGrDiagram::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrDiagram&>(object);
    *ref = FieldRef();
    // One entry of the field list. The index is the curve number for a field held per curve and -1
    // for a field the whole diagram shares.
    struct Row {
        DDataField* field;
        int32_t index;
    };
    // Generic because each per-curve array has its own element type; the row keeps only the
    // address as a DDataField.
    const auto curve = [](auto& array, int32_t index) { return Row {&array[static_cast<size_t>(index)], index}; };
    const Row rows[] = {
        curve(self.regCount, 0),   curve(self.yIO, 0),        {&self.yMinValue, -1},     {&self.yMaxValue, -1},
        {&self.yScaleDiv, -1},     {&self.yScaleTic, -1},     curve(self.xIO, 0),        {&self.xMinValue, -1},
        {&self.xMaxValue, -1},     {&self.xScaleDiv, -1},     {&self.xScaleTic, -1},     curve(self.valueForm, 0),
        {&self.bgColor, -1},       {&self.scaleColor, -1},    curve(self.curveColor, 0), {&self.frame, -1},
        {&self.grid, -1},          {&self.gridColor, -1},     curve(self.man, 0),        {&self.curveThickness, -1},
        {&self.currentCursorIO, -1}, {&self.currentCurveIO, -1}, {&self.xEditStep, -1},  {&self.yEditStep, -1},
        curve(self.graphName, 0),  curve(self.regCount, 1),   curve(self.yIO, 1),        curve(self.xIO, 1),
        curve(self.valueForm, 1),  curve(self.curveColor, 1), curve(self.man, 1),        curve(self.graphName, 1),
    };
    // The second curve's rows must stay at the end, since the list is shortened just by lowering
    // the count. With two curves n runs from 0 to 31 and n = 25 gives regCount[1] with index 1;
    // with one curve n = 25 already returns false. A new shared field belongs before the second
    // curve's rows, and kOneCurveFields must grow with it.
    const int count = CurveCount() > 1 ? static_cast<int>(std::size(rows)) : kOneCurveFields;
    if (n < 0 || n >= count)
        return false;
    ref->field = rows[n].field;
    ref->index = rows[n].index;
    return true;
}

int32_t DGrDiagram::CurveCount()
{
    TOGrDiagram* family = Converter();
    return family ? family->GetCurveCount() : 0;
}

bool DGrDiagram::Check(DBase*)
{
    TOGrDiagram* family = Converter();
    DDataField* failing = nullptr;
    // The converter's check runs before the signals are looked at, so its result is reported even
    // when the connection test below fails. Without a converter this is false.
    const bool checked = family && ReportCheckResult(*this, CheckValidationCode(family->CheckAll(*this, failing)));
    // A signal the model does not have counts as set.
    const auto set = [](const DIOValue& io) { return !io.IsSupported() || !io.IsEmpty(); };
    bool connected = false;
    for (int32_t n = 0; n < CurveCount() && n < kCurves; ++n) {
        const auto at = static_cast<size_t>(n);
        // One drawn curve with both signals is enough; X set on one curve and Y on the other does
        // not count.
        connected = connected || (set(xIO[at]) && set(yIO[at]));
    }
    // Outside the project test a missing signal is tolerated and the converter's result stands
    // alone.
    if (connected || !IsProjectTestActive())
        return checked;
    CheckIONotEmpty(*this, xIO[0]);
    CheckIONotEmpty(*this, yIO[0]);
    // An unconnected diagram fails the project test even if the converter accepted it.
    return false;
}

bool DGrDiagram::CollectIOReferences(CRefIOTable& table)
{
    // The generic pass comes first; the loops below add only the registers after each signal's
    // first one.
    if (!ConverterLeaf::CollectIOReferences(table))
        return false;
    for (int32_t n = 0; n < CurveCount() && n < kCurves; ++n) {
        const auto at = static_cast<size_t>(n);
        const uint32_t points = regCount[at].GetValue();
        for (DIOValue* signal : {static_cast<DIOValue*>(&xIO[at]), static_cast<DIOValue*>(&yIO[at])}) {
            if (!signal->IsSupported() || signal->IsEmpty())
                continue;
            // The walk moves a copy, so the field keeps its configured address while serving as
            // the signal the references are listed under.
            DIOValue point(*signal);
            // Starts at 1 because the signal itself is the first point: 5 points add 4 references,
            // and 0 or 1 point adds none. The copy moves one word per step, so the steps add up.
            for (uint32_t step = 1; step < points; ++step) {
                // A refused address or table entry ends the collection early but is not reported
                // as a failure.
                if (!DGrAscii::AdvanceWords(point, 1) || !table.AddReference(point, *this, *signal))
                    return true;
            }
        }
    }
    return true;
}

void DGrDiagram::SetRect(const GrRect& rect)
{
    if (TOGrDiagram* family = Converter())
        family->FitRect(*this, rect);
}

bool DGrDiagram::GetBgColor(DFColor& color) const
{
    color.SetValue(bgColor.GetValue());
    return true;
}

bool DGrDiagram::SetBgColor(const DFColor& color)
{
    bgColor.SetValue(color.GetValue());
    return true;
}

bool DGrDiagram::GetFgColor(DFColor& color) const
{
    color.SetValue(scaleColor.GetValue());
    return true;
}

bool DGrDiagram::SetFgColor(const DFColor& color)
{
    scaleColor.SetValue(color.GetValue());
    return true;
}

bool DGrDiagram::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return page.IsTableMode() ? PrintListForm(page) : PrintDetailForm(page);
}

bool DGrDiagram::PrintListForm(PrintContext& page)
{
    // Capped at the array size; with no converter it is 0, so the list form prints nothing and
    // still succeeds.
    const int32_t curves = std::min(CurveCount(), kCurves);
    for (int32_t n = 0; n < curves; ++n) {
        if (!PrintRow(page, GetNameStringId(), std::string(), regCount[static_cast<size_t>(n)].GetTextValue(),
                      std::string()))
            return false;
    }
    const int32_t width = page.GetPrintableWidth();
    // The Y signals as signal 1 of each curve, then the X signals as signal 2.
    const auto signals = [&](auto& array, const char* number) {
        // The array is a parameter because the X and Y signals have different field types.
        // Unsupported signals are skipped, but an empty supported one still gets its line.
        for (int32_t n = 0; n < curves; ++n) {
            DIOValue& io = array[static_cast<size_t>(n)];
            if (io.IsSupported()
                && !PrintColumns(page, LoadResString(kDiagramSignalLabel) + number,
                                 FormatIOForPrint(page, io, std::string(), width), "", ""))
                return false;
        }
        return true;
    };
    // All Y signals are printed before the first X signal, so with two curves the order is Y, Y,
    // X, X.
    return signals(yIO, " 1\t") && signals(xIO, " 2\t");
}

bool DGrDiagram::PrintDetailForm(PrintContext& page)
{
    const int32_t curves = std::min(CurveCount(), kCurves);
    if (!PrintHeading(page, GetNameStringId()))
        return false;
    for (int32_t n = 0; n < curves; ++n) {
        const auto at = static_cast<size_t>(n);
        const std::string label = LoadResString(kDiagramSignalLabel);
        // Here the signals are grouped by curve, X before Y, unlike in the list form. The label,
        // axis letter and suffix are joined, so the first X line's label ends in " X, 0".
        if (!PrintIOField(page, label + " X" + curveSuffix(n), xIO[at], std::string())
            || !PrintIOField(page, label + " Y" + curveSuffix(n), yIO[at], std::string()))
            return false;
    }
    const auto value = [&page](uint32_t labelId, const DDataField& field) {
        return page.PrintLabelValue(LoadResString(labelId), field.GetTextValue());
    };
    // A line per drawn curve of a field the model has and whose text is not empty.
    const auto perCurve = [&page, curves](uint32_t labelId, auto& array) {
        for (int32_t n = 0; n < curves; ++n) {
            const DDataField& field = array[static_cast<size_t>(n)];
            const std::string text = field.GetTextValue();
            // A skipped curve does not end the loop; only a line that fails to print does.
            if (field.IsSupported() && !text.empty()
                && !page.PrintLabelValue(LoadResString(labelId) + curveSuffix(n), text))
                return false;
        }
        return true;
    };
    // The X axis is shown by its stored samples (the tick interval) between the Y lines.
    return value(kDiagramScaleDivLabel, yScaleDiv) && value(kDiagramScaleTicLabel, yScaleTic)
           && value(kDiagramMinValueLabel, yMinValue) && value(kDiagramMaxValueLabel, yMaxValue)
           && value(kDiagramStoredSamplesLabel, xScaleTic) && value(kDiagramMinValueLabel, yMinValue)
           && value(kDiagramMaxValueLabel, yMaxValue) && perCurve(kDiagramPointsLabel, regCount)
           && perCurve(kDiagramScaleLabel, valueForm) && PrintFrameLine(page, kDiagramFrameLabel, frame)
           && page.PrintLabelValue(LoadResString(kDiagramGridLabel), FormatYesNo(grid.GetValue()));
}

} // namespace td
