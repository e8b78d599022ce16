// The trend with its converter on a model of each version: the defaults of a new trend,
// which fields each model has, the checks in their order with the failing field and code,
// the time checks, the name rules, the records as the terminal receives them over a real
// pseudo-terminal pair and back, the readers' refusals, the compiled and sample sizes, the
// curve area layouts and the fitting of a moved or resized rectangle.

#include "compiler/InternRecordTest.h"
#include "compiler/graphics/TOGrTrend.h"
#include "core/Validation.h"
#include "objects/graphics/DGrTrend.h"
#include "platform/SettingsStore.h"
#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ700.h"
#include "support/PaintedPoints.h"
#include "terminal/ConverterSettings.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace td {
namespace {

using test::make;
using test::withLineEnds;

TOGrTrend& trendConverter()
{
    auto* family = GetFamilyConverter<TOGrTrend>(DGrTrend::kTypeId);
    EXPECT_NE(family, nullptr);
    return *family;
}

class TrendConverter : public test::InternRecordTest {
protected:
    // A setting read once per run is read again by the next test.
    void TearDown() override
    {
        InternRecordTest::TearDown();
        ConverterSettings::Reset();
    }
    void open(const test::ModelMaker& model) { InternRecordTest::open(model, true); }
    // The trend's record as the terminal receives it, read back into an equal trend.
    void expectTravels(DGrTrend& trend, const std::string& bytes)
    {
        const std::string data = sent(trend);
        EXPECT_EQ(data, withLineEnds(bytes));
        std::unique_ptr<DBase> back = received(data);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->IsEqualTo(trend));
    }
};

