// The records of the bar graph, the slide, the analog fill point and the alarm banner per
// converter version, with signals of the real internal-variables driver: each object is
// compiled into its model's message, sent to a terminal simulator over a real
// pseudo-terminal pair, checked byte for byte as the terminal received it, sent back and
// read into an equal object. Also the direction and index codes, readers that keep what an
// empty field leaves, records the readers refuse and the compiled sizes.

#include "compiler/InternRecordTest.h"
#include "compiler/graphics/TOGrAlarmBanner.h"
#include "core/DFuncContainer.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaFill.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::compiledSize;
using test::make;
using test::withLineEnds;

// A framed bar growing to the left on a word, with marks, scaled 5 + 2x.
void bar(DBase& object)
{
    auto& b = static_cast<DGrAnaBar&>(object);
    b.DGrObject::SetRect(GrRect(10, 20, 129, 69));
    b.io.SetText("D8192");
    b.minValue.SetValue(-50);
    b.maxValue.SetValue(150);
    b.scaleDiv.SetValue(50);
    b.scaleTic.SetValue(25);
    b.offset.SetValue(5);
    b.gain.SetValue(2);
    b.direction.SetValue(DGrAnaBar::kLeft);
    b.indicator.SetValue(3);
    b.box.SetValue(false);
    if (b.pattern.IsSupported())
        b.pattern.SetValue(2);
    b.frame.SetValue(2);
    if (b.bgColor.IsSupported()) {
        b.bgColor.SetValue(3);
        b.scaleColor.SetValue(4);
        b.fillColor.SetValue(5);
    }
}

// A maneuverable horizontal slide with a security level.
void slide(DBase& object)
{
    auto& s = static_cast<DGrAnaSlide&>(object);
    s.DGrObject::SetRect(GrRect(10, 20, 129, 59));
    s.io.SetText("D8192");
    s.maxValue.SetValue(200);
    s.scaleDiv.SetValue(50);
    s.direction.SetValue(DGrAnaSlide::kRight);
    s.man.SetValue(true);
    s.frame.SetValue(2);
    s.securityLevel.SetValue(3);
    if (s.bgColor.IsSupported()) {
        s.bgColor.SetValue(3);
        s.scaleColor.SetValue(4);
        s.buttonColor.SetValue(6);
    }
}

void fill(DBase& object)
{
    auto& f = static_cast<DGrAnaFill&>(object);
    f.SetX(30);
    f.SetY(40);
    f.io.SetText("D8193");
}

// A banner of index 3 on the second of two groups, showing date and time.
void banner(DBase& object)
{
    auto& b = static_cast<DGrAlarmBanner&>(object);
    b.SetX(10);
    b.SetY(20);
    b.listLineNo.SetValue(2);
    b.index.SetValue(3);
    b.positions.SetValue(24);
    b.showDate.SetValue(true);
    b.showTime.SetValue(true);
    b.ack.SetValue(false);
    if (b.frame.IsSupported())
        b.frame.SetValue(2);
    if (b.bgColor.IsSupported())
        b.bgColor.SetValue(6);
    b.securityLevel.SetValue(2);
    if (b.groupName.IsSupported())
        b.groupName.SetTextString("TANKS", false);
    b.showActiveOnly.SetValue(b.showActiveOnly.IsSupported());
    b.showRepeatCount.SetValue(b.showRepeatCount.IsSupported());
    b.sortDescending.SetValue(b.sortDescending.IsSupported());
}

class ScaleObjectRecords : public test::InternRecordTest {
protected:
    void open(const test::ModelMaker& model)
    {
        InternRecordTest::open(model, true);
        if (DAlarmGroupContainer* groups = GetAlarmGroupContainer()) {
            groups->RemoveDefaultGroup();
            for (const char* name : {"PUMPS", "TANKS"}) {
                DAlarmGroup group;
                group.groupName.SetTextString(name, false);
                groups->AddGroupCopy(group);
            }
        }
    }

};

// The Q300 line's banner of firmware 500, which no model of this build creates.
class Q300Firmware500 : public ZEVQ300_100 {
public:
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        if (slot == ConverterSlot::GrAlarmBanner)
            return CreateConverter<TOGrAlarmBanner_Q300_500>(slot);
        return ZEVQ300_100::ProvideConverter(slot);
    }
};

struct ScaleRecordCase {
    const char* name;
    test::ModelMaker model;
    int32_t typeId;
    std::function<void(DBase&)> shape;
    std::string bytes; // the record as the terminal receives it, "|" for each field's end
};

