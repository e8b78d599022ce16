/*
 * Turns trend objects into terminal records and back, and checks, sizes, paints and fits them for
 * several terminal families. A family describes its record as an ordered list of items in
 * GetRecordItems; Write and Read walk that same list, so its order is the record's layout in both
 * directions. Read fills a staged trend and copies it into the object only after the reader has
 * accepted the record. CheckAll runs the field checks in a fixed order, asking the Is...Supported
 * methods first for fields a family may lack. The families differ by replacing single checks,
 * defaults, record lists, layouts and size rules.
 */
#include "compiler/graphics/TOGrTrend.h"

#include "compiler/SharedConversions.h"
#include "compiler/graphics/CurveAreaFit.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "core/TimeText.h"
#include "core/fields/DFScaleDiv.h"
#include "objects/blocks/DBlock.h"
#include "objects/graphics/DGrTrend.h"
#include "objects/graphics/TextLeaf.h"
#include "platform/StringTable.h"
#include "render/LegacyAnalogObjects.h"
#include "render/LegacyRasterRenderer.h"
#include "render/TrendLayouts.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace td {

// One field of a record: how it travels and the field of the trend it belongs to.
struct TrendRecordItem {
    // The kind selects a case in both writeItem and readItem, so a new kind needs one in each. The
    // letters in brackets name the form in which the writer sends the value.
    enum class Kind {
        Edges,      // x, y, right, bottom (S)
        Area,       // the curve area (S x 4), dropped on reading
        Block,      // the number of the graphic block (S), dropped on reading
        Font,       // the font index (S)
        Real,       // R
        WholeReal,  // a real truncated to a whole number (S)
        Seconds,    // a time text as seconds (I)
        Count,      // an unsigned count (S)
        YScale,     // the encoded value scale (S)
        TypedIO,    // the signal in the terminal's notation and its type code (T, S)
        IOText,     // the signal in the terminal's notation (T)
        Text,       // the text as it stands (T)
        Zero,       // 0 (S), dropped on reading
        Frame,      // S, 0 to 2
        Flag,       // 0/1 (S)
        ValueForm,  // the encoded value form (S)
        Word,       // W
        ObjectId,   // the object id (W)
    };
    Kind kind;
    // Stays null for kinds that work on the trend itself, such as Edges, YScale or ObjectId. For
    // the others the item functions cast it by kind without a check: Real and WholeReal need a
    // DDouble, Count and Word a DUnsigned, Flag a DBoolean, TypedIO and IOText a DIOValue. A wrong
    // pairing in a record list compiles but gives undefined behaviour.
    DDataField* field = nullptr;
};

