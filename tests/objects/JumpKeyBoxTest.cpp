// Jumps and key boxes on real terminal models: defaults and written fields per converter
// version, the jump's character count, the checks and their failing fields, diagram
// references, print-outs, the key box's geometry on displays of each height, its terminal
// change into touch keys, the project file, the clipboard archive and bad input.

#include "ListFixture.h"

#include "core/DFuncContainer.h"
#include "core/TypeRegistry.h"
#include "core/Validation.h"
#include "objects/ScreenFixture.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DGrTouchKey.h"
#include "support/ObjectRect.h"
#include "support/PrintCanvas.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro71.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

using ModelMaker = std::function<std::unique_ptr<Terminal>()>;

// Returns a maker instead of a finished model, so the case tables, including the namespace-level
// one filled before main runs, build no terminal. Each call creates a fresh model, whose ownership
// then passes to UseModel; the std::function turns the unique_ptr to the concrete class into one
// to Terminal.
template <class Model>
ModelMaker make()
{
    return [] { return std::make_unique<Model>(); };
}

// A ZEVQ700_100 whose display has another height.
class DisplayHeightModel : public ZEVQ700_100 {
public:
    // Describes a 320 pixel wide graphic display with 16 colours, leaving the height as the one
    // thing a test varies. A height of 320 is used below because it does not divide evenly into
    // key positions.
    explicit DisplayHeightModel(int32_t height)
        : m_screen(TDisplay::Layout {.kind = TDisplay::kGraphicDisplay, .width = 320, .height = height, .colorCount = 16})
    {
    }
    // Hands out the model's own member, so the pointer is valid as long as the model lives.
    TDisplay* GetDisplay() override { return &m_screen; }

private:
    TDisplay m_screen;
};

// Shared steps for the tests below: switching the project to another model while an object adapts,
// and getting at a graphic block to put objects in.
class JumpsAndKeyBoxes : public ListTest {
protected:
    // Changes the project's model and adapts the object; apply false only asks.
    bool ChangeTo(std::unique_ptr<Terminal> model, DBase& object, bool apply = true)
    {
        // The old model has to be stored before the scope is built, because the scope gets a bare
        // pointer to it. The member keeps that model alive while the object compares old and new;
        // a second change in the same test replaces it and so destroys the model kept before.
        m_previous = m_project->SetTerminal(std::move(model));
        PreviousDriverAndTerminalScope scope(nullptr, m_previous.get());
        return object.OnTerminalChange(apply);
    }

    // Finds the block or creates it on first use. Later calls in the same test return the same
    // block with its contents, which is why tests that loop or start over call RemoveAll first.
    DGraphicBlock* Block(int32_t no = 10)
    {
        auto* block = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->FindBlock(no));
        return block ? block : dynamic_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(no, true));
    }

    // Owns the model that was replaced last; the scopes opened in the tests point into it.
    std::unique_ptr<Terminal> m_previous;
};

// ---- jumps ---------------------------------------------------------------------------------

struct JumpVersion {
    const char* converter;
    ModelMaker model;
    // Longest text in characters. The character count is capped by it too, and the checks hold the
    // positions to it: 19 positions fail on the first version, whose limit is 18.
    int32_t limit;
    bool colors;  // the colour fields exist
    // Whether alignment value 1, to the right, is allowed; such versions also reserve room for the
    // text.
    bool rightAlign;
};

// One row per converter version. The pairs with and without _610 share limit and colour support
// and differ in right alignment alone, so a failing row points to the property that went wrong.
const std::vector<JumpVersion> kJumpVersions = {
    {"TOGrJump", make<ZEV90_100>(), 18, false, false},
    {"TOGrJump_Q700", make<ZEVQ700_100>(), 30, true, false},
    {"TOGrJump_Q300", make<ZEVQ300_100>(), 46, false, false},
    {"TOGrJump_Q700_610", make<TAVIRO70_410>(), 30, true, true},
    {"TOGrJump_Q300_610", make<TAVIRO30_410>(), 46, false, true},
};

