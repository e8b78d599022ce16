/*
 * Implements a trend whose rules come mostly from the current terminal's converter: which curves
 * are drawn, which types a curve takes, how a rectangle is fitted and what the check reports. Six
 * curve slots exist throughout, so loops over drawn curves are bounded both by CurveCount and by
 * kCurves. EnumerateFields gives the field order that the terminal change walks. The free
 * functions at the end search the project's trends and data loggers by name, since both kinds
 * share one name space in IsTrendOrLoggerNameUsed.
 */
#include "objects/graphics/DGrTrend.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectTestSeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/lists/DLogger.h"
#include "core/DFuncContainer.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

#include <memory>
#include <vector>

namespace td {

namespace {

// The values must stay equal to the kScale constants, and the number of rows to the 4 given to
// g_scales and returned by GetEnumCount.
EnumEntry g_scaleRows[] = {
    {DGrTrend::kScaleNone, "", "None", 11202, 0},
    {DGrTrend::kScaleLeft, "", "Left", 11203, 0},
    {DGrTrend::kScaleRight, "", "Right", 11204, 0},
    {DGrTrend::kScaleBoth, "", "Both", 11205, 0},
};
EnumArray g_scales(g_scaleRows, 4);

// These two name the analog properties that take over the range signals in OnTerminalChange; the
// ids after them label printed lines.
constexpr uint32_t kMinimumValueText = 551;
constexpr uint32_t kMaximumValueText = 552;
constexpr uint32_t kSignalLabel = 14561;
constexpr uint32_t kMinValueLabel = 14562;
constexpr uint32_t kMaxValueLabel = 14563;
constexpr uint32_t kSampleIntLabel = 14565;
constexpr uint32_t kSampleCountLabel = 14566;
constexpr uint32_t kTimeRangeLabel = 14567;
constexpr uint32_t kYScaleLabel = 14568;
constexpr uint32_t kScaleDivLabel = 14569;
constexpr uint32_t kScaleTicLabel = 14570;
constexpr uint32_t kTimeScaleDivLabel = 14571;
constexpr uint32_t kTimeScaleTicLabel = 14572;
constexpr uint32_t kFrameLabel = 14573;
constexpr uint32_t kEnableLabel = 14574;
constexpr uint32_t kNameLabel = 14575;
constexpr uint32_t kOffsetLabel = 14576;
constexpr uint32_t kGainLabel = 14577;
constexpr uint32_t kGridLabel = 14578;
constexpr uint32_t kMinValueIOLabel = 14579;
constexpr uint32_t kMaxValueIOLabel = 14592;
constexpr uint32_t kFullLimitLabel = 14593;
constexpr uint32_t kFullSignalLabel = 14594;

// Serves code with no trend object at hand, such as the curve signal's type test and the static
// CurveCount. The result can be null, so both test it before use.
TOGrTrend* converter()
{
    return CurrentConverter<TOGrTrend>(&Terminal::GetTOGrTrend);
}

// An object that is neither a trend nor a logger yields an empty name, the same as an unnamed one.
std::string nameOf(const DBase& object)
{
    if (const auto* trend = dynamic_cast<const DGrTrend*>(&object))
        return trend->name.Get();
    const auto* logger = dynamic_cast<const DLogger*>(&object);
    return logger ? logger->name.Get() : std::string();
}

// Every trend of the project's graphic blocks.
std::vector<const DBase*> projectTrends()
{
    std::vector<const DBase*> found;
    DBlockContainer* blocks = GetBlockContainer();
    if (!blocks)
        return found;
    std::vector<DBase*> list;
    blocks->CollectChildren(list);
    for (DBase* block : list) {
        // The list is new for each block, so children of an earlier block cannot be added to the
        // result a second time.
        std::vector<DBase*> children;
        if (auto* container = dynamic_cast<DContainer*>(block))
            container->CollectChildren(children);
        for (DBase* child : children) {
            if (child->GetTypeId() == DGrTrend::kTypeId)
                found.push_back(child);
        }
    }
    return found;
}

// Every data logger of the project.
std::vector<const DBase*> projectLoggers()
{
    std::vector<const DBase*> found;
    if (DContainer* loggers = GetLoggerContainer()) {
        std::vector<DBase*> list;
        loggers->CollectChildren(list);
        for (DBase* logger : list) {
            if (logger->GetTypeId() == DLogger::kTypeId)
                found.push_back(logger);
        }
    }
    return found;
}

} // namespace

EnumArray& DGrTrend::ScaleSide::GetEnumArray() const
{
    return g_scales.LoadTexts();
}

// The driver's own type rule is asked first, then the model's. Without a converter every type is
// refused.
bool DGrTrend::CurveSignal::IsDatatypeSupported(uint32_t datatype) const
{
    TOGrTrend* family = converter();
    return DIOValue::IsDatatypeSupported(datatype) && family && family->IsCurveDatatypeAllowed(datatype);
}

bool DGrTrend::RangeSignal::IsDatatypeSupported(uint32_t datatype) const
{
    return (datatype == IODatatype::kSigned16 || datatype == IODatatype::kSystemWord) && IsDatatypeAccepted(datatype);
}

DGrTrend::DGrTrend()
{
    // The member fields are already built when this body runs, so a default set here replaces an
    // initial value such as the kScaleRight of yScale.
    ApplyConverterDefaults();
}

// Maps a position to a field, with its curve number as index, or -1 for a field that exists once.
// Valid positions are 0 to 46: n = 1 gives io[1] with index 1, n = 2 gives minValue with -1, and n
// = 26 gives io[2] with index 2. Past the end the result is false and ref stays cleared, which
// lets a caller count up until it fails.
bool DGrTrend::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrTrend&>(object);
    *ref = FieldRef();
    // Curves 0 and 1 come early in the list, curves 2 to 5 near its end.
    struct Row {
        DDataField* field;
        int32_t index;
    };
    const auto curve = [](auto& array, int32_t index) { return Row {&array[static_cast<size_t>(index)], index}; };
    // The table holds addresses inside this one object, so it is built on each call and cannot be
    // static.
    const Row rows[] = {
        curve(self.io, 0),        curve(self.io, 1),        {&self.minValue, -1},      {&self.maxValue, -1},
        {&self.valueForm, -1},    {&self.xSampleInt, -1},   {&self.xSampleCount, -1},  {&self.xTimeRange, -1},
        {&self.yScale, -1},       {&self.scaleDiv, -1},     {&self.scaleTic, -1},      {&self.timeScaleDiv, -1},
        {&self.timeScaleTic, -1}, {&self.enableIO, -1},     {&self.name, -1},          {&self.frame, -1},
        {&self.bgColor, -1},      {&self.scaleColor, -1},   curve(self.plotColor, 0), curve(self.plotColor, 1),
        curve(self.gain, 0),      curve(self.gain, 1),      curve(self.offset, 0),    curve(self.offset, 1),
        {&self.grid, -1},         {&self.gridColor, -1},    curve(self.io, 2),        curve(self.io, 3),
        curve(self.io, 4),        curve(self.io, 5),        curve(self.plotColor, 2), curve(self.plotColor, 3),
        curve(self.plotColor, 4), curve(self.plotColor, 5), curve(self.gain, 2),      curve(self.gain, 3),
        curve(self.gain, 4),      curve(self.gain, 5),      curve(self.offset, 2),    curve(self.offset, 3),
        curve(self.offset, 4),    curve(self.offset, 5),    {&self.yMinValueIO, -1},  {&self.yMaxValueIO, -1},
        {&self.sampleFullLimit, -1}, {&self.sampleFullIO, -1}, {&self.eraseTrendDataIO, -1},
    };
    if (n < 0 || n >= static_cast<int>(std::size(rows)))
        return false;
    ref->field = rows[n].field;
    ref->index = rows[n].index;
    return true;
}