TEST_F(TrendConverter, NewTrendsTakeTheDefaultsOfTheirVersion)
{
    struct Case {
        const char* name;
        test::ModelMaker model;
        bool grid;
        int32_t frame;
        std::vector<uint32_t> laterColours; // plot colours 2 to 5; empty: not set
    };
    const Case cases[] = {
        {"root", make<ZEV90_100>(), false, 0, {}},
        {"90_11", make<ZEV90_110>(), false, 0, {}},
        {"Q700", make<ZEVQ700_100>(), true, 1, {3, 2, 5, 15}},
        {"Q700_400", make<ZEVQ700_400>(), true, 1, {3, 2, 5, 15}},
        {"Q700_500", make<TAVIRO70_300>(), true, 1, {3, 10, 0, 15}},
        {"WithDataType", make<TAVIRO70_420>(), true, 1, {3, 10, 0, 15}},
        {"TAVIRO41_420", make<TAVIRO41_420>(), true, 1, {7, 7, 7, 7}},
        {"Q300", make<ZEVQ300_100>(), true, 0, {3, 2, 5, 15}},
        {"Q600", make<ZEVQ600_400>(), true, 0, {3, 2, 5, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        DGrTrend trend;
        EXPECT_EQ(trend.yScale.GetValue(), DGrTrend::kScaleRight);
        EXPECT_EQ(trend.xSampleCount.GetValue(), 100u);
        EXPECT_EQ(trend.xSampleInt.Get(), "00:00:10");
        EXPECT_EQ(trend.xTimeRange.Get(), "00:04:00");
        EXPECT_EQ(trend.timeScaleDiv.Get(), "00:02:00");
        EXPECT_EQ(trend.timeScaleTic.Get(), "00:00:30");
        EXPECT_EQ(trend.maxValue.GetValue(), 100.0);
        EXPECT_EQ(trend.scaleDiv.GetValue(), 20.0);
        EXPECT_EQ(trend.scaleTic.GetValue(), 10.0);
        EXPECT_EQ(trend.gain[5].GetValue(), 1.0);
        EXPECT_EQ(trend.grid.GetValue(), c.grid);
        EXPECT_EQ(trend.frame.GetValue(), c.frame);
        trendConverter().SetDefaultSize(trend);
        EXPECT_EQ(trend.GetXSize(), 100);
        EXPECT_EQ(trend.GetYSize(), 50);
        if (!c.laterColours.empty()) {
            Terminal& terminal = *GetCurrentTerminal();
            EXPECT_EQ(trend.plotColor[0].GetValue(), uint32_t(terminal.GetDefaultCurveColor1()));
            EXPECT_EQ(trend.plotColor[1].GetValue(), uint32_t(terminal.GetDefaultCurveColor2()));
            EXPECT_EQ(trend.bgColor.GetValue(), uint32_t(terminal.GetDefaultBgColor()));
            EXPECT_EQ(trend.gridColor.GetValue(), uint32_t(terminal.GetDefaultGridColor()));
            for (size_t n = 0; n < 4; ++n)
                EXPECT_EQ(trend.plotColor[n + 2].GetValue(), c.laterColours[n]) << n + 2;
        }
    }
}

TEST_F(TrendConverter, EachModelHasItsFields)
{
    struct Case {
        const char* name;
        test::ModelMaker model;
        int32_t curves;
        bool sampleCount, valueForm, named, grid, rangeSignals, erase, oldLayout;
    };
    const Case cases[] = {
        {"root", make<ZEV90_100>(), 2, true, true, false, false, false, false, true},
        {"90_11", make<ZEV90_110>(), 2, true, true, true, false, false, false, true},
        {"Q700", make<ZEVQ700_100>(), 2, true, false, true, true, false, false, false},
        {"Q300", make<ZEVQ300_100>(), 2, false, false, false, false, false, false, false},
        {"Q700_200", make<ZEVQ700_200>(), 6, true, false, true, true, true, false, false},
        {"Q700_400", make<ZEVQ700_400>(), 6, true, false, true, true, true, true, false},
        {"Q600", make<ZEVQ600_400>(), 2, true, false, true, false, true, true, false},
        {"WithDataType", make<TAVIRO70_420>(), 6, true, false, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        DGrTrend trend;
        EXPECT_EQ(DGrTrend::CurveCount(), c.curves);
        EXPECT_EQ(trend.xSampleCount.IsSupported(), c.sampleCount);
        EXPECT_EQ(trend.valueForm.IsSupported(), c.valueForm);
        EXPECT_EQ(trend.name.IsSupported(), c.named);
        EXPECT_EQ(trend.enableIO.IsSupported(), c.named);
        EXPECT_EQ(trend.grid.IsSupported(), c.grid);
        EXPECT_EQ(trend.yMinValueIO.IsSupported(), c.rangeSignals);
        EXPECT_EQ(trend.sampleFullIO.IsSupported(), c.rangeSignals);
        EXPECT_EQ(trend.eraseTrendDataIO.IsSupported(), c.erase);
        EXPECT_EQ(trend.UsesOldFieldLayout(), c.oldLayout);
    }
}

// A named trend with one word curve that passes every check.
DGrTrend& valid(DGrTrend& trend)
{
    trend.io[0].SetText("D8192");
    trend.name.SetText("T1");
    return trend;
}

struct TrendCheckCase {
    const char* name;
    std::function<void(DGrTrend&)> change;
    int32_t code;
    std::function<DDataField*(DGrTrend&)> field;
};

void expectChecks(const std::vector<TrendCheckCase>& cases)
{
    for (const TrendCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        DGrTrend trend;
        c.change(valid(trend));
        DDataField* failing = nullptr;
        EXPECT_EQ(trendConverter().CheckAll(trend, failing), c.code);
        EXPECT_EQ(failing, c.field ? c.field(trend) : nullptr);
    }
}

template <class Member>
std::function<DDataField*(DGrTrend&)> field(Member member)
{
    return [member](DGrTrend& t) -> DDataField* { return &(t.*member); };
}

TEST_F(TrendConverter, TheChecksRunInOrderAndNameTheField)
{
    open(make<ZEVQ700_400>());
    using T = DGrTrend;
    expectChecks({
        {"valid", [](T&) {}, 0, nullptr},
        {"bit curve", [](T& t) { t.io[1].SetText("M8192"); }, 1012, [](T& t) { return &t.io[1]; }},
        {"equal limits", [](T& t) { t.maxValue.SetValue(0); }, 1049, field(&T::minValue)},
        {"inverted limits",
         [](T& t) {
             t.maxValue.SetValue(0);
             t.minValue.SetValue(10);
         },
         1006, field(&T::minValue)},
        {"no time range", [](T& t) { t.xTimeRange.SetText("00:00:00"); }, 1046, field(&T::xTimeRange)},
        {"no sample interval", [](T& t) { t.xSampleInt.SetText("0"); }, 1046, field(&T::xSampleInt)},
        {"tic above the range", [](T& t) { t.timeScaleTic.SetText("00:05:00"); }, 1051, field(&T::timeScaleTic)},
        {"division above the range", [](T& t) { t.timeScaleDiv.SetText("00:05:00"); }, 1050,
         field(&T::timeScaleDiv)},
        {"nine-character tic", [](T& t) { t.timeScaleTic.SetText("000:00:30"); }, 0, nullptr},
        {"nine-character division", [](T& t) { t.timeScaleDiv.SetText("000:02:00"); }, 0, nullptr},
        {"4801 samples", [](T& t) { t.xSampleCount.SetValue(4801); }, 1004, field(&T::xSampleCount)},
        {"no samples", [](T& t) { t.xSampleCount.SetValue(0); }, 1021, field(&T::xSampleCount)},
        {"gain 0 of curve 6", [](T& t) { t.gain[5].SetValue(0); }, 1003, [](T& t) { return &t.gain[5]; }},
        {"colour", [](T& t) { t.gridColor.SetValue(300); }, 1034, field(&T::gridColor)},
        {"DATABUFF", [](T& t) { t.name.SetText("DATABUFF"); }, 1005, field(&T::name)},
        {"ABCDEFGHI", [](T& t) { t.name.SetText("ABCDEFGHI"); }, 1015, field(&T::name)},
        {"A-B", [](T& t) { t.name.SetText("A-B"); }, 1043, field(&T::name)},
        {"blank name", [](T& t) { t.name.SetText(""); }, 1040, field(&T::name)},
        {"scale division beyond the range", [](T& t) { t.scaleDiv.SetValue(200); }, 1050, field(&T::scaleDiv)},
        {"one tick a second over a day",
         [](T& t) {
             t.xTimeRange.SetText("23:00:00");
             t.timeScaleDiv.SetText("0");
             t.timeScaleTic.SetText("00:00:01");
         },
         1074, field(&T::timeScaleTic)},
    });
    // The time-scale fields hold at most eight characters.
    DGrTrend trend;
    EXPECT_TRUE(trend.timeScaleTic.IsValidText("00:00:30"));
    EXPECT_FALSE(trend.timeScaleTic.IsValidText("00:00:30 "));
    EXPECT_EQ(GetValidationMessage(), "String is too long");
    EXPECT_FALSE(trend.timeScaleDiv.IsValidText("000:02:00"));
    // A longer stored text is no fault of the object: the time check writes it back short.
    valid(trend).timeScaleDiv.SetText("000:02:00");
    DDataField* rewritten = nullptr;
    EXPECT_EQ(trendConverter().CheckAll(trend, rewritten), 0);
    EXPECT_EQ(trend.timeScaleDiv.GetTextValue(), "00:02:00");
    // The two "too many" results of the time axis carry their own texts.
    valid(trend).xTimeRange.SetText("23:00:00");
    trend.timeScaleDiv.SetText("00:00:01");
    trend.timeScaleTic.SetText("0");
    DDataField* failing = nullptr;
    EXPECT_EQ(trendConverter().CheckAll(trend, failing), 1074);
    EXPECT_EQ(GetValidationMessage(),
              "The combination of X Time Range & X Time Scale ticks gives too many scale divisions");
    trend.timeScaleDiv.SetText("0");
    trend.timeScaleTic.SetText("00:00:01");
    EXPECT_EQ(trendConverter().CheckAll(trend, failing), 1074);
    EXPECT_EQ(GetValidationMessage(),
              "The combination of X Time Range & X Time Scale div gives too many scale ticks");
}

TEST_F(TrendConverter, SampleCountsAndNamesPerVersion)
{
    struct Case {
        const char* name;
        test::ModelMaker model;
        uint32_t count;
        int32_t code;
    };
    const Case counts[] = {
        {"Q700_400 4800", make<ZEVQ700_400>(), 4800, 0},   {"Q700_400 4801", make<ZEVQ700_400>(), 4801, 1004},
        {"Q700_500 4801", make<TAVIRO70_300>(), 4801, 0},  {"Q700_500 13001", make<TAVIRO70_300>(), 13001, 1004},
        {"Q700_600 65534", make<TAVIRO70_410>(), 65534, 0}, {"Q700_600 65535", make<TAVIRO70_410>(), 65535, 1004},
        {"root 0", make<ZEV90_100>(), 0, 1021},
    };
    for (const Case& c : counts) {
        SCOPED_TRACE(c.name);
        open(c.model);
        DGrTrend::SampleCount count;
        count.SetValue(c.count);
        EXPECT_EQ(trendConverter().CheckXSampleCount(count), c.code);
    }
    // An empty name passes where names exist but the blank is refused later.
    open(make<ZEV90_110>());
    DGrTrend::NameField name;
    EXPECT_EQ(trendConverter().CheckName(name), 0);
    name.SetText("A-B");
    EXPECT_EQ(trendConverter().CheckName(name), 1043);
    EXPECT_FALSE(name.IsValidText("ABCDEFGHI"));
    EXPECT_TRUE(name.IsValidText("TREND_1"));
}

TEST_F(TrendConverter, TimesAreNormalisedPerVersion)
{
    struct Case {
        test::ModelMaker model;
        const char* text;
        int32_t code;
        const char* result;
    };
    const Case cases[] = {
        {make<ZEV90_100>(), "1:2:3", 0, "01:02:03"},      {make<ZEV90_100>(), "24:00:00", 1046, "24:00:00"},
        {make<ZEV90_100>(), "12:60", 1046, "12:60"},       {make<ZEVQ700_100>(), "100:75:80", 0, "99:59:59"},
        {make<ZEVQ700_100>(), "12:30", 0, "12:30:00"},     {make<ZEVQ700_100>(), "12-30", 1046, "12-30"},
        {make<ZEVQ700_100>(), " 1 : 2 : 3 ", 0, "01:02:03"}, {make<ZEVQ700_100>(), "1:2:3:4", 1046, "1:2:3:4"},
        // A blank after the last separator without a number was taken as the end of the time.
        {make<ZEV90_100>(), "12:30: ", 1046, "12:30: "},   {make<ZEVQ700_100>(), "12: ", 1046, "12: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        open(c.model);
        DGrTrend::TimeScaleDivField time;
        time.SetText(c.text);
        EXPECT_EQ(trendConverter().CheckTime(time), c.code);
        EXPECT_EQ(time.Get(), c.result);
    }
}

TEST_F(TrendConverter, CurveAndRangeSignalTypes)
{
    open(make<ZEVQ700_400>());
    TOGrTrend& family = trendConverter();
    EXPECT_TRUE(family.IsCurveDatatypeAllowed(2));
    EXPECT_TRUE(family.IsCurveDatatypeAllowed(1024));
    EXPECT_FALSE(family.IsCurveDatatypeAllowed(8));
    DGrTrend::YMinValueIOField range;
    range.SetText("D8192");
    EXPECT_EQ(family.CheckYMinValueIO(range), 0);
    range.SetText("M8192");
    EXPECT_EQ(family.CheckYMinValueIO(range), 1012);
    DGrTrend::SampleFullIOField full;
    full.SetText("D8192");
    EXPECT_EQ(family.CheckSampleFullIO(full), 1010);
    full.SetText("M8192");
    EXPECT_EQ(family.CheckSampleFullIO(full), 0);
    // Firmware 410 keeps the word types; the other data types come with firmware 420.
    open(make<TAVIRO70_410>());
    EXPECT_FALSE(trendConverter().IsCurveDatatypeAllowed(8));
    open(make<TAVIRO70_420>());
    EXPECT_TRUE(trendConverter().IsCurveDatatypeAllowed(8));
    EXPECT_FALSE(trendConverter().IsCurveDatatypeAllowed(4096));
    EXPECT_FALSE(trendConverter().IsCurveDatatypeAllowed(8192));
}

// Up to four curves on word signals, framed, on a scale from -5 to 95 with a name: what
// the model's record carries.
void fourCurves(DBase& object)
{
    auto& t = static_cast<DGrTrend&>(object);
    t.DGrObject::SetRect(GrRect(10, 2, 169, 61));
    for (int32_t n = 0; n < 4 && n < DGrTrend::CurveCount(); ++n)
        t.io[static_cast<size_t>(n)].SetText("D819" + std::to_string(2 + n));
    t.minValue.SetValue(-5);
    t.maxValue.SetValue(95);
    t.xSampleInt.SetText("00:00:05");
    t.xSampleCount.SetValue(200);
    t.xTimeRange.SetText("00:10:00");
    t.yScale.SetValue(DGrTrend::kScaleBoth);
    t.timeScaleDiv.SetText("00:05:00");
    t.timeScaleTic.SetText("00:01:00");
    t.frame.SetValue(2);
    if (t.name.IsSupported())
        t.name.SetText("OVEN");
    if (t.offset[0].IsSupported()) {
        t.offset[1].SetValue(2.5);
        t.gain[1].SetValue(0.5);
    }
    if (t.sampleFullLimit.IsSupported()) {
        t.sampleFullLimit.SetValue(150);
        t.sampleFullIO.SetText("M8192");
    }
    if (t.eraseTrendDataIO.IsSupported())
        t.eraseTrendDataIO.SetText("M8193");
}

TEST_F(TrendConverter, EveryVersionTravelsToTheTerminalAndBack)
{
    struct Case {
        const char* name;
        test::ModelMaker model;
        std::string bytes;
    };
    // The root sends the curve area (the legacy 5 x 5 cell: 5-character time labels, two
    // digits a label on both sides) and typed signals; Q700 the font index, reals, the
    // grid, the name and five colours; Q700_200 on curves 3 to 6 as six signal texts in
    // all, the sample memory signals and the object id; Q300 no sample count; Q600 the
    // count after the name.
    const std::string q700Head = "TR|0|10|2|169|61|0|-5|95|5|";
    const std::string q700Body = "600|3|20|10|300|60|D8192|D8193|0|2.5|1|0.5|0|2|";
    const std::string laterCurves = "D8194|D8195|||0|0|0|0|1|1|1|1|";
    const std::vector<Case> cases = {
        {"root", make<ZEV90_100>(), "TR|10|2|169|61|24|5|156|53|0|-5|95|5|200|600|3|20|10|300|60|D8192|0|D8193|0|0|2|"},
        {"90_11", make<ZEV90_110>(),
         "TR|10|2|169|61|24|5|156|53|0|-5|95|5|200|600|3|20|10|300|60|D8192|0|D8193|0|0|2||OVEN|"},
        {"Q700", make<ZEVQ700_100>(), q700Head + "200|" + q700Body + "1||OVEN|3|0|7|4|14|"},
        {"Q300", make<ZEVQ300_100>(), q700Head + q700Body + "0|"},
        {"Q700_200", make<ZEVQ700_200>(),
         q700Head + "200|" + q700Body + "1||OVEN|7|0|8|4|14|" + laterCurves + "3|2|5|15|150|M8192|||0|"},
        {"Q700_400", make<ZEVQ700_400>(),
         q700Head + "200|" + q700Body + "1||OVEN|7|0|8|4|14|" + laterCurves + "3|2|5|15|150|M8192|||M8193|0|"},
        {"Q600", make<ZEVQ600_400>(), q700Head + q700Body + "OVEN|200||150|M8192|||M8193|0|"},
        {"TAVIRO70_420", make<TAVIRO70_420>(),
         q700Head + "200|" + q700Body + "1||OVEN|7|0|8|4|14|" + laterCurves + "3|10|0|15|150|M8192|||M8193|0|"},
        {"TAVIRO41_420", make<TAVIRO41_420>(),
         q700Head + "200|" + q700Body + "1||OVEN|15|0|7|0|7|" + laterCurves + "7|7|7|7|150|M8192|||M8193|0|"},
        {"TAVIRO30_420", make<TAVIRO30_420>(), q700Head + q700Body + "0|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        DGrTrend trend;
        fourCurves(trend);
        expectTravels(trend, c.bytes);
    }
}

// A Q700 model whose trends go to the version no model of the catalogue creates.
class Q710TrendModel : public ZEVQ700_100 {
public:
    TObject* GetTOGrTrend() override { return CreateConverter<TOGrTrend_Q710>(ConverterSlot::GrTrend); }
};

// What a trend shows of the version serving it: its fields, its record, the rectangle it
// is fitted to and the pixels of its preview.
struct TrendSeen {
    std::vector<bool> supported;
    std::string record;
    GrRect fitted;
    test::Points preview;
};

TEST_F(TrendConverter, TheQ710VersionOffersWritesFitsAndDrawsAsTheQ700)
{
    const auto seenOn = [this](const test::ModelMaker& model) {
        open(model);
        DGrTrend trend;
        TrendSeen seen;
        const std::vector<const DDataField*> asked = {&trend.xSampleCount, &trend.valueForm,  &trend.name,
                                                      &trend.grid,         &trend.frame,      &trend.plotColor[0],
                                                      &trend.yMinValueIO,  &trend.eraseTrendDataIO};
        for (const DDataField* field : asked)
            seen.supported.push_back(field->IsSupported());
        fourCurves(trend);
        seen.record = sent(trend);
        std::unique_ptr<DBase> back = received(seen.record);
        EXPECT_TRUE(back && back->IsEqualTo(trend));
        seen.preview = test::PaintedPoints(trend);
        trend.SetRect(GrRect(10, 10, 20, 20));
        trend.GetRect(seen.fitted);
        return seen;
    };
    const TrendSeen q700 = seenOn(make<ZEVQ700_100>());
    const TrendSeen q710 = seenOn(make<Q710TrendModel>());
    EXPECT_EQ(trendConverter().GetClassName(), "TOGrTrend_Q710");
    EXPECT_EQ(DGrTrend::CurveCount(), 2);
    EXPECT_FALSE(trendConverter().UsesClassicDialog());
    EXPECT_EQ(q710.supported, q700.supported);
    EXPECT_EQ(q710.record, q700.record);
    EXPECT_EQ(q710.record.substr(0, 4), "TR\n0");
    EXPECT_GT(q710.fitted.Right(), 20);
    EXPECT_EQ(q710.fitted, q700.fitted);
    EXPECT_FALSE(q710.preview.empty());
    EXPECT_EQ(q710.preview, q700.preview);
}

// "T30HistoricalTrend" at "Yes" when the run first asks gives the TAVIRO30's trends the
// record with the sample history: the name, the sample count and the memory signals.
TEST_F(TrendConverter, TheHistoricalTrendSettingGivesTAVIRO30TheNamedRecord)
{
    SettingsStore::Instance().WriteProfileString("General", "T30HistoricalTrend", "Yes");
    ConverterSettings::Reset();
    open(make<TAVIRO30_420>());
    DGrTrend trend;
    EXPECT_TRUE(trend.name.IsSupported());
    EXPECT_TRUE(trend.xSampleCount.IsSupported());
    EXPECT_FALSE(trend.grid.IsSupported());
    fourCurves(trend);
    expectTravels(trend, "TR|0|10|2|169|61|0|-5|95|5|600|3|20|10|300|60|D8192|D8193|0|2.5|1|0.5|0|2|"
                         "OVEN|200||150|M8192|||M8193|0|");
    // The name is checked as on the other named versions.
    trend.name.SetText("A-B");
    DDataField* failing = nullptr;
    EXPECT_EQ(trendConverter().CheckAll(trend, failing), 1043);
    EXPECT_EQ(failing, &trend.name);
}

// The oldest record carries the value range and the scale as whole numbers of up to five
// digits; they read back into the real fields as they were sent, also beyond 16 bits.
TEST_F(TrendConverter, TheOldestRecordReadsItsWholeNumbersBackBeyondSixteenBits)
{
    open(make<ZEV90_100>());
    DGrTrend trend;
    fourCurves(trend);
    trend.minValue.SetValue(-40000);
    trend.maxValue.SetValue(90000);
    trend.scaleDiv.SetValue(50000);
    trend.scaleTic.SetValue(-32769);
    expectTravels(trend, "TR|10|2|169|61|44|5|136|53|0|-40000|90000|5|200|600|3|50000|-32769|300|60|"
                         "D8192|0|D8193|0|0|2|");
}

// A later reader keeps the default of an empty field; numbers a field cannot hold spoil the
// whole record: nothing of it is kept.
TEST_F(TrendConverter, ReadersKeepDefaultsAndRefuseNumbersTheirFieldsCannotHold)
{
    open(make<ZEVQ700_100>());
    const std::string head = "TR|0|10|2|169|61|0|-5|";
    std::unique_ptr<DBase> read =
        received(withLineEnds(head + "|5|200|600|3|20|10|300|60|D8192|D8193|0|2.5|1|0.5|0|2|1||OVEN|3|0|7|4|14|"));
    ASSERT_NE(read, nullptr);
    auto& trend = static_cast<DGrTrend&>(*read);
    EXPECT_EQ(trend.maxValue.GetValue(), 100.0);
    EXPECT_EQ(trend.minValue.GetValue(), -5.0);
    EXPECT_EQ(trend.name.Get(), "OVEN");
    const char* spoilt[] = {
        "95|5|-1|600|3|20|10|300|60|D8192|D8193|0|2.5|1|0.5|0|2|1||OVEN|3|0|7|4|14|",    // negative count
        "95|5|70000|600|3|20|10|300|60|D8192|D8193|0|2.5|1|0.5|0|2|1||OVEN|3|0|7|4|14|", // count beyond 16 bits
        "95|5|200|600|3|20|10|300|60|D8192|D8193|0|2.5|1|0.5|0|2|1||OVEN|70000|0|7|4|14|", // colour above 16 bits
    };
    for (const char* rest : spoilt) {
        SCOPED_TRACE(rest);
        ExpectRefused(withLineEnds(head + rest));
    }
}

// Only the oldest trend kept the font of its preview: the later ones sent the font they
// were given, whatever font their preview laid the labels out in.
TEST_F(TrendConverter, EveryPreviewKeepsTheFontItsLayoutChose)
{
    struct Case {
        const char* name;
        test::ModelMaker model;
    };
    const Case cases[] = {{"Q700", make<ZEVQ700_100>()},
                          {"Q700_200 and later", make<ZEVQ700_400>()},
                          {"TAVIRO41_420", make<TAVIRO41_420>()},
                          {"Q300", make<ZEVQ300_100>()},
                          {"Q600", make<ZEVQ600_400>()}};
    int changed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        Terminal& terminal = *GetCurrentTerminal();
        DGrTrend trend;
        fourCurves(trend);
        auto& converter = dynamic_cast<TOGrTrend_Q700&>(trendConverter());
        // A large and a small trend, each starting in every font: the layout takes the font
        // the size allows.
        for (const GrRect rect : {GrRect(0, 0, 199, 199), GrRect(0, 0, 159, 59)}) {
            trend.DGrObject::SetRect(rect);
            for (int32_t start = 0; start < 4; ++start) {
                terminal.GetFontName(start, trend.Font());
                // The layout as the preview runs it, on a screen.
                uint32_t font = 0;
                const GrRect stored(trend.GetX(), trend.GetY(), trend.GetRight(), trend.GetBottom());
                test::DrawnBy([&] { converter.LayoutCurveArea(trend, stored, font); });
                DFFont chosen;
                chosen.CopyFrom(trend.Font());
                terminal.GetFontName(int32_t(font), chosen);
                changed += !chosen.IsEqual(trend.Font());
                test::PaintedPoints(trend);
                EXPECT_TRUE(trend.Font().IsEqual(chosen)) << start << " " << font;
            }
        }
    }
    EXPECT_GT(changed, 0) << "some preview chose another font than the trend had";
}

// A trend from 0 to 30000 labelled every 1000 on the TAVIRO41 showed a single "0" on its
// scale: the labels too close for their texts were left out. Every label stands at its
// place as the terminal draws it, over its neighbours where they crowd.
TEST_F(TrendConverter, TheEditorsTrendShowsEveryValueLabelOfItsScale)
{
    open(make<TAVIRO41_420>());
    DGrTrend trend;
    trendConverter().SetDefaults(trend);
    trend.maxValue.SetValue(30000);
    trend.scaleDiv.SetValue(1000);
    trend.scaleTic.SetValue(0);
    trend.SetRect(GrRect(20, 10, 219, 209));
    GrRect rect;
    trend.GetRect(rect);
    uint32_t font = 0;
    auto& converter = dynamic_cast<TOGrTrend_Q700&>(trendConverter());
    const GrRect area = converter.LayoutCurveArea(trend, rect, font);
    ASSERT_LT(area.Top(), area.Bottom());
    int32_t cw = 0;
    int32_t ch = 0;
    RasterQ700::GetFontCell(font, cw, ch);
    const float length = float(area.Bottom() - area.Top());
    ASSERT_LT(length / 30, float(ch)) << "the labels crowd";
    const auto colour = uint32_t(trend.scaleColor.GetValue());
    // The labels' pixels right of the chart, above the time axis.
    const auto labelPixels = [&](const std::function<void()>& draw) {
        RasterPaintScope scope(1);
        draw();
        std::set<std::pair<int32_t, int32_t>> pixels;
        for (int32_t y = rect.Top() + 3; y <= area.Bottom() + 6; ++y)
            for (int32_t x = area.Right() + 5; x <= rect.Right() - 3; ++x)
                if (scope.Screen().GetPixel(uint32_t(x), uint32_t(y)) == colour)
                    pixels.insert({x, y});
        return pixels;
    };
    const auto literal = [&] {
        RasterFillRectColor(rect.Left(), rect.Top(), rect.Right(), rect.Bottom(), uint32_t(trend.bgColor.GetValue()));
        for (int32_t t = 0; t <= 30; ++t) {
            const int32_t y = t == 30 ? area.Top() : area.Bottom() - int32_t(std::trunc(float(t) * (length / 30) + 0.5f));
            RasterQ700::DrawString8(area.Right() + 1 + 5, y - ch / 2 + 1, std::to_string(t * 1000), font, 254, colour);
        }
    };
    EXPECT_EQ(labelPixels([&] { trend.Draw(nullptr, 0); }), labelPixels(literal));
}

} // namespace
} // namespace td