// Builds a new jump under each version and compares three things: the constructor's defaults, what
// the fields say about their own support, and the exported text. A colour field has to be missing
// from the export exactly where it reports itself unsupported.
TEST_F(JumpsAndKeyBoxes, NewJumpsTakeTheirVersionsDefaultsAndWriteOnlyTheirFields)
{
    for (const JumpVersion& v : kJumpVersions) {
        SCOPED_TRACE(v.converter);
        UseModel(v.model());
        Terminal& terminal = *GetCurrentTerminal();
        ASSERT_NE(terminal.GetTOGrJump(), nullptr);
        EXPECT_EQ(terminal.GetTOGrJump()->GetClassName(), v.converter);
        DGrJump jump;
        EXPECT_TRUE(jump.IsSupportedByTerminal());
        EXPECT_EQ(jump.BlockNo().GetValue(), 0u);
        EXPECT_EQ(jump.Positions().GetValue(), 10u);
        EXPECT_EQ(jump.Adjust().GetValue(), 3);
        EXPECT_EQ(jump.Frame().GetValue(), 1);
        EXPECT_EQ(jump.Text().GetCurrentText(), "");
        // The root version leaves both colours at 0, while the derived ones take the terminal's
        // default colours, even those that do not write them. The font is compared for the derived
        // versions alone.
        const bool root = std::string(v.converter) == "TOGrJump";
        EXPECT_EQ(jump.TextColor().GetValue(), root ? 0u : uint32_t(terminal.GetDefaultTextColor()));
        EXPECT_EQ(jump.BgColor().GetValue(), root ? 0u : uint32_t(terminal.GetDefaultBgColor()));
        if (!root) {
            DFFont first;
            // Font index 1 is the one a new jump is expected to start with.
            terminal.GetFontName(1, first);
            EXPECT_TRUE(jump.Font().IsEqual(first));
        }
        EXPECT_EQ(jump.TextColor().IsSupported(), v.colors);
        EXPECT_EQ(jump.BgColor().IsSupported(), v.colors);
        EXPECT_EQ(jump.Text().GetMaxLength(), size_t(v.limit));
        EXPECT_EQ(jump.GetBlockNoDigits(), 3);
        const std::string text = ExportOf(jump);
        EXPECT_NE(text.find("BlockNo=0\n"), std::string::npos);
        EXPECT_NE(text.find("Positions=10\n"), std::string::npos);
        EXPECT_EQ(text.find("TextColor=") != std::string::npos, v.colors) << text;
        EXPECT_EQ(text.find("BgColor=") != std::string::npos, v.colors) << text;
        // The right-aligned text reserves the character count only where the version aligns
        // to the right.
        EXPECT_EQ(jump.GetReservedLength(), v.rightAlign ? 10 : 0);
        // SetValue stores the value even where the version does not allow it; IsValueAllowed and
        // the checks judge it separately. The reserved length above was therefore read with the
        // default alignment 3 still in place.
        jump.Adjust().SetValue(1);
        EXPECT_EQ(jump.Adjust().IsValueAllowed(1), v.rightAlign);
    }
}

// The count is the largest of the positions, the text length and the lengths of a "TEXT"
// property's values, then held between 1 and the version's limit, here 30. In the row "text
// property" these are 2, 2, 8 and 17, which gives 17; 40 positions come out as 30.
TEST_F(JumpsAndKeyBoxes, TheCharacterCountTakesTheLongestTextUpToTheLimit)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    struct Case {
        const char* what;
        uint32_t positions;
        std::string text;
        std::string off, on;  // a "TEXT" digital property's texts, none when both are empty
        std::string otherProperty;
        int32_t count;
    } cases[] = {
        {"nothing", 0, "", "", "", "", 1},
        {"one position", 1, "", "", "", "", 1},
        {"positions", 12, "", "", "", "", 12},
        {"longer text", 3, "ABCDEFG", "", "", "", 7},
        {"above the limit", 40, "", "", "", "", 30},
        {"text property", 2, "AB", "OFF TEXT", "ON TEXT IS LONGER", "", 17},
        {"other property", 2, "", "", "", "FORECOLOR", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DGrJump jump;
        jump.Positions().SetValue(c.positions);
        jump.Text().SetText(c.text);
        // The row with another property name gets an off value of 25 characters. Its expected
        // count of 2 shows that the name decides whether the texts are measured, not the mere
        // presence of a digital property.
        if (!c.off.empty() || !c.otherProperty.empty()) {
            auto* property = new DDigProp;
            property->propertyName.SetText(c.otherProperty.empty() ? "TEXT" : c.otherProperty);
            property->offValue.SetText(c.otherProperty.empty() ? c.off : std::string(25, 'x'));
            property->onValue.SetText(c.on);
            jump.GetOrCreateFunctions()->AddTail(property);
        }
        EXPECT_EQ(jump.GetCharCount(), c.count);
    }
    // An analog "TEXT" property counts its length only on a string signal.
    for (const bool string : {true, false}) {
        DGrJump jump;
        jump.Positions().SetValue(2);
        auto* property = new DAnaProp;
        property->propertyName.SetText("TEXT");
        property->io.SetText(kWord);
        if (string) {
            // SetDatatype returns the type now in force. Stopping here if it was not accepted
            // keeps the expectation of 22 below from failing for an unrelated reason.
            ASSERT_EQ(property->io.SetDatatype(0x20000), 0x20000u);
        }
        // 22 lies above the 2 positions and below the limit of 30, so the result shows clearly
        // which of the two values was used.
        property->length.SetValue(22);
        jump.GetOrCreateFunctions()->AddTail(property);
        EXPECT_EQ(jump.GetCharCount(), string ? 22 : 2) << string;
    }
    DGrJump framed;
    framed.Frame().SetValue(2);
    EXPECT_EQ(framed.GetFrameStyle(), 2);
}

