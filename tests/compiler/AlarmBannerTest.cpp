// The alarm banner and its converter on a model of each version: the defaults of a new
// banner, the checks with their codes and the failing field, the index's encoding, the
// group name kept in upper case, the "ALL" step of a terminal change, a group rename that
// reaches banners inside groups, and both print layouts.

#include "compiler/ModelMaker.h"
#include "compiler/graphics/TOGrAlarmBanner.h"
#include "core/TextArchive.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "project/DProject.h"
#include "project/ProjectFixture.h"
#include "setup/DSetupAlarm.h"
#include "support/InternDriverProject.h"
#include "support/PrintCanvas.h"
#include "support/TableCanvas.h"
#include "terminal/TDisplay.h"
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

using test::make;
using test::ModelMaker;
using test::TableCanvas;

// A Q700 terminal whose display is 640 pixels wide.
class WideQ700 : public ZEVQ700_100 {
public:
    // Differs from its base only in the display it reports, so a test can tell a default that
    // depends on the display width from one that depends on the model.
    WideQ700()
        : m_display(TDisplay::Layout {.characterColumns = 80, .characterRows = 30, .width = 640, .height = 480,
                                      .colorCount = 16})
    {
    }
    // Points at a member, so the display lives as long as the terminal.
    TDisplay* GetDisplay() override { return &m_display; }

private:
    TDisplay m_display;
};

// Looks the converter up on each call instead of keeping it, because the codes and limits it
// applies depend on the terminal opened last. Call it after open().
TOGrAlarmBanner& converter()
{
    auto* family = GetFamilyConverter<TOGrAlarmBanner>(DGrAlarmBanner::kTypeId);
    EXPECT_NE(family, nullptr);
    return *family;
}

// Each test opens a project on the model it needs, and may open several in turn. Banners, the
// alarm setup and the group container take their behaviour from the project that is open, so
// open() comes before anything else in a test.
class AlarmBanners : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        Install("Intern", true);
    }
    void open(const ModelMaker& model)
    {
        // The old project must be gone before the new one is built. Without this line make_unique
        // would construct the second while the first is still alive, and the first would be
        // destroyed last.
        m_project.reset();
        m_project = std::make_unique<test::InternDriverProject>(model(), true);
    }
    void TearDown() override
    {
        // The project goes before the base fixture takes down what SetUp prepared.
        m_project.reset();
        ProjectTest::TearDown();
    }
    // The group built here dies on return, so the container is handed a copy, and the result is
    // the container's own group. Callers check it for null before they rely on the name.
    static DAlarmGroup* addGroup(const char* name)
    {
        DAlarmGroup group;
        group.groupName.SetTextString(name, false);
        return GetAlarmGroupContainer()->AddGroupCopy(group);
    }

    std::unique_ptr<test::InternDriverProject> m_project;
};

