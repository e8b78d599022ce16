// The capabilities of every model the factory creates, each table written from the model
// tables row by row: block numbers and memory, field checks and default colours, front
// hardware, version texts and transfer messages.

#include "core/DDataField.h"
#include "core/fields/DFColor.h"
#include "core/fields/DFFont.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFSecurityLevel.h"
#include "platform/SettingsStore.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/SetupAccessors.h"
#include "support/ProjectWithTerminal.h"
#include "support/TempDir.h"
#include "terminal/ModelProfileSwitches.h"
#include "terminal/TDisplay.h"
#include "terminal/TFSecurityLevel.h"
#include "terminal/TFunction.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace td {
namespace {

// A signed number field, as security levels arrive from objects that allow any number.
class LevelField : public DInteger {
public:
    using DInteger::DInteger;
    // DInteger's constructors are taken over unchanged, so a level such as -1 or 9 can be built
    // and handed to the checks. The keyword is all this class adds to its base.
    const char* GetKeyword() const override { return "Level"; }
};

// The catalogue, the profile switches and the settings file are reached through static or free
// functions, so they outlive a single test. Googletest builds a new fixture object for each test,
// which gives each one its own temporary directory, and SetUp and TearDown bring the shared state
// back to a known start around it.
class ModelCapabilities : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store is pointed into the temporary directory first, so that the steps below do not
        // run against the settings of the machine. The fixture itself puts nothing into this file.
        SettingsStore::UseFile(m_dir / "settings.ini");
        ResetModelProfileSwitches();
        // The catalogue is emptied before the switches are read, so that nothing a previous test
        // left in it can mix with what this test reads.
        TerminalCatalogue::Clear();
        // The store for the switches is a temporary that ends with this statement. The fixture
        // writes no switches.ini, so a test that needs a switch set has to write the file before
        // this call.
        TerminalCatalogue::ReadModelSwitches(SettingsStore(m_dir / "switches.ini"));
    }
    // Googletest calls this after a failed ASSERT in the test body as well, and before the
    // fixture's members are destroyed, so the directory still exists while the shared state is
    // reset.
    void TearDown() override
    {
        TerminalCatalogue::Clear();
        ResetModelProfileSwitches();
    }

    // Looks the model up by name, then creates it by the id found. The caller owns the result. A
    // null result is reported here and still returned, so a caller that goes on to use the
    // terminal must test it first.
    static std::unique_ptr<Terminal> create(const char* name)
    {
        std::unique_ptr<Terminal> terminal =
            TerminalCatalogue::CreateTerminal(TerminalCatalogue::GetModelId(name));
        // This has to be an EXPECT: the fatal ASSERT macros contain a plain return and do not
        // compile in a function that returns a value. The tests therefore repeat the check with
        // ASSERT_NE.
        EXPECT_NE(terminal, nullptr) << name;
        return terminal;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so the paths handed
    // to the settings stores lie in an existing directory for the whole test.
    test::TempDir m_dir;
};

// --- block numbers and project memory --------------------------------------------------

enum class Card { None, Slot1, TwoSlots };

// One model's expected block numbers and memory sizes. Two tests read this table: the block test
// uses the number lists and limits, the memory test uses the last three fields.
struct BlockRow {
    const char* name;
    // Exactly the numbers IsSystemBlockNo must accept. Any other number from -2 to 1001 must be
    // refused, so an empty list means that the model has no system block at all.
    std::vector<int32_t> systemBlocks;
    // The part of the system blocks that IsSpecialSystemBlockNo must accept. TAVIRO67_400 has five
    // system blocks, for example, but just 990 and 992 are special.
    std::vector<int32_t> graphicSystemBlocks;
    // The last user block, itself included. With 49 the user blocks are 0 to 49, and with 989 they
    // end right below the first system block number.
    int32_t lastUserBlock;
    // Compared with the getter's result as it stands, -1 included. It is separate from the range
    // of numbers: TAVIRO10_200 allows the numbers 0 to 989 but has a count of 150.
    int32_t maxBlockCount;
    bool prefersTextBlocks;
    int32_t extraMemory;
    // The size without a memory card. The card cases add the card's bytes to this number.
    int32_t projectMemory;
    // Where a memory card counts: in neither slot, in the first one alone, or in either of the
    // two.
    Card memoryCard;
};