// The order of the rules decides which field the property pages mark.
TEST_F(JumpsAndKeyBoxes, TheJumpCheckReportsTheFirstFailingRuleWithItsField)
{
    // Each case spoils a valid new jump and names the expected code together with the field that
    // has to be reported. Code 0 means the check passes; the field entry is then ignored.
    struct Case {
        const char* what;
        ModelMaker model;
        std::function<void(DGrJump&)> spoil;
        int32_t code;
        DDataField& (*field)(DGrJump&);
    };
    // The return type has to be written out: a deduced one would return the field by value, and
    // the lambda would not convert to the table's function pointer type.
    const auto positions = [](DGrJump& j) -> DDataField& { return j.Positions(); };
    const auto frame = [](DGrJump& j) -> DDataField& { return j.Frame(); };
    const auto bgColor = [](DGrJump& j) -> DDataField& { return j.BgColor(); };
    const auto adjust = [](DGrJump& j) -> DDataField& { return j.Adjust(); };
    const auto text = [](DGrJump& j) -> DDataField& { return j.Text(); };
    // Several rows break two rules at once to prove the order. Positions 0 with frame 9 reports
    // the positions, frame 9 with colour 999 the frame, colour 999 with right alignment the
    // colour, and right alignment with 31 characters the alignment. Together they fix the sequence
    // positions, frame, colour, alignment, text. Too many positions and none at all have different
    // codes, 1004 and 1021.
    const std::vector<Case> cases = {
        {"19 positions on the root", make<ZEV90_100>(), [](DGrJump& j) { j.Positions().SetValue(19); }, 1004, positions},
        {"0 positions", make<ZEVQ700_100>(), [](DGrJump& j) { j.Positions().SetValue(0); j.Frame().SetValue(9); }, 1021, positions},
        {"frame", make<ZEVQ700_100>(), [](DGrJump& j) { j.Frame().SetValue(9); j.BgColor().SetValue(999); }, 1036, frame},
        {"colour", make<ZEVQ700_100>(), [](DGrJump& j) { j.BgColor().SetValue(999); j.Adjust().SetValue(1); }, 1034, bgColor},
        // A colour the root has no field for passes.
        {"root colour", make<ZEV90_100>(), [](DGrJump& j) { j.BgColor().SetValue(999); }, 0, positions},
        {"right on Q700", make<ZEVQ700_100>(), [](DGrJump& j) { j.Adjust().SetValue(1); j.Text().SetText(std::string(31, 'x')); }, 1020, adjust},
        {"right on Q700_610", make<TAVIRO70_410>(), [](DGrJump& j) { j.Adjust().SetValue(1); }, 0, positions},
        {"text", make<ZEVQ700_100>(), [](DGrJump& j) { j.Text().SetText(std::string(31, 'x')); }, 1015, text},
        {"text at the limit", make<ZEVQ300_100>(), [](DGrJump& j) { j.Text().SetText(std::string(46, 'x')); }, 0, positions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseModel(c.model());
        DGrJump jump;
        c.spoil(jump);
        DDataField* failing = nullptr;
        auto* converter = GetFamilyConverter<TOGrJump>(DGrJump::kTypeId);
        ASSERT_NE(converter, nullptr);
        EXPECT_EQ(converter->CheckAll(jump, failing), c.code);
        // Compares addresses, so the converter has to point at this jump's own field and not at a
        // copy. On success the pointer must stay null.
        EXPECT_EQ(failing, c.code == 0 ? nullptr : &c.field(jump));
        ClearValidationMessage();
        EXPECT_EQ(jump.CheckSelf(), c.code == 0);
    }
    // The fields' own range answers have to agree with the converter's check. On this model
    // positions run from 1 to 30, so 0 and 31 lie just outside, and block numbers reach 999,
    // matching the three digits tested earlier.
    UseModel(std::make_unique<ZEVQ700_100>());
    DGrJump jump;
    EXPECT_FALSE(jump.Positions().IsInRange(0));
    EXPECT_FALSE(jump.Positions().IsInRange(31));
    EXPECT_TRUE(jump.Positions().IsInRange(30));
    EXPECT_FALSE(jump.Frame().IsValueAllowed(9));
    EXPECT_TRUE(jump.BlockNo().IsInRange(999));
}

// This model has a converter for neither object. Every query must then answer with a plain no or
// zero instead of relying on a converter, even for values such as 5 positions that other models
// accept.
TEST_F(JumpsAndKeyBoxes, WithoutTheirConvertersBothObjectsAreUnsupportedAndFail)
{
    UseModel(std::make_unique<ZEVQ200_100>());
    DGrJump jump;
    DGrKeyBox keyBox;
    for (DBase* object : std::vector<DBase*> {&jump, &keyBox}) {
        EXPECT_FALSE(object->IsSupportedByTerminal());
        EXPECT_FALSE(object->CheckSelf());
    }
    EXPECT_FALSE(jump.Positions().IsSupported());
    EXPECT_FALSE(jump.Positions().IsInRange(5));
    EXPECT_FALSE(jump.Adjust().IsValueAllowed(2));
    EXPECT_EQ(jump.GetBlockNoDigits(), 0);
    EXPECT_FALSE(keyBox.Positions().IsSupported());
    EXPECT_FALSE(keyBox.Positions().IsInRange(1));
    // Constructor values: no defaults without a converter, the stored 50 x 50 size.
    EXPECT_EQ(keyBox.Positions().GetValue(), 0u);
    // Without a converter there is no row height to snap to, so an odd size such as 77 is kept as
    // it is.
    keyBox.SetYSize(77);
    EXPECT_EQ(keyBox.GetYSize(), 77);
}

// The recorded reference holds the block containing the jump, the target block and the number of
// jumps. The return value is false although a reference was added, so it must not be read as
// success or failure.
TEST_F(JumpsAndKeyBoxes, AJumpReportsOneBlockJumpFromItsBlockWhetherTheTargetExistsOrNot)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    // Block 12 does not exist, while block 3 is the jump's own block, which covers a jump to
    // itself. The last line of the test makes sure that collecting references did not create block
    // 12.
    for (const uint32_t target : {12u, 3u}) {
        DGraphicBlock* block = Block(3);
        // The second round gets the same block back; without this the first jump would still be in
        // it.
        block->RemoveAll();
        auto* jump = new DGrJump(5, 5);
        jump->BlockNo().SetValue(target);
        ASSERT_TRUE(block->AddTail(jump));
        RecordingDiagram diagram;
        EXPECT_FALSE(jump->AddDiagramReferences(diagram));
        EXPECT_EQ(diagram.references, std::vector<RecordingDiagram::Reference>({{3, int32_t(target), 1}}));
    }
    EXPECT_EQ(GetBlockContainer()->FindBlock(12), nullptr);
}