TEST_F(ScaleObjectRecords, EveryVersionTravelsToTheTerminalAndBack)
{
    // Bars: the root sends the bar's area (the framed left-growing bar's, with marks) and
    // the pattern; Q700 the font index and three colours; Q300 the pattern and no colours.
    // Direction Left travels as 3, the Max marks as 2. The Q300 display is 64 pixels high.
    // The banner names the second group; the root banner's index 3 is 96, the later 48.
    const std::vector<ScaleRecordCase> cases = {
        {"bar root", make<ZEV90_100>(), 30, bar,
         "BG|10|20|129|69|20|34|119|57|D8192|0|-50|150|50|25|5|2|2|1|0|3|1|2|"},
        {"bar Q700", make<ZEVQ700_100>(), 30, bar, "BG|10|20|129|69|2|D8192|0|-50|150|50|25|5|2|2|1|0|3|2|3|4|5|0|"},
        {"bar Q300", make<ZEVQ300_100>(), 30, bar, "BG|10|14|129|63|2|D8192|0|-50|150|50|25|5|2|2|1|0|3|1|2|0|"},
        {"slide root", make<ZEV90_100>(), 33, slide, "SL|10|20|129|59|22|34|117|53|D8192|0|0|200|50|10|0|1|1|1|2|"},
        {"slide 110", make<ZEV90_110>(), 33, slide, "SL|10|20|129|59|22|34|117|53|D8192|0|0|200|50|10|0|1|1|1|2|"},
        {"slide Q700", make<ZEVQ700_100>(), 33, slide, "SL|10|20|129|59|2|D8192|0|0|200|50|10|0|1|1|1|2|3|4|6|3|0|"},
        {"slide Q300", make<ZEVQ300_100>(), 33, slide, "SL|10|20|129|59|2|D8192|0|0|200|50|10|0|1|1|1|2|3|0|"},
        {"fill", make<ZEVQ700_100>(), 31, fill, "AF|30|40|D8193|0|"},
        {"banner root", make<ZEV90_110>(), 29, banner, "AB|10|20|24|2|96|0|0|1|1|0|1|"},
        {"banner Q700", make<ZEVQ700_100>(), 29, banner, "AB|10|20|24|2|48|0|0|1|1|0|1|2|6|2|2|0|"},
        {"banner Q300", make<ZEVQ300_100>(), 29, banner, "AB|10|20|24|2|48|0|0|1|1|0|1|2|2|2|0|"},
        {"banner Q300 firmware 500", make<Q300Firmware500>(), 29, banner, "AB|10|20|24|2|48|0|0|1|1|0|1|2|2|2|1|0|"},
        {"banner Q900", make<ZEVQ900_400>(), 29, banner, "AB|10|20|24|2|48|0|0|1|1|0|1|2|6|2|2|0|"},
        {"banner TAVIRO70_420", make<TAVIRO70_420>(), 29, banner,
         "AB|10|20|24|2|48|0|0|1|1|0|1|2|6|2|2|164|38|0|0|1|1|1|"},
        {"banner TAVIRO30_420", make<TAVIRO30_420>(), 29, banner,
         "AB|10|20|24|2|48|0|0|1|1|0|1|2|2|2|1|164|38|0|0|1|1|"},
    };
    for (const ScaleRecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        std::unique_ptr<DBase> object(CreateObjectOfType(c.typeId));
        c.shape(*object);
        const std::string data = sent(*object);
        EXPECT_EQ(data, withLineEnds(c.bytes));
        std::unique_ptr<DBase> back = received(data);
        ASSERT_NE(back, nullptr);
        // The record names the banner's group by its number; the upload names it.
        if (auto* readBanner = dynamic_cast<DGrAlarmBanner*>(back.get())) {
            auto& sentBanner = static_cast<DGrAlarmBanner&>(*object);
            EXPECT_EQ(readBanner->GetReceivedGroupNumber(), sentBanner.groupName.IsSupported() ? 2u : 0u);
            readBanner->groupName.AssignFrom(sentBanner.groupName, false);
        }
        EXPECT_TRUE(back->IsEqualTo(*object));
    }
}