int32_t DGrTrend::CurveCount()
{
    TOGrTrend* family = converter();
    return family ? family->GetCurveCount() : 0;
}

bool DGrTrend::Check(DBase*)
{
    bool connected = true;
    if (IsProjectTestActive()) {
        const int32_t curves = CurveCount();
        // With no drawn curves only the first signal counts. Otherwise this starts as false and
        // one set signal among the drawn curves is enough: with two drawn curves, a signal in
        // io[4] alone leaves the trend unconnected.
        connected = curves == 0 && !io[0].IsEmpty();
        for (int32_t n = 0; n < curves && n < kCurves; ++n)
            connected = connected || !io[static_cast<size_t>(n)].IsEmpty();
    }
    TOGrTrend* family = Converter();
    DDataField* failing = nullptr;
    // The converter's check runs even when no curve is connected, so its result is reported as
    // well. Without a converter the check fails.
    const bool checked = family && ReportCheckResult(*this, CheckValidationCode(family->CheckAll(*this, failing)));
    if (!connected) {
        CheckIONotEmpty(*this, io[0]);
        return false;
    }
    return checked;
}

// With apply false nothing is altered and the result only tells whether there is a signal to move,
// which lets OnTerminalChange announce the change beforehand.
bool DGrTrend::MoveRangeSignal(bool apply, DIOValue& signal, uint32_t displayStringId)
{
    if (signal.IsEmpty())
        return false;
    if (!apply)
        return true;
    auto property = std::make_unique<DAnaProp>();
    std::string propertyName;
    property->FindPropertyName(LoadResString(displayStringId), propertyName, kTypeId);
    property->propertyName.SetText(propertyName);
    property->io.CopyFrom(signal);
    // The function list takes ownership only if it accepts the property; until release is called
    // the unique_ptr would delete it.
    if (GetOrCreateFunctions()->AddTail(property.get()))
        property.release();
    signal.SetText("");
    return true;
}