TEST_F(JumpsAndKeyBoxes, PrintOutsShowTheTargetBlockAndStopAtARefusedLine)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    // A new jump points to block 0, so naming that block is enough to see the target's name in the
    // print-out.
    Block(0)->name.SetText("Main");
    NoLayout layout;
    PrintRange range;
    DGrJump jump(7, 8);
    jump.Text().SetText("GO");
    // Switches the print-out to table mode, in which the whole jump goes on a single line with its
    // columns separated by tabs.
    class TableCanvas : public PrintCanvas {
    public:
        bool IsTableMode() const override { return true; }
    } row;
    ASSERT_TRUE(jump.PrintBody(row, layout, range));
    EXPECT_EQ(row.lines, std::vector<std::string>({"JUMP\t[  7,  8]\t\tMain\t->0"}));

    // The plain canvas is not in table mode, so the same jump prints as a section with one
    // property per line.
    PrintCanvas page;
    ASSERT_TRUE(jump.PrintBody(page, layout, range));
    // A thin rule and the heading open the section.
    ASSERT_EQ(page.lines.size(), 8u);
    EXPECT_EQ(page.lines[0], "---");
    EXPECT_EQ(page.lines[1], "JUMP  [7,8]");
    const std::vector<std::string> tail(page.lines.begin() + 2, page.lines.end());
    std::string font;
    jump.Font().GetText(font);
    EXPECT_EQ(tail, std::vector<std::string>({"Jump->\t: 0 Main", "Text\t: GO", "Positions\t: 10",
                                              "Font size\t: " + jump.Font().GetSizeText(), "\tFrame\t: Raised",
                                              "Adjustment\t: Center"}));
    // Lets the canvas take 0 to 7 of the 8 lines and refuse the next. PrintBody must return false
    // at each of these points and send nothing after the refusal, so every single line's result
    // has to be passed on.
    for (size_t accepted = 0; accepted < page.lines.size(); ++accepted) {
        PrintCanvas refusing;
        refusing.accepted = static_cast<int>(accepted);
        EXPECT_FALSE(jump.PrintBody(refusing, layout, range)) << accepted;
        EXPECT_EQ(refusing.lines.size(), accepted);
    }
    // A key box prints nothing and still returns true: an empty body is not a refused line and
    // must not end the print-out.
    DGrKeyBox keyBox;
    PrintCanvas none;
    EXPECT_TRUE(keyBox.PrintBody(none, layout, range));
    EXPECT_TRUE(none.lines.empty());
}

