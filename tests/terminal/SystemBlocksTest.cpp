// The alarm block 990 and the system monitor block 992 that the models make when a
// project creates them: the name, key labels and block keys of each model family, the
// frames, key boxes, touch keys, symbols, texts and marks of the graphic models in their
// list order, and the system monitor; another block number is left alone.

#include "ModelFactory.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/TDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace td::test {
namespace {

// Key number to key type.
using Keys = std::map<int32_t, int32_t>;

// Collects the block's keys by probing numbers 0 to 63 with FindKey, whose null result marks a
// number without a key. A key numbered 64 or above would not show up in the map; the highest
// number the tables here expect is 15. Because the whole map is compared, an unexpected extra key
// fails a test just as a missing one does.
Keys keysOf(DBlock& block)
{
    Keys keys;
    for (int32_t n = 0; n < 64; ++n)
        if (DKey* key = block.GetKeyContainer().FindKey(n))
            keys[n] = key->type.GetValue();
    return keys;
}

// Reads the current texts of the first count lower labels. The count is not checked against the
// size of the label array, so a caller must stay within it; the callers here ask for 4 and 6,
// matching the length of the lists they compare with.
std::vector<std::string> lowerLabels(DBlock& block, size_t count)
{
    std::vector<std::string> labels;
    for (size_t n = 0; n < count; ++n)
        labels.push_back(block.GetKeyField().lower[n].GetCurrentText());
    return labels;
}

// One model with what its alarm block 990 must hold. The keys are the complete expected set, and
// lower lists the labels from index 0 on, with an empty string where a label must stay blank.
struct AlarmCase {
    const char* model;
    // Expected answer of BuildAlarmBlock, true for 1 and false for 0. It also selects which key
    // field size the character-display test expects.
    bool built;
    Keys keys;
    std::vector<std::string> lower;
};

using SystemBlocks = ::testing::Test;

// Checks the character-display builder in three ways per model: on a fresh block, through the
// block a project's block list creates, and on a block that already holds keys.
TEST_F(SystemBlocks, CharacterDisplaysFillTheirAlarmSystemBlock)
{
    // 2 AlarmAck, 3 Info, 4 Return (Q200); TAVIRO 20 without key 2 and label 0; Q100 and
    // TAVIRO 10 on labels 1-3 and 0-2.
    const AlarmCase cases[] = {
        {"ZEVQ200_100", true, {{2, 5}, {3, 7}, {4, 2}}, {"ACK", "TIME", "EXIT", ""}},
        {"ZEVQ200_400", true, {{2, 5}, {3, 7}, {4, 2}}, {"ACK", "TIME", "EXIT", ""}},
        {"TAVIRO20_100", true, {{3, 7}, {4, 2}}, {"", "TIME", "EXIT", ""}},
        {"TAVIRO20_420", true, {{3, 7}, {4, 2}}, {"", "TIME", "EXIT", ""}},
        {"ZEVQ100_400", true, {{2, 5}, {3, 7}, {4, 2}}, {"", "ACK", "INFO", "EXIT"}},
        {"TAVIRO10_200", true, {{1, 5}, {2, 7}, {3, 2}}, {"ACK", "INFO", "EXIT", ""}},
        {"TAVIRO12_420", true, {{1, 5}, {2, 7}, {3, 2}}, {"ACK", "INFO", "EXIT", ""}},
        {"ZEVQ50_100", false, {}, {"", "", "", ""}},
        {"TAVIRO5_100", false, {}, {"", "", "", ""}},
    };
    for (const AlarmCase& c : cases) {
        SCOPED_TRACE(c.model);
        // The project lives for one pass of the loop, so the next model starts from a project of
        // its own.
        ProjectWithTerminal project(CreateModel(c.model));
        Terminal& terminal = *project.GetTerminal();
        DSystemBlock built(990);
        EXPECT_EQ(terminal.BuildAlarmBlock(built), c.built ? 1 : 0);
        // The name is expected for the rows with built false too, ZEVQ50_100 and TAVIRO5_100. An
        // answer of 0 for block 990 therefore does not mean a block without a name.
        EXPECT_EQ(built.name.Get(), "Alarms");
        // A model that builds nothing must leave the size at its default, which is read from a
        // fresh DKeyField so that this check follows a changed default.
        EXPECT_EQ(built.GetKeyField().size.GetValue(), c.built ? 1u : DKeyField().size.GetValue());
        EXPECT_EQ(keysOf(built), c.keys);
        // Labels and keys run in step, with an offset that depends on the model. On ZEVQ200_100
        // label n belongs to key n + 2, so "ACK" at 0 goes with key 2; on ZEVQ100_400 and
        // TAVIRO10_200 it is n + 1, so "ACK" stands at label 1 for key 2 and at label 0 for key 1.
        EXPECT_EQ(lowerLabels(built, 4), c.lower);
        // Where 990 is a system block, the project's block list creates it so.
        if (terminal.IsSystemBlockNo(990) && !terminal.IsSpecialSystemBlockNo(990)) {
            DBlockContainer blocks(1);
            DBlock* created = blocks.FindBlock(990);
            // These two checks are fatal because the following lines dereference the pointer and
            // compare it as a system block; a failure ends the test without running the remaining
            // models.
            ASSERT_NE(created, nullptr);
            ASSERT_TRUE(created->IsSystemBlock());
            // The block from the list must equal the one built directly above, which ties the
            // creation path of the project to the result of BuildAlarmBlock.
            EXPECT_TRUE(created->IsEqualTo(built));
        }

        // The builder leaves other blocks alone.
        DSystemBlock other(991);
        EXPECT_EQ(terminal.BuildAlarmBlock(other), 0);
        EXPECT_TRUE(keysOf(other).empty());
        // A key of the block that the model does not set stays; those it sets are made anew.
        DSystemBlock filled(990);
        // Type 19 occurs in no row of this table, so a key that still has it afterwards was left
        // as it was. Key 4 is set by some models and not by others, while key 9 is set by none of
        // them.
        filled.GetKeyContainer().GetKey(4)->type.SetValue(19);
        filled.GetKeyContainer().GetKey(9)->type.SetValue(19);
        EXPECT_EQ(terminal.BuildAlarmBlock(filled), c.built ? 1 : 0);
        // Starts from the model's own keys and adds the survivors. ZEVQ200_100 sets key 4 itself,
        // giving 2:5, 3:7, 4:2, 9:19; TAVIRO10_200 does not, giving 1:5, 2:7, 3:2, 4:19, 9:19. A
        // model that builds nothing keeps just 4:19 and 9:19.
        Keys expected = c.keys;
        expected[9] = 19;
        if (!expected.contains(4))
            expected[4] = 19;
        EXPECT_EQ(keysOf(filled), expected);
    }
    // The character-display models of a project list create 990 as a system block.
    for (const char* model : {"ZEVQ200_100", "TAVIRO20_100"}) {
        ProjectWithTerminal project(CreateModel(model));
        EXPECT_TRUE(project.GetTerminal()->IsSystemBlockNo(990)) << model;
        EXPECT_FALSE(project.GetTerminal()->IsSpecialSystemBlockNo(990)) << model;
    }
}

// These models get the alarm block as a DGraphicBlock through BuildSystemBlock0, yet it must
// contain no graphic objects, just keys and labels.
TEST_F(SystemBlocks, GraphicModelsWithoutGraphicsFillTheirAlarmBlockWithKeysAndLabels)
{
    // List, ack or info, zoom, info and return keys beside labels 0 to 5.
    const AlarmCase cases[] = {
        {"ZEVQ300_100",
         true,
         {{2, 23}, {3, 5}, {4, 20}, {5, 19}, {6, 7}, {7, 2}},
         {"", "ACK", "-", "+", "TIME", "EXIT"}},
        {"ZEVQ300_110",
         true,
         {{2, 23}, {3, 5}, {4, 25}, {5, 19}, {6, 7}, {7, 2}},
         {"", "ACK", "INFO", "+", "TIME", "EXIT"}},
        {"ZEVQ300_400",
         true,
         {{2, 23}, {3, 5}, {4, 25}, {5, 19}, {6, 7}, {7, 2}},
         {"", "ACK", "INFO", "+", "TIME", "EXIT"}},
        {"TAVIRO30_100",
         true,
         {{2, 23}, {3, 25}, {4, 20}, {5, 19}, {6, 7}, {7, 2}},
         {"", "INFO", "-", "+", "TIME", "EXIT"}},
        {"TAVIRO30_420",
         true,
         {{2, 23}, {3, 25}, {4, 20}, {5, 19}, {6, 7}, {7, 2}},
         {"", "INFO", "-", "+", "TIME", "EXIT"}},
        {"ZEVQ600_400",
         true,
         {{10, 23}, {11, 5}, {12, 25}, {13, 19}, {14, 7}, {15, 2}},
         {"", "ACK", "INFO", "+", "TIME", "EXIT"}},
        {"TAVIRO60_420",
         true,
         {{10, 23}, {11, 5}, {12, 25}, {13, 19}, {14, 7}, {15, 2}},
         {"", "ACK", "INFO", "+", "TIME", "EXIT"}},
    };
    for (const AlarmCase& c : cases) {
        SCOPED_TRACE(c.model);
        ProjectWithTerminal project(CreateModel(c.model));
        Terminal& terminal = *project.GetTerminal();
        DGraphicBlock block(990);
        // Puts a text on an upper label beforehand, so that the empty text expected below proves
        // the builder clears it. On a fresh block an untouched label would look the same as a
        // cleared one.
        block.GetKeyField().upper[1].SetTextString("UP", false);
        ASSERT_EQ(terminal.BuildSystemBlock0(block), 1);
        EXPECT_EQ(block.name.Get(), "Alarms");
        EXPECT_EQ(block.GetKeyField().size.GetValue(), 1u);
        EXPECT_EQ(block.GetKeyField().upper[1].GetCurrentText(), "");
        // The key numbers start at 2 on the 300 and 30 models and at 10 on ZEVQ600_400 and
        // TAVIRO60_420. Label n goes with key n + 2 or n + 10 accordingly, so "EXIT" at label 5
        // belongs to key 7 or key 15. Label 0 stays blank although its key, of type 23, exists.
        EXPECT_EQ(keysOf(block), c.keys);
        EXPECT_EQ(lowerLabels(block, 6), c.lower);
        EXPECT_EQ(block.GetCount(), 0);
        // For a number it does not handle, this builder must leave the name empty as well as the
        // keys.
        DGraphicBlock other(992);
        EXPECT_EQ(terminal.BuildSystemBlock0(other), 0);
        EXPECT_TRUE(keysOf(other).empty());
        EXPECT_EQ(other.name.Get(), "");
    }
}


// One object of the block as "<keyword> x,y-right,bottom" (lines from start to end) with
// the symbol's name.
std::string describe(DBase& object)
{
    // The cast is unchecked, so the object passed must be a DGrObject. Symbols, texts and lines
    // return early with their own format; what is left is described by its rectangle.
    auto& graphic = static_cast<DGrObject&>(object);
    if (auto* symbol = dynamic_cast<DGrStaticSymbol*>(&object))
        return symbol->Symbol().Get() + " " + std::to_string(symbol->GetX()) + "," + std::to_string(symbol->GetY());
    // Font size and text colour are part of the description, as in "ESC 299,15 5x5 colour 0", so
    // comparing the strings checks them along with the position.
    if (auto* text = dynamic_cast<DGrStaticText*>(&object)) {
        DFFont font;
        text->GetFont(font);
        return text->text.GetCurrentText() + " " + std::to_string(text->GetX()) + "," + std::to_string(text->GetY()) +
               " " + font.GetSizeText() + " colour " + std::to_string(text->textColor.GetValue());
    }
    // The corners keep their direction: a line drawn from right to left gives a different string
    // from the same line drawn left to right.
    if (auto* line = dynamic_cast<DGrLine*>(&object)) {
        GrPoint start;
        GrPoint end;
        line->GetCorners(start, end);
        return "line " + std::to_string(start.x) + "," + std::to_string(start.y) + "-" + std::to_string(end.x) + ","
               + std::to_string(end.y);
    }
    // Right and bottom are the last column and row that belong to the object. A key box at the
    // edge of a 320 x 240 display reads "box 293,0-319,239".
    GrRect rect;
    graphic.GetRect(rect);
    std::string kind = "rectangle ";
    std::string more;
    // Whatever matches none of the following casts is reported as a rectangle, so a new kind of
    // object needs a case of its own here to be told apart.
    if (dynamic_cast<DGrKeyBox*>(&object))
        kind = "box ";
    if (dynamic_cast<DGrSysMonitor*>(&object))
        kind = "monitor ";
    // A touch key carries its function and colour itself, so both are appended; the block's key
    // container says nothing about them.
    if (auto* key = dynamic_cast<DGrTouchKey*>(&object)) {
        kind = "touch ";
        more = " type " + std::to_string(key->Type().GetValue()) + " bg " + std::to_string(key->BgColor().GetValue());
    }
    return kind + std::to_string(rect.Left()) + "," + std::to_string(rect.Top()) + "-" + std::to_string(rect.Right())
           + "," + std::to_string(rect.Bottom()) + more;
}

// The block's objects in list order.
std::vector<DBase*> objectsOf(DGraphicBlock& block)
{
    // Holds the block's own objects, not copies. Index 0 is the object created last and the back
    // is the one created first, which the tests below use to pick out marks and frames.
    std::vector<DBase*> objects;
    DContainer::Position position;
    for (DBase* child = block.GetFirst(position); child; child = block.GetNext(position))
        objects.push_back(child);
    return objects;
}

std::vector<std::string> contents(DGraphicBlock& block)
{
    // Turning the list into strings lets a single comparison cover the number, order, kind and
    // place of the objects.
    std::vector<std::string> objects;
    for (DBase* child : objectsOf(block))
        objects.push_back(describe(*child));
    return objects;
}

std::string point(int32_t x, int32_t y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

// The expected objects with each symbol "NAME x,y" kept on the display as a placed static
// symbol is: its measured glyph moves in from the right and bottom edges.
std::vector<std::string> keptOnDisplay(std::vector<std::string> objects)
{
    // The limits come from the current terminal, so the project of the model under test must exist
    // while this runs. The tables can hold raw coordinates for that reason and are adjusted inside
    // the loops.
    const TDisplay& display = *GetCurrentTerminal()->GetDisplay();
    for (std::string& object : objects) {
        // The name ends at the first blank, and the comma is searched from there on, which
        // brackets the x coordinate. In "WATCH 297,191" the blank is at 5 and the comma at 9,
        // leaving the three characters "297".
        const size_t blank = object.find(' ');
        const size_t comma = object.find(',', blank);
        const std::string name = object.substr(0, blank);
        // A touch key reaching past the last row moves up by what it overlaps.
        if (int32_t left = 0, top = 0, right = 0, bottom = 0;
            name == "touch" && std::sscanf(object.c_str(), "touch %d,%d-%d,%d", &left, &top, &right, &bottom) == 4) {
            // The last valid row is height - 1. For "touch 598,413-639,480" on 480 rows this is
            // 480 - 479 = 1, so the key becomes 598,412-639,479 with its height unchanged. A key
            // that ends on the display gets 0 and stays in place.
            const int32_t over = std::max(0, bottom - (display.GetHeight() - 1));
            object = "touch " + point(left, top - over) + "-" + point(right, bottom - over) + object.substr(object.find(" type"));
            continue;
        }
        // Entries are told apart by name alone, so a caption worded like one of these symbols
        // would be rewritten as a symbol and lose its font and colour. The captions in use, ESC,
        // NEW, VAL and DEL, pass through unchanged. A further symbol name has to be added here.
        if (name != "A_UP" && name != "A_DOWN" && name != "ACK" && name != "MAGNIFY" && name != "WATCH")
            continue;
        // Created just to measure the glyph of that name; its own position plays no part in the
        // result.
        DGrStaticSymbol symbol(0, 0);
        symbol.Symbol().SetText(name);
        const int32_t x = std::stoi(object.substr(blank + 1, comma - blank - 1));
        const int32_t y = std::stoi(object.substr(comma + 1));
        // The position is capped so that the glyph ends at the right or bottom edge at the latest.
        // On a display 320 wide, a glyph 25 wide would bring x 297 down to 295, while x 290 would
        // stay.
        object = name + " " + std::to_string(std::min(x, display.GetWidth() - symbol.GetXSize())) + "," +
                 std::to_string(std::min(y, display.GetHeight() - symbol.GetYSize()));
    }
    return objects;
}

// The block lists its objects last-created first.
TEST_F(SystemBlocks, KeyBoxModelsDrawTheirAlarmScreenBesideTheKeyBox)
{
    {
        ProjectWithTerminal project(CreateModel("ZEVQ700_100"));
        DGraphicBlock block(990);
        ASSERT_EQ(project.GetTerminal()->BuildSystemBlock0(block), 1);
        EXPECT_EQ(block.name.Get(), "Alarms");
        EXPECT_EQ(block.bgColor.GetValue(), 3u);
        // The expected list reads backwards in time: the outer frame at the end was created first
        // and the horizontal mark at the start last. A builder that creates the same objects in
        // another order fails here.
        EXPECT_EQ(contents(block),
                  keptOnDisplay({"line 302,147-311,147", "line 302,87-311,87", "line 306,83-306,91", "WATCH 297,191",
                                 "ACK 298,20", "MAGNIFY 299,140", "MAGNIFY 299,80", "box 293,0-319,239",
                                 "rectangle 5,4-288,215", "rectangle 0,0-292,239"}));
        EXPECT_EQ(keysOf(block), (Keys {{5, 5}, {6, 19}, {7, 20}, {8, 7}}));
        // The indices into the list follow the expected order above: 9 is the outer frame, 8 the
        // inner one, 7 the key box and 0 a mark. The static casts depend on that order and must be
        // adapted if it changes.
        auto& outer = static_cast<DGrRectangle&>(*objectsOf(block)[9]);
        EXPECT_EQ(outer.LineWidth().GetValue(), 2u);
        EXPECT_EQ(outer.FgColor().GetValue(), 3u);
        EXPECT_TRUE(outer.Filled().GetValue());
        EXPECT_EQ(outer.Frame().GetValue(), 1);
        auto& inner = static_cast<DGrRectangle&>(*objectsOf(block)[8]);
        EXPECT_EQ(inner.LineWidth().GetValue(), 1u);
        EXPECT_FALSE(inner.Filled().GetValue());
        EXPECT_EQ(inner.Frame().GetValue(), 2);
        EXPECT_EQ(static_cast<DGrKeyBox&>(*objectsOf(block)[7]).Positions().GetValue(), 4u);
        EXPECT_EQ(static_cast<DGrLine&>(*objectsOf(block)[0]).FgColor().GetValue(), 0u);
    }
    {
        ProjectWithTerminal project(CreateModel("TAVIRO70_420"));
        DGraphicBlock block(990);
        ASSERT_EQ(project.GetTerminal()->BuildSystemBlock0(block), 1);
        // One object less than on ZEVQ700_100. WATCH is still at index 3, so the marks and WATCH
        // keep their indices and the difference lies further down the list.
        EXPECT_EQ(block.GetCount(), 9);
        EXPECT_EQ(describe(*objectsOf(block)[3]), keptOnDisplay({"WATCH 297,191"})[0]);
        EXPECT_EQ(keysOf(block), (Keys {{5, 25}, {6, 19}, {7, 20}, {8, 7}}));
    }
    // The Q900 line places symbols and marks from the centres of the box's keys.
    for (const char* model : {"ZEVQ900_400", "TAVIRO90_420"}) {
        SCOPED_TRACE(model);
        ProjectWithTerminal project(CreateModel(model));
        // The expected coordinates are derived from the display size, so the same expressions
        // serve both models.
        const int32_t w = project.GetTerminal()->GetDisplay()->GetWidth();
        const int32_t h = project.GetTerminal()->GetDisplay()->GetHeight();
        DGraphicBlock block(990);
        ASSERT_EQ(project.GetTerminal()->BuildSystemBlock0(block), 1);
        // Fatal, because the indices up to 8 used below need the full list.
        ASSERT_EQ(block.GetCount(), 9);
        // The box is taken from the block and supplies the measures for everything else. Its
        // position count and left edge are checked separately here, since the expected list
        // describes the box from itself.
        auto& box = static_cast<DGrKeyBox&>(*objectsOf(block)[6]);
        EXPECT_EQ(box.Positions().GetValue(), 6u);
        EXPECT_EQ(box.GetX(), w - 27);
        // Whole-number height of one key. For a box 480 tall it is 80, which puts the centres of
        // keys 1, 2 and 3 at y 120, 200 and 280, counting keys from 0 at the top.
        const int32_t pitch = box.GetYSize() / 6;
        const int32_t cx = w - 27 + box.GetXSize() / 2;
        const auto cy = [pitch](int32_t key) { return key * pitch + pitch / 2; };
        const auto point = [](int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); };
        // The marks are placed to sit inside the magnifiers. A magnifier starts at cx - 7, cy - 10
        // and the centre of its mark is cx, cy - 3, which is 7 right and 7 down from that corner.
        // The plus consists of two lines crossing there, the minus of one.
        EXPECT_EQ(contents(block),
                  keptOnDisplay({
                      "line " + point(cx - 4, cy(2) - 3) + "-" + point(cx + 4, cy(2) - 3),
                      "line " + point(cx, cy(1) - 7) + "-" + point(cx, cy(1) + 1),
                      "line " + point(cx - 4, cy(1) - 3) + "-" + point(cx + 4, cy(1) - 3),
                      "WATCH " + point(cx - 9, cy(3) - 16), "MAGNIFY " + point(cx - 7, cy(2) - 10),
                      "MAGNIFY " + point(cx - 7, cy(1) - 10), describe(box),
                      "rectangle " + point(5, 4) + "-" + point(w - 32, h - 25),
                      "rectangle " + point(0, 0) + "-" + point(w - 28, h - 1)}));
        EXPECT_EQ(keysOf(block), (Keys {{7, 25}, {8, 19}, {9, 20}, {10, 7}}));
        EXPECT_EQ(block.bgColor.GetValue(), 7u);
        EXPECT_EQ(static_cast<DGrRectangle&>(*objectsOf(block)[8]).FgColor().GetValue(), 7u);
    }
    // Another block number is left alone.
    ProjectWithTerminal project(CreateModel("ZEVQ900_400"));
    DGraphicBlock other(992);
    EXPECT_EQ(project.GetTerminal()->BuildSystemBlock0(other), 0);
    EXPECT_EQ(other.GetCount(), 0);
}

// The objects of a touch screen in list order: marks, captions and symbols (each list
// given in creation order), then the seven keys bottom first, then the frames.
std::vector<std::string> touchScreen(const std::vector<std::string>& marks, const std::vector<std::string>& captions,
                                     const std::vector<std::string>& symbols, int32_t left, int32_t right,
                                     const std::vector<std::pair<int32_t, int32_t>>& rows,
                                     const std::vector<int32_t>& types, int32_t keyColor,
                                     const std::vector<std::string>& frames)
{
    // The three lists are appended from their ends because the block lists the last-created object
    // first, while the arguments are written in creation order.
    std::vector<std::string> objects;
    objects.insert(objects.end(), marks.rbegin(), marks.rend());
    objects.insert(objects.end(), captions.rbegin(), captions.rend());
    objects.insert(objects.end(), symbols.rbegin(), symbols.rend());
    // The index is tested before it is decremented, so the loop runs from the last row down to 0
    // without the unsigned value wrapping, and an empty list adds nothing. The types are read by
    // the same index and need at least as many entries as there are rows.
    for (size_t n = rows.size(); n-- > 0;)
        objects.push_back("touch " + point(left, rows[n].first) + "-" + point(right, rows[n].second) + " type " +
                          std::to_string(types[n]) + " bg " + std::to_string(keyColor));
    objects.insert(objects.end(), frames.rbegin(), frames.rend());
    return objects;
}

// Rows stacked from y 0 with the heights given.
std::vector<std::pair<int32_t, int32_t>> stacked(const std::vector<int32_t>& heights)
{
    // Each bottom is inclusive, so the next key starts one row below it. Heights 46, 46 give 0-45
    // and 46-91. The lying set 35, 35 and five times 34 adds up to 240 and ends at row 239; the
    // upright set of five times 46 and twice 45 adds up to 320 and ends at 319.
    std::vector<std::pair<int32_t, int32_t>> rows;
    int32_t top = 0;
    for (int32_t height : heights) {
        rows.emplace_back(top, top + height - 1);
        top += height;
    }
    return rows;
}

// Return, PageUp, AlarmAck, ZoomUp, AlarmInfo, Info, PageDown.
const std::vector<int32_t> kAlarmTypes {2, 3, 5, 18, 22, 7, 4};
// Return, PageUp, ZoomUp, Enter, Info, AlarmInfo, PageDown.
const std::vector<int32_t> kMonitorTypes {2, 3, 18, 20, 7, 22, 4};

// The expected objects are stored before keptOnDisplay is applied, as that needs the model's
// display. The colour is that of the block background and both frames.
struct TouchAlarmCase {
    const char* model;
    std::vector<std::string> expected;
    uint32_t color;
};

TEST_F(SystemBlocks, TouchModelsDrawTheirAlarmScreenBesideAColumnOfTouchKeys)
{
    // Gives the outer frame before the inner one, in creation order; touchScreen reverses them,
    // which is why the test finds the outer frame at the back of the list.
    const auto frames = [](int32_t right, int32_t bottom, int32_t innerRight, int32_t innerBottom) {
        return std::vector<std::string> {"rectangle 0,0-" + point(right, bottom),
                                         "rectangle 5,4-" + point(innerRight, innerBottom)};
    };
    // The small touch models by orientation: W 320 x 240 lying, 240 x 320 upright.
    const auto small = [&frames](int32_t w, int32_t h, bool portrait, int32_t color) {
        // Picks the y coordinate for the orientation, while x is counted from the right edge. ACK
        // thus lands at 298,78 on the lying display of width 320 and at 218,106 on the upright one
        // of width 240.
        const auto y = [portrait](int32_t upright, int32_t lying) { return portrait ? upright : lying; };
        return touchScreen(
            {"line " + point(w - 14, y(153, 114)) + "-" + point(w - 14, y(161, 122)),
             "line " + point(w - 18, y(157, 118)) + "-" + point(w - 10, y(157, 118))},
            {"ESC " + point(w - 21, y(20, 15)) + " 5x5 colour 0"},
            {"A_UP " + point(w - 20, y(61, 45)), "ACK " + point(w - 22, y(106, 78)),
             "MAGNIFY " + point(w - 21, y(150, 111)), "WATCH " + point(w - 23, y(236, 172)),
             "A_DOWN " + point(w - 20, y(290, 216))},
            w - 27, w - 1, stacked(portrait ? std::vector<int32_t> {46, 46, 46, 46, 46, 45, 45}
                                            : std::vector<int32_t> {35, 35, 34, 34, 34, 34, 34}),
            kAlarmTypes, color, frames(w - 28, h - 1, w - 32, h - 25));
    };
    // The first key is 35 rows high and the other six 34, so the column ends at row 238 and
    // keptOnDisplay has nothing to move on a display of 240 rows.
    const std::vector<std::string> q710 = touchScreen(
        {"line 306,113-306,121", "line 302,117-310,117"}, {"ESC 299,15 5x5 colour 0"},
        {"A_UP 300,44", "ACK 298,76", "MAGNIFY 299,110", "WATCH 297,172", "A_DOWN 300,215"}, 293, 319,
        {{0, 34}, {35, 68}, {69, 102}, {103, 136}, {137, 170}, {171, 204}, {205, 238}}, kAlarmTypes, 3,
        frames(292, 239, 288, 215));
    // The last key of the Q910 line would end at y 480 of its 480-row display: it moves up
    // onto the display.
    const std::vector<std::string> q910 = touchScreen(
        {"line 618,233-618,241", "line 614,237-622,237"}, {"ESC 607,31 8x8 colour 0"},
        {"A_UP 612,96", "ACK 611,163", "MAGNIFY 611,230", "WATCH 609,361", "A_DOWN 612,438"}, 598, 639,
        {{0, 68}, {69, 137}, {138, 206}, {207, 275}, {276, 344}, {345, 412}, {413, 480}}, kAlarmTypes, 7,
        frames(597, 479, 592, 455));
    const TouchAlarmCase cases[] = {
        {"ZEVQ710_200", q710, 3},
        {"TAVIRO71_420", q710, 3},
        {"ZEVQ910_400", q910, 7},
        {"TAVIRO91_420", q910, 7},
        {"TAVIRO67_400", small(320, 240, false, 7), 7},
        {"TAVIRO67PORTRAIT_400", small(240, 320, true, 7), 7},
        {"TAVIRO69_420", small(320, 240, false, 7), 7},
        {"TAVIRO41_420", small(320, 240, false, 15), 15},
        {"TAVIRO41PORTRAIT_420", small(240, 320, true, 15), 15},
    };
    for (const TouchAlarmCase& c : cases) {
        SCOPED_TRACE(c.model);
        ProjectWithTerminal project(CreateModel(c.model));
        const TDisplay& display = *project.GetTerminal()->GetDisplay();
        SCOPED_TRACE(point(display.GetWidth(), display.GetHeight()));
        DGraphicBlock block(990);
        ASSERT_EQ(project.GetTerminal()->BuildSystemBlock0(block), 1);
        EXPECT_EQ(block.name.Get(), "Alarms");
        EXPECT_EQ(block.bgColor.GetValue(), c.color);
        // The adjustment happens here, while the project of this model is the current one.
        EXPECT_EQ(contents(block), keptOnDisplay(c.expected));
        // The functions sit on the touch keys themselves, so the block's own key container must
        // remain empty.
        EXPECT_TRUE(keysOf(block).empty());
        const std::vector<DBase*> objects = objectsOf(block);
        auto& outer = static_cast<DGrRectangle&>(*objects.back());
        EXPECT_EQ(outer.LineWidth().GetValue(), 2u);
        EXPECT_EQ(outer.FgColor().GetValue(), c.color);
        EXPECT_TRUE(outer.Filled().GetValue());
        auto& inner = static_cast<DGrRectangle&>(*objects[objects.size() - 2]);
        EXPECT_EQ(inner.LineWidth().GetValue(), 1u);
        EXPECT_EQ(inner.FgColor().GetValue(), c.color);
        EXPECT_FALSE(inner.Filled().GetValue());
        // The front object is the last one created, the horizontal stroke of the plus mark.
        auto& mark = static_cast<DGrLine&>(*objects.front());
        EXPECT_EQ(mark.LineWidth().GetValue(), 1u);
        EXPECT_EQ(mark.FgColor().GetValue(), 0u);
    }
}

// One model with the contents of its system monitor block 992. The monitor itself is not stored
// but worked out from the display size in the loop; the touch models expect no block keys.
struct MonitorCase {
    const char* model;
    // The monitor is W-43 x H beside the wide touch keys, else W-28 x H-1.
    bool wideKeys;
    // The objects after the monitor in list order.
    std::vector<std::string> rest;
    Keys keys;
};

TEST_F(SystemBlocks, MonitorModelsFillTheirSystemMonitorBlock)
{
    // The key-box models: magnifiers, a "+" and a "-" at the keys 0 and 1 of the box.
    const auto keyBox = [](const char* model, int32_t positions) {
        // This project exists only while the lambda runs and supplies the display size. The result
        // consists of plain strings, so nothing refers to the project once the case table is
        // built.
        ProjectWithTerminal project(CreateModel(model));
        const int32_t w = project.GetTerminal()->GetDisplay()->GetWidth();
        const int32_t h = project.GetTerminal()->GetDisplay()->GetHeight();
        // A separate box with the expected rectangle and number of positions is asked for the key
        // centres. Both must be set before the queries, as the centres depend on them.
        DGrKeyBox box;
        box.SetRect(GrRect(w - 27, 0, w - 1, h - 1));
        box.Positions().SetValue(static_cast<uint32_t>(positions));
        GrPoint c[2];
        box.GetPositionCenter(0, c[0].x, c[0].y);
        box.GetPositionCenter(1, c[1].x, c[1].y);
        // Key 0 gets the plus and key 1 the minus, matching the block keys of type 19 and 20 in
        // the table. The key box comes last here because it was created before its symbols and
        // marks.
        return std::vector<std::string> {"line " + point(c[1].x - 4, c[1].y - 3) + "-" + point(c[1].x + 4, c[1].y - 3),
                                         "line " + point(c[0].x, c[0].y - 7) + "-" + point(c[0].x, c[0].y + 1),
                                         "line " + point(c[0].x - 4, c[0].y - 3) + "-" + point(c[0].x + 4, c[0].y - 3),
                                         "MAGNIFY " + point(c[1].x - 7, c[1].y - 10),
                                         "MAGNIFY " + point(c[0].x - 7, c[0].y - 10),
                                         "box " + point(w - 27, 0) + "-" + point(w - 1, h - 1)};
    };
    // The Q710 line's texts keep the font a new text gets.
    const std::string created = [] {
        // The text is created while a ZEVQ710_400 project exists, and the size is kept as a
        // string. The TAVIRO71_420 row reuses it, so both models must give a new text the same
        // font size.
        ProjectWithTerminal project(CreateModel("ZEVQ710_400"));
        DFFont font;
        DGrStaticText().GetFont(font);
        return font.GetSizeText();
    }();
    const auto q710Text = [&created](const char* word, int32_t y) {
        return word + std::string(" 288,") + std::to_string(y) + " " + created + " colour 0";
    };
    // These heights add up to 241, so the last key is listed as 207-240. On a display of 240 rows
    // keptOnDisplay moves it to 206-239, where it shares row 206 with the key above. No frames are
    // passed, as the monitor takes their place.
    const std::vector<std::string> q710 = touchScreen(
        {"line 299,83-299,87", "line 296,85-302,85"},
        {q710Text("ESC", 15), q710Text("NEW", 119), q710Text("VAL", 153), q710Text("DEL", 187)},
        {"A_UP 293,45", "MAGNIFY 292,78", "A_DOWN 293,217"}, 278, 319, stacked({35, 35, 35, 34, 34, 34, 34}),
        kMonitorTypes, 7, {});
    const std::vector<std::string> q910 = touchScreen(
        {"line 618,166-618,174", "line 614,170-622,170"},
        {"ESC 607,31 8x8 colour 0", "NEW 607,238 8x8 colour 0", "VAL 607,306 8x8 colour 0",
         "DEL 607,376 8x8 colour 0"},
        {"A_UP 612,96", "MAGNIFY 611,163", "A_DOWN 612,438"}, 598, 639,
        {{0, 68}, {69, 137}, {138, 206}, {207, 275}, {276, 344}, {345, 412}, {413, 480}}, kMonitorTypes, 7, {});
    // Needs no display height, unlike its namesake in the alarm test, because the height was used
    // there just for the frames.
    const auto small = [](int32_t w, bool portrait, int32_t color) {
        const auto y = [portrait](int32_t upright, int32_t lying) { return portrait ? upright : lying; };
        const auto text = [](const std::string& word, int32_t x, int32_t at) {
            return word + " " + point(x, at) + " 5x5 colour 0";
        };
        return touchScreen(
            {"line " + point(w - 14, y(108, 80)) + "-" + point(w - 14, y(116, 88)),
             "line " + point(w - 18, y(112, 84)) + "-" + point(w - 10, y(112, 84))},
            {text("ESC", w - 21, y(20, 15)), text("NEW", w - 21, y(158, 119)), text("VAL", w - 21, y(204, 153)),
             text("DEL", w - 21, y(250, 187))},
            {"A_UP " + point(w - 20, y(61, 45)), "MAGNIFY " + point(w - 21, y(105, 77)),
             "A_DOWN " + point(w - 20, y(290, 216))},
            w - 27, w - 1, stacked(portrait ? std::vector<int32_t> {46, 46, 46, 46, 46, 45, 45}
                                            : std::vector<int32_t> {35, 35, 34, 34, 34, 34, 34}),
            kMonitorTypes, color, {});
    };
    const MonitorCase cases[] = {
        {"ZEVQ700_400", false, keyBox("ZEVQ700_400", 4), {{5, 19}, {6, 20}}},
        {"TAVIRO70_420", false, keyBox("TAVIRO70_420", 4), {{5, 19}, {6, 20}}},
        {"ZEVQ900_400", false, keyBox("ZEVQ900_400", 6), {{7, 19}, {8, 20}}},
        {"TAVIRO90_420", false, keyBox("TAVIRO90_420", 6), {{7, 19}, {8, 20}}},
        {"ZEVQ710_400", true, q710, {}},
        {"TAVIRO71_420", true, q710, {}},
        {"ZEVQ910_400", true, q910, {}},
        {"TAVIRO67_400", false, small(320, false, 7), {}},
        {"TAVIRO67PORTRAIT_400", false, small(240, true, 7), {}},
        {"TAVIRO41_420", false, small(320, false, 15), {}},
    };
    for (const MonitorCase& c : cases) {
        SCOPED_TRACE(c.model);
        ProjectWithTerminal project(CreateModel(c.model));
        const int32_t w = project.GetTerminal()->GetDisplay()->GetWidth();
        const int32_t h = project.GetTerminal()->GetDisplay()->GetHeight();
        DGraphicBlock block(992);
        ASSERT_EQ(project.GetTerminal()->BuildSystemBlock2(block), 1);
        EXPECT_EQ(block.name.Get(), "System Monitor");
        // One column stays free between the monitor and the keys. With wide keys on a display 640
        // wide the monitor ends at 596 and the keys start at 598; with narrow keys on one 240 wide
        // it ends at 211 and they start at 213.
        const std::string monitor = c.wideKeys ? "monitor 0,0-" + point(w - 44, h - 1)
                                               : "monitor 0,0-" + point(w - 29, h - 2);
        // The monitor leads the list, which makes it the object created last, after the keys,
        // symbols and marks.
        std::vector<std::string> expected {monitor};
        expected.insert(expected.end(), c.rest.begin(), c.rest.end());
        EXPECT_EQ(contents(block), keptOnDisplay(expected));
        EXPECT_EQ(keysOf(block), c.keys);
        auto& made = static_cast<DGrSysMonitor&>(*objectsOf(block).front());
        // The colours are compared with the terminal's defaults instead of fixed numbers, since
        // they belong to the model.
        EXPECT_EQ(made.BgColor().GetValue(), static_cast<uint32_t>(project.GetTerminal()->GetDefaultBgColor()));
        EXPECT_EQ(made.TextColor().GetValue(), static_cast<uint32_t>(project.GetTerminal()->GetDefaultTextColor()));
        // The two builders divide the numbers between them: this one must refuse 990, just as
        // BuildSystemBlock0 refuses 992.
        DGraphicBlock other(990);
        EXPECT_EQ(project.GetTerminal()->BuildSystemBlock2(other), 0);
        EXPECT_EQ(other.GetCount(), 0);
    }
    // The monitors the cases above name: 597 x 480 on ZEVQ910_400 and 212 x 319 on the
    // upright 240 x 320 display.
    for (const auto& [model, width, height] : {std::tuple {"ZEVQ910_400", 597, 480},
                                                std::tuple {"TAVIRO67PORTRAIT_400", 212, 319}}) {
        ProjectWithTerminal project(CreateModel(model));
        DGraphicBlock block(992);
        ASSERT_EQ(project.GetTerminal()->BuildSystemBlock2(block), 1) << model;
        GrRect rect;
        static_cast<DGrObject&>(*objectsOf(block).front()).GetRect(rect);
        // Checks the size against fixed numbers, independently of the formula used in the loop.
        // The corners are inclusive, so 597 x 480 becomes 0,0-596,479.
        EXPECT_EQ(rect, GrRect(0, 0, width - 1, height - 1)) << model;
    }
    // Models without a monitor block builder answer 0 and change nothing.
    for (const char* model : {"ZEVQ700_200", "ZEVQ710_200", "ZEVQ300_400"}) {
        // ZEVQ700_400 and ZEVQ710_400 do build the monitor above, so support depends on the full
        // model name and not just on its line.
        SCOPED_TRACE(model);
        ProjectWithTerminal project(CreateModel(model));
        DGraphicBlock block(992);
        EXPECT_EQ(project.GetTerminal()->BuildSystemBlock2(block), 0);
        EXPECT_EQ(block.GetCount(), 0);
        // Here an answer of 0 goes with an empty name, unlike block 990 on the character displays
        // that build no keys.
        EXPECT_EQ(block.name.Get(), "");
    }
}

} // namespace
} // namespace td::test
