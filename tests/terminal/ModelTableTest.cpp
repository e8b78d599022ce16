// The answers of every model the factory creates, checked against the model tables
// row by row, and the tree of model classes, each class against its parent.

#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "terminal/models/Taviro10.h"
#include "terminal/models/Taviro12.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro5.h"
#include "terminal/models/Taviro60.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/Taviro69.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro71.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/Taviro91.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace td {
namespace {

// Creates each model of the factory and compares its answers with rules written down here,
// independently of the model classes. A Model row holds what the rules work on: the number, the
// firmware and the portrait form. Each row of the flag and number tables pairs a Terminal method
// with a rule that computes the expected answer from such a row, and the table tests run every
// model against every rule. The last test creates nothing and checks the inheritance between the
// classes, including those the factory doesn't create. A new model needs a row in kModels, and the
// rules must then hold for it too.
struct Model {
    int32_t id;
    const char* name;
    // A pointer, because type_info can't be copied. The objects that typeid refers to last until
    // the program ends.
    const std::type_info* type;
    int number;    // 30 for the TAVIRO 30 models
    int firmware;  // 420 for firmware 4.20
    bool portrait;

    // True if the model's number is in the list. For TAVIRO71_410, in({71, 91}) is true whatever
    // the firmware, so rules that depend on the firmware test it separately.
    bool in(std::initializer_list<int> numbers) const
    {
        for (int n : numbers) {
            if (n == number)
                return true;
        }
        return false;
    }
};

// The 52 models of the factory, by id.
const Model kModels[] = {
    {87, "TAVIRO5_100", &typeid(TAVIRO5_100), 5, 100, false},
    {88, "TAVIRO10_200", &typeid(TAVIRO10_200), 10, 200, false},
    {90, "TAVIRO20_200", &typeid(TAVIRO20_200), 20, 200, false},
    {92, "TAVIRO30_200", &typeid(TAVIRO30_200), 30, 200, false},
    {93, "TAVIRO60_200", &typeid(TAVIRO60_200), 60, 200, false},
    {94, "TAVIRO67_400", &typeid(TAVIRO67_400), 67, 400, false},
    {95, "TAVIRO67PORTRAIT_400", &typeid(TAVIRO67PORTRAIT_400), 67, 400, true},
    {96, "TAVIRO69_400", &typeid(TAVIRO69_400), 69, 400, false},
    {97, "TAVIRO69PORTRAIT_400", &typeid(TAVIRO69PORTRAIT_400), 69, 400, true},
    {98, "TAVIRO70_200", &typeid(TAVIRO70_200), 70, 200, false},
    {99, "TAVIRO71_200", &typeid(TAVIRO71_200), 71, 200, false},
    {100, "TAVIRO90_200", &typeid(TAVIRO90_200), 90, 200, false},
    {101, "TAVIRO91_200", &typeid(TAVIRO91_200), 91, 200, false},
    {102, "TAVIRO30_300", &typeid(TAVIRO30_300), 30, 300, false},
    {103, "TAVIRO60_300", &typeid(TAVIRO60_300), 60, 300, false},
    {104, "TAVIRO70_300", &typeid(TAVIRO70_300), 70, 300, false},
    {105, "TAVIRO71_300", &typeid(TAVIRO71_300), 71, 300, false},
    {106, "TAVIRO90_300", &typeid(TAVIRO90_300), 90, 300, false},
    {107, "TAVIRO91_300", &typeid(TAVIRO91_300), 91, 300, false},
    {108, "TAVIRO10_400", &typeid(TAVIRO10_400), 10, 400, false},
    {109, "TAVIRO12_400", &typeid(TAVIRO12_400), 12, 400, false},
    {110, "TAVIRO20_400", &typeid(TAVIRO20_400), 20, 400, false},
    {111, "TAVIRO30_400", &typeid(TAVIRO30_400), 30, 400, false},
    {112, "TAVIRO60_400", &typeid(TAVIRO60_400), 60, 400, false},
    {113, "TAVIRO70_400", &typeid(TAVIRO70_400), 70, 400, false},
    {114, "TAVIRO71_400", &typeid(TAVIRO71_400), 71, 400, false},
    {115, "TAVIRO90_400", &typeid(TAVIRO90_400), 90, 400, false},
    {116, "TAVIRO91_400", &typeid(TAVIRO91_400), 91, 400, false},
    {117, "TAVIRO30_410", &typeid(TAVIRO30_410), 30, 410, false},
    {118, "TAVIRO60_410", &typeid(TAVIRO60_410), 60, 410, false},
    {119, "TAVIRO67_410", &typeid(TAVIRO67_410), 67, 410, false},
    {120, "TAVIRO67PORTRAIT_410", &typeid(TAVIRO67PORTRAIT_410), 67, 410, true},
    {121, "TAVIRO69_410", &typeid(TAVIRO69_410), 69, 410, false},
    {122, "TAVIRO69PORTRAIT_410", &typeid(TAVIRO69PORTRAIT_410), 69, 410, true},
    {123, "TAVIRO70_410", &typeid(TAVIRO70_410), 70, 410, false},
    {124, "TAVIRO71_410", &typeid(TAVIRO71_410), 71, 410, false},
    {125, "TAVIRO90_410", &typeid(TAVIRO90_410), 90, 410, false},
    {126, "TAVIRO91_410", &typeid(TAVIRO91_410), 91, 410, false},
    {127, "TAVIRO12_420", &typeid(TAVIRO12_420), 12, 420, false},
    {128, "TAVIRO20_420", &typeid(TAVIRO20_420), 20, 420, false},
    {129, "TAVIRO30_420", &typeid(TAVIRO30_420), 30, 420, false},
    {130, "TAVIRO60_420", &typeid(TAVIRO60_420), 60, 420, false},
    {131, "TAVIRO67_420", &typeid(TAVIRO67_420), 67, 420, false},
    {132, "TAVIRO67PORTRAIT_420", &typeid(TAVIRO67PORTRAIT_420), 67, 420, true},
    {133, "TAVIRO41_420", &typeid(TAVIRO41_420), 41, 420, false},
    {134, "TAVIRO41PORTRAIT_420", &typeid(TAVIRO41PORTRAIT_420), 41, 420, true},
    {135, "TAVIRO69_420", &typeid(TAVIRO69_420), 69, 420, false},
    {136, "TAVIRO69PORTRAIT_420", &typeid(TAVIRO69PORTRAIT_420), 69, 420, true},
    {137, "TAVIRO70_420", &typeid(TAVIRO70_420), 70, 420, false},
    {138, "TAVIRO71_420", &typeid(TAVIRO71_420), 71, 420, false},
    {139, "TAVIRO90_420", &typeid(TAVIRO90_420), 90, 420, false},
    {140, "TAVIRO91_420", &typeid(TAVIRO91_420), 91, 420, false},
};

// The models with big colour displays and the newer feature set.
bool isWideModel(const Model& m)
{
    // Leaves out the numbers 5, 10, 12 and 20. The rules below combine this with a firmware limit,
    // as not every wide model has the newer features: TAVIRO30_200 is wide but has no resizable
    // fonts.
    return m.in({30, 60, 67, 69, 41, 70, 71, 90, 91});
}

// One flag method and the rule for it. The operation text serves the failure message, since a
// method pointer can't be printed as a name.
struct FlagRow {
    const char* operation;
    // A call through this pointer still reaches the override of the object's own class if the
    // method is virtual. It takes no const methods, so the terminals in the tests are not const.
    bool (Terminal::*answer)();
    std::function<bool(const Model&)> expected;
};

// One row per capability flag: the models that answer true.
const FlagRow kFlagRows[] = {
    {"IsSmallModel", &Terminal::IsSmallModel, [](const Model& m) { return m.number == 5; }},
    {"SupportsUpload", &Terminal::SupportsUpload, [](const Model& m) { return m.number != 5; }},
    {"SupportsSetClock", &Terminal::SupportsSetClock, [](const Model& m) { return m.number != 5; }},
    {"CanStopTransfer", &Terminal::CanStopTransfer, [](const Model& m) { return m.number != 5; }},
    {"AllowsEventIOKind5", &Terminal::AllowsEventIOKind5,
     [](const Model& m) { return isWideModel(m) && m.firmware >= 300; }},
    {"GetDefaultEditInsertKeyField", &Terminal::GetDefaultEditInsertKeyField,
     [](const Model& m) { return !m.in({5, 10, 12}); }},
    {"HasReservedFlagA", &Terminal::HasReservedFlagA, [](const Model&) { return true; }},
    {"SupportsSendOptions", &Terminal::SupportsSendOptions,
     [](const Model& m) { return m.number != 5; }},
    {"GetAutoModeSwitchDefault", &Terminal::GetAutoModeSwitchDefault,
     [](const Model&) { return true; }},
    {"ForcesAutoModeSwitch", &Terminal::ForcesAutoModeSwitch,
     [](const Model& m) {
         // TAVIRO71_400 and TAVIRO67_400 are forced, TAVIRO71_410 and TAVIRO67_410 no longer.
         // TAVIRO41_420 is not forced either, as its number is in neither list.
         return (m.in({71, 91}) && m.firmware >= 200 && m.firmware <= 400) ||
                (m.in({67, 69}) && m.firmware == 400);
     }},
    {"SupportsAutoModeSwitch", &Terminal::SupportsAutoModeSwitch,
     [](const Model& m) {
         // The exact opposite of the rule for ForcesAutoModeSwitch: each model either forces the
         // switch or supports it as a choice. The condition is written out twice, so a change to
         // one rule has to be made in the other as well.
         return !((m.in({71, 91}) && m.firmware >= 200 && m.firmware <= 400) ||
                  (m.in({67, 69}) && m.firmware == 400));
     }},
    {"HasReservedFlagB", &Terminal::HasReservedFlagB, [](const Model&) { return true; }},
    {"SupportsPartialSend", &Terminal::SupportsPartialSend,
     [](const Model& m) { return m.number != 5; }},
    {"SupportsSpeedNegotiation", &Terminal::SupportsSpeedNegotiation,
     [](const Model&) { return true; }},
    {"SupportsModemTransfer", &Terminal::SupportsModemTransfer,
     [](const Model& m) { return m.firmware >= 400; }},
    {"SupportsTwoControllers", &Terminal::SupportsTwoControllers,
     [](const Model& m) { return m.firmware >= 400; }},
    {"SupportsInternalVariables", &Terminal::SupportsInternalVariables,
     [](const Model& m) { return m.firmware == 420 && m.number != 20; }},
    {"SupportsResizableFonts", &Terminal::SupportsResizableFonts,
     [](const Model& m) { return isWideModel(m) && m.firmware >= 400; }},
    {"SupportsSymbolScaling", &Terminal::SupportsSymbolScaling,
     [](const Model& m) { return isWideModel(m) && m.firmware >= 400; }},
    {"HasScalingOption", &Terminal::HasScalingOption,
     [](const Model& m) { return m.in({90, 91}) && m.firmware >= 400; }},
    {"PaintsBackgroundFirst", &Terminal::PaintsBackgroundFirst,
     [](const Model& m) { return !(isWideModel(m) && m.firmware >= 400); }},
    {"IsPortrait", &Terminal::IsPortrait, [](const Model& m) { return m.portrait; }},
    {"SendsOrientation", &Terminal::SendsOrientation,
     [](const Model& m) { return m.in({67, 69, 41}); }},
    {"HasLongSetupRecord", &Terminal::HasLongSetupRecord,
     [](const Model& m) { return m.in({5, 10, 12}); }},
    {"ComputesObjectSizes", &Terminal::ComputesObjectSizes,
     [](const Model& m) { return m.number != 5; }},
    {"IsBrandTaviro", &Terminal::IsBrandTaviro, [](const Model&) { return true; }},
    {"IsBrandVonn", &Terminal::IsBrandVonn, [](const Model&) { return false; }},
    {"IsBrandKrt", &Terminal::IsBrandKrt, [](const Model&) { return false; }},
    {"IsBrandHn", &Terminal::IsBrandHn, [](const Model&) { return false; }},
    {"IsBrandWy", &Terminal::IsBrandWy, [](const Model&) { return false; }},
    {"IsBrandLr", &Terminal::IsBrandLr, [](const Model&) { return false; }},
    {"IsBrandZev", &Terminal::IsBrandZev, [](const Model&) { return false; }},
};

// The same pairing as FlagRow for methods that return a number. It is a type of its own because
// the method pointers have different return types.
struct NumberRow {
    const char* operation;
    int32_t (Terminal::*answer)();
    std::function<int32_t(const Model&)> expected;
};

// Where a rule chains conditions, the first that holds decides. For GetMaxDynamicObjectsPerBlock,
// number 5 gives 4, numbers 90 and 91 give 256, and the others give 0.
const NumberRow kNumberRows[] = {
    {"GetMaxDynamicObjectsPerBlock", &Terminal::GetMaxDynamicObjectsPerBlock,
     [](const Model& m) { return m.number == 5 ? 4 : m.in({90, 91}) ? 256 : 0; }},
    {"GetIOReferenceSize", &Terminal::GetIOReferenceSize, [](const Model&) { return 18; }},
    {"GetGraphicExtraSize", &Terminal::GetGraphicExtraSize, [](const Model&) { return 2; }},
    {"GetRecordExtraSize", &Terminal::GetRecordExtraSize, [](const Model&) { return 1; }},
    {"GetRecordSizePartA", &Terminal::GetRecordSizePartA, [](const Model&) { return 28; }},
    {"GetRecordSizePartB", &Terminal::GetRecordSizePartB, [](const Model&) { return 16; }},
    {"GetRecordSizePartC", &Terminal::GetRecordSizePartC, [](const Model&) { return 10; }},
    {"GetRecordSizePartD", &Terminal::GetRecordSizePartD, [](const Model&) { return 2; }},
    {"GetRecordSizePartE", &Terminal::GetRecordSizePartE, [](const Model&) { return 2; }},
    {"GetXBC128EMinimum", &Terminal::GetXBC128EMinimum,
     [](const Model& m) {
         // The numbers 60, 67, 69, 41 and 91 fall through to 0. So 90 and 91 differ here (46 and
         // 0), although they agree in most other rules, and so do 70 and 71 (40 and 8).
         return m.in({5, 10, 12, 20, 30, 70}) ? 40 : m.number == 71 ? 8 : m.number == 90 ? 46 : 0;
     }},
    {"GetReservedConstant", &Terminal::GetReservedConstant, [](const Model&) { return 0; }},
};

// Three numbers have a family name shared by all their firmwares: TAVIRO71_200 and TAVIRO71_420
// both give "TAVIRO 71". For the others the family name is the full model name, so TAVIRO30_400
// and TAVIRO30_410 count as two families.
std::string expectedFamily(const Model& m)
{
    if (m.number == 12)
        return "T12";
    if (m.number == 71)
        return "TAVIRO 71";
    if (m.number == 91)
        return "TAVIRO 91";
    return m.name;
}

// Which IO data type bits the model accepts.
bool expectedIOKind(const Model& m, uint32_t bit)
{
    // Must be tested before the firmware, as TAVIRO5_100 would otherwise fall under the wider rule
    // at the end. The accepted bits add up to 0x5F; bit 32 is missing between 16 and 64.
    if (m.number == 5)
        return bit == 1 || bit == 2 || bit == 4 || bit == 8 || bit == 16 || bit == 64;
    // From firmware 4.00 on all 32 bits are accepted, including those that no rule here mentions.
    if (m.firmware >= 400)
        return true;
    // The older models refuse four bits. 0x40000 lies between them and is accepted, so this is not
    // a plain upper limit.
    return bit != 0x10000 && bit != 0x20000 && bit != 0x80000 && bit != 0x100000;
}

// Puts the catalogue into the same state before each table test: cleared, then with the switches
// read from a file in a new temp dir. The switches are shared by the whole test program, so
// TearDown clears them for the tests that follow.
class ModelTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        TerminalCatalogue::Clear();
        // The store is a temporary that lives for this call. The shared SettingsStore::Instance()
        // stays as it is, unlike in tests that call UseFile.
        TerminalCatalogue::ReadModelSwitches(SettingsStore(m_dir / "settings.ini"));
    }
    void TearDown() override { TerminalCatalogue::Clear(); }

    test::TempDir m_dir;
};