// The codes outside the tables read as the first value; an empty name sends group 0.
TEST_F(ScaleObjectRecords, CodesOutsideTheTablesReadAsTheFirstValue)
{
    open(make<ZEV90_100>());
    std::unique_ptr<DBase> read = received(withLineEnds("BG|10|20|129|69|0|0|0|0|D8192|0|0|100|20|10|0|1|9|1|1|7|5|0|"));
    ASSERT_NE(read, nullptr);
    auto& readBar = static_cast<DGrAnaBar&>(*read);
    EXPECT_EQ(readBar.direction.GetValue(), DGrAnaBar::kUp);
    EXPECT_EQ(readBar.indicator.GetValue(), DGrAnaBar::kNoIndicator);
    EXPECT_EQ(readBar.pattern.GetValue(), 1);
    read = received(withLineEnds("SL|10|20|129|59|0|0|0|0|D8192|0|0|100|20|10|0|1|7|0|1|"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<DGrAnaSlide&>(*read).direction.GetValue(), DGrAnaSlide::kUp);

    open(make<ZEVQ700_100>());
    DGrAlarmBanner all;
    EXPECT_EQ(sent(all), withLineEnds("AB|0|0|30|1|0|0|0|0|0|1|1|1|15|0|0|0|"));
}

// The later readers keep what an empty field leaves: the bar and the slide their own
// values, the banner a new banner's.
TEST_F(ScaleObjectRecords, EmptyFieldsKeepTheirValues)
{
    open(make<ZEVQ700_100>());
    DGrAnaBar kept;
    bar(kept);
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    receive(*message, withLineEnds("BG||||||||||||||||||||||7|"));
    char code[3] = {};
    ASSERT_TRUE(message->ReadObjectCode(code, 2));
    ASSERT_TRUE(kept.CheckCompile(*message));
    message->CloseChannel();
    DGrAnaBar expected;
    bar(expected);
    expected.GetObjectId().SetValue(7);
    EXPECT_TRUE(kept.IsEqualTo(expected));

    DGrAlarmBanner banner;
    banner.positions.SetValue(9);
    banner.frame.SetValue(2);
    message = GetCurrentTerminal()->CreateTransferMessage();
    receive(*message, withLineEnds("AB|||||||||||||||||"));
    ASSERT_TRUE(message->ReadObjectCode(code, 2));
    ASSERT_TRUE(banner.CheckCompile(*message));
    message->CloseChannel();
    EXPECT_EQ(banner.positions.GetValue(), 30u);
    EXPECT_EQ(banner.frame.GetValue(), 1);
    EXPECT_EQ(banner.GetReceivedGroupNumber(), 0u);
}

// Without these checks a reader stored numbers its fields cannot hold, or sized a banner
// to a negative width, and reported the record as read.
TEST_F(ScaleObjectRecords, ReadersRefuseValuesTheirFieldsCannotHold)
{
    struct Case {
        const char* name;
        test::ModelMaker model;
        std::string data;
    };
    const Case cases[] = {
        {"bar right before x", make<ZEV90_100>(), "BG|10|20|5|69|0|0|0|0|D8192|0|0|100|20|10|0|1|0|1|1|0|0|0|"},
        {"bar colour beyond 16 bits", make<ZEVQ700_100>(),
         "BG|10|20|129|69|2|D8192|0|0|100|20|10|0|1|0|1|1|0|1|70000|4|5|0|"},
        {"slide security level beyond 16 bits", make<ZEVQ300_100>(),
         "SL|10|20|129|59|2|D8192|0|0|200|50|10|0|1|1|1|2|70000|0|"},
        {"fill beyond 16 bits", make<ZEVQ700_100>(), "AF|70000|40|D8193|0|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        ExpectRefused(withLineEnds(c.data));
    }
    // A banner sized by the resizable font must not end before its position.
    open(make<TAVIRO70_420>());
    const int32_t resizableIndex = resizableFontIndex();
    ASSERT_GE(resizableIndex, 0);
    const std::string index = std::to_string(resizableIndex);
    ExpectRefused(withLineEnds("AB|10|20|24|2|48|0|0|1|1|0|" + index + "|2|6|2|2|5|38|0|0|1|1|1|"));
    std::unique_ptr<DBase> sized =
        received(withLineEnds("AB|10|20|24|2|48|0|0|1|1|0|" + index + "|2|6|2|2|164|60|0|0|1|1|1|"));
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(static_cast<DGrObject&>(*sized).GetBottom(), 60);
}

TEST_F(ScaleObjectRecords, CompiledSizesCountWhatDiffersFromANewObject)
{
    open(make<ZEVQ700_100>());
    DGrAnaBar newBar;
    const int32_t base = compiledSize(newBar);
    newBar.box.SetValue(false);
    EXPECT_EQ(compiledSize(newBar), base + 2);
    newBar.scale.SetValue(true);
    EXPECT_EQ(compiledSize(newBar), base + 2);
    newBar.maxValue.SetValue(5);
    EXPECT_EQ(compiledSize(newBar), base + 7);
    DGrAnaSlide newSlide;
    const int32_t slideBase = compiledSize(newSlide);
    newSlide.man.SetValue(true);
    EXPECT_EQ(compiledSize(newSlide), slideBase + 2);
    // The fill point costs the same whatever its values: 12 on the base model's constants,
    // 14 where the model has dynamics.
    DGrAnaFill newFill;
    DGrAnaFill moved(100, 50);
    EXPECT_EQ(compiledSize(newFill), compiledSize(moved));
    const int32_t fillSize = compiledSize(newFill);
    EXPECT_EQ(fillSize, GetCurrentTerminal()->GetTODigitalProperty() ? 14 : 12);
    DGrAlarmBanner newBanner;
    const int32_t bannerBase = compiledSize(newBanner);
    newBanner.index.SetValue(2);
    EXPECT_EQ(compiledSize(newBanner), bannerBase + 2);
    newBanner.listLineNo.SetValue(4);
    EXPECT_EQ(compiledSize(newBanner), bannerBase + 5);
    // The oldest generation's sizes are fixed.
    open(make<ZEV90_110>());
    DGrAnaSlide oldSlide;
    EXPECT_EQ(compiledSize(oldSlide), 40);
    DGrAlarmBanner oldBanner;
    EXPECT_EQ(compiledSize(oldBanner), 13);
    open(make<ZEV90_100>());
    DGrAnaBar oldBar;
    EXPECT_EQ(compiledSize(oldBar), 43);
}

} // namespace
} // namespace td