TEST_F(AlarmBanners, NewBannersTakeTheDefaultsOfTheirVersion)
{
    // Only the display width separates the two Q700 rows: 640 pixels raise the default from 30
    // positions to 70, while the frame stays 1.
    struct Case {
        const char* name;
        ModelMaker model;
        uint32_t positions;
        int32_t frame;
    };
    const Case cases[] = {
        {"root", make<ZEV90_110>(), 30, 0},
        {"320 pixels", make<ZEVQ700_100>(), 30, 1},
        {"640 pixels", make<WideQ700>(), 70, 1},
        {"monochrome line", make<ZEVQ300_100>(), 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        // Built after open(), since the constructor takes the defaults from the current terminal.
        DGrAlarmBanner banner(5, 6);
        EXPECT_EQ(banner.listLineNo.GetValue(), 1u);
        EXPECT_EQ(banner.positions.GetValue(), c.positions);
        EXPECT_TRUE(banner.ack.GetValue());
        EXPECT_FALSE(banner.showDate.GetValue());
        EXPECT_EQ(banner.frame.GetValue(), c.frame);
        EXPECT_EQ(banner.GetCharCount(), static_cast<int32_t>(c.positions));
    }
    open(make<ZEVQ700_100>());
    DGrAlarmBanner banner;
    EXPECT_EQ(banner.bgColor.GetValue(), 15u);
    // A banner of no positions is one character wide.
    banner.positions.SetValue(0);
    EXPECT_EQ(banner.GetCharCount(), 1);
}

TEST_F(AlarmBanners, PositionsIndexAndLineFollowTheVersion)
{
    // Both limits are inclusive: the highest value is in range and one more is refused.
    // encodedThree is the code for index 3, which differs between the oldest generation and the
    // rest.
    struct Case {
        const char* name;
        ModelMaker model;
        uint32_t mostPositions;
        uint32_t highestIndex;
        int32_t encodedThree;
    };
    const Case cases[] = {
        {"root", make<ZEV90_110>(), 40, 3, 96},
        {"Q700", make<ZEVQ700_100>(), 62, 8, 48},
        {"Q900", make<ZEVQ900_400>(), 101, 8, 48},
        {"Q300", make<ZEVQ300_100>(), 48, 8, 48},
        {"Q700 firmware 620", make<TAVIRO70_420>(), 62, 8, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        DGrAlarmBanner banner;
        EXPECT_FALSE(banner.positions.IsInRange(0));
        EXPECT_TRUE(banner.positions.IsInRange(c.mostPositions));
        EXPECT_FALSE(banner.positions.IsInRange(c.mostPositions + 1));
        // The field stores an out-of-range value unchanged and leaves the refusal to the
        // converter: on the first model 41 is kept and reported as 1004.
        banner.positions.SetValue(c.mostPositions + 1);
        EXPECT_EQ(converter().CheckPositions(banner.positions), 1004);
        EXPECT_TRUE(banner.index.IsInRange(c.highestIndex));
        banner.index.SetValue(c.highestIndex + 1);
        EXPECT_EQ(converter().CheckIndex(banner.index), 1002);
        EXPECT_EQ(converter().EncodeIndex(3), c.encodedThree);
        EXPECT_EQ(converter().DecodeIndex(c.encodedThree), 3u);
    }
    // The oldest generation knows the codes of 1 to 3 only.
    open(make<ZEV90_110>());
    // 0 stands for no match in both directions: index 4 lies above this model's highest of 3, and
    // 48 is the later generations' code for 3, unknown here.
    EXPECT_EQ(converter().EncodeIndex(4), 0);
    EXPECT_EQ(converter().DecodeIndex(48), 0u);
    // Its line must lie in the alarm list; the later ones only need a list.
    GetSetupAlarm()->listLength.SetValue(10);
    DGrAlarmBanner banner;
    // With a list of 10 lines both ends are valid, so 1 and 10 pass while 0 and 11 fail.
    for (const auto& [line, code] : {std::pair {0u, 1056}, std::pair {1u, 0}, std::pair {10u, 0}, std::pair {11u, 1056}}) {
        banner.listLineNo.SetValue(line);
        EXPECT_EQ(converter().CheckListLineNo(banner.listLineNo), code) << line;
    }
    open(make<ZEVQ700_100>());
    // Far beyond the list of 10, yet accepted on this model; only the empty list below brings back
    // 1056.
    banner.listLineNo.SetValue(99);
    GetSetupAlarm()->listLength.SetValue(10);
    EXPECT_EQ(converter().CheckListLineNo(banner.listLineNo), 0);
    GetSetupAlarm()->listLength.SetValue(0);
    EXPECT_EQ(converter().CheckListLineNo(banner.listLineNo), 1056);
}

TEST_F(AlarmBanners, TheGroupNameMustNameAGroupExactly)
{
    open(make<TAVIRO70_420>());
    ASSERT_NE(addGroup("PUMPS"), nullptr);
    ASSERT_NE(addGroup("TANK A"), nullptr);
    struct Case {
        const char* name;
        int32_t code;
    };
    // The comparison respects case, so "pumps" does not find PUMPS and gives 1065 like an unknown
    // name. "TANK A" is refused with a code of its own although that group exists. An empty name
    // passes.
    const Case cases[] = {{"", 0}, {"PUMPS", 0}, {"pumps", 1065}, {"VALVES", 1065}, {"TANK A", 1043}};
    for (const Case& c : cases) {
        DGrAlarmBanner banner;
        banner.groupName.SetTextString(c.name, false);
        EXPECT_EQ(converter().CheckGroupName(banner.groupName), c.code) << c.name;
        // CheckAll sets this only on a failure, so it must start as null for the passing cases to
        // compare equal.
        DDataField* failing = nullptr;
        EXPECT_EQ(converter().CheckAll(banner, failing), c.code) << c.name;
        EXPECT_EQ(failing, c.code ? &banner.groupName : nullptr) << c.name;
    }
    // Earlier fields fail first.
    DGrAlarmBanner banner;
    banner.groupName.SetTextString("VALVES", false);
    // Three fields are now wrong at once. Mending them one by one shows the order of the checks:
    // positions with 1003, then the security level with 1035, both ahead of the group name.
    banner.positions.SetValue(0);
    banner.securityLevel.SetValue(9);
    DDataField* failing = nullptr;
    EXPECT_EQ(converter().CheckAll(banner, failing), 1003);
    EXPECT_EQ(failing, &banner.positions);
    banner.positions.SetValue(5);
    EXPECT_EQ(converter().CheckAll(banner, failing), 1035);
    EXPECT_EQ(failing, &banner.securityLevel);
    // The oldest generation has no group name and checks none.
    open(make<ZEV90_110>());
    DGrAlarmBanner old;
    EXPECT_FALSE(old.groupName.IsSupported());
    EXPECT_FALSE(old.frame.IsSupported());
}

// A group name imported in lower case is stored as groups keep theirs.
TEST_F(AlarmBanners, AnImportedGroupNameIsUpperCased)
{
    open(make<TAVIRO70_420>());
    TextArchive archive;
    archive.OpenMemoryRead("GroupName=pumps\n");
    DGrAlarmBanner banner;
    // ImportField reads the archive's current line, so the archive has to be moved onto the first
    // line beforehand.
    ASSERT_TRUE(archive.NextLine());
    ASSERT_TRUE(banner.ImportField(archive));
    EXPECT_EQ(banner.groupName.GetCurrentText(), "PUMPS");
}

// "ALL" named every group on the older generations; any terminal change clears it, also
// one that only tests what would change.
TEST_F(AlarmBanners, AGroupNameAllIsClearedByAnyTerminalChange)
{
    open(make<TAVIRO70_420>());
    // With false the change is only a trial, yet "ALL" must be cleared then too. "PUMPS" shows
    // that other names survive both ways.
    for (bool apply : {false, true}) {
        DGrAlarmBanner banner;
        banner.groupName.SetTextString("ALL", false);
        banner.OnTerminalChange(apply);
        EXPECT_EQ(banner.groupName.GetCurrentText(), "") << apply;
        banner.groupName.SetTextString("PUMPS", false);
        banner.OnTerminalChange(apply);
        EXPECT_EQ(banner.groupName.GetCurrentText(), "PUMPS") << apply;
    }
}

// A renamed group's new name reaches every banner that showed it, inside groups too.
TEST_F(AlarmBanners, AGroupRenameReachesBannersInsideGroups)
{
    open(make<TAVIRO70_420>());
    ASSERT_NE(addGroup("PUMPS"), nullptr);
    auto block = std::make_unique<DGraphicBlock>();
    auto loose = std::make_unique<DGrAlarmBanner>(0, 0);
    loose->groupName.SetTextString("PUMPS", false);
    auto inner = std::make_unique<DGrAlarmBanner>(0, 20);
    inner->groupName.SetTextString("PUMPS", false);
    auto other = std::make_unique<DGrAlarmBanner>(0, 40);
    other->groupName.SetTextString("DEFAULT", false);
    // Plain pointers are taken before ownership moves to the group and the block, because the
    // unique_ptrs are empty afterwards and the banners are read again after the rename.
    DGrAlarmBanner* looseBanner = loose.get();
    DGrAlarmBanner* innerBanner = inner.get();
    DGrAlarmBanner* otherBanner = other.get();
    auto group = std::make_unique<DGrGroup>(0, 20, 50, 40);
    ASSERT_TRUE(group->AddMember(std::move(inner)));
    ASSERT_TRUE(group->AddMember(std::move(other)));
    ASSERT_TRUE(block->AddTail(loose.release()));
    ASSERT_TRUE(block->AddTail(group.release()));
    ASSERT_TRUE(GetBlockContainer()->AddTail(block.release()));
    // Counts the loose banner and both group members, so the collection descends into groups.
    EXPECT_EQ(CollectAlarmBanners(GetBlockContainer()).size(), 3u);

    DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
    // The group just added is the last one, whatever the container held before.
    const int32_t index = groups.GetCount() - 1;
    DAlarmGroup renamed;
    // Starting from a copy keeps the other fields, so the replacement differs in its name alone.
    renamed.CopyFrom(*groups.GetGroupAt(index));
    renamed.groupName.SetTextString("MOTORS", false);
    // Replacing the group is the only step taken; the banners are renamed from within it. The one
    // on "DEFAULT" must stay as it is.
    ASSERT_NE(groups.ReplaceGroupAt(index, renamed), nullptr);
    EXPECT_EQ(looseBanner->groupName.GetCurrentText(), "MOTORS");
    EXPECT_EQ(innerBanner->groupName.GetCurrentText(), "MOTORS");
    EXPECT_EQ(otherBanner->groupName.GetCurrentText(), "DEFAULT");
}

TEST_F(AlarmBanners, ThePrintOutsSummariseOrListTheFields)
{
    open(make<TAVIRO70_420>());
    test::NoLayout layout;
    PrintRange range;
    DGrAlarmBanner banner(10, 20);
    banner.listLineNo.SetValue(2);
    banner.index.SetValue(3);
    banner.positions.SetValue(40);
    banner.showTime.SetValue(true);
    banner.groupName.SetTextString("PUMPS", false);
    TableCanvas row;
    ASSERT_TRUE(banner.PrintBody(row, layout, range));
    EXPECT_EQ(row.lines, std::vector<std::string>({"ALARM BANNER\t[ 10, 20]\t\t\t2 3 40"}));
    test::PrintCanvas page;
    ASSERT_TRUE(banner.PrintBody(page, layout, range));
    // Takes the last 11 lines, so the page must hold at least that many; what is printed ahead of
    // them is not compared.
    const std::vector<std::string> tail(page.lines.end() - 11, page.lines.end());
    EXPECT_EQ(tail, std::vector<std::string>({"Group name\t: PUMPS", "Line No\t: 2", "Positions\t: 40",
                                              "Font size\t: 6x8", "ShowSymbol\t: NO", "Show Day of Week\t: NO",
                                              "Show Date\t: NO", "Show Time\t: YES", "Acknowledge\t: YES",
                                              "\tFrame\t: Raised", "Securitylevel\t: 0"}));
}

} // namespace
} // namespace td
