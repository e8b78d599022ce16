// Key boxes and touch keys in groups through a change of terminal model: each turns into
// the other kind inside its group, nested groups included, as it does directly in the
// block, and the groups still cover their members and lay them out where they are.

#include "ProjectFileFixture.h"

#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrTouchKey.h"
#include "support/ObjectRect.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace td::test {
namespace {

// "kind x,y wxh bg", for a key box also its positions.
std::string describe(const DGrObject& object)
{
    const GrRect rect = RectOf(object);
    std::ostringstream text;
    if (const auto* box = dynamic_cast<const DGrKeyBox*>(&object))
        text << "box" << const_cast<DGrKeyBox*>(box)->Positions().GetValue();
    else if (dynamic_cast<const DGrTouchKey*>(&object))
        text << "key";
    else if (dynamic_cast<const DGrGroup*>(&object))
        text << "group";
    else
        text << "type" << object.GetTypeId();
    text << " " << rect.Left() << "," << rect.Top() << " " << rect.Width() << "x" << rect.Height();
    DFColor color;
    if (!dynamic_cast<const DGrGroup*>(&object) && object.GetBgColor(color))
        text << " bg" << color.GetValue();
    return text.str();
}

std::vector<std::string> describeAll(const std::vector<DGrObject*>& objects)
{
    std::vector<std::string> texts;
    for (const DGrObject* object : objects)
        texts.push_back(describe(*object));
    return texts;
}

// Every leaf of the group at any depth, described.
std::vector<std::string> leavesOf(const DGrGroup& group)
{
    std::vector<DGrObject*> leaves;
    group.CollectLeaves(leaves);
    return describeAll(leaves);
}

class GroupedKeysChange : public ProjectFile {
protected:
    // Opens the fixture as the current project.
    void open(const char* name)
    {
        m_project = OpenProjectFile(std::filesystem::path(TD_TEST_DATA_DIR) / "graphic" / name);
        ASSERT_NE(m_project, nullptr);
        m_current.emplace(m_project.get());
    }

    // Changes the model the way the project settings dialog does: every part adapts.
    void changeTo(const char* model)
    {
        ASSERT_TRUE(m_project->ChangeTerminalModel(TerminalCatalogue::GetModelId(model), nullptr, nullptr)) << model;
        ASSERT_EQ(m_project->GetTerminal()->GetModelName(), model);
    }

    // The objects of block 10 in list order.
    std::vector<DGrObject*> blockObjects()
    {
        std::vector<DGrObject*> objects;
        DBlock* block = GetBlockContainer()->FindBlock(10);
        EXPECT_NE(block, nullptr);
        DContainer::Position at;
        for (DBase* child = block ? block->GetFirst(at) : nullptr; child; child = block->GetNext(at))
            objects.push_back(static_cast<DGrObject*>(child));
        return objects;
    }

    // The group of that name in block 10 or, with within, among that group's members.
    DGrGroup& group(const char* name, DGrGroup* within = nullptr)
    {
        for (DGrObject* object : within ? within->GetMembers() : blockObjects())
            if (auto* found = dynamic_cast<DGrGroup*>(object); found && found->name.Get() == name)
                return *found;
        ADD_FAILURE() << "no group " << name;
        static DGrGroup none;
        return none;
    }

    // Each member knows its group, the group's rectangle covers every member, and laying
    // the group out at its own rectangle, then moved by dx, leaves every leaf where it was,
    // then moved by dx with it.
    void expectSoundGeometry(DGrGroup& group, int32_t dx)
    {
        SCOPED_TRACE(group.name.Get());
        const GrRect own = RectOf(group);
        for (DGrObject* member : group.GetMembers()) {
            EXPECT_EQ(member->GetGroup(), &group) << describe(*member);
            const GrRect rect = RectOf(*member);
            EXPECT_TRUE(rect.Left() >= own.Left() && rect.Right() <= own.Right() && rect.Top() >= own.Top() &&
                        rect.Bottom() <= own.Bottom())
                << describe(*member) << " outside " << describe(group);
            if (auto* inner = dynamic_cast<DGrGroup*>(member))
                expectSoundGeometry(*inner, dx);
        }
        if (group.GetGroup())
            return;
        const std::vector<std::string> before = leavesOf(group);
        group.SetRect(own);
        EXPECT_EQ(leavesOf(group), before);
        group.SetRect(GrRect(own.Left() + dx, own.Top(), own.Right() + dx, own.Bottom()));
        std::vector<DGrObject*> leaves;
        group.CollectLeaves(leaves);
        ASSERT_EQ(leaves.size(), before.size());
        for (size_t i = 0; i < leaves.size(); ++i) {
            const GrRect moved = RectOf(*leaves[i]);
            leaves[i]->SetX(moved.Left() - dx);
            EXPECT_EQ(describe(*leaves[i]), before[i]) << "moved by " << dx;
            leaves[i]->SetX(moved.Left());
        }
    }