bool DGrTrend::OnTerminalChange(bool apply)
{
    bool changed = DGrDynFontFreeSize::OnTerminalChange(apply);
    if (apply) {
        // Counting starts at the first curve the new model does not draw: with four drawn curves,
        // io[4] and io[5] are cleared, and without a converter all six are. The lower bound of 0
        // keeps a negative count from becoming a huge array index.
        for (int32_t n = std::max(CurveCount(), 0); n < kCurves; ++n)
            io[static_cast<size_t>(n)].SetText("");
    }
    if (SupportsAnalogProperty()) {
        // The call stands before "|| changed" because short-circuiting would otherwise skip the
        // move once something had changed. The field pass in the return statement is placed first
        // for the same reason.
        changed = MoveRangeSignal(apply, yMinValueIO, kMinimumValueText) || changed;
        changed = MoveRangeSignal(apply, yMaxValueIO, kMaximumValueText) || changed;
    }
    return TerminalChangeFields(apply, *this, &DGrTrend::EnumerateFields) || changed;
}

void DGrTrend::SetRect(const GrRect& rect)
{
    if (TOGrTrend* family = Converter())
        family->FitRect(*this, rect);
    else
        DGrObject::SetRect(rect);
}

bool DGrTrend::GetBgColor(DFColor& color) const
{
    color.SetValue(bgColor.GetValue());
    return true;
}

bool DGrTrend::SetBgColor(const DFColor& color)
{
    bgColor.SetValue(color.GetValue());
    return true;
}

// The scale colour acts as the trend's foreground colour; the curves' own colours in plotColor are
// not reached through this getter and its setter.
bool DGrTrend::GetFgColor(DFColor& color) const
{
    color.SetValue(scaleColor.GetValue());
    return true;
}

bool DGrTrend::SetFgColor(const DFColor& color)
{
    scaleColor.SetValue(color.GetValue());
    return true;
}

bool DGrTrend::UsesOldFieldLayout() const
{
    TOGrTrend* family = Converter();
    return family && family->HasOldFieldLayout();
}

bool DGrTrend::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return page.IsTableMode() ? PrintListForm(page) : PrintDetailForm(page);
}

bool DGrTrend::PrintListForm(PrintContext& page)
{
    std::string count;
    std::string interval;
    xSampleCount.GetText(count);
    xSampleInt.GetText(interval);
    // Count and interval share one column, joined by a comma, so a count of 50 prints as "50,"
    // followed by the interval text.
    if (!PrintRow(page, GetNameStringId(), name.Get(), count + "," + interval, std::string()))
        return false;
    const int32_t width = page.GetPrintableWidth();
    for (int32_t n = 0; n < CurveCount() && n < kCurves; ++n) {
        DIOValue& signal = io[static_cast<size_t>(n)];
        if (signal.IsEmpty())
            continue;
        // The label carries the curve's own number, not a running one: if only curves 0 and 2 have
        // signals, the rows are numbered 0 and 2.
        const std::string label = LoadResString(kSignalLabel) + FormatC(" %u\t", static_cast<unsigned>(n));
        if (!PrintColumns(page, label, FormatIOForPrint(page, signal, std::string(), width), "", ""))
            return false;
    }
    // A missing enable signal is no failure; the list form simply ends here.
    if (enableIO.IsEmpty())
        return true;
    const std::string label = LoadResString(kEnableLabel) + "\t";
    return PrintColumns(page, label, FormatIOForPrint(page, enableIO, std::string(), width), "", "");
}

