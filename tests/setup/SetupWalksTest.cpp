// The walks of the settings root over its 25 members: every walk in its own member order,
// which members each leaves out, where each stops, the print-out's parts, and the
// clipboard form of members whose class is not registered.

#include "platform/BinaryArchive.h"
#include "driverhost/CRefIOTable.h"
#include "core/PrintContext.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "support/VerifyPoints.h"
#include "platform/Exceptions.h"
#include "setup/DSetup.h"
#include "setup/UnregisteredSetupMember.h"
#include "support/TestPoints.h"
#include "support/PrintCanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace td::test {
namespace {

// The type ids that get a recording factory in SetUp. The order carries no meaning here: entry n
// pairs only with factories[n] and m_previous[n], while the member number comes from DSetup
// through numberOf.
constexpr std::array<int32_t, DSetup::kMemberCount> kTypes = {85, 87, 78, 75, 74, 82, 100, 101, 99,  73, 88, 83, 76,
                                                              77, 89, 81, 117, 115, 116, 95, 118, 130, 132, 142, 14};

// What a recording member does, by member number.
struct Behaviour {
    bool unequal = false;
    bool unsupported = false;
    bool failsCheck = false;
    bool changes = false;
    bool failsIO = false;
};
// Keyed by member number. A number without an entry behaves normally, because reading it through
// operator[] inserts a Behaviour with every flag false.
std::map<int32_t, Behaviour> g_behaviour;
// The member numbers in the order the walk reached them.
std::vector<int32_t> g_log;

int32_t numberOf(int32_t typeId)
{
    for (int32_t number = 1; number <= DSetup::kMemberCount; ++number) {
        if (DSetup::GetMemberTypeId(number) == typeId)
            return number;
    }
    // Member numbers start at 1, so a 0 in g_log points to a type id that DSetup does not give to
    // a member.
    return 0;
}

// A settings record under a member's type id that records which walk reached it.
class RecordingMember : public DSetupObject {
public:
    explicit RecordingMember(int32_t typeId) : m_typeId(typeId) {}
    int32_t GetTypeId() const override { return m_typeId; }
    // The new object keeps the type id, so it logs under the same member number as this one.
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<RecordingMember>(m_typeId); }
    void Init() override { log(); }
    void CopyFrom(const DBase& other) override
    {
        CopyBaseFrom(other);
        log();
    }
    void Serialize(BinaryArchive& archive) override
    {
        // The base part goes through the archive first, so a member whose base part throws is not
        // logged.
        DSetupObject::Serialize(archive);
        log();
    }
    // The comma operator logs the visit before the answer is formed, so a member that reports a
    // difference still appears in g_log. The one-line methods below work the same way.
    bool IsEqualTo(const DBase&) const override { return log(), !behaviour().unequal; }
    // This question is not logged, so a member that a walk asks and then skips leaves no trace in
    // g_log.
    bool IsSupportedByTerminal() const override { return !behaviour().unsupported; }
    bool Check(DBase*) override { return log(), !behaviour().failsCheck; }
    bool OnTerminalChange(bool) override { return log(), behaviour().changes; }
    bool ConvertIOToNewDriver() override { return log(), !behaviour().failsIO; }
    bool CollectIOReferences(CRefIOTable&) override { return log(), !behaviour().failsIO; }
    bool PrintBody(PrintContext& page, CPageData&, const PrintRange&) override
    {
        // Passes on the result of PrintLine, so a page that refuses the line also ends the walk.
        return page.PrintLine("member " + std::to_string(numberOf(m_typeId)), PrintContext::kLineMode);
    }

private:
    const Behaviour& behaviour() const { return g_behaviour[numberOf(m_typeId)]; }
    void log() const { g_log.push_back(numberOf(m_typeId)); }
    int32_t m_typeId;
};

