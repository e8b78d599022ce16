// The converters of the text objects of graphic blocks on a model of each version: their
// limits, predicates, defaults of a new object, value checks and whole-object orders, the
// signals' kinds through the real internal-variables driver, and the objects' character
// counts and reserved lengths that the records carry.

#include "compiler/graphics/TOGrAscii.h"
#include "compiler/graphics/TOGrDigText.h"
#include "compiler/graphics/TOGrJump.h"
#include "compiler/graphics/TOGrLibText.h"
#include "compiler/graphics/TOGrMultipleChoice.h"
#include "compiler/graphics/TOGrStaticText.h"
#include "core/DFuncContainer.h"
#include "driverhost/CRefIOTable.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrLibText.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "project/ProjectFixture.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/SetupAccessors.h"
#include "support/InternDriverProject.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

// Runs the converters' checks against a live project, so that limits, defaults and signal checks
// come from the opened model and not from constants in the tests. A fixture test calls open()
// first, then fetches the converter by type id and builds its object, since a new object takes its
// field limits and defaults from the current model. CheckAll answers 0 or the code of the first
// failing field and hands that field back through its reference argument. The ordered walks rely
// on this by mending one field at a time. The events test at the end works without the fixture and
// opens its own projects.
enum class TextModel { Zev90, ZevQ700, ZevQ300, Taviro70, Taviro30, Taviro90 };

// The switch has no default, so a value outside the enumerators falls through to the null return.
// A new enumerator needs a case here and a name at the same position in nameOf().
std::unique_ptr<Terminal> makeModel(TextModel model)
{
    switch (model) {
    case TextModel::Zev90: return std::make_unique<ZEV90_100>();
    case TextModel::ZevQ700: return std::make_unique<ZEVQ700_100>();
    case TextModel::ZevQ300: return std::make_unique<ZEVQ300_100>();
    case TextModel::Taviro70: return std::make_unique<TAVIRO70_410>();
    case TextModel::Taviro30: return std::make_unique<TAVIRO30_410>();
    case TextModel::Taviro90: return std::make_unique<TAVIRO90_420>();
    }
    return nullptr;
}

const char* nameOf(TextModel model)
{
    // Indexed by the enumerator's numeric value, so the order must follow TextModel exactly. A
    // name left out would label the traces of later models wrongly, or read past the end for the
    // last one.
    const char* names[] = {"ZEV90_100", "ZEVQ700_100", "ZEVQ300_100", "TAVIRO70_410", "TAVIRO30_410", "TAVIRO90_420"};
    return names[static_cast<int>(model)];
}

// Reduces the object's font to its text form, such as "Standard,6x8", so that a case table can
// hold the expected font as a plain string.
std::string fontOf(const DGrDynText& object)
{
    DFFont font;
    object.GetFont(font);
    std::string text;
    font.GetText(text);
    return text;
}

// One entry of a whole-object walk: the code and field it answers, then the change that
// mends that field so that the walk reaches the next one.
struct CheckStep {
    int32_t code;
    // Points into the object under test and is compared by address, so the object must outlive the
    // walk.
    DDataField* field;
    // Runs after the step's expectations and changes the object through captured references. It
    // may also put in another wrong value, when the same field has to answer a second code.
    std::function<void()> mend;
};

// Walks the steps in order; once all are mended the object passes.
void expectChecksInOrder(const std::function<int32_t(DDataField*&)>& checkAll, const std::vector<CheckStep>& steps)
{
    for (const CheckStep& step : steps) {
        // Starts from null at each step, so a pointer left by the step before cannot pass for this
        // one's answer.
        DDataField* failing = nullptr;
        EXPECT_EQ(checkAll(failing), step.code);
        EXPECT_EQ(failing, step.field);
        // The next step depends on this change: a mend that does not satisfy the check makes the
        // following step see the old code again.
        step.mend();
    }
    DDataField* failing = nullptr;
    EXPECT_EQ(checkAll(failing), 0);
}