// Each step returns true to go on, and a field that is left out counts as success, so false means
// that printing itself failed and the remaining lines are dropped.
bool DGrTrend::PrintDetailForm(PrintContext& page)
{
    // A labelled line for a field the model has and whose text is not empty.
    const auto field = [&page](uint32_t labelId, DDataField& value) {
        std::string text;
        value.GetText(text);
        return !value.IsSupported() || text.empty() || page.PrintField(labelId, value);
    };
    // Unlike the helper above, this one does not skip an empty signal but hands it to
    // PrintIOField.
    const auto signal = [&page](const std::string& label, DIOValue& value) {
        return !value.IsSupported() || PrintIOField(page, label, value, std::string());
    };
    if (!PrintHeading(page, GetNameStringId()) || !field(kNameLabel, name))
        return false;
    for (int32_t n = 0; n < CurveCount() && n < kCurves; ++n) {
        const auto at = static_cast<size_t>(n);
        const std::string index = FormatC(" %u", static_cast<unsigned>(n));
        // Offset and gain do not depend on the curve having a signal; they print for each drawn
        // curve if the model supports them.
        if (!signal(LoadResString(kSignalLabel) + index, io[at])
            || !(!offset[at].IsSupported()
                 || page.PrintLabelValue(LoadResString(kOffsetLabel) + index, offset[at].GetTextValue()))
            || !(!gain[at].IsSupported()
                 || page.PrintLabelValue(LoadResString(kGainLabel) + index, gain[at].GetTextValue())))
            return false;
    }
    // A limit that no signal gives is the fixed value, whether or not the model has the signal.
    const bool minFromSignal = yMinValueIO.IsSupported() && !yMinValueIO.IsEmpty();
    const bool maxFromSignal = yMaxValueIO.IsSupported() && !yMaxValueIO.IsEmpty();
    // The order of the chain is the order of the printed lines. If yMinValueIO is set, its line
    // appears and the minValue line is left out; if it is empty, field prints nothing for it and
    // minValue appears instead. The maximum works alike.
    return signal(LoadResString(kEnableLabel), enableIO) && field(kScaleDivLabel, scaleDiv)
           && field(kScaleTicLabel, scaleTic) && field(kMinValueIOLabel, yMinValueIO)
           && (minFromSignal || field(kMinValueLabel, minValue))
           && field(kMaxValueIOLabel, yMaxValueIO)
           && (maxFromSignal || field(kMaxValueLabel, maxValue)) && field(kSampleIntLabel, xSampleInt)
           && field(kSampleCountLabel, xSampleCount) && field(kTimeRangeLabel, xTimeRange)
           && field(kTimeScaleDivLabel, timeScaleDiv) && field(kTimeScaleTicLabel, timeScaleTic)
           && field(kYScaleLabel, yScale) && (!frame.IsSupported() || PrintFrameLine(page, kFrameLabel, frame))
           && (!grid.IsSupported() || page.PrintLabelValue(LoadResString(kGridLabel), FormatYesNo(grid.GetValue())))
           && field(kFullLimitLabel, sampleFullLimit) && field(kFullSignalLabel, sampleFullIO);
}

// The result never exceeds limit + 1: with a limit of 1 and three trends of that name, the search
// stops at 2. An object in the project counts itself, and an empty name matches unnamed trends.
int32_t CountNamedTrends(const std::string& name, int32_t limit)
{
    int32_t count = 0;
    for (const DBase* object : projectTrends()) {
        if (nameOf(*object) == name && ++count > limit)
            break;
    }
    return count;
}

// Counts without a limit, and like the trend count it includes unnamed loggers when the name is
// empty.
int32_t CountNamedLoggers(const std::string& name)
{
    int32_t count = 0;
    for (const DBase* object : projectLoggers())
        count += nameOf(*object) == name ? 1 : 0;
    return count;
}

// The object supplies the name and is also the one left out, so it does not clash with itself.
bool IsTrendOrLoggerNameUsed(const DBase& object)
{
    return IsTrendOrLoggerNameUsed(nameOf(object), object);
}

bool IsTrendOrLoggerNameUsed(const std::string& name, const DBase& except)
{
    if (name.empty())
        return false;
    for (const auto& list : {projectTrends(), projectLoggers()}) {
        for (const DBase* other : list) {
            // Objects are told apart by address, so a copy held outside the project still finds
            // its original as a user of the name.
            if (other != &except && nameOf(*other) == name)
                return true;
        }
    }
    return false;
}

} // namespace td
