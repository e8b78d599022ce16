// The records of the speedometer, the VU meter and the clocks per converter version: each
// object is compiled into its model's message, sent to a terminal simulator over a real
// pseudo-terminal pair, checked byte for byte as the terminal received it, sent back and
// read into an equal object. Also readers that keep what an empty field leaves, records the
// readers refuse and the compiled sizes.

#include "compiler/InternRecordTest.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "objects/graphics/DGrAnaVU.h"
#include "objects/graphics/DGrClockAnalog.h"
#include "objects/graphics/DGrClockDigital.h"
#include "render/ClockText.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace td {
namespace {

using test::compiledSize;
using test::make;
using test::withLineEnds;

// An inset clock of side 65 (radius 32) with a second hand and colours where the model
// has them.
void analogClock(DBase& object)
{
    auto& c = static_cast<DGrClockAnalog&>(object);
    c.SetX(10);
    c.SetY(20);
    c.SetXSize(65);
    c.seconds.SetValue(true);
    c.frame.SetValue(2);
    if (c.bgColor.IsSupported()) {
        c.bgColor.SetValue(3);
        c.scaleColor.SetValue(4);
        c.handColor.SetValue(6);
    }
}

// A full-circle speedometer of radius 30 on a word, scaled 5 + 2x, placed by its dial at
// (70, 30); colours where the model has them.
void speedometer(DBase& object)
{
    auto& m = static_cast<DGrAnaSMeter&>(object);
    m.io.SetText("D8192");
    m.minValue.SetValue(-50);
    m.maxValue.SetValue(150);
    m.scaleDiv.SetValue(50);
    m.scaleTic.SetValue(25);
    m.offset.SetValue(5);
    m.gain.SetValue(2);
    m.angle.SetValue(360);
    m.frame.SetValue(0);
    if (m.bgColor.IsSupported()) {
        m.bgColor.SetValue(3);
        m.scaleColor.SetValue(4);
        m.needleColor.SetValue(6);
    }
    GrRect rect;
    auto& family = *GetFamilyConverter<TOGrAnaSMeter>(DGrAnaSMeter::kTypeId);
    ASSERT_TRUE(family.GetRectFromCentre(m, rect, GrPoint(100, 60), 30));
    m.DGrObject::SetRect(rect);
}

// The same with its bars shown as both needle and bars.
void barMeter(DBase& object)
{
    speedometer(object);
    auto& m = static_cast<DGrAnaSMeter&>(object);
    m.showBar.SetValue(true);
    m.indicator.SetValue(DGrAnaSMeter::kBoth);
    m.barColor1.SetValue(8);
    m.barValue2.SetValue(120);
}

// A framed logarithmic VU meter on a word, scaled 5 + 2x, with colours where the model
// has them.
void vuMeter(DBase& object)
{
    auto& v = static_cast<DGrAnaVU&>(object);
    v.DGrObject::SetRect(GrRect(0, 0, 92, 48));
    v.io.SetText("D8192");
    v.minValue.SetValue(-50);
    v.maxValue.SetValue(150);
    v.scaleDiv.SetValue(50);
    v.scaleTic.SetValue(25);
    v.offset.SetValue(5);
    v.gain.SetValue(2);
    v.frame.SetValue(2);
    // Only the root record carries the scale form.
    TOGrAnaVU* family = GetFamilyConverter<TOGrAnaVU>(DGrAnaVU::kTypeId);
    if (family && typeid(*family) == typeid(TOGrAnaVU))
        v.valueForm.SetValue(DFValueForm::Logarithmic);
    if (v.bgColor.IsSupported()) {
        v.bgColor.SetValue(3);
        v.scaleColor.SetValue(4);
        v.needleColor.SetValue(6);
    }
}

// A maneuverable inset clock of weekday and time with a security level, twelve hours and
// colours where the model has them.
void digitalClock(DBase& object)
{
    auto& c = static_cast<DGrClockDigital&>(object);
    c.SetX(10);
    c.SetY(20);
    c.weekday.SetValue(true);
    c.man.SetValue(true);
    c.frame.SetValue(2);
    c.securityLevel.SetValue(3);
    c.ampm.SetValue(c.ampm.IsSupported());
    if (c.bgColor.IsSupported()) {
        c.bgColor.SetValue(4);
        c.textColor.SetValue(5);
    }
}

class MeterClockRecords : public test::InternRecordTest {
protected:
    void SetUp() override
    {
        InternRecordTest::SetUp();
        // The digital clocks' sizes follow the sample text of a fixed time.
        ClockReading reading;
        reading.dateTime = {2023, 11, 14, 13, 5, 9};
        reading.weekday = 2;
        SetClockReading(reading);
    }
    void TearDown() override
    {
        SetClockReading(std::nullopt);
        InternRecordTest::TearDown();
    }