namespace {

using Item = TrendRecordItem;
using Kind = TrendRecordItem::Kind;

// Result codes of the checks, where 0 means that the field passes.
constexpr int32_t kTrendNotApplicable = 1001;
constexpr int32_t kInvalidEntry = 1005;
constexpr int32_t kTooLarge = 1004;
constexpr int32_t kWordRequired = 1012;
constexpr int32_t kTooLong = 1015;
constexpr int32_t kNotPositive = 1021;
constexpr int32_t kObjectTooLarge = 1028;
constexpr int32_t kBlank = 1040;
constexpr int32_t kTrendInvalidCharacter = 1043;
constexpr int32_t kInvalidTime = 1046;
constexpr int32_t kMinEqualsMax = 1049;
constexpr int32_t kNotUnique = 1058;
// These two are string table numbers for LoadResString and not result codes; CheckAll returns
// kValidationOwnMessage when it uses one of them.
constexpr uint32_t kTicsGiveTooManyDivisions = 472;
constexpr uint32_t kDivisionGivesTooManyTics = 471;
constexpr int32_t kRootBaseSize = 58;
constexpr int32_t kLongestName = 8;
// The oldest generation's trend labels are in its smallest font.
constexpr uint32_t kLabelFont = 0;

// The cast is unchecked, so the object must be a DGrTrend. Put, Get, GetCompiledSize and Paint
// test this with a dynamic_cast and handle other objects themselves.
DGrTrend& trendOf(DBase& object)
{
    return static_cast<DGrTrend&>(object);
}

int32_t seconds(const DDataField& time)
{
    // The clamp comes before the narrowing cast: a negative time becomes 0 and a time beyond 32
    // bits becomes INT32_MAX instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(TimeTextToSeconds(time), 0, INT32_MAX));
}

// A real truncated towards 0 into 32 bits; a value that is not a number gives 0.
int32_t whole(double value)
{
    // Has to come first, because clamping a NaN returns the NaN and converting that to an integer
    // is undefined.
    if (std::isnan(value))
        return 0;
    // Both limits are exact in a double, so the cast cannot overflow: -3.7 gives -3 and 1e12 gives
    // 2147483647.
    return static_cast<int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

// Gives 0 when the trend has no graphic block or the block is no DBlock; the Q700 size calculation
// treats 0 as no block number to store.
int32_t blockNumberOf(const DGrTrend& trend)
{
    const auto* block = dynamic_cast<const DBlock*>(trend.GetGraphicBlock());
    return block ? block->GetNo() : 0;
}

// Curves below the model's count whose signal is set.
int32_t usedCurves(const DGrTrend& trend, int32_t curves)
{
    int32_t used = 0;
    // The second limit keeps the index inside the trend's signal array whatever curve count a
    // family reports.
    for (int32_t n = 0; n < curves && n < DGrTrend::kCurves; ++n)
        used += trend.io[static_cast<size_t>(n)].IsEmpty() ? 0 : 1;
    return used;
}

// The signal of a field when it is set and passes the driver's check; null otherwise, with
// code the driver's (0 for an empty signal, 1001 for a field that is no signal).
DIOValue* setSignal(TObject& converter, DDataField& field, int32_t& code)
{
    auto* io = dynamic_cast<DIOValue*>(&field);
    // The driver's check runs before the test for an empty signal, so its code is handed on even
    // where no signal comes back. A caller that gets null can return code as it is: an empty
    // signal then passes with 0.
    code = io ? converter.CheckIO(*io) : kTrendNotApplicable;
    return io && code == 0 && !io->IsEmpty() ? io : nullptr;
}

// What a layout needs of the trend in a rectangle.
TrendLayoutInput layoutInput(DGrTrend& trend, const GrRect& rect, bool reserve)
{
    TrendLayoutInput input;
    input.box = BoxOf(rect);
    input.min = static_cast<float>(trend.minValue.GetValue());
    input.max = static_cast<float>(trend.maxValue.GetValue());
    input.labelStep = static_cast<float>(trend.scaleDiv.GetValue());
    // The layouts get the scale's sides in the record's coding: 1 for left, 2 for right, 3 for
    // both and 0 for none.
    input.sides = TOGrTrend::EncodeYScale(trend.yScale.GetValue());
    // Divisions of a minute or more take the short time labels, the same limit that GetCurveArea
    // uses.
    input.shortTime = seconds(trend.timeScaleDiv) >= 60;
    input.frame = trend.frame.GetValue() != 0;
    input.reserve = reserve;
    return input;
}

GrRect rectOf(const LayoutBox& area)
{
    return GrRect(area.x1, area.y1, area.x2, area.y2);
}

// Adds one item to the message. The result is false as soon as one part cannot be added, and Write
// stops there.
bool writeItem(TOGrTrend& family, TransferMessage& message, DGrTrend& trend, const Item& item)
{
    Terminal& terminal = *family.GetTerminal();
    switch (item.kind) {
    case Kind::Edges: return WriteEdges(message, trend);
    case Kind::Area: {
        GrRect area;
        // The area is worked out afresh from the trend's current rectangle, limits and scale on
        // each write; the trend keeps no copy of it.
        family.GetCurveArea(trend, area);
        return message.AddShort(area.Left()) && message.AddShort(area.Top()) && message.AddShort(area.Right())
               && message.AddShort(area.Bottom());
    }
    case Kind::Block: return message.AddShort(blockNumberOf(trend));
    case Kind::Font: return WriteFontIndex(message, terminal, trend);
    case Kind::Real: return message.AddReal(static_cast<DDouble*>(item.field)->GetValue());
    // The fraction is cut and not rounded: 99.9 goes out as 99 and -0.5 as 0.
    case Kind::WholeReal: return message.AddShort(whole(static_cast<DDouble*>(item.field)->GetValue()));
    case Kind::Seconds: return message.AddInt(seconds(*item.field));
    case Kind::Count: return message.AddShort(static_cast<int32_t>(static_cast<DUnsigned*>(item.field)->GetValue()));
    case Kind::YScale: return message.AddShort(TOGrTrend::EncodeYScale(trend.yScale.GetValue()));
    case Kind::TypedIO: return WriteTypedIO(message, terminal, *static_cast<DIOValue*>(item.field));
    case Kind::IOText: return AddTerminalIO(message, *static_cast<DIOValue*>(item.field));
    case Kind::Text: return message.AddString(item.field->GetTextValue());
    case Kind::Zero: return message.AddShort(0);
    case Kind::Frame: return message.AddShort(trend.frame.GetValue());
    case Kind::Flag: return message.AddShort(static_cast<DBoolean*>(item.field)->GetValue() ? 1 : 0);
    case Kind::ValueForm: return message.AddShort(TOGrTrend::EncodeValueForm(trend.valueForm.GetValue()));
    case Kind::Word: return message.AddWord(static_cast<DUnsigned*>(item.field)->GetValue());
    case Kind::ObjectId: return message.AddWord(trend.GetObjectId().GetValue());
    }
    // Reached only by a kind without a case above; Write then fails instead of sending a record
    // with a gap.
    return false;
}

// Reads one field into the staged trend, refusing numbers its field cannot hold.
void readItem(Terminal& terminal, ShapeRecordReader& reader, DGrTrend& staged, const Item& item)
{
    // Most cases load the staged value into number before calling the reader and store it back
    // afterwards, so a value the reader leaves alone keeps its staged state. Nothing is returned
    // here: Read asks the reader once at the end whether the record was acceptable.
    int64_t number = 0;
    switch (item.kind) {
    case Kind::Edges: {
        EdgesField edges(staged);
        edges.Read(reader);
        edges.Apply(staged);
        return;
    }
    case Kind::Area:
        // The four numbers are consumed and dropped so that the next item starts at its own field.
        // The area follows from other fields, so nothing needs to be stored.
        for (int n = 0; n < 4; ++n)
            reader.Short(number);
        return;
    case Kind::Block:
    case Kind::Zero: reader.Short(number); return;
    case Kind::Font:
        number = LabelFontIndex(terminal, staged);
        reader.Short(number);
        // The index is tested before it is used to choose the font of the staged trend.
        reader.RequireInteger(number);
        ApplyFontIndex(terminal, staged, number);
        return;
    case Kind::Real: {
        auto* real = static_cast<DDouble*>(item.field);
        double value = real->GetValue();
        reader.Real(value);
        real->SetValue(value);
        return;
    }
    case Kind::WholeReal: {
        auto* real = static_cast<DDouble*>(item.field);
        // Any whole number fits the real, also one beyond 16 bits that the writer sends
        // with all its (at most five) digits.
        number = whole(real->GetValue());
        // The value passes through a whole number even if the reader leaves it alone, so a staged
        // 2.7 is stored as 2.
        reader.Short(number);
        real->SetValue(static_cast<double>(number));
        return;
    }
    case Kind::Seconds:
        // The seconds are read without their sign.
        number = seconds(*item.field);
        reader.Short(number);
        // In 64 bits the absolute value of -2147483648 is 2147483648, which does not overflow and
        // lies just outside the range required next.
        number = std::abs(number);
        reader.Require(number, 0, INT32_MAX);
        SetTimeTextSeconds(*item.field, number);
        return;
    case Kind::Count:
    case Kind::Word: {
        auto* count = static_cast<DUnsigned*>(item.field);
        number = count->GetValue();
        if (item.kind == Kind::Count)
            reader.Short(number);
        else
            reader.Word(number);
        reader.RequireUnsigned(number);
        // The clamp keeps the cast in range whatever number arrived: 70000 is stored as 65535.
        // Such a value stays in the staged trend unless the reader accepts the record.
        count->SetValue(static_cast<uint32_t>(std::clamp<int64_t>(number, 0, 65535)));
        return;
    }
    case Kind::YScale:
        number = TOGrTrend::EncodeYScale(staged.yScale.GetValue());
        reader.Short(number);
        // Codes outside 1 to 3 are not refused here; the decoder turns them into no scale.
        TOGrTrend::DecodeYScale(number, staged.yScale);
        return;
    case Kind::ValueForm:
        number = TOGrTrend::EncodeValueForm(staged.valueForm.GetValue());
        reader.Short(number);
        // A code other than 1 is stored as the linear form and is not refused.
        TOGrTrend::DecodeValueForm(number, staged.valueForm);
        return;
    case Kind::TypedIO: {
        TypedIOField io;
        io.Read(reader);
        io.Apply(terminal, *static_cast<DIOValue*>(item.field));
        return;
    }
    case Kind::IOText:
    case Kind::Text: {
        std::string text = item.field->GetTextValue();
        reader.Text(text);
        // Signals pass through TranslateIOText before they are stored, while plain texts such as
        // the name are stored exactly as read.
        item.field->SetText(item.kind == Kind::IOText ? TranslateIOText(text) : text);
        return;
    }
    case Kind::Frame:
        number = staged.frame.GetValue();
        reader.Short(number);
        reader.RequireUnsigned(number);
        staged.frame.SetValue(static_cast<int32_t>(number));
        return;
    case Kind::Flag: {
        auto* flag = static_cast<DBoolean*>(item.field);
        number = flag->GetValue() ? 1 : 0;
        reader.Short(number);
        // Any number but 0 counts as set, so a 5 in the record is stored as true and written back
        // as 1.
        flag->SetValue(number != 0);
        return;
    }
    case Kind::ObjectId:
        number = staged.GetObjectId().GetValue();
        reader.Word(number);
        reader.RequireUnsigned(number);
        staged.GetObjectId().SetValue(static_cast<uint32_t>(std::clamp<int64_t>(number, 0, 65535)));
        return;
    }
}

// Moves the record's values from the staged trend into the object: the rectangle, the
// font, the object id and the own fields; its functions stay.
void takeStaged(DGrTrend& trend, const DGrTrend& staged)
{
    GrRect rect;
    staged.GetRect(rect);
    // The qualified call turns off virtual dispatch, so an override of SetRect in a derived class
    // does not run while the record's rectangle is stored.
    trend.DGrObject::SetRect(rect);
    trend.Font().CopyFrom(staged.Font());
    trend.GetObjectId().SetValue(staged.GetObjectId().GetValue());
    DBase::CopyFieldList(trend, staged, &DGrTrend::EnumerateFields);
}

} // namespace

// Bytes that one page of samples takes for a datatype: the terminal's three record parts plus 1201
// or 1601. The datatype must equal one listed value; a combination such as 6 (2 and 4 together) or
// an unknown type gives 0 and so adds nothing to the sample memory.
int32_t SamplePageSize(Terminal& terminal, uint32_t datatype)
{
    const int32_t overheads =
        terminal.GetRecordSizePartA() + terminal.GetRecordSizePartB() + terminal.GetRecordSizePartC();
    for (uint32_t type : {2u, 4u, 8u, 1024u, 4096u}) {
        if (datatype == type)
            return overheads + 1201;
    }
    for (uint32_t type : {16u, 32u, 64u, 128u, 256u, 2048u, 8192u, 0x4000u, 0x8000u}) {
        if (datatype == type)
            return overheads + 1601;
    }
    return 0;
}

// The type test protects the unchecked cast in Write; an object that is no trend gives 0, the same
// result as a failed write.
int32_t TOGrTrend::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrTrend*>(&object) ? Write(message, object) : 0;
}