TEST_F(ModelTable, EveryModelIsItsOwnClassWithItsIdAndName)
{
    for (const Model& m : kModels) {
        SCOPED_TRACE(m.name);
        std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(m.id);
        // Ends the whole test at the first model that can't be created, since the lines below use
        // the pointer. The EXPECT checks go on after a failure and so report every wrong answer in
        // one run.
        ASSERT_NE(terminal, nullptr);
        // typeid on the object gives the class it was created as, not Terminal. The comparison is
        // exact: if the factory returned the parent class or a derived one for an id, this would
        // fail.
        EXPECT_TRUE(typeid(*terminal) == *m.type);
        EXPECT_EQ(terminal->GetModelId(), m.id);
        EXPECT_EQ(terminal->GetModelName(), m.name);
        EXPECT_EQ(terminal->GetFamilyName(), expectedFamily(m));
        EXPECT_EQ(terminal->GetSeriesName(), m.number == 5 ? "Q50 v1.0" : "Q-series");
        // An exact comparison is fine here, because 1.0 has an exact floating-point form.
        EXPECT_EQ(terminal->GetScaleFactor(), 1.0);
    }
}

TEST_F(ModelTable, FlagsMatchTheTableOfEveryModel)
{
    for (const Model& m : kModels) {
        // One terminal answers all rows in turn, so the result of a row may not depend on which
        // methods were called before it.
        std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(m.id);
        ASSERT_NE(terminal, nullptr) << m.name;
        for (const FlagRow& row : kFlagRows)
            EXPECT_EQ(((*terminal).*row.answer)(), row.expected(m))
                << m.name << " " << row.operation;
    }
}