// "Q100 Support Alarm" is not set here: the 10 and 12 models have block 991 only.
const BlockRow kBlockRows[] = {
    {"TAVIRO5_100", {}, {}, 49, 50, true, 512, 16384, Card::None},
    {"TAVIRO10_200", {991}, {}, 989, 150, true, 10240, 65536, Card::None},
    {"TAVIRO20_200", {990, 991}, {}, 989, -1, true, 10240, 65536, Card::None},
    {"TAVIRO30_200", {990, 991, 997}, {990}, 989, -1, false, 27648, 409600, Card::Slot1},
    {"TAVIRO60_200", {990, 991, 997}, {990}, 989, -1, false, 27648, 409600, Card::Slot1},
    {"TAVIRO67_400", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO67PORTRAIT_400", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO69_400", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO69PORTRAIT_400", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO70_200", {990, 991, 992, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO71_200", {990, 991, 992, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO90_200", {990, 991, 992}, {990, 992}, 989, -1, false, 30720, 1638400, Card::TwoSlots},
    {"TAVIRO91_200", {990, 991, 992}, {990, 992}, 989, -1, false, 30720, 1638400, Card::TwoSlots},
    {"TAVIRO30_300", {990, 991, 993, 997}, {990}, 989, -1, false, 27648, 409600, Card::Slot1},
    {"TAVIRO60_300", {990, 991, 993, 997}, {990}, 989, -1, false, 27648, 409600, Card::Slot1},
    {"TAVIRO70_300", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO71_300", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO90_300", {990, 991, 992, 993}, {990, 992}, 989, -1, false, 30720, 1638400,
     Card::TwoSlots},
    {"TAVIRO91_300", {990, 991, 992, 993}, {990, 992}, 989, -1, false, 30720, 1638400,
     Card::TwoSlots},
    {"TAVIRO10_400", {991}, {}, 989, 150, true, 10240, 65536, Card::None},
    {"TAVIRO12_400", {991}, {}, 989, 150, true, 10240, 65536, Card::None},
    {"TAVIRO20_400", {990, 991}, {}, 989, -1, true, 10240, 65536, Card::None},
    {"TAVIRO30_400", {990, 991, 993, 997}, {990}, 989, -1, false, 27648, 409600, Card::Slot1},
    {"TAVIRO60_400", {990, 991, 993, 997}, {990}, 989, -1, false, 27648, 409600, Card::Slot1},
    {"TAVIRO70_400", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO71_400", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO90_400", {990, 991, 992, 993}, {990, 992}, 989, -1, false, 30720, 1638400,
     Card::TwoSlots},
    {"TAVIRO91_400", {990, 991, 992, 993}, {990, 992}, 989, -1, false, 30720, 1638400,
     Card::TwoSlots},
    {"TAVIRO30_410", {990, 991, 993, 997}, {990}, 989, -1, false, 27648, 409600, Card::Slot1},
    {"TAVIRO60_410", {990, 991, 993, 997}, {990}, 989, -1, false, 27648, 409600, Card::Slot1},
    {"TAVIRO67_410", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO67PORTRAIT_410", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO69_410", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO69PORTRAIT_410", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO70_410", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO71_410", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO90_410", {990, 991, 992, 993}, {990, 992}, 989, -1, false, 30720, 1638400,
     Card::TwoSlots},
    {"TAVIRO91_410", {990, 991, 992, 993}, {990, 992}, 989, -1, false, 30720, 1638400,
     Card::TwoSlots},
    {"TAVIRO12_420", {991}, {}, 989, 150, true, 10240, 65536, Card::None},
    {"TAVIRO20_420", {990, 991}, {}, 989, -1, true, 10240, 65536, Card::None},
    {"TAVIRO30_420", {990, 991, 993, 997}, {990}, 989, -1, false, 27648, 409600, Card::Slot1},
    {"TAVIRO60_420", {990, 991, 993, 997}, {990}, 989, -1, false, 27648, 409600, Card::Slot1},
    {"TAVIRO67_420", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO67PORTRAIT_420", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO41_420", {990, 991, 992, 993}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO41PORTRAIT_420", {990, 991, 992, 993}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO69_420", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO69PORTRAIT_420", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO70_420", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO71_420", {990, 991, 992, 993, 997}, {990, 992}, 989, -1, false, 30720, 409600,
     Card::TwoSlots},
    {"TAVIRO90_420", {990, 991, 992, 993}, {990, 992}, 989, -1, false, 30720, 1638400,
     Card::TwoSlots},
    {"TAVIRO91_420", {990, 991, 992, 993}, {990, 992}, 989, -1, false, 30720, 1638400,
     Card::TwoSlots},
};

// A linear search, which is enough for lists this short. The const reference also lets a caller
// pass a braced list, which becomes a temporary vector that lives for the call. An empty list
// gives false.
bool contains(const std::vector<int32_t>& numbers, int32_t n)
{
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

// Walks the table rather than the catalogue, so a model is covered here once it has a row. A new
// model needs a row in each of the four tables, since each test reads its own.
TEST_F(ModelCapabilities, BlockNumbersMatchTheTableOfEveryModel)
{
    for (const BlockRow& row : kBlockRows) {
        // Adds the model name to each failure reported in this pass of the loop. Without it a
        // failed comparison would show two numbers and not the model they belong to.
        SCOPED_TRACE(row.name);
        std::unique_ptr<Terminal> terminal = create(row.name);
        // A fatal failure leaves the whole test function, so the rows after this one are not
        // checked in that run.
        ASSERT_NE(terminal, nullptr);
        // These seven getters name fixed numbers and do not tell whether the model has the block.
        // TAVIRO5_100 has no system blocks and must still answer 990 here; IsSystemBlockNo is the
        // one that tells them apart.
        EXPECT_EQ(terminal->GetSystemBlockNo0(), 990);
        EXPECT_EQ(terminal->GetSystemBlockNo1(), 991);
        EXPECT_EQ(terminal->GetSystemBlockNo2(), 992);
        EXPECT_EQ(terminal->GetSystemBlockNo3(), 993);
        EXPECT_EQ(terminal->GetSystemBlockNo7(), 997);
        EXPECT_EQ(terminal->GetSystemBlockNo8(), 998);
        EXPECT_EQ(terminal->GetSystemBlockNo9(), 999);
        EXPECT_EQ(terminal->GetFirstBlockNo(), 0);
        EXPECT_EQ(terminal->GetLastUserBlockNo(), row.lastUserBlock);
        EXPECT_EQ(terminal->GetMaxBlockCount(), row.maxBlockCount);
        EXPECT_EQ(terminal->PrefersTextBlocks(), row.prefersTextBlocks);
        // The range goes two past each end of the numbers in use, so that negative numbers and
        // numbers above 999 are shown to be refused as well.
        for (int32_t n = -2; n <= 1001; ++n) {
            // For TAVIRO5_100 this makes 49 a user block and 50 not. For the models ending at 989
            // the change comes between 989 and 990.
            const bool user = n >= 0 && n <= row.lastUserBlock;
            const bool system = contains(row.systemBlocks, n);
            EXPECT_EQ(terminal->IsUserBlockNo(n), user) << n;
            EXPECT_EQ(terminal->IsSystemBlockNo(n), system) << n;
            // A number is valid if it is a user block or one of the model's own system blocks.
            // TAVIRO20_200 accepts 990 and 991 but not 992; TAVIRO5_100 accepts nothing above 49.
            EXPECT_EQ(terminal->IsValidBlockNo(n), user || system) << n;
            // The two checks below are made from 990 upwards; the test sets no expectation for
            // them on lower numbers.
            if (n >= 990) {
                EXPECT_EQ(terminal->IsSpecialSystemBlockNo(n),
                          contains(row.graphicSystemBlocks, n))
                    << n;
                // This expectation is the same for all models and says nothing about validity:
                // 990, 994, 995, 996, 1000 and 1001 must be reported editable even where the model
                // has no such block. The braced list can stand inside the macro because its commas
                // are enclosed by the parentheses of the call.
                EXPECT_EQ(terminal->IsBlockNoEditable(n),
                          !contains({991, 992, 993, 997, 998, 999}, n))
                    << n;
            }
        }
    }
}

// Uses two terminals of the same model, one standing alone and one belonging to a project, because
// the card settings are part of the project's setup and must change the size of the project's
// terminal alone.
TEST_F(ModelCapabilities, ProjectMemoryMatchesTheTableOfEveryModel)
{
    // 8 MB as 8 * 1024 * 1024 bytes.
    const uint32_t cardBytes = 8388608;
    // The signed copy keeps the sums with the int32_t sizes signed. The largest sum is 1638400 +
    // 8388608 = 10027008, far below the int32_t limit.
    const int32_t card = static_cast<int32_t>(cardBytes);
    for (const BlockRow& row : kBlockRows) {
        SCOPED_TRACE(row.name);
        // Created and checked before the project is built, so that a model the catalogue cannot
        // create ends the test here and does not put a null terminal into a project.
        std::unique_ptr<Terminal> temporary = create(row.name);
        ASSERT_NE(temporary, nullptr);
        EXPECT_EQ(temporary->GetExtraMemorySize(), row.extraMemory);
        EXPECT_EQ(temporary->GetProjectMemorySize(), row.projectMemory);

        // Ownership of a second terminal passes to the project. The project is local to the loop,
        // so each model gets a new one.
        test::ProjectWithTerminal project(create(row.name));
        // The parts are created before the expansion ports are looked up, and the result of that
        // lookup is asserted before the card settings are written through it.
        project.Project().CreateParts(0);
        Terminal& current = *project.GetTerminal();
        // Fetched again in each pass, since the project it is looked up for changes with the row.
        // The pointer must not be kept beyond the pass.
        DSetupExpansionPorts* ports = GetSetupExpansionPorts();
        ASSERT_NE(ports, nullptr);
        EXPECT_EQ(current.GetProjectMemorySize(), row.projectMemory) << "no card";
        // The card in the slots, its use and its size.
        auto fit = [&](int32_t type1, int32_t type2, int32_t use, int32_t size) {
            // All four values are written on each call, so a case depends on its own arguments and
            // not on the case before it.
            ports->card1Type.SetValue(type1);
            ports->card2Type.SetValue(type2);
            ports->memory.use.SetValue(use);
            ports->memory.size.SetValue(size);
        };
        // Type 6 is the one the cases below treat as a memory card. It sits in the first slot
        // here, which counts for both the Slot1 and the TwoSlots models.
        fit(6, 1, DSetupCardMemory::UseMemExp, DSetupCardMemory::Size8MB);
        // For TAVIRO30_200 this is 409600 + 8388608 = 8798208. TAVIRO10_200 has no card slot and
        // stays at 65536.
        EXPECT_EQ(current.GetProjectMemorySize(), row.projectMemory + (row.memoryCard == Card::None ? 0 : card));
        // Only the current project's terminal counts the card.
        EXPECT_EQ(temporary->GetProjectMemorySize(), row.projectMemory);
        // The same card moved to the second slot. TAVIRO30_200 reads the first slot alone and
        // falls back to 409600, while TAVIRO70_200 still gives 8798208.
        fit(1, 6, DSetupCardMemory::UseMemExp, DSetupCardMemory::Size8MB);
        EXPECT_EQ(current.GetProjectMemorySize(), row.projectMemory + (row.memoryCard == Card::TwoSlots ? card : 0));
        // A card that is fitted but not in use adds nothing, nor does another card type.
        fit(6, 6, DSetupCardMemory::UseBackup, DSetupCardMemory::Size8MB);
        // Both slots hold the right type and the size is still 8 MB, so the use setting alone must
        // be what keeps the card out.
        EXPECT_EQ(current.GetProjectMemorySize(), row.projectMemory);
        // The use is set back to memory expansion and the types on either side of 6 are tried, so
        // that here the type alone decides.
        fit(5, 7, DSetupCardMemory::UseMemExp, DSetupCardMemory::Size8MB);
        EXPECT_EQ(current.GetProjectMemorySize(), row.projectMemory);
        // A 4 MB card adds its own size.
        fit(6, 1, DSetupCardMemory::UseMemExp, DSetupCardMemory::Size4MB);
        // Half of 8388608 is 4194304, so TAVIRO30_200 gives 4603904. This shows that the size
        // setting is read and not assumed to be 8 MB.
        EXPECT_EQ(current.GetProjectMemorySize(), row.projectMemory + (row.memoryCard == Card::None ? 0 : card / 2));
    }
}

// --- checks and default colours ----------------------------------------------------------

struct CheckRow {
    const char* name;
    // Besides its own getter this decides which error CheckColor must give and whether the two
    // colour mappings change a colour or pass it through.
    bool colorDisplay;
    // Not always the colour count less one. TAVIRO70_200 has 15 here while its display has 256
    // colours, so this field must not be used to work out which colours CheckColor accepts.
    int32_t maxColorIndex;
    int32_t highestFrameType;
    // A letter for ruleAccepts, which turns it into the sizes CheckFont must accept. The field
    // below does the same for CheckFixedFont, and the two may differ within a model.
    char fontRule;
    char fixedFontRule;
    // Background, text, curve 1, curve 2, grid, needle, on, off, button, A, fill, B.
    std::vector<int32_t> defaultColors;
};

// The rows are found by name, so their order is free, but the twelve colours in a row must keep
// the order given at the field. The TAVIRO60 models differ from the other monochrome ones in the
// background alone, 1 instead of 15.
const CheckRow kCheckRows[] = {
    {"TAVIRO5_100", false, 1, 1, 'C', 'B', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO10_200", false, 1, 1, 'C', 'B', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO20_200", false, 1, 1, 'C', 'B', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO30_200", false, 1, 1, 'C', 'B', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO60_200", false, 1, 1, 'C', 'B', {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO67_400", true, 15, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO67PORTRAIT_400", true, 15, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO69_400", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO69PORTRAIT_400", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO70_200", true, 15, 2, 'B', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO71_200", true, 15, 2, 'B', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO90_200", true, 15, 2, 'B', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO91_200", true, 15, 2, 'B', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO30_300", false, 1, 1, 'C', 'B', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO60_300", false, 1, 1, 'C', 'B', {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO70_300", true, 15, 2, 'B', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO71_300", true, 15, 2, 'B', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO90_300", true, 15, 2, 'B', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO91_300", true, 15, 2, 'B', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO10_400", false, 1, 1, 'C', 'B', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO12_400", false, 1, 1, 'C', 'B', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO20_400", false, 1, 1, 'C', 'B', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO30_400", false, 1, 1, 'D', 'B', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO60_400", false, 1, 1, 'D', 'B', {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO70_400", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO71_400", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO90_400", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO91_400", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO30_410", false, 1, 1, 'E', 'C', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO60_410", false, 1, 1, 'E', 'C', {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO67_410", true, 15, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO67PORTRAIT_410", true, 15, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO69_410", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO69PORTRAIT_410", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO70_410", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO71_410", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO90_410", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO91_410", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO12_420", false, 1, 1, 'C', 'B', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO20_420", false, 1, 1, 'C', 'B', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO30_420", false, 1, 1, 'E', 'C', {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO60_420", false, 1, 1, 'E', 'C', {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TAVIRO67_420", true, 15, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO67PORTRAIT_420", true, 15, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO41_420", true, 15, 2, 'D', 'B', {15, 0, 0, 7, 7, 0, 0, 7, 7, 11, 0, 11}},
    {"TAVIRO41PORTRAIT_420", true, 15, 2, 'D', 'B', {15, 0, 0, 7, 7, 0, 0, 7, 7, 11, 0, 11}},
    {"TAVIRO69_420", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO69PORTRAIT_420", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO70_420", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO71_420", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO90_420", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
    {"TAVIRO91_420", true, 255, 2, 'D', 'B', {7, 0, 4, 14, 8, 4, 4, 2, 3, 11, 4, 11}},
};

// Every size is tried against each model, accepted or not. "7x7" is in none of the accepted lists,
// so it must be refused whatever the rule.
const char* const kFontSizes[] = {"5x5", "6x8", "7x7", "8x8", "8x16", "12x16", "16x8",
                                  "16x16", "32x32", "Resizable"};

// Whether a rule accepts a font of the size text; "Resizable" keeps the 8x8 cell of a new
// font, so the size rules judge it by that.
bool ruleAccepts(char rule, const std::string& size)
{
    // The sizes that all rules share. Each case below adds its own to a copy of this list.
    const std::vector<std::string> a = {"5x5", "8x8", "8x16", "16x8", "16x16", "32x32"};
    std::vector<std::string> accepted = a;
    // There is no default case: a letter not listed here would be judged by the shared sizes alone
    // and raise no error.
    switch (rule) {
    case 'A': accepted.push_back("Resizable"); break;
    case 'B': accepted.insert(accepted.end(), {"6x8", "Resizable"}); break;
    // "12x16" is what sets this rule apart from B: the font of that size gives true under C and
    // false under B.
    case 'C': accepted.insert(accepted.end(), {"6x8", "12x16", "Resizable"}); break;
    // The same sizes as B, so exchanging the two letters in a row would not change the result of
    // the test. The same holds for C and E.
    case 'D': accepted.insert(accepted.end(), {"6x8", "Resizable"}); break;
    case 'E': accepted.insert(accepted.end(), {"6x8", "12x16", "Resizable"}); break;
    }
    return std::find(accepted.begin(), accepted.end(), size) != accepted.end();
}

// Compares the codes the checks return: 0 stands for accepted, and each kind of check has its own
// error number. The inputs are chosen on both sides of each limit.
TEST_F(ModelCapabilities, ChecksMatchTheTableOfEveryModel)
{
    for (const CheckRow& row : kCheckRows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Terminal> terminal = create(row.name);
        ASSERT_NE(terminal, nullptr);
        EXPECT_EQ(terminal->IsColorDisplay(), row.colorDisplay);
        EXPECT_EQ(terminal->GetMaxColorIndex(), row.maxColorIndex);

        // The limit is taken from the terminal's display and not from the row, because the row's
        // highest index can be lower than the number of colours allows. The hardware test is what
        // pins the count itself.
        const int32_t colors = terminal->GetDisplay()->GetColorCount();
        // The pairs 15 and 16, and 255 and 256, lie on either side of the limits of the 16-colour
        // and 256-colour displays.
        for (uint32_t value : {0u, 1u, 2u, 15u, 16u, 255u, 256u, 1000u}) {
            DFColor color(value);
            // A monochrome model gives 1001 for any colour, even 0. With 16 colours, 15 gives 0
            // and 16 gives 1034; with 256 colours, 255 gives 0 and 256 gives 1034. The cast keeps
            // the comparison unsigned on both sides.
            const int32_t expected = !row.colorDisplay ? 1001 : value < uint32_t(colors) ? 0 : 1034;
            EXPECT_EQ(terminal->CheckColor(color), expected) << "colour " << value;
        }
        // Starts below zero and ends past the highest type in the table. Type 2 is the one that
        // tells the models apart: it gives 0 on the colour models and 1036 on the monochrome ones.
        for (int32_t value = -1; value <= 4; ++value) {
            DFFrame frame(value);
            EXPECT_EQ(terminal->CheckFrameType(frame),
                      value >= 0 && value <= row.highestFrameType ? 0 : 1036)
                << "frame " << value;
        }
        for (const char* size : kFontSizes) {
            DFFont font;
            font.SetSizeText(size);
            DFFixedFont fixedFont;
            fixedFont.SetSizeText(size);
            // The two font checks can disagree on one size. TAVIRO30_200 has rule C here and rule
            // B for fixed fonts, so "12x16" gives 0 from CheckFont and 1037 from CheckFixedFont.
            EXPECT_EQ(terminal->CheckFont(font), ruleAccepts(row.fontRule, size) ? 0 : 1037)
                << "font " << size;
            EXPECT_EQ(terminal->CheckFixedFont(fixedFont),
                      ruleAccepts(row.fixedFontRule, size) ? 0 : 1037)
                << "fixed font " << size;
        }
        // Both ends of the range 0 to 8 and the numbers just outside it. The expectation does not
        // depend on the row: TAVIRO5_100, which has no security level field, must give the same
        // answers.
        for (int32_t level : {-1, 0, 8, 9}) {
            LevelField field(level);
            EXPECT_EQ(terminal->CheckSecurityLevel(field), level >= 0 && level <= 8 ? 0 : 1035)
                << "level " << level;
        }
        for (int32_t color : {0, 1, 7, 15}) {
            // Colour models return the colour unchanged. On monochrome ones 0 becomes 1 and
            // anything else becomes 0, so 0, 1, 7 and 15 give 1, 0, 0 and 0.
            const int32_t screen = row.colorDisplay ? color : color == 0 ? 1 : 0;
            // The monochrome case singles out 1 here, not 0: 0, 1, 7 and 15 give 15, 0, 15 and 15.
            // The palette has its black at 0 and uses 15 for the rest.
            const int32_t palette = row.colorDisplay ? color : color == 1 ? 0 : 15;
            EXPECT_EQ(terminal->MapScreenColor(color), screen) << color;
            EXPECT_EQ(terminal->MapPaletteColor(color), palette) << color;
        }
        // The getters must be called in the order of the colours in the rows. The whole list is
        // compared at once, so the position of a difference in the failure output tells which
        // default is wrong.
        const std::vector<int32_t> defaults = {
            terminal->GetDefaultBgColor(),     terminal->GetDefaultTextColor(),
            terminal->GetDefaultCurveColor1(), terminal->GetDefaultCurveColor2(),
            terminal->GetDefaultGridColor(),   terminal->GetDefaultNeedleColor(),
            terminal->GetDefaultOnColor(),     terminal->GetDefaultOffColor(),
            terminal->GetDefaultButtonColor(), terminal->GetDefaultColorA(),
            terminal->GetDefaultFillColor(),   terminal->GetDefaultColorB()};
        EXPECT_EQ(defaults, row.defaultColors);
    }
}

// --- hardware descriptors ------------------------------------------------------------------

struct DisplayRow {
    // 1 for the 5, 10, 12 and 20 models and 2 for all the others. It is not the same as having a
    // text-block screen: TAVIRO5_100 is of kind 1 and has none.
    int32_t kind;
    // Columns and rows count characters, width and height count pixels. The monochrome models come
    // out at 6 by 8 pixels a character (240 / 40 and 64 / 8 for TAVIRO30_200), the colour models
    // at 8 by 8 (320 / 40 and 240 / 30). A portrait model swaps both pairs.
    int32_t columns;
    int32_t rows;
    int32_t width;
    int32_t height;
    int32_t colors;
    // Can be smaller than the character grid: TAVIRO60_200 has 40 by 16 characters but a
    // text-block screen of 20 by 8. Zero also means that IsTextDisplay must be false.
    int32_t textBlockColumns;  // 0: no text-block screen
    int32_t textBlockRows;
    bool alternativePalette;
    bool greyDither;
};

// A run of key numbers given by its first number and its length, so {10, 6} is keys 10 to 15. A
// negative first number means that the terminal has no such key object; a count of 0 means that
// the object exists but holds no keys.
struct KeyRange {
    int32_t first;
    int32_t count;
};
// expectKeys looks at the first number alone to recognise this value.
constexpr KeyRange kNone {-1, -1};

// What one model's hardware objects must report. For the LEDs, keys and index registers, -1 stands
// for an object that must be null, which is different from one that is present with a count of 0.
struct HardwareRow {
    const char* name;
    DisplayRow display;
    int32_t leds;  // -1: none
    KeyRange functionKeys;
    KeyRange keyboardKeys;
    // Can be a part of the function keys: TAVIRO60_200 has keys 1 to 16 and of these uses 10 to 15
    // here. The colour models have none.
    KeyRange keyFieldKeys;
    // Either absent or present and empty in all rows; {1, 0} expects the object to exist with no
    // keys in it.
    KeyRange macroKeys;
    int32_t indexRegisters;  // -1: none
    bool securityLevels;
};

const HardwareRow kHardwareRows[] = {
    {"TAVIRO5_100", {1, 16, 2, 96, 16, 2, 0, 0, false, false}, -1, {1, 4}, {1, 4}, {1, 4}, {1, 0},
     -1, false},
    {"TAVIRO10_200", {1, 20, 2, 120, 16, 2, 20, 2, false, false}, -1, {1, 3}, {1, 3}, {1, 3},
     {1, 0}, 8, true},
    {"TAVIRO20_200", {1, 20, 4, 120, 32, 2, 20, 4, false, false}, 5, {1, 5}, {1, 5}, {2, 3},
     {1, 0}, 8, true},
    {"TAVIRO30_200", {2, 40, 8, 240, 64, 2, 20, 4, false, false}, 16, {1, 8}, {1, 8}, {2, 6},
     {1, 0}, 8, true},
    {"TAVIRO60_200", {2, 40, 16, 240, 128, 2, 20, 8, false, false}, 16, {1, 16}, {1, 16}, {10, 6},
     {1, 0}, 8, true},
    {"TAVIRO67_400", {2, 40, 30, 320, 240, 16, 0, 0, true, false}, -1, kNone, kNone, kNone, kNone,
     8, true},
    {"TAVIRO67PORTRAIT_400", {2, 30, 40, 240, 320, 16, 0, 0, true, false}, -1, kNone, kNone,
     kNone, kNone, 8, true},
    {"TAVIRO69_400", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, -1, kNone, kNone, kNone,
     kNone, 8, true},
    {"TAVIRO69PORTRAIT_400", {2, 30, 40, 240, 320, 256, 0, 0, false, false}, -1, kNone, kNone,
     kNone, kNone, 8, true},
    {"TAVIRO70_200", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, 16, {1, 16}, {1, 16}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO71_200", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, 8, {1, 8}, {1, 8}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO90_200", {2, 80, 60, 640, 480, 256, 0, 0, false, false}, 20, {1, 22}, {1, 22}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO91_200", {2, 80, 60, 640, 480, 256, 0, 0, false, false}, -1, {0, 0}, {0, 0}, kNone,
     kNone, 8, true},
    {"TAVIRO30_300", {2, 40, 8, 240, 64, 2, 20, 4, false, false}, 16, {1, 8}, {1, 8}, {2, 6},
     {1, 0}, 8, true},
    {"TAVIRO60_300", {2, 40, 16, 240, 128, 2, 20, 8, false, false}, 16, {1, 16}, {1, 16}, {10, 6},
     {1, 0}, 8, true},
    {"TAVIRO70_300", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, 16, {1, 16}, {1, 16}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO71_300", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, 8, {1, 8}, {1, 8}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO90_300", {2, 80, 60, 640, 480, 256, 0, 0, false, false}, 20, {1, 22}, {1, 22}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO91_300", {2, 80, 60, 640, 480, 256, 0, 0, false, false}, -1, {0, 0}, {0, 0}, kNone,
     kNone, 8, true},
    {"TAVIRO10_400", {1, 20, 2, 120, 16, 2, 20, 2, false, false}, -1, {1, 3}, {1, 3}, {1, 3},
     {1, 0}, 8, true},
    {"TAVIRO12_400", {1, 20, 2, 120, 16, 2, 20, 2, false, false}, -1, {1, 3}, {1, 3}, {1, 3},
     {1, 0}, 8, true},
    {"TAVIRO20_400", {1, 20, 4, 120, 32, 2, 20, 4, false, false}, 5, {1, 5}, {1, 5}, {2, 3},
     {1, 0}, 8, true},
    {"TAVIRO30_400", {2, 40, 8, 240, 64, 2, 20, 4, false, false}, 16, {1, 8}, {1, 8}, {2, 6},
     {1, 0}, 8, true},
    {"TAVIRO60_400", {2, 40, 16, 240, 128, 2, 20, 8, false, false}, 16, {1, 16}, {1, 16}, {10, 6},
     {1, 0}, 8, true},
    {"TAVIRO70_400", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, 16, {1, 16}, {1, 16}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO71_400", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, 8, {1, 8}, {1, 8}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO90_400", {2, 80, 60, 640, 480, 256, 0, 0, false, false}, 20, {1, 22}, {1, 22}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO91_400", {2, 80, 60, 640, 480, 256, 0, 0, false, false}, -1, {0, 0}, {0, 0}, kNone,
     kNone, 8, true},
    {"TAVIRO30_410", {2, 40, 8, 240, 64, 2, 20, 4, false, false}, 16, {1, 8}, {1, 8}, {2, 6},
     {1, 0}, 8, true},
    {"TAVIRO60_410", {2, 40, 16, 240, 128, 2, 20, 8, false, false}, 16, {1, 16}, {1, 16}, {10, 6},
     {1, 0}, 8, true},
    {"TAVIRO67_410", {2, 40, 30, 320, 240, 16, 0, 0, true, false}, -1, kNone, kNone, kNone, kNone,
     8, true},
    {"TAVIRO67PORTRAIT_410", {2, 30, 40, 240, 320, 16, 0, 0, true, false}, -1, kNone, kNone,
     kNone, kNone, 8, true},
    {"TAVIRO69_410", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, -1, kNone, kNone, kNone,
     kNone, 8, true},
    {"TAVIRO69PORTRAIT_410", {2, 30, 40, 240, 320, 256, 0, 0, false, false}, -1, kNone, kNone,
     kNone, kNone, 8, true},
    {"TAVIRO70_410", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, 16, {1, 16}, {1, 16}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO71_410", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, 8, {1, 8}, {1, 8}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO90_410", {2, 80, 60, 640, 480, 256, 0, 0, false, false}, 20, {1, 22}, {1, 22}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO91_410", {2, 80, 60, 640, 480, 256, 0, 0, false, false}, -1, {0, 0}, {0, 0}, kNone,
     kNone, 8, true},
    {"TAVIRO12_420", {1, 20, 2, 120, 16, 2, 20, 2, false, false}, -1, {1, 3}, {1, 3}, {1, 3},
     {1, 0}, 8, true},
    {"TAVIRO20_420", {1, 20, 4, 120, 32, 2, 20, 4, false, false}, 5, {1, 5}, {1, 5}, {2, 3},
     {1, 0}, 8, true},
    {"TAVIRO30_420", {2, 40, 8, 240, 64, 2, 20, 4, false, false}, 16, {1, 8}, {1, 8}, {2, 6},
     {1, 0}, 8, true},
    {"TAVIRO60_420", {2, 40, 16, 240, 128, 2, 20, 8, false, false}, 16, {1, 16}, {1, 16}, {10, 6},
     {1, 0}, 8, true},
    {"TAVIRO67_420", {2, 40, 30, 320, 240, 16, 0, 0, true, false}, -1, kNone, kNone, kNone, kNone,
     8, true},
    {"TAVIRO67PORTRAIT_420", {2, 30, 40, 240, 320, 16, 0, 0, true, false}, -1, kNone, kNone,
     kNone, kNone, 8, true},
    {"TAVIRO41_420", {2, 40, 30, 320, 240, 16, 0, 0, true, true}, -1, kNone, kNone, kNone, kNone,
     8, true},
    {"TAVIRO41PORTRAIT_420", {2, 30, 40, 240, 320, 16, 0, 0, true, true}, -1, kNone, kNone, kNone,
     kNone, 8, true},
    {"TAVIRO69_420", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, -1, kNone, kNone, kNone,
     kNone, 8, true},
    {"TAVIRO69PORTRAIT_420", {2, 30, 40, 240, 320, 256, 0, 0, false, false}, -1, kNone, kNone,
     kNone, kNone, 8, true},
    {"TAVIRO70_420", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, 16, {1, 16}, {1, 16}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO71_420", {2, 40, 30, 320, 240, 256, 0, 0, false, false}, 8, {1, 8}, {1, 8}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO90_420", {2, 80, 60, 640, 480, 256, 0, 0, false, false}, 20, {1, 22}, {1, 22}, kNone,
     {1, 0}, 8, true},
    {"TAVIRO91_420", {2, 80, 60, 640, 480, 256, 0, 0, false, false}, -1, {0, 0}, {0, 0}, kNone,
     kNone, 8, true},
};

// Checks one of a terminal's four key objects against its range, with the text in which naming the
// object in failure output. It returns void so that ASSERT_NE can be used, and a fatal failure
// leaves just this function: the test goes on with the next key object.
void expectKeys(TFKey* keys, KeyRange range, const char* which)
{
    if (range.first < 0) {
        EXPECT_EQ(keys, nullptr) << which;
        // Nothing is left to compare, and going on would use the null pointer.
        return;
    }
    ASSERT_NE(keys, nullptr) << which;
    EXPECT_EQ(keys->GetFirstKeyNo(), range.first) << which;
    EXPECT_EQ(keys->GetKeyCount(), range.count) << which;
    // Keys 10 with a count of 6 end at 15. For an empty range the last number falls one below the
    // first: {1, 0} gives 0 and {0, 0} gives -1, so a loop from first to last runs zero times.
    EXPECT_EQ(keys->GetLastKeyNo(), range.first + range.count - 1) << which;
    EXPECT_EQ(keys->HasKeys(), range.count != 0) << which;
    EXPECT_EQ(keys->GetHardwareType(), 1) << which;
    EXPECT_FALSE(keys->IsSingleRow()) << which;
}

// Checks each hardware object first for being there or not, then for its numbers. Values that are
// the same for all models, such as the hardware types and the kinds, are written in the test and
// have no column in the table.
TEST_F(ModelCapabilities, HardwareMatchesTheTableOfEveryModel)
{
    for (const HardwareRow& row : kHardwareRows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Terminal> terminal = create(row.name);
        ASSERT_NE(terminal, nullptr);

        TDisplay* display = terminal->GetDisplay();
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetHardwareType(), 2);
        EXPECT_EQ(display->GetDisplayKind(), row.display.kind);
        EXPECT_EQ(display->GetCharacterColumns(), row.display.columns);
        EXPECT_EQ(display->GetCharacterRows(), row.display.rows);
        EXPECT_EQ(display->GetWidth(), row.display.width);
        EXPECT_EQ(display->GetHeight(), row.display.height);
        EXPECT_EQ(display->GetColorCount(), row.display.colors);
        // Derived from the columns and not from the display kind. TAVIRO30_200 is of kind 2 and
        // counts as a text display because it has 20 text columns.
        EXPECT_EQ(display->IsTextDisplay(), row.display.textBlockColumns != 0);
        EXPECT_EQ(display->GetTextColumns(), row.display.textBlockColumns);
        EXPECT_EQ(display->GetTextRows(), row.display.textBlockRows);
        EXPECT_EQ(display->UsesAlternativePalette(), row.display.alternativePalette);
        EXPECT_EQ(display->HasGreyDither(), row.display.greyDither);

        TLed* leds = terminal->GetLeds();
        // An absent LED object must be null. A model that returned an object with a count of 0
        // would fail here.
        if (row.leds < 0) {
            EXPECT_EQ(leds, nullptr);
        } else {
            ASSERT_NE(leds, nullptr);
            EXPECT_EQ(leds->GetLedCount(), row.leds);
            EXPECT_EQ(leds->GetHardwareType(), 7);
        }
        expectKeys(terminal->GetFunctionKeys(), row.functionKeys, "function keys");
        expectKeys(terminal->GetKeyboardKeys(), row.keyboardKeys, "keyboard keys");
        expectKeys(terminal->GetKeyFieldKeys(), row.keyFieldKeys, "key-field keys");
        // The failure text calls these expansion keys, so a message with that name points to the
        // macro key column of the row.
        expectKeys(terminal->GetMacroKeys(), row.macroKeys, "expansion keys");

        TIndexFunction* index = terminal->GetIndexFunction();
        // TAVIRO5_100 is the one row without index registers; the others expect 8.
        if (row.indexRegisters < 0) {
            EXPECT_EQ(index, nullptr);
        } else {
            ASSERT_NE(index, nullptr);
            EXPECT_EQ(index->GetKind(), 4);
            EXPECT_TRUE(index->IsPresent());
            EXPECT_EQ(index->GetCount(), row.indexRegisters);
        }
        // Not part of the table: all models, TAVIRO5_100 included, must have this object with a
        // count of 4.
        TTimeChFunction* timeChannels = terminal->GetTimeChFunction();
        ASSERT_NE(timeChannels, nullptr);
        EXPECT_EQ(timeChannels->GetKind(), 5);
        EXPECT_TRUE(timeChannels->IsPresent());
        EXPECT_EQ(timeChannels->GetCount(), 4);

        TFSecurityLevel* security = terminal->GetSecurityLevelField();
        // Compares presence with the row without ending the test, so the pointer has to be tested
        // again before it is used.
        EXPECT_EQ(security != nullptr, row.securityLevels);
        if (security) {
            // Compares addresses: the field must refer back to this very terminal and not to
            // another one of the same model.
            EXPECT_EQ(&security->GetTerminal(), terminal.get());
            // The same limits as for CheckSecurityLevel in the check test, asked through the field
            // object this time, so that both ways must agree on 0 to 8.
            for (int32_t level : {-1, 0, 8, 9}) {
                LevelField field(level);
                EXPECT_EQ(security->Check(field), level >= 0 && level <= 8 ? 0 : 1035) << level;
            }
        }
        // Every model of the catalogue has a front panel.
        EXPECT_NE(terminal->GetTerminalPainter(), nullptr);
    }
}

// --- versions and transfer messages --------------------------------------------------------

struct VersionRow {
    const char* name;
    // Written out for each row because it does not follow from the model name: TAVIRO5_100 answers
    // "Q50 V1.00", and a portrait model shows the number without any mark for its orientation.
    const char* versionText;
    // A pointer, because type_info objects cannot be copied. The object that typeid refers to
    // lasts until the program ends, so the table can hold its address.
    const std::type_info* messageClass;
    int32_t largestFrame;
    // Disk settings and the text-block screen flag are written by all but the text models.
    bool writesScreenFlags;
};

// Message class and largest frame go together: 100 for Q50_TransferMessage, 512 for
// Q300_TransferMessage and 1015 for TransferMessage4k. The rows ending in 200 and 300 use the
// second, those from 400 on the third.
const VersionRow kVersionRows[] = {
    {"TAVIRO5_100", "Q50 V1.00", &typeid(Q50_TransferMessage), 100, false},
    {"TAVIRO10_200", "TAVIRO 10 V2.00", &typeid(Q300_TransferMessage), 512, false},
    {"TAVIRO20_200", "TAVIRO 20 V2.00", &typeid(Q300_TransferMessage), 512, false},
    {"TAVIRO30_200", "TAVIRO 30 V2.00", &typeid(Q300_TransferMessage), 512, true},
    {"TAVIRO60_200", "TAVIRO 60 V2.00", &typeid(Q300_TransferMessage), 512, true},
    {"TAVIRO67_400", "TAVIRO 67 V4.00", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO67PORTRAIT_400", "TAVIRO 67 V4.00", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO69_400", "TAVIRO 69 V4.00", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO69PORTRAIT_400", "TAVIRO 69 V4.00", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO70_200", "TAVIRO 70 V2.00", &typeid(Q300_TransferMessage), 512, true},
    {"TAVIRO71_200", "TAVIRO 71 V2.00", &typeid(Q300_TransferMessage), 512, true},
    {"TAVIRO90_200", "TAVIRO 90 V2.00", &typeid(Q300_TransferMessage), 512, true},
    {"TAVIRO91_200", "TAVIRO 91 V2.00", &typeid(Q300_TransferMessage), 512, true},
    {"TAVIRO30_300", "TAVIRO 30 V3.00", &typeid(Q300_TransferMessage), 512, true},
    {"TAVIRO60_300", "TAVIRO 60 V3.00", &typeid(Q300_TransferMessage), 512, true},
    {"TAVIRO70_300", "TAVIRO 70 V3.00", &typeid(Q300_TransferMessage), 512, true},
    {"TAVIRO71_300", "TAVIRO 71 V3.00", &typeid(Q300_TransferMessage), 512, true},
    {"TAVIRO90_300", "TAVIRO 90 V3.00", &typeid(Q300_TransferMessage), 512, true},
    {"TAVIRO91_300", "TAVIRO 91 V3.00", &typeid(Q300_TransferMessage), 512, true},
    {"TAVIRO10_400", "TAVIRO 10 V4.00", &typeid(TransferMessage4k), 1015, false},
    {"TAVIRO12_400", "TAVIRO 12 V4.00", &typeid(TransferMessage4k), 1015, false},
    {"TAVIRO20_400", "TAVIRO 20 V4.00", &typeid(TransferMessage4k), 1015, false},
    {"TAVIRO30_400", "TAVIRO 30 V4.00", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO60_400", "TAVIRO 60 V4.00", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO70_400", "TAVIRO 70 V4.00", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO71_400", "TAVIRO 71 V4.00", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO90_400", "TAVIRO 90 V4.00", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO91_400", "TAVIRO 91 V4.00", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO30_410", "TAVIRO 30 V4.10", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO60_410", "TAVIRO 60 V4.10", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO67_410", "TAVIRO 67 V4.10", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO67PORTRAIT_410", "TAVIRO 67 V4.10", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO69_410", "TAVIRO 69 V4.10", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO69PORTRAIT_410", "TAVIRO 69 V4.10", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO70_410", "TAVIRO 70 V4.10", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO71_410", "TAVIRO 71 V4.10", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO90_410", "TAVIRO 90 V4.10", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO91_410", "TAVIRO 91 V4.10", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO12_420", "TAVIRO 12 V4.20", &typeid(TransferMessage4k), 1015, false},
    {"TAVIRO20_420", "TAVIRO 20 V4.20", &typeid(TransferMessage4k), 1015, false},
    {"TAVIRO30_420", "TAVIRO 30 V4.20", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO60_420", "TAVIRO 60 V4.20", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO67_420", "TAVIRO 67 V4.20", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO67PORTRAIT_420", "TAVIRO 67 V4.20", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO41_420", "TAVIRO 41 V4.20", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO41PORTRAIT_420", "TAVIRO 41 V4.20", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO69_420", "TAVIRO 69 V4.20", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO69PORTRAIT_420", "TAVIRO 69 V4.10", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO70_420", "TAVIRO 70 V4.20", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO71_420", "TAVIRO 71 V4.20", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO90_420", "TAVIRO 90 V4.20", &typeid(TransferMessage4k), 1015, true},
    {"TAVIRO91_420", "TAVIRO 91 V4.20", &typeid(TransferMessage4k), 1015, true},
};

TEST_F(ModelCapabilities, VersionAndMessageMatchTheTableOfEveryModel)
{
    for (const VersionRow& row : kVersionRows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Terminal> terminal = create(row.name);
        ASSERT_NE(terminal, nullptr);
        // Compares the characters. EXPECT_EQ on two char pointers would compare their addresses.
        EXPECT_STREQ(terminal->GetVersionText(), row.versionText);
        EXPECT_TRUE(terminal->CanCheckTerminalVersion());
        // One column serves this check and the next, so a model that writes one of the two but not
        // the other would need a second field in the row.
        EXPECT_EQ(terminal->WritesEmptyDiskSettings(), row.writesScreenFlags);
        EXPECT_EQ(terminal->WritesTextBlockScreenFlag(), row.writesScreenFlags);

        std::unique_ptr<TransferMessage> message = terminal->CreateTransferMessage();
        ASSERT_NE(message, nullptr);
        // typeid on the dereferenced pointer gives the class of the object itself, and the
        // comparison is exact: a class derived from the expected one would fail. A failure prints
        // just true or false, so the model name comes from the trace.
        EXPECT_TRUE(typeid(*message) == *row.messageClass);
        EXPECT_EQ(message->GetMaxFrameSize(), row.largestFrame);
        // The second message lives until the end of this statement, so both exist while their
        // addresses are compared. They can therefore be equal only if the terminal handed out the
        // same object twice.
        EXPECT_NE(terminal->CreateTransferMessage(), message) << "a new message every time";
    }
}

} // namespace
} // namespace td