// ---- key boxes -----------------------------------------------------------------------------

TEST_F(JumpsAndKeyBoxes, KeyBoxesSnapTheirHeightToWholePositionsOfTheirDisplay)
{
    // The row height is the display height divided by the keys per side and rounded down, such as
    // 480 / 6 = 80 or 320 / 3 = 106. A new box gets the maximum number of positions.
    struct Case {
        const char* what;
        ModelMaker model;
        int32_t rowHeight;
        int32_t newPositions;
        int32_t maximum;
    } cases[] = {
        {"240 pixels", make<ZEVQ700_100>(), 60, 4, 4},
        {"480 pixels", make<ZEVQ900_100>(), 80, 6, 6},
        {"320 pixels", [] { return std::make_unique<DisplayHeightModel>(320); }, 106, 4, 4},
        {"Q600, 128 pixels", make<ZEVQ600_400>(), 32, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseModel(c.model());
        DGrKeyBox box;
        EXPECT_EQ(box.Positions().GetValue(), uint32_t(c.newPositions));
        // Both corners belong to the rectangle, hence the - 1: four rows of 60 pixels end at y
        // 239, and a right edge of 40 means a width of 41.
        EXPECT_EQ(RectOf(box), GrRect(0, 0, 40, c.newPositions * c.rowHeight - 1));
        EXPECT_EQ(box.BgColor().GetValue(), uint32_t(GetCurrentTerminal()->GetDefaultBgColor()));
        // Keys per side times row height is the display height without its remainder. For 320
        // pixels that is 3 * 106 = 318, so one side holds 3 keys while the box may still have 4
        // positions.
        EXPECT_EQ(TOGrKeyBox::GetKeyBoxesPerSide(*GetCurrentTerminal()) * c.rowHeight,
                  GetDisplayHeight() - GetDisplayHeight() % c.rowHeight);
        // The height is divided by the row height, rounded down and held between 1 and the
        // maximum. With rows of 60 pixels, 100 gives 1 position, 130 gives 2, 200 gives 3, a
        // height of 1 still gives 1, and 600 stops at 4.
        const struct {
            int32_t height;
            int32_t positions;
        } fits[] = {{c.rowHeight + c.rowHeight * 2 / 3, 1}, {c.rowHeight * 2 + 10, 2}, {c.rowHeight * 3 + 20, 3},
                    {1, 1}, {c.rowHeight * 10, c.maximum}};
        for (const auto& fit : fits) {
            // Asks for a width of 5 pixels, from 10 to 14, to reach the minimum width. The left
            // edge stays and the right edge moves to 19. On the 320 pixel display, 4 positions
            // need 424 pixels, so the top goes to -104.
            box.SetRect(GrRect(10, 0, 14, fit.height - 1));
            EXPECT_EQ(box.Positions().GetValue(), uint32_t(fit.positions)) << fit.height;
            EXPECT_EQ(box.GetYSize(), fit.positions * c.rowHeight);
            // At least 10 wide; a box higher than the display is moved up onto it.
            const int32_t top = std::min(0, GetDisplayHeight() - fit.positions * c.rowHeight);
            EXPECT_EQ(RectOf(box), GrRect(10, top, 19, top + fit.positions * c.rowHeight - 1)) << fit.height;
        }
    }
}

TEST_F(JumpsAndKeyBoxes, NewAndResizedBoxesOnTheTwoHundredFortyPixelDisplay)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    DGrKeyBox box;
    EXPECT_EQ(std::pair(box.GetXSize(), box.GetYSize()), std::pair(41, 240));
    // Pairs of requested and resulting height. The last one leaves the box with all four
    // positions, which the centre calculation below builds on.
    const std::vector<std::pair<int32_t, int32_t>> heights = {{100, 60}, {130, 120}, {200, 180}, {400, 240}};
    for (const auto& [asked, height] : heights) {
        box.SetRect(GrRect(0, 0, 40, asked - 1));
        EXPECT_EQ(box.GetYSize(), height) << asked;
    }
    box.SetX(293);
    box.SetY(0);
    box.SetXSize(27);
    int32_t x = 0;
    int32_t y = 0;
    // Positions count from 0 here. Position 2 starts at 2 * 60 = 120 and has its middle 30 pixels
    // lower, at 150; across, half of 27 is rounded down to 13, giving 293 + 13 = 306.
    box.GetPositionCenter(2, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(306, 150));
}