// Tests the type before Read casts it, and reports another object as a failure with 0.
int32_t TOGrTrend::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrTrend*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrTrend::GetCompiledSize(DBase& object)
{
    auto* trend = dynamic_cast<DGrTrend*>(&object);
    if (!trend)
        return kRootBaseSize;
    // Rounds up to pages of 200 samples: 1 to 200 samples give 1 page, 201 give 2 and 0 give none.
    const int32_t pages = static_cast<int32_t>((trend->xSampleCount.GetValue() + 199) / 200);
    // Only curves with a signal take pages. With 100 samples and two signals the size is 1 * 2 *
    // 1200 + 58 = 2458; without a signal it is 58.
    return pages * usedCurves(*trend, GetCurveCount()) * 1200 + kRootBaseSize;
}

void TOGrTrend::SetDefaultSize(DBase& object)
{
    DGrTrend& trend = trendOf(object);
    trend.SetXSize(100);
    trend.SetYSize(50);
}

// ---- checks ----------------------------------------------------------------------------

int32_t TOGrTrend::CheckAll(DBase& object, DDataField*& failing)
{
    // The first check that fails ends the run and decides which field and code the caller gets, so
    // the order of the checks is part of the behaviour.
    DGrTrend& trend = trendOf(object);
    int32_t code = 0;
    for (int32_t n = 0; n < GetCurveCount() && n < DGrTrend::kCurves; ++n) {
        const auto at = static_cast<size_t>(n);
        // The support tests must come before the checks of optional fields, because the base
        // checks answer 1001 for a field the family lacks and would fail each trend. The code is
        // assigned inside the condition so that the return hands on the code of the check that
        // stopped the chain.
        if (FailsWith(code = CheckIOField(trend.io[at]), trend.io[at], failing)
            || (IsPlotColorSupported(trend.plotColor[at])
                && FailsWith(code = CheckPlotColor(trend.plotColor[at]), trend.plotColor[at], failing))
            || (IsOffsetSupported(trend.offset[at])
                && FailsWith(code = CheckOffset(trend.offset[at]), trend.offset[at], failing))
            || (IsGainSupported(trend.gain[at]) && FailsWith(code = CheckGain(trend.gain[at]), trend.gain[at], failing)))
            return code;
    }
    // The four time fields have no support test and are checked in each family that uses this
    // method. CheckTime may rewrite a time text in its normal form here, so a check can change the
    // object.
    if ((IsYScaleSupported(trend.yScale) && FailsWith(code = CheckYScale(trend.yScale), trend.yScale, failing))
        || (IsValueFormSupported(trend.valueForm)
            && FailsWith(code = CheckValueForm(trend.valueForm), trend.valueForm, failing))
        || FailsWith(code = CheckXSampleInt(trend.xSampleInt), trend.xSampleInt, failing)
        || FailsWith(code = CheckXTimeRange(trend.xTimeRange), trend.xTimeRange, failing)
        || FailsWith(code = CheckTimeScaleTic(trend.timeScaleTic), trend.timeScaleTic, failing)
        || FailsWith(code = CheckTimeScaleDiv(trend.timeScaleDiv), trend.timeScaleDiv, failing))
        return code;
    // The frame is checked under the support test of the background colour, so a terminal without
    // background colours skips both.
    if ((IsBgColorSupported(trend.bgColor)
         && (FailsWith(code = CheckFrame(trend.frame), trend.frame, failing)
             || FailsWith(code = CheckBgColor(trend.bgColor), trend.bgColor, failing)))
        || (IsScaleColorSupported(trend.scaleColor)
            && FailsWith(code = CheckScaleColor(trend.scaleColor), trend.scaleColor, failing))
        || (IsGridSupported(trend.grid) && FailsWith(code = CheckGrid(trend.grid), trend.grid, failing))
        || (IsGridColorSupported(trend.gridColor)
            && FailsWith(code = CheckGridColor(trend.gridColor), trend.gridColor, failing))
        || (IsNameSupported(trend.name) && FailsWith(code = CheckName(trend.name), trend.name, failing)))
        return code;
    const double min = trend.minValue.GetValue();
    const double max = trend.maxValue.GetValue();
    // Minimum and maximum must differ and be in order; in both cases the minimum is reported as
    // the failing field. Later steps can then rely on a range that is neither empty nor reversed.
    if (max < min || max == min) {
        failing = &trend.minValue;
        return max < min ? kMinAboveMax : kMinEqualsMax;
    }
    // The size is tested before the sample count's own limits, so a trend that breaks both is
    // reported as too large. The sample count is named as the failing field.
    if (static_cast<uint32_t>(GetCompiledSize(trend)) > GetMaxCompiledSize()) {
        failing = &trend.xSampleCount;
        return kObjectTooLarge;
    }
    if (FailsWith(code = CheckXSampleCount(trend.xSampleCount), trend.xSampleCount, failing))
        return code;
    // The value scale in whole numbers against the display.
    DFScaleDiv division(std::trunc(trend.scaleDiv.GetValue()));
    // CheckScale tells the failing value by the address of its argument. It gets truncated copies
    // and not the trend's fields, so a tic of 2.5 is checked as 2 while the object keeps 2.5.
    DFScaleDiv tic(std::trunc(trend.scaleTic.GetValue()));
    DFScaleDiv low(std::trunc(min));
    DFScaleDiv high(std::trunc(max));
    DDataField* scaleFailing = nullptr;
    const int32_t limit = DisplayWidthOf(*GetTerminal());
    if ((code = CheckScale(division, tic, low, high, scaleFailing, limit)) != 0) {
        // Pairs each copy with the trend's field, so that the caller gets a field of the object
        // and not the address of a local that is about to vanish. Without a match, failing keeps
        // its value.
        DDataField* const map[][2] = {{&division, &trend.scaleDiv},
                                      {&tic, &trend.scaleTic},
                                      {&low, &trend.minValue},
                                      {&high, &trend.maxValue}};
        for (const auto& pair : map)
            failing = scaleFailing == pair[0] ? pair[1] : failing;
        return code;
    }
    // The time axis in seconds.
    const int32_t range = seconds(trend.xTimeRange);
    const int32_t divSeconds = seconds(trend.timeScaleDiv);
    const int32_t ticSeconds = seconds(trend.timeScaleTic);
    // A tic or division as long as the whole range is still accepted, only a longer one fails. The
    // tic is tested first, so it is the one reported when both are too long.
    if (ticSeconds > range) {
        failing = &trend.timeScaleTic;
        return kTicAboveRange;
    }
    if (divSeconds > range) {
        failing = &trend.timeScaleDiv;
        return kDivisionAboveRange;
    }
    DFScaleDiv timeDivision(divSeconds);
    DFScaleDiv timeTic(ticSeconds);
    // The time axis is checked like a value scale that runs from 0 to the range: with the default
    // times this is 0 to 240 with divisions of 120 and tics of 30.
    DFScaleDiv start(0);
    DFScaleDiv end(range);
    scaleFailing = nullptr;
    code = CheckScale(timeDivision, timeTic, start, end, scaleFailing, limit);
    if (code == 0)
        return 0;
    // Start and end have no fields of their own; a fault in either is reported at the time range,
    // from which the axis is built.
    failing = scaleFailing == &timeDivision ? static_cast<DDataField*>(&trend.timeScaleDiv)
              : scaleFailing == &timeTic    ? static_cast<DDataField*>(&trend.timeScaleTic)
                                            : static_cast<DDataField*>(&trend.xTimeRange);
    // For the time axis these two results get their own text. It must be set before
    // kValidationOwnMessage is returned in place of the code, since that code alone does not tell
    // the two cases apart.
    if (code == kTooManyDivisions || code == kTooManyTics) {
        SetValidationMessage(LoadResString(code == kTooManyDivisions ? kTicsGiveTooManyDivisions
                                                                      : kDivisionGivesTooManyTics));
        return kValidationOwnMessage;
    }
    return code;
}

