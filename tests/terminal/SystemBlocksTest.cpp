// The alarm block 990 that the character-display models and the graphic models without
// graphic objects in it make when a project creates it: its name, one row of key labels
// and the block keys of each model family; another block number is left alone.

#include "ModelFactory.h"

#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "support/ProjectWithTerminal.h"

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

} // namespace
} // namespace td::test