// Five positions fail on the 240 pixel display but pass on the 480 pixel one, so the maximum has
// to come from the current model's converter and not from a constant.
TEST_F(JumpsAndKeyBoxes, KeyBoxChecksHoldThePositionsToTheConvertersMaximum)
{
    struct Case {
        ModelMaker model;
        uint32_t positions;
        bool passes;
    } cases[] = {
        {make<ZEVQ700_100>(), 5, false},
        {make<ZEVQ700_100>(), 4, true},
        {make<ZEVQ900_100>(), 5, true},
        {make<ZEVQ900_100>(), 6, true},
        {make<ZEVQ900_100>(), 7, false},
        {make<ZEVQ600_400>(), 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << GetCurrentTerminal()->GetModelName() << " " << c.positions);
        UseModel(c.model());
        DGrKeyBox box;
        box.Positions().SetValue(c.positions);
        box.BgColor().SetValue(999);  // no colour check
        DDataField* failing = nullptr;
        auto* converter = GetFamilyConverter<TOGrKeyBox>(DGrKeyBox::kTypeId);
        ASSERT_NE(converter, nullptr);
        // The colour answers 1001 (nothing to check), which ends the check as valid.
        EXPECT_EQ(converter->CheckAll(box, failing), c.passes ? 1001 : 1004);
        // On success the pointer still names the last field looked at, the background colour. For
        // key boxes a pointer that is set does not mean failure; the code decides. The cast gives
        // both branches a common pointer type.
        EXPECT_EQ(failing, c.passes ? static_cast<DDataField*>(&box.BgColor()) : &box.Positions());
        EXPECT_EQ(box.Positions().IsInRange(c.positions), c.passes);
        ClearValidationMessage();
        EXPECT_EQ(box.CheckSelf(), c.passes);
    }
    UseModel(std::make_unique<ZEVQ600_400>());
    EXPECT_FALSE(DGrKeyBox().BgColor().IsSupported());  // a two-colour display
}

// ---- terminal change -----------------------------------------------------------------------

TEST_F(JumpsAndKeyBoxes, AKeyBoxBecomesOneTouchKeyPerPositionInItsPlace)
{
    // Runs the same change with the box directly in the block and inside a group, since the two
    // containers insert the replacement keys in a different order.
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "in a group" : "in the block");
        UseModel(std::make_unique<ZEVQ700_100>());
        Block()->RemoveAll();
        auto* before = new DGrDigFill(1, 1);
        auto* box = new DGrKeyBox;
        // 180 pixels make three positions of 60, so keys are expected at y 10, 70 and 130, each 40
        // wide. The two assertions below stop the test if the starting box is not like that.
        box->SetRect(GrRect(280, 10, 319, 10 + 180 - 1));
        box->BgColor().SetValue(9);
        ASSERT_EQ(box->Positions().GetValue(), 3u);
        ASSERT_EQ(box->GetYSize(), 180);
        DGrGroup* group = nullptr;
        if (grouped) {
            group = new DGrGroup(0, 0, 320, 240);
            // The group takes over ownership of its members, and it is filled before it goes into
            // the block.
            group->AddMember(std::unique_ptr<DGrObject>(before));
            group->AddMember(std::unique_ptr<DGrObject>(box));
            ASSERT_TRUE(Block()->AddTail(group));
        } else {
            ASSERT_TRUE(Block()->AddTail(before));
            ASSERT_TRUE(Block()->AddTail(box));
            // An object behind the box shows that the keys take the box's place in the list and
            // are not just appended at the end.
            ASSERT_TRUE(Block()->AddTail(new DGrDigFill(2, 2)));
        }
        // The change takes the box out of its container, so from here on the test looks at what
        // the container holds and leaves the box pointer alone.
        EXPECT_TRUE(ChangeTo(std::make_unique<TAVIRO71_420>(), *box));
        std::vector<DGrObject*> listed;
        if (grouped) {
            listed = group->GetMembers();
        } else {
            std::vector<DBase*> children;
            Block()->CollectChildren(children);
            for (DBase* child : children)
                listed.push_back(static_cast<DGrObject*>(child));
        }
        // In the group that is the first object plus three keys; in the block the object behind
        // them counts as well.
        ASSERT_EQ(listed.size(), grouped ? 4u : 5u);
        EXPECT_EQ(listed[0], before);
        // Grouped keys join the group in position order; in a list, the keys of positions
        // 2 and 3 come before the key of position 1.
        const std::vector<int32_t> ys = grouped ? std::vector<int32_t> {10, 70, 130} : std::vector<int32_t> {70, 130, 10};
        for (size_t i = 0; i < 3; ++i) {
            auto* key = dynamic_cast<DGrTouchKey*>(listed[i + 1]);
            ASSERT_NE(key, nullptr) << i;
            EXPECT_EQ(std::pair(key->GetX(), key->GetY()), std::pair(280, ys[i])) << i;
            EXPECT_EQ(std::pair(key->GetXSize(), key->GetYSize()), std::pair(40, 60)) << i;
            EXPECT_EQ(key->BgColor().GetValue(), 9u) << i;
            // Without a group the expected pointer is null, so this also covers keys that must not
            // belong to one.
            EXPECT_EQ(key->GetGroup(), group) << i;
        }
    }
}