// The unary plus turns each lambda into a plain function pointer, which cannot carry a captured
// type id. Expanding N therefore makes one lambda for each index, with kTypes[N] written into it.
template <size_t... N>
std::array<ObjectFactory, sizeof...(N)> recordingFactories(std::index_sequence<N...>)
{
    return {+[]() -> DBase* { return new RecordingMember(kTypes[N]); }...};
}

// Every member of the settings made here records the walks.
class SetupWalks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before the test body builds its DSetup, so the recording factories are in place by
        // then.
        const auto factories = recordingFactories(std::make_index_sequence<DSetup::kMemberCount>());
        for (size_t n = 0; n < kTypes.size(); ++n)
            m_previous[n] = TypeRegistry::SetFactory(kTypes[n], factories[n]);
        // Both are globals that outlive a test, so flags and visits of an earlier test must not
        // leak into this one.
        g_behaviour.clear();
        g_log.clear();
    }
    void TearDown() override
    {
        // The registry is shared by the whole process. The last test of this file needs the
        // earlier state back, since it expects the clock to be an UnregisteredSetupMember.
        for (size_t n = 0; n < kTypes.size(); ++n)
            TypeRegistry::SetFactory(kTypes[n], m_previous[n]);
        g_behaviour.clear();
        // Ends what RestartTestPoints starts in the check test, even when an expectation there
        // fails.
        EndTestPoints();
    }

    std::array<ObjectFactory, DSetup::kMemberCount> m_previous{};
};



// A layout that records which part each printed object was given.
class PartLayout : public CPageData {
public:
    // The number -1 marks the layout a test makes itself, as opposed to a part that GetPart made.
    // Without a starts list nothing is recorded.
    explicit PartLayout(std::vector<int32_t>* starts = nullptr, int32_t number = -1)
        : m_starts(starts), m_number(number)
    {
    }
    bool PrintPart(PrintContext&) override { return true; }
    void MarkStart(PrintContext&) override
    {
        if (m_starts)
            m_starts->push_back(m_number);
    }
    void MarkEnd(PrintContext&) override {}
    bool ContinuePrinting(PrintContext& page) const override
    {
        // The cast holds because the pages printed in these tests are PrintCanvas objects.
        auto& canvas = static_cast<PrintCanvas&>(page);
        return canvas.lines.size() < canvas.accepted;
    }
    std::unique_ptr<CPageData> Clone() const override { return std::make_unique<PartLayout>(m_starts, m_number); }
    void CopyFrom(const CPageData&) override {}
    // Parts come into being one by one: asking for the number equal to the count appends a part,
    // and a higher one gives null. With parts 0 to 2 present, 3 makes a new part and 4 gives null,
    // so part 21 can be had only after 18 to 20 were asked for. The layout keeps ownership, and
    // the pointers stay valid while the vector grows.
    CPageData* GetPart(int32_t n) override
    {
        if (n < 0 || size_t(n) > m_parts.size())
            return nullptr;
        if (size_t(n) == m_parts.size())
            m_parts.push_back(std::make_unique<PartLayout>(m_starts, n));
        return m_parts[size_t(n)].get();
    }

private:
    std::vector<int32_t>* m_starts;
    int32_t m_number;
    std::vector<std::unique_ptr<PartLayout>> m_parts;
};

