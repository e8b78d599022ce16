// The alarm block 990 that the character-display models and the graphic models without
// graphic objects in it make when a project creates it: its name, one row of key labels
// and the block keys of each model family; another block number is left alone.

#include "ModelFactory.h"

#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/TDisplay.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Key number to key type.
using Keys = std::map<int32_t, int32_t>;

Keys keysOf(DBlock& block)
{
    Keys keys;
    for (int32_t n = 0; n < 64; ++n)
        if (DKey* key = block.GetKeyContainer().FindKey(n))
            keys[n] = key->type.GetValue();
    return keys;
}

std::vector<std::string> lowerLabels(DBlock& block, size_t count)
{
    std::vector<std::string> labels;
    for (size_t n = 0; n < count; ++n)
        labels.push_back(block.GetKeyField().lower[n].GetCurrentText());
    return labels;
}

struct AlarmCase {
    const char* model;
    bool built;
    Keys keys;
    std::vector<std::string> lower;
};

using SystemBlocks = ::testing::Test;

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
        ProjectWithTerminal project(CreateModel(c.model));
        Terminal& terminal = *project.GetTerminal();
        DSystemBlock built(990);
        EXPECT_EQ(terminal.BuildAlarmBlock(built), c.built ? 1 : 0);
        EXPECT_EQ(built.name.Get(), "Alarms");
        EXPECT_EQ(built.GetKeyField().size.GetValue(), c.built ? 1u : DKeyField().size.GetValue());
        EXPECT_EQ(keysOf(built), c.keys);
        EXPECT_EQ(lowerLabels(built, 4), c.lower);
        // Where 990 is a system block, the project's block list creates it so.
        if (terminal.IsSystemBlockNo(990) && !terminal.IsSpecialSystemBlockNo(990)) {
            DBlockContainer blocks(1);
            DBlock* created = blocks.FindBlock(990);
            ASSERT_NE(created, nullptr);
            ASSERT_TRUE(created->IsSystemBlock());
            EXPECT_TRUE(created->IsEqualTo(built));
        }

        // The builder leaves other blocks alone.
        DSystemBlock other(991);
        EXPECT_EQ(terminal.BuildAlarmBlock(other), 0);
        EXPECT_TRUE(keysOf(other).empty());
        // A key of the block that the model does not set stays; those it sets are made anew.
        DSystemBlock filled(990);
        filled.GetKeyContainer().GetKey(4)->type.SetValue(19);
        filled.GetKeyContainer().GetKey(9)->type.SetValue(19);
        EXPECT_EQ(terminal.BuildAlarmBlock(filled), c.built ? 1 : 0);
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
        block.GetKeyField().upper[1].SetTextString("UP", false);
        ASSERT_EQ(terminal.BuildSystemBlock0(block), 1);
        EXPECT_EQ(block.name.Get(), "Alarms");
        EXPECT_EQ(block.GetKeyField().size.GetValue(), 1u);
        EXPECT_EQ(block.GetKeyField().upper[1].GetCurrentText(), "");
        EXPECT_EQ(keysOf(block), c.keys);
        EXPECT_EQ(lowerLabels(block, 6), c.lower);
        EXPECT_EQ(block.GetCount(), 0);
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
    auto& graphic = static_cast<DGrObject&>(object);
    if (auto* symbol = dynamic_cast<DGrStaticSymbol*>(&object))
        return symbol->Symbol().Get() + " " + std::to_string(symbol->GetX()) + "," + std::to_string(symbol->GetY());
    if (auto* line = dynamic_cast<DGrLine*>(&object)) {
        GrPoint start;
        GrPoint end;
        line->GetCorners(start, end);
        return "line " + std::to_string(start.x) + "," + std::to_string(start.y) + "-" + std::to_string(end.x) + ","
               + std::to_string(end.y);
    }
    GrRect rect;
    graphic.GetRect(rect);
    const std::string kind = dynamic_cast<DGrKeyBox*>(&object) ? "box " : "rectangle ";
    return kind + std::to_string(rect.Left()) + "," + std::to_string(rect.Top()) + "-" + std::to_string(rect.Right())
           + "," + std::to_string(rect.Bottom());
}

// The block's objects in list order.
std::vector<DBase*> objectsOf(DGraphicBlock& block)
{
    std::vector<DBase*> objects;
    DContainer::Position position;
    for (DBase* child = block.GetFirst(position); child; child = block.GetNext(position))
        objects.push_back(child);
    return objects;
}

std::vector<std::string> contents(DGraphicBlock& block)
{
    std::vector<std::string> objects;
    for (DBase* child : objectsOf(block))
        objects.push_back(describe(*child));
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
        EXPECT_EQ(contents(block),
                  (std::vector<std::string>{"line 302,147-311,147", "line 302,87-311,87", "line 306,83-306,91",
                                            "WATCH 297,191", "ACK 298,20", "MAGNIFY 299,140", "MAGNIFY 299,80",
                                            "box 293,0-319,239", "rectangle 5,4-288,215", "rectangle 0,0-292,239"}));
        EXPECT_EQ(keysOf(block), (Keys {{5, 5}, {6, 19}, {7, 20}, {8, 7}}));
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
        EXPECT_EQ(block.GetCount(), 9);
        EXPECT_EQ(describe(*objectsOf(block)[3]), "WATCH 297,191");
        EXPECT_EQ(keysOf(block), (Keys {{5, 25}, {6, 19}, {7, 20}, {8, 7}}));
    }
    // The Q900 line places symbols and marks from the centres of the box's keys.
    for (const char* model : {"ZEVQ900_400", "TAVIRO90_420"}) {
        SCOPED_TRACE(model);
        ProjectWithTerminal project(CreateModel(model));
        const int32_t w = project.GetTerminal()->GetDisplay()->GetWidth();
        const int32_t h = project.GetTerminal()->GetDisplay()->GetHeight();
        DGraphicBlock block(990);
        ASSERT_EQ(project.GetTerminal()->BuildSystemBlock0(block), 1);
        ASSERT_EQ(block.GetCount(), 9);
        auto& box = static_cast<DGrKeyBox&>(*objectsOf(block)[6]);
        EXPECT_EQ(box.Positions().GetValue(), 6u);
        EXPECT_EQ(box.GetX(), w - 27);
        const int32_t pitch = box.GetYSize() / 6;
        const int32_t cx = w - 27 + box.GetXSize() / 2;
        const auto cy = [pitch](int32_t key) { return key * pitch + pitch / 2; };
        const auto point = [](int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); };
        EXPECT_EQ(contents(block),
                  (std::vector<std::string>{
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

} // namespace
} // namespace td::test