TEST_F(ModelTable, ConstantsMatchTheTableOfEveryModel)
{
    for (const Model& m : kModels) {
        std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(m.id);
        ASSERT_NE(terminal, nullptr) << m.name;
        // The rule receives the table row and not the terminal, so the expected number can't be
        // taken from the class under test.
        for (const NumberRow& row : kNumberRows)
            EXPECT_EQ(((*terminal).*row.answer)(), row.expected(m))
                << m.name << " " << row.operation;
    }
}

TEST_F(ModelTable, IOKindsMatchTheTableOfEveryModel)
{
    for (const Model& m : kModels) {
        std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(m.id);
        ASSERT_NE(terminal, nullptr) << m.name;
        // Walks through the 32 single bits from 1 to 0x80000000. The next shift pushes the bit out
        // and leaves 0, which ends the loop; this relies on the unsigned type, whose shift drops
        // the top bit. Combined bits are not asked for.
        for (uint32_t bit = 1; bit != 0; bit <<= 1)
            EXPECT_EQ(terminal->IsIOKindSupported(bit), expectedIOKind(m, bit))
                << m.name << " bit 0x" << std::hex << bit;
    }
}

TEST_F(ModelTable, PortConfigAcceptsOnlyTheValueOne)
{
    for (const Model& m : kModels) {
        std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(m.id);
        ASSERT_NE(terminal, nullptr) << m.name;
        // 0 and 2 are the direct neighbours of the accepted value, so a range check or a mere test
        // for non-zero would fail.
        for (int32_t value : {-1, 0, 1, 2, 115})
            EXPECT_EQ(terminal->IsPortConfigValueValid(value), value == 1)
                << m.name << " " << value;
    }
}