class GraphicTextChecks : public test::ProjectTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the graphic types are registered and the driver is
        // installed, and open() comes only after these, because its project uses that driver as
        // controller.
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        Install("Intern", true);
    }
    void TearDown() override
    {
        // The project goes before the base fixture is torn down, so it is never destroyed in an
        // environment that has already been taken apart.
        m_project.reset();
        ProjectTest::TearDown();
    }

    // A project on the model whose controller is the internal-variables driver.
    void open(TextModel model)
    {
        // Destroys the old project before the new one is built. With the assignment alone,
        // make_unique would construct the new project while the old one was still alive.
        m_project.reset();
        m_project = std::make_unique<test::InternDriverProject>(makeModel(model), true);
    }

    // Needs an open project, as the converter found for a type id depends on the current model.
    // The tests therefore fetch it again after each open() and do not carry a reference from one
    // model to the next.
    template <class Family>
    static Family& converter(int32_t typeId)
    {
        Family* family = GetFamilyConverter<Family>(typeId);
        EXPECT_NE(family, nullptr);
        return *family;
    }

    std::unique_ptr<test::InternDriverProject> m_project;
};

TEST_F(GraphicTextChecks, StaticTextAnswersPerVersion)
{
    // One row per model: the length limit, which optional fields the model supports, and what a
    // new object holds. The adjust flag also decides the expected reserved length at the end of
    // the loop.
    struct Case {
        TextModel model;
        int32_t max;
        bool textColor, adjust, frame, bgColor;
        // Defaults of a new object.
        uint32_t defaultTextColor, defaultBgColor;
        const char* font;
    };
    const std::vector<Case> cases = {
        // The root's limit is the display's text columns.
        {TextModel::Zev90, 30, false, false, false, false, 0, 0, "Standard,8x16"},
        {TextModel::ZevQ700, 64, true, false, false, false, 0, 3, "Standard,6x8"},
        {TextModel::ZevQ300, 46, false, false, false, false, 0, 15, "Standard,6x8"},
        {TextModel::Taviro70, 64, true, true, true, true, 0, 7, "Standard,6x8"},
        {TextModel::Taviro30, 46, false, true, true, false, 0, 15, "Standard,6x8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.model));
        open(c.model);
        auto& family = converter<TOGrStaticText>(57);
        // Built after open(), because the text's maximum and the default colours compared below
        // are those of the model that is current at construction.
        DGrStaticText text;
        EXPECT_EQ(family.GetMaxTextLength(), c.max);
        EXPECT_EQ(text.text.GetMaxLength(), static_cast<size_t>(c.max));
        EXPECT_EQ(text.textColor.IsSupported(), c.textColor);
        EXPECT_EQ(text.adjust.IsSupported(), c.adjust);
        EXPECT_EQ(text.frame.IsSupported(), c.frame);
        EXPECT_EQ(text.bgColor.IsSupported(), c.bgColor);
        EXPECT_TRUE(text.text.GetCurrentText().empty());
        EXPECT_EQ(text.textColor.GetValue(), c.defaultTextColor);
        EXPECT_EQ(text.bgColor.GetValue(), c.defaultBgColor);
        // The first model's font entry is not compared; its row holds a name only to fill the
        // column.
        if (c.model != TextModel::Zev90) {
            EXPECT_EQ(fontOf(text), c.font);
        }

        // Checks: an empty text, a tab, the limit and one beyond it.
        DDataField* failing = nullptr;
        // A new object is not valid yet: its empty text gives 1040, and the object's own Check()
        // agrees by answering false.
        EXPECT_EQ(family.CheckAll(text, failing), 1040);
        EXPECT_EQ(failing, &text.text);
        EXPECT_FALSE(text.Check(nullptr));
        text.text.SetText("A\tB");
        EXPECT_EQ(family.CheckText(text.text), 1043);
        // Exactly the limit passes. On TAVIRO70_410 that is 64 characters, which works because
        // this new object is not framed; with frame 1 the same model stops at 62.
        text.text.SetText(std::string(static_cast<size_t>(c.max), 'x'));
        EXPECT_EQ(family.CheckAll(text, failing), 0);
        EXPECT_TRUE(text.text.IsValid());
        EXPECT_EQ(text.GetCharCount(), c.max);
        // One character more, for example 65 on a model with limit 64, gives 1015. SetText keeps
        // the overlong text, so the check can report it and the count has something to cap.
        text.text.SetText(std::string(static_cast<size_t>(c.max) + 1, 'x'));
        EXPECT_EQ(family.CheckAll(text, failing), 1015);
        EXPECT_FALSE(text.text.IsValid());
        // The count never exceeds the limit.
        EXPECT_EQ(text.GetCharCount(), c.max);
        // The reserved length is sent only where the model aligns static texts.
        EXPECT_EQ(text.GetReservedLength(), c.adjust ? c.max : 0);
    }
}

TEST_F(GraphicTextChecks, AFramedStaticTextIsLimitedByTheDisplayWidthWhateverTheMaximum)
{
    struct Case {
        TextModel model;
        int32_t framedLimit;
    };
    // 320 / 5 - 2 and 240 / 5 - 2.
    for (const Case& c : {Case {TextModel::Taviro70, 62}, Case {TextModel::Taviro30, 46}, Case {TextModel::ZevQ700, 62}}) {
        SCOPED_TRACE(nameOf(c.model));
        open(c.model);
        auto& family = converter<TOGrStaticText>(57);
        DGrStaticText text;
        // The frame's value alone narrows the limit. ZEVQ700_100 does not support the field, as
        // the table of the previous test shows, and still stops at 62 instead of its usual 64.
        text.frame.SetValue(1);
        text.text.SetText(std::string(static_cast<size_t>(c.framedLimit), 'x'));
        DDataField* failing = nullptr;
        EXPECT_EQ(family.CheckAll(text, failing), 0);
        text.text.SetText(std::string(static_cast<size_t>(c.framedLimit) + 1, 'x'));
        EXPECT_EQ(family.CheckAll(text, failing), 1015);
        EXPECT_EQ(failing, &text.text);
        // The count is capped by the framed limit as well, so 63 characters count as 62 on a 320
        // pixel display, not as the 63 that the unframed limit would allow.
        EXPECT_EQ(text.GetCharCount(), c.framedLimit);
    }
    // The colour check comes after the text: 16 is no colour of a 16-colour display.
    open(TextModel::ZevQ700);
    DGrStaticText text;
    // A valid text is needed here, since an empty one would answer 1040 before the walk came to
    // the colour.
    text.text.SetText("Pump");
    text.textColor.SetValue(16);
    DDataField* failing = nullptr;
    EXPECT_EQ(converter<TOGrStaticText>(57).CheckAll(text, failing), 1034);
    EXPECT_EQ(failing, &text.textColor);
    EXPECT_FALSE(text.textColor.IsInRange(16));
    EXPECT_TRUE(text.textColor.IsInRange(15));
}

TEST_F(GraphicTextChecks, AStaticTextLineHoldsWhatTheDisplayWidthAllowsInItsFont)
{
    open(TextModel::Taviro70);
    DGrStaticText text;
    // 320 pixels of 6 pixels wide characters, below the limit of 64.
    EXPECT_EQ(text.GetMaxLineLength(), 53);
    // The object's font is read, changed in a copy and set back; the line length follows only
    // after SetFontKeepSize.
    DFFont font;
    text.GetFont(font);
    font.SetSizeText("Resizable");
    // Stops the test if the size text was not taken as resizable, as the next expectation would
    // then measure a fixed font.
    ASSERT_TRUE(font.IsResizable());
    text.SetFontKeepSize(font);
    // A resizable font has no fixed character width to divide by, so only the text limit of 64
    // remains.
    EXPECT_EQ(text.GetMaxLineLength(), 64);
    font.SetSizeText("4x6");
    text.SetFontKeepSize(font);
    // 320 / 4 would give 80 characters, more than a text may hold, so the limit of 64 wins over
    // the width.
    EXPECT_EQ(text.GetMaxLineLength(), 64);
}

TEST_F(GraphicTextChecks, StaticTextCountsTheLongestTextOfItsTextProperties)
{
    open(TextModel::Taviro70);
    DGrStaticText text;
    EXPECT_EQ(text.GetCharCount(), 0);
    // The container has to exist before GetFunctions() is used to add properties to it.
    text.GetOrCreateFunctions();
    auto* digital = new DDigProp;
    digital->propertyName.SetText("TEXT");
    digital->offValue.SetText("Off");
    // The longer of the two texts counts: "Off" has 3 characters and "Running" 7, hence the 7
    // below although the object's own text is empty.
    digital->onValue.SetText("Running");
    text.GetFunctions()->AddTail(digital);
    // Another property's texts do not count.
    auto* other = new DDigProp;
    other->propertyName.SetText("COLOR");
    // At 18 characters this would win over "Running" if the property name were ignored.
    other->onValue.SetText("a much longer text");
    text.GetFunctions()->AddTail(other);
    EXPECT_EQ(text.GetDynamicTextLength(), 7);
    EXPECT_EQ(text.GetCharCount(), 7);
    auto* analog = new DAnaProp;
    analog->propertyName.SetText("TEXT");
    // The string signal makes the property's length count: 20 is more than the 7 of "Running", so
    // it becomes the object's count.
    analog->io.SetText("D8192ST");
    analog->length.SetValue(20);
    text.GetFunctions()->AddTail(analog);
    EXPECT_EQ(text.GetCharCount(), 20);
    // A word signal shows no string.
    analog->io.SetText("D8192");
    EXPECT_EQ(text.GetCharCount(), 7);
}

TEST_F(GraphicTextChecks, DigitalTextAnswersPerVersion)
{
    // The right flag says whether adjustment 1 is allowed. The same flag decides whether a
    // reserved length is expected, as both come with the models that align the text.
    struct Case {
        TextModel model;
        int32_t max;
        bool colors, right;
        int32_t frame;
    };
    for (const Case& c : {Case {TextModel::Zev90, 7, false, false, 0}, Case {TextModel::ZevQ700, 30, true, false, 1},
                          Case {TextModel::ZevQ300, 30, false, false, 0}, Case {TextModel::Taviro70, 30, true, true, 1},
                          Case {TextModel::Taviro30, 30, false, true, 0}}) {
        SCOPED_TRACE(nameOf(c.model));
        open(c.model);
        auto& family = converter<TOGrDigText>(43);
        DGrDigText text;
        EXPECT_EQ(family.GetMaxTextLength(), c.max);
        EXPECT_EQ(text.textColor.IsSupported(), c.colors);
        EXPECT_EQ(text.bgColor.IsSupported(), c.colors);
        EXPECT_EQ(text.frame.GetValue(), c.frame);
        EXPECT_EQ(text.adjust.GetValue(), 2);
        EXPECT_EQ(text.adjust.IsValueAllowed(1), c.right);
        EXPECT_TRUE(text.adjust.IsValueAllowed(3));
        // Two empty texts pass and count as the placeholder.
        text.io.SetText("M8192");
        DDataField* failing = nullptr;
        EXPECT_EQ(family.CheckAll(text, failing), 0);
        EXPECT_EQ(text.GetCharCount(), 5);
        text.textOn.SetText(std::string(static_cast<size_t>(c.max), 'x'));
        EXPECT_EQ(family.CheckAll(text, failing), 0);
        // The on text is at the limit and passes, so the off text must be the field named. The
        // longer of the two counts, but capped: with limit 30 the 31 characters count as 30.
        text.textOff.SetText(std::string(static_cast<size_t>(c.max) + 1, 'x'));
        EXPECT_EQ(family.CheckAll(text, failing), 1015);
        EXPECT_EQ(failing, &text.textOff);
        EXPECT_EQ(text.GetCharCount(), c.max);
        EXPECT_EQ(text.GetReservedLength(), c.right ? c.max : 0);
    }
}

TEST_F(GraphicTextChecks, DigitalTextChecksInOrder)
{
    open(TextModel::ZevQ700);
    auto& family = converter<TOGrDigText>(43);
    DGrDigText text;
    // The fields are all made wrong before the walk starts, so a code that appears too early or
    // too late shows a changed order. The signal is wrong twice over: "Q5" is refused as an
    // address, then "D8193" is a good address but a word where a bit is needed.
    text.io.SetText("Q5");
    text.textOn.SetText(std::string(31, 'x'));
    text.textOff.SetText("A\tB");
    text.frame.SetValue(3);
    text.textColor.SetValue(16);
    // Adjustment 1 is not allowed on this model, unlike on the Taviro models of the previous test.
    text.adjust.SetValue(1);
    expectChecksInOrder([&](DDataField*& failing) { return family.CheckAll(text, failing); },
                        {
                            {1009, &text.io, [&] { text.io.SetText("D8193"); }},
                            {1010, &text.io, [&] { text.io.SetText("M8192"); }},
                            {1015, &text.textOn, [&] { text.textOn.SetText("On"); }},
                            {1043, &text.textOff, [&] { text.textOff.SetText("Off"); }},
                            {1036, &text.frame, [&] { text.frame.SetValue(2); }},
                            {1034, &text.textColor, [&] { text.textColor.SetValue(15); }},
                            {1020, &text.adjust, [&] { text.adjust.SetValue(3); }},
                        });
    // The mends have changed the object itself, so its own Check() now sees the values that passed
    // the walk.
    EXPECT_TRUE(text.Check(nullptr));
}

TEST_F(GraphicTextChecks, JumpChecksInOrder)
{
    // A model without colours has nothing to check there (1001), and the walk does not ask.
    open(TextModel::Zev90);
    {
        auto& family = converter<TOGrJump>(DGrJump::kTypeId);
        DGrJump jump;
        // 300 would be out of range on a colour display. Here the direct checks answer 1001 while
        // CheckAll passes, so that code must not be taken for a failure of the object.
        jump.TextColor().SetValue(300);
        jump.BgColor().SetValue(300);
        EXPECT_EQ(family.CheckTextColor(jump.TextColor()), 1001);
        EXPECT_EQ(family.CheckBgColor(jump.BgColor()), 1001);
        DDataField* failing = nullptr;
        EXPECT_EQ(family.CheckAll(jump, failing), 0);
        jump.Positions().SetValue(19);
        EXPECT_EQ(family.CheckAll(jump, failing), 1004);
        EXPECT_EQ(failing, &jump.Positions());
    }

    open(TextModel::ZevQ700);
    auto& family = converter<TOGrJump>(DGrJump::kTypeId);
    DGrJump jump;
    // The position count is walked through both of its errors: 0 gives 1021, its mend sets 31 for
    // 1004, and only 30 passes. The text comes last in this walk, whereas the digital text has its
    // texts checked before frame and colour.
    jump.Positions().SetValue(0);
    jump.Frame().SetValue(3);
    jump.BgColor().SetValue(16);
    jump.TextColor().SetValue(16);
    jump.Adjust().SetValue(1);
    jump.Text().SetText(std::string(31, 'x'));
    expectChecksInOrder([&](DDataField*& failing) { return family.CheckAll(jump, failing); },
                        {
                            {1021, &jump.Positions(), [&] { jump.Positions().SetValue(31); }},
                            {1004, &jump.Positions(), [&] { jump.Positions().SetValue(30); }},
                            {1036, &jump.Frame(), [&] { jump.Frame().SetValue(2); }},
                            {1034, &jump.BgColor(), [&] { jump.BgColor().SetValue(1); }},
                            {1034, &jump.TextColor(), [&] { jump.TextColor().SetValue(15); }},
                            {1020, &jump.Adjust(), [&] { jump.Adjust().SetValue(3); }},
                            {1015, &jump.Text(), [&] { jump.Text().SetText(std::string(30, 'x')); }},
                        });
}

TEST_F(GraphicTextChecks, AsciiPositionsSignalsAndTheStringsLastWord)
{
    // The largest position count a model takes; one more must give 1004.
    struct Limit {
        TextModel model;
        uint32_t most;
    };
    // The root takes 45, the later versions 62 below 640 pixels and 80 from there.
    for (const Limit& c : {Limit {TextModel::Zev90, 45}, Limit {TextModel::Taviro70, 62}, Limit {TextModel::Taviro90, 80}}) {
        SCOPED_TRACE(nameOf(c.model));
        open(c.model);
        auto& family = converter<TOGrAscii>(37);
        DGrAscii ascii;
        EXPECT_EQ(ascii.positions.GetValue(), 8u);
        ascii.positions.SetValue(c.most);
        EXPECT_EQ(family.CheckPositions(ascii.positions), 0);
        ascii.positions.SetValue(c.most + 1);
        EXPECT_EQ(family.CheckPositions(ascii.positions), 1004);
        // No positions has its own code, 1003, where the jump answers 1021. The character count
        // still does not fall below 1.
        ascii.positions.SetValue(0);
        EXPECT_EQ(family.CheckPositions(ascii.positions), 1003);
        EXPECT_EQ(ascii.GetCharCount(), 1);
        EXPECT_FALSE(ascii.positions.IsInRange(0));
    }

    open(TextModel::Taviro70);
    auto& family = converter<TOGrAscii>(37);
    DGrAscii ascii;
    struct Signal {
        const char* address;
        int32_t code;
    };
    // A word passes; a bit, a 32-bit word and an address the driver refuses do not.
    for (const Signal& s : {Signal {"", 0}, Signal {"D8192", 0}, Signal {"M8192", 1012}, Signal {"D8192L", 1012},
                            Signal {"Q5", 1009}}) {
        SCOPED_TRACE(s.address);
        ascii.io.SetText(s.address);
        EXPECT_EQ(family.CheckIOField(ascii.io), s.code);
    }
    // The system words D8192 to D8199 end the area: the string's last word must lie in it.
    ascii.io.SetText("D8192");
    DDataField* failing = nullptr;
    // Two characters share a word, so the area's 8 words hold 16 characters. 15 positions end in
    // D8199 and pass; 17 need a ninth word, D8200, and fail. The signal is named, not the position
    // count, which is within its own limit of 62.
    ascii.positions.SetValue(15);
    EXPECT_EQ(family.CheckAll(ascii, failing), 0);
    ascii.positions.SetValue(17);
    EXPECT_EQ(family.CheckAll(ascii, failing), 1068);
    EXPECT_EQ(failing, &ascii.io);
    ascii.positions.SetValue(45);
    EXPECT_EQ(family.CheckAll(ascii, failing), 1068);
    // Two characters fit the area's last word; a third needs the word after it.
    ascii.io.SetText("D8199");
    ascii.positions.SetValue(2);
    EXPECT_EQ(family.CheckAll(ascii, failing), 0);
    ascii.positions.SetValue(3);
    EXPECT_EQ(family.CheckAll(ascii, failing), 1068);
    // A bit signal and no positions: the signal is named first.
    ascii.io.SetText("M8192");
    // Alone, 0 positions would give 1003, so the 1012 shows that the signal is checked before the
    // positions.
    ascii.positions.SetValue(0);
    EXPECT_EQ(family.CheckAll(ascii, failing), 1012);
    EXPECT_EQ(failing, &ascii.io);
}

TEST_F(GraphicTextChecks, AsciiHandsTheStringsFurtherWordsToTheCrossReference)
{
    open(TextModel::Taviro70);
    // The expected number of addresses is the positions divided by two, rounded up, and at least
    // 1: 3 positions take 2 words, 9 take 5, and 0 still lists the signal itself.
    struct Case {
        uint32_t positions;
        size_t addresses;
    };
    for (const Case& c : {Case {0, 1}, Case {1, 1}, Case {2, 1}, Case {3, 2}, Case {9, 5}}) {
        SCOPED_TRACE(c.positions);
        DGrAscii ascii;
        ascii.io.SetText("D8192");
        ascii.positions.SetValue(c.positions);
        CRefIOTable table;
        EXPECT_TRUE(ascii.CollectIOReferences(table));
        EXPECT_EQ(table.GetCount(), c.addresses);
    }
    DGrAscii ascii;
    ascii.io.SetText("D8192");
    ascii.positions.SetValue(9);
    CRefIOTable table;
    ASSERT_TRUE(ascii.CollectIOReferences(table));
    // Nine positions take the five words D8192 to D8196, so D8197 must not be listed.
    EXPECT_NE(table.FindText("D8196"), nullptr);
    EXPECT_EQ(table.FindText("D8197"), nullptr);
    // Past the area's end the collection stops without failing.
    ascii.io.SetText("D8198");
    // A fresh table, as the first one already holds five addresses. Nine positions from D8198
    // would need five words, but only D8198 and D8199 are left in the area, hence the count of 2.
    CRefIOTable end;
    EXPECT_TRUE(ascii.CollectIOReferences(end));
    EXPECT_EQ(end.GetCount(), 2u);
}

TEST_F(GraphicTextChecks, MultipleChoiceTextsSignalsAndPlaceholder)
{
    open(TextModel::Zev90);
    DGrMultipleChoice choice;
    EXPECT_EQ(choice.GetCharCount(), 5);
    // Eight characters, one more than this model's limit of 7 and within that of the later model.
    // The same text is used for both, so only the model makes the difference.
    choice.texts[3].SetText("8 chars!");
    EXPECT_EQ(converter<TOGrMultipleChoice>(51).GetTypeCode(), std::string("ML"));
    DDataField* failing = nullptr;
    EXPECT_EQ(converter<TOGrMultipleChoice>(51).CheckAll(choice, failing), 1015);
    EXPECT_EQ(failing, &choice.texts[3]);
    EXPECT_EQ(choice.GetCharCount(), 7);

    open(TextModel::ZevQ700);
    auto& family = converter<TOGrMultipleChoice>(51);
    EXPECT_EQ(family.GetTypeCode(), std::string("GM"));
    // A new object instead of the first one, because the defaults checked next are those of the
    // model just opened.
    DGrMultipleChoice later;
    EXPECT_EQ(later.adjust.GetValue(), 3);
    EXPECT_EQ(later.frame.GetValue(), 1);
    later.texts[3].SetText("8 chars!");
    later.io.SetText("M8192");
    EXPECT_EQ(family.CheckAll(later, failing), 1012);
    EXPECT_EQ(failing, &later.io);
    later.io.SetText("D8193");
    EXPECT_EQ(family.CheckAll(later, failing), 0);
    EXPECT_EQ(later.GetCharCount(), 8);
    // Placed at another index than the earlier text, so the field handed back proves which of the
    // texts was refused.
    later.texts[6].SetText("tab\there");
    EXPECT_EQ(family.CheckAll(later, failing), 1043);
    EXPECT_EQ(failing, &later.texts[6]);
}

TEST_F(GraphicTextChecks, MessageCountsLibraryAndTiesTheIndexRangeToTheStartIndex)
{
    open(TextModel::Taviro70);
    auto& family = converter<TOGrLibText>(103);
    DGrLibText message;
    message.io.SetText("D8193");
    // Set before any table exists; the table made below carries the same number, which ties the
    // message to it.
    message.no.SetValue(4);
    DDataField* failing = nullptr;
    // Without a text library every library number passes and a message counts 1.
    EXPECT_EQ(message.GetCharCount(), 1);
    DTextLibrary* library = GetTextLibrary();
    ASSERT_NE(library, nullptr);
    // Serves as the key for the lookup. The texts must be added to the table that GetOrCreateTable
    // returns, not to this local value.
    DTextLibraryTable tableValue;
    tableValue.no.SetValue(4);
    DTextLibraryTable* table = library->GetOrCreateTable(tableValue);
    ASSERT_NE(table, nullptr);
    DTextLibraryText text;
    text.SetNumber(1);
    text.text.SetText("twelve chars");
    ASSERT_NE(table->GetOrCreateText(text), nullptr);
    EXPECT_EQ(message.GetCharCount(), 12);
    EXPECT_EQ(family.CheckAll(message, failing), 0);
    // Once the library has a table, a number without one fails with 1062, and the count falls back
    // to 1 as if there were no library.
    message.no.SetValue(5);
    EXPECT_EQ(family.CheckAll(message, failing), 1062);
    EXPECT_EQ(failing, &message.no);
    EXPECT_EQ(message.GetCharCount(), 1);
    message.no.SetValue(4);

    // 150 positions with multi-language settings.
    message.positions.SetValue(150);
    EXPECT_EQ(family.CheckAll(message, failing), 0);
    message.positions.SetValue(151);
    EXPECT_EQ(family.CheckAll(message, failing), 1002);
    // Zero positions are accepted for a message, unlike for the ASCII object: the index range
    // below passes with this value.
    message.positions.SetValue(0);
    DSetupSystemSignals* signals = GetSetupSystemSignals();
    ASSERT_NE(signals, nullptr);
    // With an address in this system signal the message answers 1073. It is cleared again so that
    // the index checks below are reached.
    signals->ioLibraryIndex.SetText("D8194");
    EXPECT_EQ(family.CheckAll(message, failing), 1073);
    signals->ioLibraryIndex.SetText("");

    // At most 64 texts between the indices; the range is reported on the start index, so
    // the sheet shows its box (it was reported on the object alone, and no box showed).
    message.startIndex.SetValue(10);
    // Both ends count: 10 to 73 are 64 texts, and 74 makes 65. The code 1002 is also the one for
    // too many positions, so the field tells the two apart.
    message.endIndex.SetValue(73);
    EXPECT_EQ(family.CheckAll(message, failing), 0);
    message.endIndex.SetValue(74);
    // Cleared so that the pointer compared below can only come from this call.
    failing = nullptr;
    EXPECT_EQ(family.CheckAll(message, failing), 1002);
    EXPECT_EQ(failing, &message.startIndex);
    // An end before the start has its own code, 1006, and is also reported on the start index.
    message.endIndex.SetValue(9);
    failing = nullptr;
    EXPECT_EQ(family.CheckAll(message, failing), 1006);
    EXPECT_EQ(failing, &message.startIndex);

    // Without multi-language settings 40 positions.
    open(TextModel::ZevQ300);
    DGrLibText older;
    older.positions.SetValue(41);
    EXPECT_EQ(converter<TOGrLibText>(103).CheckPositions(older.positions), 1002);
    EXPECT_FALSE(older.startIndex.IsSupported());
}

// The objects the operator works with take events where the model has them; the static
// text takes none.
TEST(GraphicTextEvents, ObjectsForOperatorInputTakeEventsWhereTheModelHasThem)
{
    // Builds a new set at each call, so the objects are constructed under the terminal that is
    // current at that moment and not carried over from the other model.
    const auto objects = [] {
        std::vector<std::unique_ptr<DGrObject>> list;
        list.push_back(std::make_unique<DGrAnaNumeric>());
        list.push_back(std::make_unique<DGrDigText>());
        list.push_back(std::make_unique<DGrAscii>());
        list.push_back(std::make_unique<DGrMultipleChoice>());
        list.push_back(std::make_unique<DGrLibText>());
        list.push_back(std::make_unique<DGrDigSymbol>());
        return list;
    };
    {
        // The block ends this project before the next one is created, so the two terminals are
        // never current together.
        test::ProjectWithTerminal withEvents(std::make_unique<TAVIRO70_420>());
        // Confirms that the model really has an event converter; without it the expectations below
        // would say nothing about the objects.
        ASSERT_NE(GetCurrentTerminal()->GetTOEvent(), nullptr);
        for (const auto& object : objects())
            EXPECT_TRUE(object->SupportsEvents()) << object->GetTypeId();
        EXPECT_FALSE(DGrStaticText().SupportsEvents());
    }
    test::ProjectWithTerminal withoutEvents(std::make_unique<ZEV90_100>());
    // The opposite precondition: the same six objects must now refuse events, which shows that the
    // answer depends on the terminal as well as on the object's type.
    ASSERT_EQ(GetCurrentTerminal()->GetTOEvent(), nullptr);
    for (const auto& object : objects())
        EXPECT_FALSE(object->SupportsEvents()) << object->GetTypeId();
}

} // namespace
} // namespace td