int32_t TOGrTrend::CheckEraseTrendDataIO(DDataField& io)
{
    return CheckBitIOField(*this, io);
}

// The checks that just return 1001 are the defaults for fields this family does not have. A family
// that gains such a field has to replace the check as well as report the field as supported;
// otherwise CheckAll fails on it.
int32_t TOGrTrend::CheckSampleFullIO(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckSampleFullLimit(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckYMaxValueIO(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckYMinValueIO(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckGridColor(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckGrid(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckFrame(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckGain(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckOffset(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckPlotColor(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckScaleColor(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckBgColor(DDataField&)
{
    return kTrendNotApplicable;
}

// A time of zero passes CheckTime, so in this family the division and the tic may be 00:00:00;
// only the time range and the sample interval refuse it.
int32_t TOGrTrend::CheckTimeScaleDiv(DDataField& time)
{
    return CheckTime(time);
}

int32_t TOGrTrend::CheckTimeScaleTic(DDataField& time)
{
    return CheckTime(time);
}

int32_t TOGrTrend::CheckXTimeRange(DDataField& time)
{
    // The format is tested first, so that the conversion to seconds below works on a text that has
    // already been parsed and brought into its normal form.
    if (const int32_t code = CheckTime(time))
        return code;
    return TimeTextToSeconds(time) == 0 ? kInvalidTime : 0;
}

int32_t TOGrTrend::CheckXSampleInt(DDataField& time)
{
    // The sample interval follows the rule of the time range: a valid time of at least one second.
    return CheckXTimeRange(time);
}

int32_t TOGrTrend::CheckXSampleCount(DDataField& count)
{
    auto* samples = dynamic_cast<DUnsigned*>(&count);
    if (!samples)
        return kTrendNotApplicable;
    // Zero has its own code, 1021, while a count above the family's maximum gives 1004; the
    // maximum itself is still accepted.
    if (samples->GetValue() == 0)
        return kNotPositive;
    return samples->GetValue() > GetMaxSampleCount() ? kTooLarge : 0;
}

int32_t TOGrTrend::CheckValueForm(DDataField& form)
{
    auto* value = dynamic_cast<DEnumerated*>(&form);
    if (!value)
        return kTrendNotApplicable;
    // Only form 1, the one SetDefaults sets, is accepted. Form 2 is a known form that does not
    // apply here and gives 1001, while other numbers are invalid entries.
    if (value->GetValue() == 1)
        return 0;
    return value->GetValue() == 2 ? kTrendNotApplicable : kInvalidEntry;
}

int32_t TOGrTrend::CheckYScale(DDataField& scale)
{
    return CheckChoiceRange(scale, DGrTrend::kScaleNone, DGrTrend::kScaleBoth);
}

int32_t TOGrTrend::CheckEnableIO(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckIOField(DDataField& field)
{
    int32_t code = 0;
    DIOValue* io = setSignal(*this, field, code);
    // Null means either a refused signal, with the driver's code, or an empty one, with 0. A curve
    // without a signal therefore passes.
    if (!io)
        return code;
    const uint32_t datatype = io->GetDatatype();
    // Both the driver and the family must accept the datatype. In this family a signal of type 4
    // gives 1012 even if the driver supports it, because only 2 and 1024 are allowed for curves.
    return io->IsDatatypeSupported(datatype) && IsCurveDatatypeAllowed(datatype) ? 0 : kWordRequired;
}

int32_t TOGrTrend::CheckName(DDataField&)
{
    return kTrendNotApplicable;
}

int32_t TOGrTrend::CheckTime(DDataField& time)
{
    const std::string text = time.GetTextValue();
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t secs = 0;
    // The limits are those of a time of day, so the longest time is 23:59:59, which is 86399
    // seconds.
    if (!ParseTimeParts(text, hours, minutes, secs, ':') || hours > 23 || minutes > 59 || secs > 59)
        return kInvalidTime;
    const std::string normal = FormatTimeParts(hours, minutes, secs, ':');
    // The text is rewritten only if it differs from the normal form, so a time that is already
    // normal leaves the field untouched.
    if (normal != text)
        time.SetText(normal);
    return 0;
}

// The rules for a name without regard to other objects. An empty name passes, as no rule applies
// to it; CheckName of the Q700 refuses it before calling this.
int32_t TOGrTrend::NameRules(const std::string& name)
{
    // The reserved name has eight allowed characters and would pass the tests below, so it needs
    // its own. The comparison is exact: the same word in small letters is accepted.
    if (name == "DATABUFF")
        return kInvalidEntry;
    if (name.size() > static_cast<size_t>(kLongestName))
        return kTooLong;
    for (char c : name) {
        // isalnum is undefined for negative values, which a plain char above 127 can have. The
        // test for 0x80 also keeps out letters that a locale would accept.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || !(std::isalnum(u) || c == '_'))
            return kTrendInvalidCharacter;
    }
    return 0;
}

bool TOGrTrend::IsCurveDatatypeAllowed(uint32_t datatype)
{
    // Compares whole values and not bits, so a type that merely contains 2 or 1024 among others is
    // refused.
    return datatype == 2 || datatype == 1024;
}

// ---- defaults --------------------------------------------------------------------------

void TOGrTrend::SetDefaults(DBase& object)
{
    DGrTrend& trend = trendOf(object);
    // Resets the signals, gains and offsets of all curves the model can hold and not just of those
    // the family shows, so no old signal stays behind in a curve out of use.
    for (size_t n = 0; n < DGrTrend::kCurves; ++n) {
        trend.io[n].SetText("");
        trend.gain[n].SetValue(1.0);
        trend.offset[n].SetValue(0.0);
    }
    trend.minValue.SetValue(0.0);
    trend.maxValue.SetValue(100.0);
    trend.valueForm.SetValue(1);
    trend.xSampleInt.SetText("00:00:10");
    trend.xSampleCount.SetValue(100);
    // The default times fit together: the range of 240 seconds holds two divisions of 120, and
    // each division four tics of 30. The value scale from 0 to 100 likewise has five divisions of
    // 20 with two tics each.
    trend.xTimeRange.SetText("00:04:00");
    trend.yScale.SetValue(DGrTrend::kScaleRight);
    trend.scaleDiv.SetValue(20.0);
    trend.scaleTic.SetValue(10.0);
    trend.timeScaleDiv.SetText("00:02:00");
    trend.timeScaleTic.SetText("00:00:30");
    trend.frame.SetValue(0);
}

// GetCompiledSize of this family already counts the sample pages itself, so there is nothing to
// add here.
int32_t TOGrTrend::GetSampleMemorySize(DBase&)
{
    return 0;
}

// ---- records ---------------------------------------------------------------------------

void TOGrTrend::GetRecordItems(DGrTrend& trend, std::vector<Item>& items)
{
    // The order is the record's layout and must not change. The items point into the trend that
    // was passed, so the list is valid only as long as that trend lives. The assignment also
    // removes whatever the list held before.
    items = {{Kind::Edges},
             {Kind::Area},
             {Kind::Block},
             {Kind::WholeReal, &trend.minValue},
             {Kind::WholeReal, &trend.maxValue},
             {Kind::Seconds, &trend.xSampleInt},
             {Kind::Count, &trend.xSampleCount},
             {Kind::Seconds, &trend.xTimeRange},
             {Kind::YScale},
             {Kind::WholeReal, &trend.scaleDiv},
             {Kind::WholeReal, &trend.scaleTic},
             {Kind::Seconds, &trend.timeScaleDiv},
             {Kind::Seconds, &trend.timeScaleTic},
             {Kind::TypedIO, &trend.io[0]},
             {Kind::TypedIO, &trend.io[1]},
             {Kind::ValueForm},
             {Kind::Frame}};
}

int32_t TOGrTrend::Write(TransferMessage& message, DBase& object)
{
    DGrTrend& trend = trendOf(object);
    std::vector<Item> items;
    GetRecordItems(trend, items);
    // Stops at the first item that cannot be added. The fields added before it are not taken back
    // here, so a result of 0 can leave a partly filled message.
    for (const Item& item : items) {
        if (!writeItem(*this, message, trend, item))
            return 0;
    }
    return 1;
}

int32_t TOGrTrend::Read(TransferMessage& message, DBase& object)
{
    DGrTrend& trend = trendOf(object);
    Terminal& terminal = *GetTerminal();
    // All values go here first, so a refused record leaves the object as it was.
    DGrTrend staged;
    // The staged trend starts from the family's defaults or from the object's present values. This
    // start decides what a field holds if the reader delivers no new value for it.
    if (ReadsOverDefaults())
        SetDefaults(staged);
    else
        takeStaged(staged, trend);
    std::vector<Item> items;
    // The list must be built on the staged trend: its pointers decide where the values land, and a
    // list built on the object would bypass the staging.
    GetRecordItems(staged, items);
    ShapeRecordReader reader(message, ReadsOverDefaults());
    // The loop does not stop at a bad value; Accept gives the verdict on the whole record
    // afterwards.
    for (const Item& item : items)
        readItem(terminal, reader, staged, item);
    if (!reader.Accept())
        return 0;
    takeStaged(trend, staged);
    return 1;
}

int32_t TOGrTrend::EncodeYScale(int32_t value)
{
    // The three sides are sent one lower than the model holds them, and any other value is sent as
    // 0. DecodeYScale adds the 1 again.
    return value >= DGrTrend::kScaleLeft && value <= DGrTrend::kScaleBoth ? value - 1 : 0;
}

int32_t TOGrTrend::DecodeYScale(int64_t code, DDataField& field)
{
    auto& scale = static_cast<DEnumerated&>(field);
    // Code 2 becomes 3, while 0, 7 or a negative code becomes no scale. The range is tested in 64
    // bits before the cast, so a huge code cannot wrap into a valid one.
    scale.SetValue(code >= 1 && code <= 3 ? static_cast<int32_t>(code) + 1 : DGrTrend::kScaleNone);
    return scale.GetValue();
}

int32_t TOGrTrend::EncodeValueForm(int32_t value)
{
    // Only the logarithmic form is sent as 1; linear and any unknown value are sent as 0, which is
    // read back as linear.
    return value == DFValueForm::Logarithmic ? 1 : 0;
}

int32_t TOGrTrend::DecodeValueForm(int64_t code, DDataField& field)
{
    auto& form = static_cast<DEnumerated&>(field);
    form.SetValue(code == 1 ? DFValueForm::Logarithmic : DFValueForm::Linear);
    return form.GetValue();
}

// ---- geometry --------------------------------------------------------------------------

int32_t TOGrTrend::GetCurveArea(DBase& object, GrRect& area)
{
    DGrTrend& trend = trendOf(object);
    int32_t w = 0;
    int32_t h = 0;
    // Measures in cells of the label font and not of the trend's own font, so the area does not
    // depend on the font set in the object.
    LegacyRasterRenderer::GetFontCell(kLabelFont, w, h);
    // A time label is counted as five characters from a division of 60 seconds on, and as eight
    // below that.
    const int32_t label = seconds(trend.timeScaleDiv) >= 60 ? 5 : 8;
    // The longer of the two limits sets the room for the scale. The sign counts as a character:
    // limits of -100 and 50 need four.
    const int32_t digits = static_cast<int32_t>(std::max(std::to_string(whole(trend.minValue.GetValue())).size(),
                                                         std::to_string(whole(trend.maxValue.GetValue())).size()));
    const int32_t x = trend.GetX();
    const int32_t y = trend.GetY();
    const int32_t r = trend.GetRight();
    const int32_t b = trend.GetBottom();
    // Half a time label stays free at each end of the axis. With a cell width of 6 and five
    // characters that is 15 pixels on each side.
    int32_t left = x + label * w / 2;
    int32_t right = r - label * w / 2;
    // The firmware adds the scale's room in 8 bits.
    const int32_t code = EncodeYScale(trend.yScale.GetValue());
    // The edge must clear both the time label and the scale, so the inner of the two wins. With x
    // 20, width 6 and three digits the scale needs 20 + 18 + 4 = 42 against 35 for the label, so
    // left is 42. With x 240 the sum 262 wraps to 6, and the label's 255 stays.
    if (code == 1 || code == 3)
        left = std::max(left, static_cast<int32_t>(static_cast<uint8_t>(x + digits * w + 4)));
    // The mirrored case: with a right edge of 200, width 6 and three digits, the scale ends the
    // area at 179 and the label at 185, so 179 is taken.
    if (code == 2 || code == 3)
        right = std::min(right, static_cast<int32_t>(static_cast<uint8_t>(r - digits * w - 3)));
    // Below the curves one text line plus 3 pixels stays free; above them it is 3 pixels.
    area = GrRect(left, y + 3, right, b - h - 3);
    return 1;
}

void TOGrTrend::Paint(DBase& object)
{
    auto* trend = dynamic_cast<DGrTrend*>(&object);
    if (!trend)
        return;
    GrRect area;
    GetCurveArea(*trend, area);
    // The renderer gets the truncated numbers that are also sent in the record, so a tic of 2.5 is
    // drawn as 2.
    LegacyRasterRenderer::DrawTrend(BoxOf(area), whole(trend->minValue.GetValue()), whole(trend->maxValue.GetValue()),
                                    whole(trend->scaleTic.GetValue()), whole(trend->scaleDiv.GetValue()),
                                    static_cast<uint8_t>(EncodeYScale(trend->yScale.GetValue())),
                                    static_cast<uint32_t>(seconds(trend->xTimeRange)),
                                    static_cast<uint32_t>(seconds(trend->timeScaleDiv)),
                                    static_cast<uint32_t>(seconds(trend->timeScaleTic)), true);
    // Painting also changes the object: its font is set to the label font, whatever it was before.
    ApplyFontIndex(*GetTerminal(), *trend, kLabelFont);
}

void TOGrTrend::FitRect(DBase& object, const GrRect& rect)
{
    DGrTrend& trend = trendOf(object);
    GrRect fitted = rect;
    KeepOnDisplay(*GetTerminal(), fitted);
    fitted = GrowPixelByPixel(*GetTerminal(), fitted, [&](const GrRect& candidate) {
        // GetCurveArea reads the position from the trend and not from a parameter, so each
        // candidate has to be stored in the object before it can be measured.
        trend.DGrObject::SetRect(candidate);
        GrRect area;
        GetCurveArea(trend, area);
        return area;
    });
    // The object still holds the last candidate tried, which need not be the result, so the fitted
    // rectangle must be stored once more.
    trend.DGrObject::SetRect(fitted);
}

// ---- 90_11 -----------------------------------------------------------------------------

int32_t TOGrTrend_90_11::CheckEnableIO(DDataField& io)
{
    return CheckBitIOField(*this, io);
}

int32_t TOGrTrend_90_11::CheckName(DDataField& name)
{
    // Applies the rules for characters and length alone; an empty name is accepted and no other
    // object is searched for the same name.
    return NameRules(name.GetTextValue());
}

void TOGrTrend_90_11::GetRecordItems(DGrTrend& trend, std::vector<Item>& items)
{
    // The two fields follow the complete base record, so a change to the base list moves them as
    // well. The enable signal goes out as plain text here, without the terminal's notation that
    // IOText uses.
    TOGrTrend::GetRecordItems(trend, items);
    items.push_back({Kind::Text, &trend.enableIO});
    items.push_back({Kind::Text, &trend.name});
}

// ---- Q700 ------------------------------------------------------------------------------

namespace {

// Fields 1 to 9 of the Q700 record: the block, the rectangle, the font, the range and the
// sample interval.
void appendQ700Head(DGrTrend& trend, std::vector<Item>& items)
{
    // Edges stands for four fields, which is why six items make nine. The limits are sent as reals
    // and keep their fraction, unlike in the base record.
    items.insert(items.end(), {{Kind::Block},
                               {Kind::Edges},
                               {Kind::Font},
                               {Kind::Real, &trend.minValue},
                               {Kind::Real, &trend.maxValue},
                               {Kind::Seconds, &trend.xSampleInt}});
}

// Fields 11 to 24: the time range to the frame.
void appendQ700Body(DGrTrend& trend, std::vector<Item>& items)
{
    // The head and this part leave a gap for field 10, the sample count, which the caller adds if
    // its record has one. The zero holds its place in the sequence so that the frame stays in its
    // position.
    items.insert(items.end(), {{Kind::Seconds, &trend.xTimeRange},
                               {Kind::YScale},
                               {Kind::Real, &trend.scaleDiv},
                               {Kind::Real, &trend.scaleTic},
                               {Kind::Seconds, &trend.timeScaleDiv},
                               {Kind::Seconds, &trend.timeScaleTic},
                               {Kind::IOText, &trend.io[0]},
                               {Kind::IOText, &trend.io[1]},
                               {Kind::Real, &trend.offset[0]},
                               {Kind::Real, &trend.offset[1]},
                               {Kind::Real, &trend.gain[0]},
                               {Kind::Real, &trend.gain[1]},
                               {Kind::Zero},
                               {Kind::Frame}});
}

} // namespace

void TOGrTrend_Q700::GetRecordItems(DGrTrend& trend, std::vector<Item>& items)
{
    items.clear();
    appendQ700Head(trend, items);
    // The sample count has to go between the two shared parts; adding it elsewhere would shift
    // each field after it.
    items.push_back({Kind::Count, &trend.xSampleCount});
    appendQ700Body(trend, items);
    items.insert(items.end(), {{Kind::Flag, &trend.grid},
                               {Kind::IOText, &trend.enableIO},
                               {Kind::Text, &trend.name},
                               {Kind::Word, &trend.bgColor},
                               {Kind::Word, &trend.scaleColor},
                               {Kind::Word, &trend.gridColor},
                               {Kind::Word, &trend.plotColor[0]},
                               {Kind::Word, &trend.plotColor[1]}});
}

int32_t TOGrTrend_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    const int32_t overhead = terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
    auto* trend = dynamic_cast<DGrTrend*>(&object);
    if (!trend)
        return 1 + overhead;
    // The size counts only what differs from a newly constructed trend. This is the state after
    // the constructor and not after SetDefaults, so values that SetDefaults changes do add bytes.
    const DGrTrend fresh;
    // The terminal's sizes for a coordinate, a colour and a signal, each with one more byte.
    const int32_t c = terminal.GetGraphicExtraSize() + 1;
    const int32_t k = terminal.GetRecordExtraSize() + 1;
    const int32_t i = terminal.GetIOReferenceSize() + 1;
    // One byte is the least a trend takes; a block number adds two more.
    int32_t size = blockNumberOf(*trend) != 0 ? 3 : 1;
    // Adds the bytes if the condition holds. Support tests stand first in the conditions below, so
    // a field the terminal lacks costs nothing even when its value is set.
    const auto add = [&size](bool counts, int32_t bytes) { size += counts ? bytes : 0; };
    const auto differs = [](const DDataField& a, const DDataField& b) { return !a.IsEqual(b); };
    add(trend->GetX() != fresh.GetX(), c);
    add(trend->GetY() != fresh.GetY(), c);
    add(trend->GetRight() != fresh.GetRight(), c);
    add(trend->GetBottom() != fresh.GetBottom(), c);
    add(differs(trend->Font(), fresh.Font()), 2);
    // Reals and times cost five bytes each: a trend that changes just its minimum and maximum
    // grows by 10.
    for (const auto& [field, freshField] :
         {std::pair<const DDataField*, const DDataField*> {&trend->minValue, &fresh.minValue},
          {&trend->maxValue, &fresh.maxValue},
          {&trend->xSampleInt, &fresh.xSampleInt},
          {&trend->xTimeRange, &fresh.xTimeRange},
          {&trend->scaleDiv, &fresh.scaleDiv},
          {&trend->scaleTic, &fresh.scaleTic},
          {&trend->timeScaleDiv, &fresh.timeScaleDiv},
          {&trend->timeScaleTic, &fresh.timeScaleTic}})
        add(differs(*field, *freshField), 5);
    add(differs(trend->sampleFullLimit, fresh.sampleFullLimit), 3);
    add(differs(trend->yScale, fresh.yScale), 2);
    // Counts the curves the family offers, limited to the size of the arrays; values in curves
    // beyond that are left out.
    for (size_t n = 0; n < static_cast<size_t>(std::min(GetCurveCount(), DGrTrend::kCurves)); ++n) {
        add(differs(trend->io[n], fresh.io[n]), i);
        add(differs(trend->offset[n], fresh.offset[n]), 5);
        add(differs(trend->gain[n], fresh.gain[n]), 5);
        add(IsPlotColorSupported(trend->plotColor[n]) && differs(trend->plotColor[n], fresh.plotColor[n]), k);
    }
    add(IsValueFormSupported(trend->valueForm) && differs(trend->valueForm, fresh.valueForm), 2);
    add(differs(trend->frame, fresh.frame), 2);
    add(IsBgColorSupported(trend->bgColor) && differs(trend->bgColor, fresh.bgColor), k);
    add(IsScaleColorSupported(trend->scaleColor) && differs(trend->scaleColor, fresh.scaleColor), k);
    add(IsGridColorSupported(trend->gridColor) && differs(trend->gridColor, fresh.gridColor), k);
    add(IsXSampleCountSupported(trend->xSampleCount) && differs(trend->xSampleCount, fresh.xSampleCount), 3);
    add(IsEnableIOSupported(trend->enableIO) && differs(trend->enableIO, fresh.enableIO), i);
    // The name costs its length plus two bytes, so an eight-character name adds 10.
    add(IsNameSupported(trend->name) && differs(trend->name, fresh.name),
        static_cast<int32_t>(trend->name.Get().size()) + 2);
    add(IsGridSupported(trend->grid) && differs(trend->grid, fresh.grid), 2);
    add(IsYMinValueIOSupported(trend->yMinValueIO) && differs(trend->yMinValueIO, fresh.yMinValueIO), i);
    add(IsYMaxValueIOSupported(trend->yMaxValueIO) && differs(trend->yMaxValueIO, fresh.yMaxValueIO), i);
    add(IsSampleFullLimitSupported(trend->sampleFullLimit) && differs(trend->sampleFullLimit, fresh.sampleFullLimit),
        3);
    add(IsSampleFullIOSupported(trend->sampleFullIO) && differs(trend->sampleFullIO, fresh.sampleFullIO), i);
    add(IsEraseTrendDataIOSupported(trend->eraseTrendDataIO)
            && differs(trend->eraseTrendDataIO, fresh.eraseTrendDataIO),
        i);
    add(IsYMaxValueIOSupported(trend->yMaxValueIO) && !trend->yMaxValueIO.IsEmpty(), i);
    add(IsYMinValueIOSupported(trend->yMinValueIO) && !trend->yMinValueIO.IsEmpty(), i);
    // Functions add bytes only on a terminal that has a digital property object to handle them.
    add(terminal.GetTODigitalProperty() != nullptr && HasFunctions(*trend), 3);
    return size + overhead + GetSampleMemorySize(*trend);
}

bool TOGrTrend_Q700::IsGridColorSupported(DDataField&)
{
    // The colour support hangs on the display. Without colours CheckAll skips the colour checks
    // and GetCompiledSize leaves them out, yet the record still carries the colour fields, so its
    // layout is the same on both kinds of display.
    return GetTerminal()->IsColorDisplay();
}

bool TOGrTrend_Q700::IsPlotColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrTrend_Q700::IsScaleColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrTrend_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrTrend_Q700::CheckGridColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrTrend_Q700::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrTrend_Q700::CheckGain(DDataField& gain)
{
    return CheckScaleGain(gain);
}

int32_t TOGrTrend_Q700::CheckOffset(DDataField& offset)
{
    return CheckScaleReal(offset);
}

int32_t TOGrTrend_Q700::CheckPlotColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrTrend_Q700::CheckScaleColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrTrend_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrTrend_Q700::CheckValueForm(DDataField&)
{
    // Refuses any value form, so CheckAll may ask it only where IsValueFormSupported denies the
    // field.
    return kTrendNotApplicable;
}

int32_t TOGrTrend_Q700::CheckName(DDataField& name)
{
    const std::string text = name.GetTextValue();
    // A name is required here, so the empty text is caught before NameRules, which would let it
    // pass.
    if (text.empty())
        return kBlank;
    const int32_t rules = NameRules(text);
    // Trends are counted only for a name that keeps the rules, loggers in any case. One holder of
    // the name is allowed: one trend and one logger give 2 and so 1058. Two loggers with a name
    // that breaks the rules also give 1058, ahead of the rule's own code.
    int32_t count = rules == 0 ? CountNamedTrends(text, 1) : 0;
    count += CountNamedLoggers(text);
    return count > 1 ? kNotUnique : rules;
}

int32_t TOGrTrend_Q700::CheckTime(DDataField& time)
{
    return CheckTimeText(time);
}

int32_t TOGrTrend_Q700::GetSampleMemorySize(DBase& object)
{
    DGrTrend& trend = trendOf(object);
    if (!IsXSampleCountSupported(trend.xSampleCount))
        return 0;
    // A page is counted for each full 100 samples, plus one: 99 samples give 1 and 100 give 2.
    // With 100 samples and two signals the result is 2 * 2 * 644 = 2576 bytes.
    return static_cast<int32_t>(trend.xSampleCount.GetValue() / 100 + 1) * usedCurves(trend, GetCurveCount()) * 644;
}

void TOGrTrend_Q700::SetDefaults(DBase& object)
{
    // The base defaults have to come first, because the frame they set to 0 is changed to 1 below.
    TOGrTrend::SetDefaults(object);
    DGrTrend& trend = trendOf(object);
    Terminal& terminal = *GetTerminal();
    trend.DGrObject::SetRect(GrRect(0, 0, 0, 0));
    terminal.GetFontName(0, trend.Font());
    trend.grid.SetValue(true);
    trend.frame.SetValue(1);
    trend.enableIO.SetText("");
    trend.name.SetText("");
    trend.bgColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultBgColor()));
    trend.scaleColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    trend.gridColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultGridColor()));
    trend.plotColor[0].SetValue(static_cast<uint32_t>(terminal.GetDefaultCurveColor1()));
    trend.plotColor[1].SetValue(static_cast<uint32_t>(terminal.GetDefaultCurveColor2()));
    // Fixed colours for the third to sixth curve; only the first two take theirs from the
    // terminal. Later families overwrite some of these after calling this method.
    const uint32_t later[] = {3, 2, 5, 15};
    for (size_t n = 0; n < 4; ++n)
        trend.plotColor[n + 2].SetValue(later[n]);
}

GrRect TOGrTrend_Q700::LayoutCurveArea(DGrTrend& trend, const GrRect& rect, uint32_t& font)
{
    LayoutBox area;
    // The room for a touch key is reserved only where the terminal has one. The font travels by
    // reference, so the layout can hand its choice back along with the area.
    LayoutTrendCurveArea(layoutInput(trend, rect, GetTerminal()->GetTOGrTouchKey() != nullptr), area, font);
    return rectOf(area);
}

void TOGrTrend_Q700::FitRect(DBase& object, const GrRect& rect)
{
    DGrTrend& trend = trendOf(object);
    GrRect fitted = rect;
    KeepOnDisplay(*GetTerminal(), fitted);
    // The layout takes the candidate as a parameter, so the trend's own rectangle stays unchanged
    // until the result is stored at the end.
    fitted = GrowByMissingSize(*GetTerminal(), fitted,
                               [&](const GrRect& candidate) {
                                   uint32_t font = 0;
                                   return LayoutCurveArea(trend, candidate, font);
                               });
    trend.DGrObject::SetRect(fitted);
}

// ---- Q300 and Q600 ---------------------------------------------------------------------

void TOGrTrend_Q300::SetDefaults(DBase& object)
{
    TOGrTrend_Q700::SetDefaults(object);
    // Must follow the call above, which turns the frame on.
    trendOf(object).frame.SetValue(0);
}

void TOGrTrend_Q300::GetRecordItems(DGrTrend& trend, std::vector<Item>& items)
{
    items.clear();
    appendQ700Head(trend, items);
    // The body follows the head directly: this record has no sample count, so its fields from the
    // time range on sit one place earlier than in the Q700 record.
    appendQ700Body(trend, items);
    items.push_back({Kind::ObjectId});
}

GrRect TOGrTrend_Q300::LayoutCurveArea(DGrTrend& trend, const GrRect& rect, uint32_t& font)
{
    LayoutBox area;
    // Never reserves room for a touch key, whatever the terminal offers.
    RasterQ300::TrendLayout(layoutInput(trend, rect, false), area, font);
    return rectOf(area);
}

void TOGrTrend_Q600::GetRecordItems(DGrTrend& trend, std::vector<Item>& items)
{
    items.clear();
    appendQ700Head(trend, items);
    appendQ700Body(trend, items);
    // The sample count comes after the name here and not between the shared parts as in the Q700
    // record, so the two lists cannot be exchanged.
    items.insert(items.end(), {{Kind::Text, &trend.name},
                               {Kind::Count, &trend.xSampleCount},
                               {Kind::IOText, &trend.enableIO},
                               {Kind::Word, &trend.sampleFullLimit},
                               {Kind::IOText, &trend.sampleFullIO},
                               {Kind::IOText, &trend.yMinValueIO},
                               {Kind::IOText, &trend.yMaxValueIO},
                               {Kind::IOText, &trend.eraseTrendDataIO},
                               {Kind::ObjectId}});
}

// ---- Q700_200 and later ----------------------------------------------------------------

int32_t TOGrTrend_Q700_200::CheckSampleFullIO(DDataField& io)
{
    return CheckBitIOField(*this, io);
}

int32_t TOGrTrend_Q700_200::CheckYMaxValueIO(DDataField& field)
{
    // Both limit signals follow one rule, so a change to the check of the minimum also applies to
    // the maximum.
    return CheckYMinValueIO(field);
}

int32_t TOGrTrend_Q700_200::CheckYMinValueIO(DDataField& field)
{
    return CheckSixteenBitIOField(*this, field);
}

int32_t TOGrTrend_Q700_200::GetSampleMemorySize(DBase& object)
{
    DGrTrend& trend = trendOf(object);
    // Rounds up to pages of 200 samples and adds one more: 100 and 200 samples give 2 pages, 201
    // give 3.
    const int32_t pages = static_cast<int32_t>((trend.xSampleCount.GetValue() + 199) / 200 + 1);
    int32_t size = 0;
    for (int32_t n = 0; n < GetCurveCount() && n < DGrTrend::kCurves; ++n) {
        DIOValue& io = trend.io[static_cast<size_t>(n)];
        // Each curve is counted with its own datatype, so curves of different types can take
        // different amounts. For 100 samples, a signal of type 2 adds twice the sum of the record
        // parts and 1201.
        if (!io.IsEmpty())
            size += pages * SamplePageSize(*GetTerminal(), io.GetDatatype());
    }
    return size;
}

void TOGrTrend_Q700_200::GetRecordItems(DGrTrend& trend, std::vector<Item>& items)
{
    TOGrTrend_Q700::GetRecordItems(trend, items);
    // The first two curves are already in the Q700 part. The rest follow grouped by property and
    // not by curve: all signals, then all offsets, gains and colours. Merging the loops would
    // change the record's layout.
    for (size_t n = 2; n < DGrTrend::kCurves; ++n)
        items.push_back({Kind::IOText, &trend.io[n]});
    for (size_t n = 2; n < DGrTrend::kCurves; ++n)
        items.push_back({Kind::Real, &trend.offset[n]});
    for (size_t n = 2; n < DGrTrend::kCurves; ++n)
        items.push_back({Kind::Real, &trend.gain[n]});
    for (size_t n = 2; n < DGrTrend::kCurves; ++n)
        items.push_back({Kind::Word, &trend.plotColor[n]});
    items.insert(items.end(), {{Kind::Word, &trend.sampleFullLimit},
                               {Kind::IOText, &trend.sampleFullIO},
                               {Kind::IOText, &trend.yMinValueIO},
                               {Kind::IOText, &trend.yMaxValueIO}});
    // The field is left out entirely where it is not supported, and the object id moves up by one
    // place. Write and Read stay in step as long as both get the same answer from the support
    // test.
    if (IsEraseTrendDataIOSupported(trend.eraseTrendDataIO))
        items.push_back({Kind::IOText, &trend.eraseTrendDataIO});
    items.push_back({Kind::ObjectId});
}

GrRect TOGrTrend_Q700_200::LayoutCurveArea(DGrTrend& trend, const GrRect& rect, uint32_t& font)
{
    LayoutBox area;
    RasterQ700::TrendLayout(layoutInput(trend, rect, GetTerminal()->GetTOGrTouchKey() != nullptr), area, font);
    return rectOf(area);
}

void TOGrTrend_Q700_500::SetDefaults(DBase& object)
{
    TOGrTrend_Q700_400::SetDefaults(object);
    DGrTrend& trend = trendOf(object);
    // Overwrites the colours of the fourth and fifth curve, so it has to run after the inherited
    // defaults.
    trend.plotColor[3].SetValue(10);
    trend.plotColor[4].SetValue(0);
}

bool TOGrTrend_WithDataType::IsCurveDatatypeAllowed(uint32_t datatype)
{
    // Turns the base rule round: anything but these two types may be a curve, and CheckIOField
    // then depends on what the driver supports.
    return datatype != 4096 && datatype != 8192;
}

void TOGrTrend_TAVIRO41_420::SetDefaults(DBase& object)
{
    TOGrTrend_WithDataType::SetDefaults(object);
    DGrTrend& trend = trendOf(object);
    // The first two curves keep the inherited colours; from the third on, all share colour 7.
    for (size_t n = 2; n < DGrTrend::kCurves; ++n)
        trend.plotColor[n].SetValue(7);
}

} // namespace td