// Compares the alias Base with the expected parent and also checks the real inheritance. Both are
// needed. is_base_of alone would accept a grandparent, and the alias alone could name a class that
// isn't a base. A class that declares no alias of its own inherits its parent's: TAVIRO30_420
// would then report TAVIRO30_400 instead of TAVIRO30_410, and the check would fail.
template <typename Class, typename Parent>
bool parentIs()
{
    return std::is_same_v<typename Class::Base, Parent> && std::is_base_of_v<Parent, Class>;
}

// Walks through the model classes, each against its direct parent, and prints the class name on a
// failure. An answer that a class doesn't override comes from the parent checked here, so moving a
// class changes what it inherits and this line together. The results are compile-time constants,
// but EXPECT_TRUE lets one run report every wrong parent.
TEST(ModelTree, EveryClassDerivesFromTheModelItContinues)
{
    // The inner parentheses are needed: without them the preprocessor would take the comma between
    // the template arguments as a separator of macro arguments.
    EXPECT_TRUE((parentIs<ZEV50_230, Terminal>())) << "ZEV50_230";
    EXPECT_TRUE((parentIs<ZEV50_300, ZEV50_230>())) << "ZEV50_300";
    EXPECT_TRUE((parentIs<ZEV90_100, ZEV50_300>())) << "ZEV90_100";
    EXPECT_TRUE((parentIs<ZEV90_110, ZEV90_100>())) << "ZEV90_110";
    EXPECT_TRUE((parentIs<ZEVQ700_100, ZEV90_110>())) << "ZEVQ700_100";
    EXPECT_TRUE((parentIs<ZEVQ700_110, ZEVQ700_100>())) << "ZEVQ700_110";
    EXPECT_TRUE((parentIs<ZEVQ700_120, ZEVQ700_110>())) << "ZEVQ700_120";
    // The chain crosses from one number to the next: this class continues ZEVQ700_120, so an
    // override made in the ZEVQ700 classes above also reaches the 300, 200 and 100 models.
    EXPECT_TRUE((parentIs<ZEVQ300_100, ZEVQ700_120>())) << "ZEVQ300_100";
    EXPECT_TRUE((parentIs<ZEVQ200_100, ZEVQ300_100>())) << "ZEVQ200_100";
    EXPECT_TRUE((parentIs<TAVIRO20_100, ZEVQ200_100>())) << "TAVIRO20_100";
    EXPECT_TRUE((parentIs<ZEVQ200_400, TAVIRO20_100>())) << "ZEVQ200_400";
    EXPECT_TRUE((parentIs<TAVIRO20_200, ZEVQ200_400>())) << "TAVIRO20_200";
    EXPECT_TRUE((parentIs<TAVIRO20_400, TAVIRO20_200>())) << "TAVIRO20_400";
    EXPECT_TRUE((parentIs<TAVIRO20_420, TAVIRO20_400>())) << "TAVIRO20_420";
    // A side branch that leaves at ZEVQ200_400. Changes in TAVIRO20_200 and later reach neither
    // the 10 and 12 models nor TAVIRO5_100, which comes from this branch as well.
    EXPECT_TRUE((parentIs<ZEVQ100_400, ZEVQ200_400>())) << "ZEVQ100_400";
    EXPECT_TRUE((parentIs<TAVIRO10_200, ZEVQ100_400>())) << "TAVIRO10_200";
    EXPECT_TRUE((parentIs<TAVIRO10_400, TAVIRO10_200>())) << "TAVIRO10_400";
    EXPECT_TRUE((parentIs<TAVIRO12_400, TAVIRO10_400>())) << "TAVIRO12_400";
    EXPECT_TRUE((parentIs<TAVIRO12_420, TAVIRO12_400>())) << "TAVIRO12_420";
    EXPECT_TRUE((parentIs<ZEVQ50_100, ZEVQ100_400>())) << "ZEVQ50_100";
    // The numbers in the names don't give the order of descent: this class for firmware 1.00
    // stands below ZEVQ100_400.
    EXPECT_TRUE((parentIs<TAVIRO5_100, ZEVQ50_100>())) << "TAVIRO5_100";
    EXPECT_TRUE((parentIs<ZEVQ300_110, ZEVQ300_100>())) << "ZEVQ300_110";
    EXPECT_TRUE((parentIs<TAVIRO30_100, ZEVQ300_110>())) << "TAVIRO30_100";
    EXPECT_TRUE((parentIs<ZEVQ300_400, TAVIRO30_100>())) << "ZEVQ300_400";
    EXPECT_TRUE((parentIs<TAVIRO30_200, ZEVQ300_400>())) << "TAVIRO30_200";
    EXPECT_TRUE((parentIs<TAVIRO30_300, TAVIRO30_200>())) << "TAVIRO30_300";
    EXPECT_TRUE((parentIs<TAVIRO30_400, TAVIRO30_300>())) << "TAVIRO30_400";
    EXPECT_TRUE((parentIs<TAVIRO30_410, TAVIRO30_400>())) << "TAVIRO30_410";
    EXPECT_TRUE((parentIs<TAVIRO30_420, TAVIRO30_410>())) << "TAVIRO30_420";
    // Branches off at ZEVQ300_400, so the 60 models run beside the TAVIRO30 classes from 200 on
    // and inherit nothing from them. What both should share belongs in ZEVQ300_400 or above.
    EXPECT_TRUE((parentIs<ZEVQ600_400, ZEVQ300_400>())) << "ZEVQ600_400";
    EXPECT_TRUE((parentIs<TAVIRO60_200, ZEVQ600_400>())) << "TAVIRO60_200";
    EXPECT_TRUE((parentIs<TAVIRO60_300, TAVIRO60_200>())) << "TAVIRO60_300";
    EXPECT_TRUE((parentIs<TAVIRO60_400, TAVIRO60_300>())) << "TAVIRO60_400";
    EXPECT_TRUE((parentIs<TAVIRO60_410, TAVIRO60_400>())) << "TAVIRO60_410";
    EXPECT_TRUE((parentIs<TAVIRO60_420, TAVIRO60_410>())) << "TAVIRO60_420";
    // Starts the second branch below ZEVQ700_120, beside ZEVQ300_100. The 70, 71, 67, 41, 69, 90
    // and 91 models come from here.
    EXPECT_TRUE((parentIs<ZEVQ700_120z, ZEVQ700_120>())) << "ZEVQ700_120z";
    EXPECT_TRUE((parentIs<ZEVQ700_121p, ZEVQ700_120z>())) << "ZEVQ700_121p";
    EXPECT_TRUE((parentIs<ZEVQ700_200, ZEVQ700_120z>())) << "ZEVQ700_200";
    EXPECT_TRUE((parentIs<ZEVQ700_400, ZEVQ700_200>())) << "ZEVQ700_400";
    EXPECT_TRUE((parentIs<TAVIRO70_200, ZEVQ700_400>())) << "TAVIRO70_200";
    EXPECT_TRUE((parentIs<TAVIRO70_300, TAVIRO70_200>())) << "TAVIRO70_300";
    EXPECT_TRUE((parentIs<TAVIRO70_400, TAVIRO70_300>())) << "TAVIRO70_400";
    EXPECT_TRUE((parentIs<TAVIRO70_410, TAVIRO70_400>())) << "TAVIRO70_410";
    EXPECT_TRUE((parentIs<TAVIRO70_420, TAVIRO70_410>())) << "TAVIRO70_420";
    // Goes back to ZEVQ700_200, so the 71 models share that class with the 70 models but not
    // ZEVQ700_400 or anything in TAVIRO70.
    EXPECT_TRUE((parentIs<ZEVQ710_200, ZEVQ700_200>())) << "ZEVQ710_200";
    EXPECT_TRUE((parentIs<ZEVQ710_400, ZEVQ710_200>())) << "ZEVQ710_400";
    EXPECT_TRUE((parentIs<TAVIRO71_200, ZEVQ710_400>())) << "TAVIRO71_200";
    EXPECT_TRUE((parentIs<TAVIRO71_300, TAVIRO71_200>())) << "TAVIRO71_300";
    EXPECT_TRUE((parentIs<TAVIRO71_400, TAVIRO71_300>())) << "TAVIRO71_400";
    EXPECT_TRUE((parentIs<TAVIRO71_410, TAVIRO71_400>())) << "TAVIRO71_410";
    EXPECT_TRUE((parentIs<TAVIRO71_420, TAVIRO71_410>())) << "TAVIRO71_420";
    // The 67 models continue TAVIRO71_400, not a 70 or 60 model. They inherit what the 71 models
    // answer up to firmware 4.00, while overrides in TAVIRO71_410 don't reach them.
    EXPECT_TRUE((parentIs<TAVIRO67_400, TAVIRO71_400>())) << "TAVIRO67_400";
    EXPECT_TRUE((parentIs<TAVIRO67PORTRAIT_400, TAVIRO67_400>())) << "TAVIRO67PORTRAIT_400";
    EXPECT_TRUE((parentIs<TAVIRO67PORTRAIT_410, TAVIRO67PORTRAIT_400>())) << "TAVIRO67PORTRAIT_410";
    EXPECT_TRUE((parentIs<TAVIRO67PORTRAIT_420, TAVIRO67PORTRAIT_410>())) << "TAVIRO67PORTRAIT_420";
    // Continues the upright-free line from TAVIRO67_400, not the portrait classes. The two forms
    // separate at 400 and run side by side, so a change for firmware 4.10 made here doesn't reach
    // TAVIRO67PORTRAIT_410 and has to be made there too.
    EXPECT_TRUE((parentIs<TAVIRO67_410, TAVIRO67_400>())) << "TAVIRO67_410";
    EXPECT_TRUE((parentIs<TAVIRO67_420, TAVIRO67_410>())) << "TAVIRO67_420";
    // The 41 models hang below TAVIRO67_420, and their portrait class below TAVIRO41_420. Here the
    // portrait form does inherit from the landscape class of its own firmware.
    EXPECT_TRUE((parentIs<TAVIRO41_420, TAVIRO67_420>())) << "TAVIRO41_420";
    EXPECT_TRUE((parentIs<TAVIRO41PORTRAIT_420, TAVIRO41_420>())) << "TAVIRO41PORTRAIT_420";
    // The 69 models leave the 67 line at 400 and split into landscape and portrait in the same
    // way, which makes four parallel lines for firmware 4.10.
    EXPECT_TRUE((parentIs<TAVIRO69_400, TAVIRO67_400>())) << "TAVIRO69_400";
    EXPECT_TRUE((parentIs<TAVIRO69PORTRAIT_400, TAVIRO69_400>())) << "TAVIRO69PORTRAIT_400";
    EXPECT_TRUE((parentIs<TAVIRO69PORTRAIT_410, TAVIRO69PORTRAIT_400>())) << "TAVIRO69PORTRAIT_410";
    EXPECT_TRUE((parentIs<TAVIRO69PORTRAIT_420, TAVIRO69PORTRAIT_410>())) << "TAVIRO69PORTRAIT_420";
    EXPECT_TRUE((parentIs<TAVIRO69_410, TAVIRO69_400>())) << "TAVIRO69_410";
    EXPECT_TRUE((parentIs<TAVIRO69_420, TAVIRO69_410>())) << "TAVIRO69_420";
    EXPECT_TRUE((parentIs<ZEVQ900_100, ZEVQ700_200>())) << "ZEVQ900_100";
    EXPECT_TRUE((parentIs<ZEVQ900_400, ZEVQ900_100>())) << "ZEVQ900_400";
    EXPECT_TRUE((parentIs<TAVIRO90_200, ZEVQ900_400>())) << "TAVIRO90_200";
    EXPECT_TRUE((parentIs<TAVIRO90_300, TAVIRO90_200>())) << "TAVIRO90_300";
    EXPECT_TRUE((parentIs<TAVIRO90_400, TAVIRO90_300>())) << "TAVIRO90_400";
    EXPECT_TRUE((parentIs<TAVIRO90_410, TAVIRO90_400>())) << "TAVIRO90_410";
    EXPECT_TRUE((parentIs<TAVIRO90_420, TAVIRO90_410>())) << "TAVIRO90_420";
    // The 91 models leave at ZEVQ900_400, beside TAVIRO90_200, so what TAVIRO90_400 adds for its
    // firmware must be repeated in TAVIRO91_400.
    EXPECT_TRUE((parentIs<ZEVQ910_400, ZEVQ900_400>())) << "ZEVQ910_400";
    EXPECT_TRUE((parentIs<TAVIRO91_200, ZEVQ910_400>())) << "TAVIRO91_200";
    EXPECT_TRUE((parentIs<TAVIRO91_300, TAVIRO91_200>())) << "TAVIRO91_300";
    EXPECT_TRUE((parentIs<TAVIRO91_400, TAVIRO91_300>())) << "TAVIRO91_400";
    EXPECT_TRUE((parentIs<TAVIRO91_410, TAVIRO91_400>())) << "TAVIRO91_410";
    EXPECT_TRUE((parentIs<TAVIRO91_420, TAVIRO91_410>())) << "TAVIRO91_420";
}

} // namespace
} // namespace td