    std::unique_ptr<DProject> m_project;
    std::optional<CurrentProjectScope> m_current;
};

TEST_F(GroupedKeysChange, GroupedKeyBoxesBecomeTouchKeysInTheirGroupsAndComeBackAsKeyBoxes)
{
    open("grouped-key-boxes.hna");
    changeTo("TAVIRO71_420");

    // Without the mend the groups dropped their key boxes as a model without key boxes
    // does not take them, before the boxes could become touch keys.
    DGrGroup& panel = group("Panel");
    DGrGroup& inner = group("Inner", &panel);
    // Each box's keys join its group after the members it had, in position order.
    EXPECT_EQ(describeAll(panel.GetMembers()),
              (std::vector<std::string> {"type55 160,0 40x40", "group 160,120 160x120", "key 280,0 40x60 bg9",
                                         "key 280,60 40x60 bg9"}));
    EXPECT_EQ(describeAll(inner.GetMembers()), (std::vector<std::string> {"type55 160,200 40x40",
                                                                           "key 240,120 80x60 bg12",
                                                                           "key 240,180 80x60 bg12"}));
    // A group laid out at twice its recorded width keeps its keys where the box was.
    DGrGroup& wide = group("Wide");
    EXPECT_EQ(describeAll(wide.GetMembers()),
              (std::vector<std::string> {"key 0,0 79x60 bg3", "key 0,60 79x60 bg3"}));
    // The keys are new touch keys but for their place and colour.
    DGrTouchKey fresh;
    for (DGrGroup* holder : {&panel, &inner, &wide}) {
        for (DGrObject* member : holder->GetMembers()) {
            auto* key = dynamic_cast<DGrTouchKey*>(member);
            if (!key)
                continue;
            EXPECT_EQ(key->Type().GetValue(), fresh.Type().GetValue());
            EXPECT_EQ(key->ButtonType().GetValue(), fresh.ButtonType().GetValue());
            EXPECT_EQ(key->IO().GetAddress(), "");
        }
    }
    // Directly in the block, nothing changed: the keys of positions 2 and 3 come before
    // the key of position 1 in the box's place.
    const std::vector<DGrObject*> objects = blockObjects();
    ASSERT_EQ(objects.size(), 6u);
    EXPECT_EQ(describeAll({objects.begin(), objects.begin() + 4}),
              (std::vector<std::string> {"key 100,60 41x60 bg5", "key 100,120 41x60 bg5", "key 100,0 41x60 bg5",
                                         "type55 0,200 40x20"}));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(objects[i]->GetGroup(), nullptr);
    expectSoundGeometry(wide, 10);
    expectSoundGeometry(panel, -10);

    // And back: every touch key becomes a key box of one position in its place.
    changeTo("TAVIRO70_420");
    DGrGroup& panelAgain = group("Panel");
    EXPECT_EQ(leavesOf(panelAgain),
              (std::vector<std::string> {"type55 150,0 40x40", "type55 150,200 40x40", "box1 230,120 80x60 bg12",
                                         "box1 230,180 80x60 bg12", "box1 270,0 40x60 bg9",
                                         "box1 270,60 40x60 bg9"}));
    EXPECT_EQ(leavesOf(group("Wide")), (std::vector<std::string> {"box1 10,0 79x60 bg3", "box1 10,60 79x60 bg3"}));
    expectSoundGeometry(panelAgain, 10);
    expectSoundGeometry(group("Wide"), -10);
}

TEST_F(GroupedKeysChange, GroupedTouchKeysBecomeKeyBoxesOfOnePositionInTheirPlaces)
{
    open("grouped-touch-keys.hna");
    changeTo("TAVIRO70_420");

    // Without the mend the groups dropped their touch keys, which a model without touch
    // keys does not take, before the keys could become key boxes.
    DGrGroup& keys = group("Keys");
    DGrGroup& inner = group("Inner", &keys);
    // Each box is one position high (60 pixels of the 240-pixel display) whatever the
    // key's height; the groups grow to cover a box taller than its key.
    EXPECT_EQ(describeAll(keys.GetMembers()), (std::vector<std::string> {"box1 0,0 41x60 bg9", "box1 100,0 100x60 bg4",
                                                                          "group 0,100 60x60"}));
    EXPECT_EQ(describeAll(inner.GetMembers()), (std::vector<std::string> {"box1 0,100 60x60 bg2"}));
    EXPECT_EQ(describe(keys), "group 0,0 200x160");
    // Directly in the block, nothing changed: the box takes the key's place in the list.
    EXPECT_EQ(describeAll(blockObjects()),
              (std::vector<std::string> {"type55 250,200 40x20", "box1 250,0 41x60 bg6", "group 0,0 200x160"}));
    // A layout of the group keeps the tall key's box at one position.
    expectSoundGeometry(keys, 10);

    // And back: each box becomes one touch key of its size, joining its group after the
    // members it had.
    changeTo("TAVIRO71_420");
    EXPECT_EQ(describeAll(group("Keys").GetMembers()),
              (std::vector<std::string> {"group 10,100 60x60", "key 10,0 41x60 bg9", "key 110,0 100x60 bg4"}));
    EXPECT_EQ(leavesOf(group("Keys")), (std::vector<std::string> {"key 10,100 60x60 bg2", "key 10,0 41x60 bg9",
                                                                   "key 110,0 100x60 bg4"}));
    expectSoundGeometry(group("Keys"), -10);
}

} // namespace
} // namespace td::test