TEST_F(SetupWalks, EveryWalkVisitsTheMembersInItsOwnOrder)
{
    DSetup setup;
    DSetup other;
    CRefIOTable table;
    struct Case {
        const char* walk;
        std::function<void()> run;
        std::vector<int32_t> order;
    };
    // Copy and serialize reach all 25 members. Init leaves out 5, 18, 19 and 25, compare and check
    // leave out 7 to 9, and the other three leave out 7 and 9. Compare is the one that takes 14
    // before 13.
    const std::vector<Case> cases = {
        {"init", [&] { setup.Init(); }, {3, 1, 2, 4, 6, 10, 11, 12, 7, 9, 8, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24}},
        {"copy",
         [&] { setup.CopyFrom(other); },
         {3, 1, 2, 5, 4, 6, 10, 11, 12, 7, 9, 8, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {"serialize",
         [&] {
             BinaryArchive archive;
             setup.Serialize(archive);
         },
         {3, 1, 2, 5, 4, 6, 10, 11, 12, 7, 9, 8, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {"compare",
         [&] { EXPECT_TRUE(setup.IsEqualTo(other)); },
         {3, 1, 2, 5, 4, 6, 10, 11, 12, 14, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {"check",
         [&] { EXPECT_TRUE(setup.Check(&setup)); },
         {3, 1, 2, 5, 4, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {"terminal change",
         [&] { EXPECT_FALSE(setup.OnTerminalChange(true)); },
         {3, 1, 2, 5, 4, 6, 10, 11, 12, 8, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {"IO conversion",
         [&] { EXPECT_TRUE(setup.ConvertIOToNewDriver()); },
         {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {"cross reference",
         [&] { EXPECT_TRUE(setup.CollectIOReferences(table)); },
         {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
    };
    for (const Case& c : cases) {
        // Drops what the earlier case logged, and anything from building the two setups.
        g_log.clear();
        c.run();
        EXPECT_EQ(g_log, c.order) << c.walk;
    }
}

TEST_F(SetupWalks, CompareLeavesOutTheSerialPortsAndUnsupportedMembersAndStopsAtTheFirstDifference)
{
    DSetup setup;
    DSetup other;
    for (const int32_t number : {7, 8, 9})
        g_behaviour[number].unequal = true;
    // Member 1 differs too, but being unsupported it is skipped, so the setups still count as
    // equal.
    g_behaviour[1] = {.unequal = true, .unsupported = true};
    EXPECT_TRUE(setup.IsEqualTo(other));

    g_behaviour[4].unequal = true;
    g_behaviour[12].unequal = true;
    g_log.clear();
    EXPECT_FALSE(setup.IsEqualTo(other));
    // The walk begins 3, 1, 2, 5, 4: member 1 is skipped, 4 is the first difference, and 12 is not
    // reached.
    EXPECT_EQ(g_log, (std::vector<int32_t>{3, 2, 5, 4}));

    // Validate-all compares every member and enters the setup in the verification list.
    VerifyScope scope(true);
    g_log.clear();
    EXPECT_FALSE(setup.IsEqualTo(other));
    // The compare walk has 22 members, less the unsupported member 1, and neither 4 nor 12 ends it
    // now.
    EXPECT_EQ(g_log.size(), 21u);
    EXPECT_EQ(VerifyPoints().size(), 1u);
}

TEST_F(SetupWalks, CheckStopsAtTheFirstFailureUnlessAProjectTestRuns)
{
    DSetup setup;
    g_behaviour[2].failsCheck = true;
    g_behaviour[5].failsCheck = true;
    g_behaviour[1].unsupported = true;
    EXPECT_FALSE(setup.Check(&setup));
    // Member 1 would come between these two but is unsupported. The failure of 2 ends the walk
    // before 5.
    EXPECT_EQ(g_log, (std::vector<int32_t>{3, 2}));

    RestartTestPoints();
    g_log.clear();
    EXPECT_FALSE(setup.Check(&setup));
    // With test points running, the failures of 2 and 5 no longer end the walk: 22 members less
    // the unsupported one.
    EXPECT_EQ(g_log.size(), 21u);
}

TEST_F(SetupWalks, TerminalChangeReachesEveryMemberOfItsWalkAndReportsAnyChange)
{
    DSetup setup;
    // Member 3 comes first in this walk, so stopping at the first change would leave one entry in
    // the log, not 23.
    g_behaviour[3].changes = true;
    EXPECT_TRUE(setup.OnTerminalChange(false));
    EXPECT_EQ(g_log.size(), 23u);
}

TEST_F(SetupWalks, IOWalksStopAtTheFirstMemberThatFails)
{
    DSetup setup;
    CRefIOTable table;
    // One flag serves both IO walks, and both go by ascending number here, so they end at the same
    // place.
    g_behaviour[4].failsIO = true;
    EXPECT_FALSE(setup.ConvertIOToNewDriver());
    EXPECT_EQ(g_log, (std::vector<int32_t>{1, 2, 3, 4}));
    g_log.clear();
    EXPECT_FALSE(setup.CollectIOReferences(table));
    EXPECT_EQ(g_log, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(SetupWalks, PrintOutHasTheHeadingThenEachMemberInItsOwnPart)
{
    DSetup setup;
    PrintCanvas page;
    std::vector<int32_t> starts;
    PartLayout layout(&starts);
    EXPECT_TRUE(setup.PrintBody(page, layout, PrintRange()));
    EXPECT_EQ(page.tabs, (PrintContext::TabStops{100}));
    // One column of nine characters while the settings print.
    EXPECT_EQ(page.stopsSeen.front(), (PrintContext::TabStops{9}));
    // Members 7 and 8 are not printed. The part number follows the place in this order, not the
    // member number: member 18 is printed sixth and gets part 5.
    const std::vector<int32_t> order = {1, 2, 3, 4, 5, 18, 19, 9, 20, 6, 11, 10, 12, 13, 14, 15, 16, 17,
                                        21, 22, 23, 24, 25};
    std::vector<std::string> expected = {"===", "# TERMINAL SETUP"};
    for (const int32_t number : order)
        expected.push_back("member " + std::to_string(number));
    EXPECT_EQ(page.lines, expected);
    // Parts 18-20 belong to the driver configurations, which a setup without a project
    // does not have.
    EXPECT_EQ(starts, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23,
                                           24, 25}));

    PrintCanvas stopping;
    // The heading takes two of the five lines, so printing ends after members 1 to 3.
    stopping.accepted = 5;
    PartLayout again;
    EXPECT_FALSE(setup.PrintBody(stopping, again, PrintRange()));
    EXPECT_EQ(stopping.lines.size(), 5u);
}

// Uses no fixture, so the registry holds its own factories and not the recording ones.
TEST(UnregisteredSetupMembers, ClipboardFormKeepsTheirLinesAndRefusesTruncatedData)
{
    DSetup setup;
    auto* clock = dynamic_cast<UnregisteredSetupMember*>(setup.GetMember(DSetup::Clock));
    ASSERT_NE(clock, nullptr);
    TextArchive text;
    text.OpenMemoryRead("    Rule=1\n\n        [[[[Deep]]]]\n        X=2\n\n");
    text.NextLine();
    text.EnterLevel();
    text.EnterLevel();
    text.EnterLevel();
    ASSERT_TRUE(clock->ImportText(text));
    // Indentation, the inner header and the blank line in the middle are kept as they stand; the
    // blank line at the end is dropped.
    EXPECT_EQ(clock->GetLines(), (std::vector<std::string>{"    Rule=1", "", "        [[[[Deep]]]]", "        X=2"}));

    BinaryArchive stored;
    setup.Serialize(stored);
    // An archive built from bytes loads, while the empty one above stores; the same Serialize
    // serves both directions.
    BinaryArchive loading(stored.GetBytes());
    DSetup copy;
    copy.Serialize(loading);
    EXPECT_TRUE(copy.IsEqualTo(setup));
    // The cuts fall at 0, 13, 26 and so on, below the full size, so each prefix lacks at least one
    // byte. A fresh DSetup takes each load, so nothing from a failed one carries over.
    for (size_t cut = 0; cut < stored.GetBytes().size(); cut += 13) {
        BinaryArchive truncated(stored.GetBytes().substr(0, cut));
        DSetup damaged;
        EXPECT_THROW(damaged.Serialize(truncated), ArchiveException) << cut;
    }
}

} // namespace
} // namespace td::test