    void open(const test::ModelMaker& model) { InternRecordTest::open(model, true); }

};

struct MeterClockRecordCase {
    const char* name;
    test::ModelMaker model;
    int32_t typeId;
    std::function<void(DBase&)> shape;
    std::string bytes; // the record as the terminal receives it, "|" for each field's end
};

TEST_F(MeterClockRecords, EveryVersionTravelsToTheTerminalAndBack)
{
    // The analog clock sends half its side; Q700 adds three colours and the object id,
    // Q300 only the object id.
    const std::vector<MeterClockRecordCase> cases = {
        // The root VU sends its needle window (labels "-50" and "150": 11 pixels each
        // side, 2 more in the frame) and the scale form's code; the later ones the font
        // index instead, and no scale form.
        {"VU root", make<ZEV90_100>(), 35, vuMeter, "VU|0|0|92|48|13|13|79|38|D8192|0|-50|150|50|25|5|2|1|2|"},
        {"VU Q700", make<ZEVQ700_100>(), 35, vuMeter, "VU|0|0|92|48|2|D8192|0|-50|150|50|25|5|2|2|3|4|6|0|"},
        {"VU Q300", make<ZEVQ300_100>(), 35, vuMeter, "VU|0|0|92|48|2|D8192|0|-50|150|50|25|5|2|2|0|"},
        // The root sends the centre and the outline; the later ones the centre (the corner
        // where the model resizes objects) and the label font; hidden bars travel in the
        // background colour as a needle.
        {"meter root", make<ZEV90_100>(), 34, speedometer, "SM|100|60|70|30|130|91|D8192|0|-50|150|50|25|5|2|360|30|0|"},
        {"meter Q700", make<ZEVQ700_100>(), 34, speedometer, "SM|100|60|0|D8192|0|-50|150|50|25|5|2|360|30|0|3|4|6|0|"},
        {"meter Q300 (moved onto its 64 rows)", make<ZEVQ300_100>(), 34, speedometer,
         "SM|100|32|0|D8192|0|-50|150|50|25|5|2|360|30|0|0|"},
        {"meter TAVIRO70_420", make<TAVIRO70_420>(), 34, speedometer,
         "SM|70|30|0|D8192|0|-50|150|50|25|5|2|360|30|0|3|4|6|3|3|3|10|90|0|0|"},
        {"meter TAVIRO70_420 with bars", make<TAVIRO70_420>(), 34, barMeter,
         "SM|70|30|0|D8192|0|-50|150|50|25|5|2|360|30|0|3|4|6|8|15|12|10|120|2|0|"},
        {"meter TAVIRO41_420 with bars", make<TAVIRO41_420>(), 34, barMeter,
         "SM|70|30|0|D8192|0|-50|150|50|25|5|2|360|30|0|3|4|6|8|7|0|10|120|2|0|"},
        {"meter TAVIRO30_420", make<TAVIRO30_420>(), 34, speedometer,
         "SM|70|0|0|D8192|0|-50|150|50|25|5|2|360|30|0|0|"},
        // The root sends the font index before Man; the later ones after it, then the
        // colours (Q700), the security level and AMPM; models with resizable fonts the
        // right and bottom edge and the font style before the object id.
        {"digital clock root", make<ZEV90_100>(), 39, digitalClock, "DC|10|20|1|0|1|1|1|2|"},
        {"digital clock Q700", make<ZEVQ700_100>(), 39, digitalClock, "DC|10|20|1|0|1|1|1|2|4|5|3|1|0|"},
        {"digital clock Q300", make<ZEVQ300_100>(), 39, digitalClock, "DC|10|20|1|0|1|1|1|2|3|1|0|"},
        {"digital clock TAVIRO70_420", make<TAVIRO70_420>(), 39, digitalClock,
         "DC|10|20|1|0|1|1|1|2|4|5|3|1|92|38|0|0|"},
        {"digital clock TAVIRO30_420", make<TAVIRO30_420>(), 39, digitalClock,
         "DC|10|20|1|0|1|1|1|2|3|1|92|38|0|0|"},
        {"analog clock root", make<ZEV90_100>(), 38, analogClock, "AC|10|20|32|1|2|"},
        {"analog clock Q700", make<ZEVQ700_100>(), 38, analogClock, "AC|10|20|32|1|2|3|4|6|0|"},
        {"analog clock Q300", make<ZEVQ300_100>(), 38, analogClock, "AC|10|20|32|1|2|0|"},
        {"analog clock TAVIRO70_420", make<TAVIRO70_420>(), 38, analogClock, "AC|10|20|32|1|2|3|4|6|0|"},
        {"analog clock TAVIRO30_420", make<TAVIRO30_420>(), 38, analogClock, "AC|10|20|32|1|2|0|"},
    };
    for (const MeterClockRecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        std::unique_ptr<DBase> object(CreateObjectOfType(c.typeId));
        ASSERT_NE(object, nullptr);
        c.shape(*object);
        const std::string data = sent(*object);
        EXPECT_EQ(data, withLineEnds(c.bytes));
        std::unique_ptr<DBase> back = received(data);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->IsEqualTo(*object));
    }
}