// Replacing objects changes the list while the project walks through it. The other objects between
// the boxes and the box without positions check that the walk reaches the last box all the same.
TEST_F(JumpsAndKeyBoxes, EveryKeyBoxOfABlockConvertsAndAnEmptyOneGoesWithoutKeys)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    DGraphicBlock* block = Block();
    auto* first = new DGrKeyBox;
    first->SetRect(GrRect(0, 0, 40, 119));
    auto* empty = new DGrKeyBox;
    // Set directly on the field, because SetRect would raise the number of positions to at least
    // 1.
    empty->Positions().SetValue(0);
    auto* second = new DGrKeyBox;
    second->SetRect(GrRect(279, 0, 319, 59));
    for (DBase* object : std::vector<DBase*> {first, new DGrDigFill(5, 5), empty, new DGrDigFill(6, 6), second})
        ASSERT_TRUE(block->AddTail(object));
    m_previous = m_project->SetTerminal(std::make_unique<TAVIRO71_420>());
    {
        PreviousDriverAndTerminalScope scope(nullptr, m_previous.get());
        // Goes through the whole project instead of a single object, so each box is reached by way
        // of its block.
        EXPECT_TRUE(m_project->OnTerminalChange(true));
    }
    // The block may reorder its objects for the new model's paint order.
    std::vector<int32_t> types;
    std::vector<DBase*> children;
    block->CollectChildren(children);
    for (DBase* child : children)
        types.push_back(child->GetTypeId());
    // Sorting makes the comparison independent of the order. The boxes contribute 2, 0 and 1 keys,
    // giving three objects of type 58 beside the two of type 41.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, std::vector<int32_t>({41, 41, 58, 58, 58}));
}

TEST_F(JumpsAndKeyBoxes, OnlyARealChangeToAModelWithoutKeyBoxesReplacesTheBox)
{
    // Without a parent nothing is replaced, but the change is reported.
    UseModel(std::make_unique<ZEVQ700_100>());
    DGrKeyBox loose;
    loose.BgColor().SetValue(9);
    EXPECT_TRUE(ChangeTo(std::make_unique<TAVIRO71_420>(), loose));
    EXPECT_EQ(loose.BgColor().GetValue(), 9u);

    // Only asking changes nothing.
    UseModel(std::make_unique<ZEVQ700_100>());
    Block()->RemoveAll();
    auto* box = new DGrKeyBox;
    ASSERT_TRUE(Block()->AddTail(box));
    // The answer is not looked at here; what counts is that the block still holds the very same
    // box afterwards.
    ChangeTo(std::make_unique<TAVIRO71_420>(), *box, false);
    ASSERT_EQ(Block()->GetCount(), 1);
    DContainer::Position at;
    EXPECT_EQ(Block()->GetFirst(at), box);

    // Without a touch-key factory the box stays.
    const ObjectFactory previous = TypeRegistry::SetFactory(58, nullptr);
    UseModel(std::make_unique<ZEVQ700_100>());
    // The box and its block are still there from the step before, as UseModel exchanges the model
    // and leaves the blocks alone. This time the change is a real one, but no key can be created.
    ChangeTo(std::make_unique<TAVIRO71_420>(), *box);
    EXPECT_EQ(Block()->GetFirst(at), box);
    // The registry is shared by all tests of the process, so the factory must be put back. The
    // checks since its removal are EXPECT ones, which do not leave the function early; an ASSERT
    // there could skip this line.
    TypeRegistry::SetFactory(58, previous);
}