TEST_F(MeterClockRecords, AnEvenSideTravelsAsItsHalfAndComesBackOdd)
{
    open(make<ZEV90_100>());
    DGrClockAnalog clock(10, 20);
    clock.SetXSize(64);
    const std::string data = sent(clock);
    EXPECT_EQ(data, withLineEnds("AC|10|20|32|1|0|"));
    std::unique_ptr<DBase> back = received(data);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<DGrClockAnalog&>(*back).GetXSize(), 65);
    EXPECT_EQ(static_cast<DGrClockAnalog&>(*back).GetYSize(), 65);
}

// The later readers start from the version's defaults and keep them for empty fields.
TEST_F(MeterClockRecords, EmptyFieldsKeepTheDefaults)
{
    open(make<ZEVQ700_100>());
    std::unique_ptr<DBase> read = received(withLineEnds("AC|10|20||||||||"));
    ASSERT_NE(read, nullptr);
    DGrClockAnalog expected(10, 20);
    EXPECT_TRUE(read->IsEqualTo(expected));
    EXPECT_EQ(static_cast<DGrClockAnalog&>(*read).GetXSize(), 81);
    read = received(withLineEnds("VU|0|0|92|48||||||||||||||5|"));
    ASSERT_NE(read, nullptr);
    DGrAnaVU expectedVu;
    expectedVu.DGrObject::SetRect(GrRect(0, 0, 92, 48));
    expectedVu.GetObjectId().SetValue(5);
    EXPECT_TRUE(read->IsEqualTo(expectedVu));
}

// Without these checks a reader stored a side whose edges lie beyond what a coordinate
// holds, or numbers its fields cannot hold, and reported the record as read.
TEST_F(MeterClockRecords, ReadersRefuseValuesTheirFieldsCannotHold)
{
    struct Case {
        const char* name;
        test::ModelMaker model;
        std::string data;
    };
    const Case cases[] = {
        {"analog clock radius beyond the coordinates", make<ZEV90_100>(), "AC|10|20|16400|1|0|"},
        {"analog clock radius beyond the coordinates later", make<ZEVQ700_100>(), "AC|32000|20|400|1|0|3|4|6|7|"},
        {"analog clock colour beyond 16 bits", make<ZEVQ700_100>(), "AC|10|20|32|1|2|70000|4|6|7|"},
        {"meter radius 0", make<ZEV90_100>(), "SM|100|60|0|0|0|0|D8192|0|0|100|20|10|0|1|360|0|0|"},
        {"meter dial beyond the coordinates", make<ZEV90_100>(), "SM|32760|60|0|0|0|0|D8192|0|0|100|20|10|0|1|360|30|0|"},
        {"meter radius beyond the coordinates", make<TAVIRO70_420>(),
         "SM|70|30|0|D8192|0|0|100|20|10|0|1|360|40000|0|3|4|6|3|3|3|10|90|0|0|"},
        {"meter bar colour beyond 16 bits", make<TAVIRO70_420>(),
         "SM|70|30|0|D8192|0|0|100|20|10|0|1|360|30|0|3|4|6|70000|3|3|10|90|0|0|"},
        {"digital clock security level beyond 16 bits", make<ZEVQ300_100>(), "DC|10|20|1|0|1|1|1|2|70000|1|0|"},
        {"digital clock colour beyond 16 bits", make<ZEVQ700_100>(), "DC|10|20|1|0|1|1|1|2|70000|5|3|1|0|"},
        {"VU right before x", make<ZEV90_100>(), "VU|10|0|5|48|0|0|0|0|D8192|0|0|100|20|10|0|1|0|1|"},
        {"VU colour beyond 16 bits", make<ZEVQ700_100>(), "VU|0|0|92|48|2|D8192|0|0|100|20|10|0|1|1|70000|4|6|0|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        ExpectRefused(withLineEnds(c.data));
    }
    // A digital clock sized by the resizable font must not end before its position.
    open(make<TAVIRO70_420>());
    const int32_t resizableIndex = resizableFontIndex();
    ASSERT_GE(resizableIndex, 0);
    const std::string index = std::to_string(resizableIndex);
    ExpectRefused(withLineEnds("DC|10|20|1|0|1|1|" + index + "|2|4|5|3|1|5|38|0|0|"));
    std::unique_ptr<DBase> sized = received(withLineEnds("DC|10|20|1|0|1|1|" + index + "|2|4|5|3|1|150|60|0|0|"));
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(static_cast<DGrObject&>(*sized).GetRight(), 150);
    EXPECT_EQ(static_cast<DGrObject&>(*sized).GetBottom(), 60);
}

// Bars sent in the background colour as a needle read back hidden; any other bar block
// shows them.
TEST_F(MeterClockRecords, HiddenBarsReadBackHidden)
{
    open(make<TAVIRO70_420>());
    const std::string head = "SM|70|30|0|D8192|0|-50|150|50|25|5|2|360|30|0|3|4|6|";
    struct Case {
        const char* bars;
        bool shown;
    };
    for (const Case& c : {Case {"3|3|3|10|90|0|", false}, Case {"3|3|3|10|90|1|", true}, Case {"3|9|3|10|90|0|", true}}) {
        std::unique_ptr<DBase> read = received(withLineEnds(head + c.bars + "0|"));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(static_cast<DGrAnaSMeter&>(*read).showBar.GetValue(), c.shown) << c.bars;
    }
    // An empty radius reads as 30.
    std::unique_ptr<DBase> read = received(withLineEnds("SM|70|30||||||||||||||||||||||||"));
    ASSERT_NE(read, nullptr);
    GrRect rect;
    static_cast<DGrAnaSMeter&>(*read).GetRect(rect);
    EXPECT_EQ(rect.Left(), 70);
    EXPECT_EQ(rect.Top(), 30);
    EXPECT_EQ(rect.Right(), 130);
}

TEST_F(MeterClockRecords, TheVuScaleFormCodeReadsAsLinearForAnyOtherCode)
{
    open(make<ZEV90_100>());
    for (const auto& [code, form] : {std::pair {"1", DFValueForm::Logarithmic}, std::pair {"0", DFValueForm::Linear},
                                     std::pair {"7", DFValueForm::Linear}}) {
        std::unique_ptr<DBase> read =
            received(withLineEnds(std::string("VU|0|0|92|48|0|0|0|0|D8192|0|0|100|20|10|0|1|") + code + "|1|"));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(static_cast<DGrAnaVU&>(*read).valueForm.GetValue(), form) << code;
    }
}

TEST_F(MeterClockRecords, CompiledSizesCountWhatDiffersFromANewObject)
{
    open(make<ZEVQ700_100>());
    // A meter equal to a new one costs 1 + the object overhead + 1; each changed
    // coordinate adds one coordinate's size.
    DGrAnaSMeter meter;
    const int32_t coordinate = GetCurrentTerminal()->GetGraphicExtraSize() + 1;
    const int32_t meterBase = compiledSize(meter);
    EXPECT_EQ(meterBase, GetCurrentTerminal()->GetRecordSizePartD() + GetCurrentTerminal()->GetRecordSizePartE() + 2);
    meter.SetY(meter.GetY() + 1);
    EXPECT_EQ(compiledSize(meter), meterBase + coordinate);
    meter.SetX(meter.GetX() + 1);
    EXPECT_EQ(compiledSize(meter), meterBase + 3 * coordinate);
    meter.angle.SetValue(200);
    EXPECT_EQ(compiledSize(meter), meterBase + 3 * coordinate + 3);
    DGrClockDigital digital;
    const int32_t digitalBase = compiledSize(digital);
    digital.date.SetValue(true);
    digital.ampm.SetValue(true);
    EXPECT_EQ(compiledSize(digital), digitalBase + 4);
    DGrAnaVU vu;
    const int32_t vuBase = compiledSize(vu);
    vu.needleColor.SetValue(9);
    EXPECT_EQ(compiledSize(vu), vuBase + GetCurrentTerminal()->GetRecordExtraSize() + 1);
    vu.valueForm.SetValue(DFValueForm::Logarithmic);
    vu.frame.SetValue(2);
    EXPECT_EQ(compiledSize(vu), vuBase + GetCurrentTerminal()->GetRecordExtraSize() + 5);
    DGrClockAnalog clock;
    const int32_t base = compiledSize(clock);
    clock.seconds.SetValue(true);
    EXPECT_EQ(compiledSize(clock), base + 2);
    clock.handColor.SetValue(9);
    EXPECT_EQ(compiledSize(clock), base + 4);
    // Moving it changes x and the right edge.
    clock.SetX(clock.GetX() + 5);
    EXPECT_EQ(compiledSize(clock), base + 4 + 2 * coordinate);
    // A monochrome model counts no colours.
    open(make<ZEVQ300_100>());
    DGrClockAnalog mono;
    const int32_t monoBase = compiledSize(mono);
    mono.handColor.SetValue(9);
    EXPECT_EQ(compiledSize(mono), monoBase);
    open(make<ZEV90_100>());
    DGrClockAnalog root;
    EXPECT_EQ(compiledSize(root), 6);
    DGrAnaVU rootVu;
    EXPECT_EQ(compiledSize(rootVu), 39);
    DGrClockDigital rootDigital;
    EXPECT_EQ(compiledSize(rootDigital), 9);
}

} // namespace
} // namespace td