TEST_F(JumpsAndKeyBoxes, BlocksDropJumpsTheNewModelLacksAndColoursResetOnATwoColourModel)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    DGraphicBlock* block = Block();
    auto* jump = new DGrJump(4, 4);
    jump->TextColor().SetValue(5);
    jump->BgColor().SetValue(6);
    ASSERT_TRUE(block->AddTail(jump));
    // To a two-colour model with jumps: the colour fields it does not have take a new
    // jump's values there.
    EXPECT_TRUE(ChangeTo(std::make_unique<ZEVQ300_100>(), *jump));
    // Created after the change, so it carries the defaults of the new model and not those of the
    // old one.
    DGrJump fresh;
    EXPECT_EQ(jump->TextColor().GetValue(), fresh.TextColor().GetValue());
    EXPECT_EQ(jump->BgColor().GetValue(), fresh.BgColor().GetValue());
    // Makes sure the colour really changed, as the comparison above would also hold if the new
    // default happened to be 6.
    EXPECT_NE(jump->BgColor().GetValue(), 6u);
    EXPECT_EQ(jump->Positions().GetValue(), 10u);
    // To a model without jumps: the block removes it.
    m_previous = m_project->SetTerminal(std::make_unique<ZEVQ200_100>());
    PreviousDriverAndTerminalScope scope(nullptr, m_previous.get());
    // The block is notified and not the jump, since removing an unsupported object is up to its
    // container. The jump pointer must not be used afterwards.
    block->OnTerminalChange(true);
    EXPECT_EQ(block->GetCount(), 0);
}

// ---- project lines and the clipboard -------------------------------------------------------

TEST_F(JumpsAndKeyBoxes, TheClipboardArchiveCarriesEveryField)
{
    UseModel(std::make_unique<TAVIRO70_420>());
    DGrJump jump(3, 4);
    // Block, positions, alignment and frame get values other than a new jump's 0, 10, 3 and 1, so
    // a field lost on the way through the archive cannot go unnoticed in the comparison.
    jump.BlockNo().SetValue(17);
    jump.Positions().SetValue(12);
    jump.Adjust().SetValue(1);
    jump.Frame().SetValue(2);
    jump.Text().SetText("Pumps");
    jump.TextColor().SetValue(4);
    jump.BgColor().SetValue(11);
    DGrJump jumpCopy;
    CopyThroughArchive(jump, jumpCopy);
    EXPECT_TRUE(jumpCopy.IsEqualTo(jump));
    EXPECT_EQ(jumpCopy.Text().GetCurrentText(), "Pumps");

    UseModel(std::make_unique<ZEVQ900_100>());
    DGrKeyBox box;
    // Three rows of 80 pixels, so the copy has to show 3 positions and not the 6 of a new box on
    // this display.
    box.SetRect(GrRect(600, 80, 639, 80 + 3 * 80 - 1));
    box.BgColor().SetValue(12);
    DGrKeyBox boxCopy;
    CopyThroughArchive(box, boxCopy);
    EXPECT_TRUE(boxCopy.IsEqualTo(box));
    EXPECT_EQ(boxCopy.Positions().GetValue(), 3u);
}

// Without the range checks a number the field cannot hold was read as 0 (a box without
// positions, a jump to the first block).
TEST_F(JumpsAndKeyBoxes, ProjectLinesWithValuesTheFieldsCannotHoldChangeNothing)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    DGrKeyBox box;
    DGrKeyBox boxBefore;
    boxBefore.CopyFrom(box);
    // A key may appear twice in the section; both Positions lines are refused one after the other,
    // and the box keeps the value it had.
    ImportInto(box, "[GrKeyBox]\nx=99999999999\ny=-40000\nxSize=70000\nPositions=70000\nPositions=-3\n");
    EXPECT_TRUE(box.IsEqualTo(boxBefore));
    DGrJump jump;
    // A block number other than the default 0 makes a refused line distinguishable from one read
    // as 0. 4294967296 is 2 to the power of 32 and would become exactly 0 if cut to 32 bits.
    jump.BlockNo().SetValue(5);
    DGrJump jumpBefore;
    jumpBefore.CopyFrom(jump);
    const std::string longText(5000, 'x');
    ImportInto(jump, "[GrJump]\nBlockNo=4294967296\nBlockNo=-1\nPositions=99999\nAdjust=Sideways\nFrame=Wavy\n");
    EXPECT_TRUE(jump.IsEqualTo(jumpBefore));
    // Text that is too long is treated differently from a number out of range: it is taken over,
    // the character count stops at the limit of 30, and the check then reports the jump as
    // invalid.
    ImportInto(jump, "[GrJump]\nText=" + longText + "\n");
    EXPECT_EQ(jump.GetCharCount(), 30);
    EXPECT_FALSE(jump.CheckSelf());
    ClearValidationMessage();
}

} // namespace
} // namespace td::test
