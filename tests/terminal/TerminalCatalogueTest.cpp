// The model table, its hidden models and the factory.

#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace td {
namespace {

// Checks the terminal model table from three sides: look-up by id, look-up by name, and the
// factory that turns either into a Terminal. The catalogue's flags are static state shared by the
// tests, so the fixture clears them before and after each one. A test normally calls startWith
// first, which writes its switches to an ini file and lets ReadModelSwitches set the flags, and
// only then asks for ids, names or objects. A failed look-up shows as id 0 or an empty name, and a
// model the factory refuses as a null pointer.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override { TerminalCatalogue::Clear(); }
    void TearDown() override { TerminalCatalogue::Clear(); }

    // Start-up with the given switches of section "General".
    void startWith(const std::vector<std::pair<std::string, std::string>>& switches)
    {
        SettingsStore settings(m_dir / "settings.ini");
        for (const auto& [name, value] : switches)
            settings.WriteProfileString("General", name, value);
        // The switches must be written before this call, since the flags are set here. An empty
        // list still needs the call: without it the flags of the TAVIRO line stay cleared and its
        // guarded models are refused.
        TerminalCatalogue::ReadModelSwitches(settings);
    }

    test::TempDir m_dir;
};

std::string lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The ids the factory creates in this edition.
std::vector<int32_t> taviroIds()
{
    std::vector<int32_t> ids;
    for (int32_t id = 87; id <= 140; ++id) {
        // 87 to 140 is 54 ids; 89 and 91 have no row in the table, which leaves the 52 the factory
        // test counts.
        if (id != 89 && id != 91)
            ids.push_back(id);
    }
    return ids;
}

TEST_F(Catalogue, FactoryCreatesExactlyTheTaviroModels)
{
    startWith({});
    const std::vector<int32_t> expected = taviroIds();
    ASSERT_EQ(expected.size(), 52u);
    // The range runs past both ends, so negative ids, 0, the ZEV ids below 87 and everything from
    // 141 to 300 must give null.
    for (int32_t id = -5; id <= 300; ++id) {
        std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(id);
        const bool created = terminal != nullptr;
        EXPECT_EQ(created, std::find(expected.begin(), expected.end(), id) != expected.end()) << id;
        if (terminal) {
            EXPECT_EQ(terminal->GetModelId(), id);
        }
    }
}

TEST_F(Catalogue, FactoryCreatesByNameWithoutRegardToCase)
{
    startWith({});
    for (int32_t id : taviroIds()) {
        const std::string name = TerminalCatalogue::GetModelName(id);
        ASSERT_FALSE(name.empty()) << id;
        // Both spellings must reach the same id, and the created object must report the spelling
        // of the table, not the one it was asked for.
        for (const std::string& spelling : {name, lower(name)}) {
            std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminalByName(spelling);
            ASSERT_NE(terminal, nullptr) << spelling;
            EXPECT_EQ(terminal->GetModelId(), id);
            EXPECT_EQ(terminal->GetModelName(), name);
        }
    }
    EXPECT_EQ(TerminalCatalogue::CreateTerminalByName("TAVIRO99_100"), nullptr);
    EXPECT_EQ(TerminalCatalogue::CreateTerminalByName(""), nullptr);
}

TEST_F(Catalogue, ZevModelsAreNamedButNeverCreated)
{
    startWith({});
    EXPECT_EQ(TerminalCatalogue::GetModelId("ZEVQ700_100"), 27);
    // The id is known and visible, so null here comes from the factory and not from a failed
    // look-up.
    EXPECT_EQ(TerminalCatalogue::CreateTerminal(27), nullptr);
    EXPECT_EQ(TerminalCatalogue::CreateTerminalByName("ZEVQ700_100"), nullptr);
}

TEST_F(Catalogue, OlderNamesAreFoundByNameOnly)
{
    startWith({});
    EXPECT_EQ(TerminalCatalogue::GetModelId("ZEV 10 4k"), 2);
    EXPECT_EQ(TerminalCatalogue::GetModelName(2), "ZEV10_21X");
    // Two blanks inside the name are part of it.
    EXPECT_EQ(TerminalCatalogue::GetModelId("ZEV 50  2.0"), 5);
    // With one blank the name matches no row and gives 0, so the look-up must not collapse blanks.
    EXPECT_EQ(TerminalCatalogue::GetModelId("ZEV 50 2.0"), 0);
    EXPECT_EQ(TerminalCatalogue::GetModelName(37), "ZEVQ900_100");
    // Id 37 answers to two names, but the look-up by id gives only ZEVQ900_100.
    EXPECT_EQ(TerminalCatalogue::GetModelId("NEV900_100"), 37);
    EXPECT_EQ(TerminalCatalogue::GetModelName(86), "MORVA-2000");
    EXPECT_EQ(TerminalCatalogue::GetModelId("zevq700_121P"), 86);
}

TEST_F(Catalogue, NameOfAnIdWithoutARowIsEmpty)
{
    startWith({});
    // Without a row the name look-up fell back to id 91, which has no row either, and
    // never returned.
    for (int32_t id : {0, -1, 41, 76, 85, 89, 91, 156, 157, 210, 100000})
        EXPECT_EQ(TerminalCatalogue::GetModelName(id), "") << id;
}

TEST_F(Catalogue, StartUpHidesTheSwitchedModelsOfOtherEditions)
{
    startWith({});
    const std::vector<std::pair<int32_t, const char*>> hidden = {
        {3, "ZEV12"},         {11, "ZEVQ150_400"},      {13, "ZEVQ150ET_410"},
        {22, "ZEVQ600T_600"}, {30, "ZEVQ700_120z"},     {52, "ZEVQ150ET_600"},
        {61, "ZEVQ910WEMO_600"}, {64, "ZEVQ600T_610"},  {143, "WY12_200"},
        {155, "WY90_4_200"},  {162, "WY90_4_210"},
    };
    for (const auto& [id, name] : hidden) {
        EXPECT_EQ(TerminalCatalogue::GetModelId(name), 0) << name;
        // Hidden models have no name to show (the look-up used to loop for ever).
        EXPECT_EQ(TerminalCatalogue::GetModelName(id), "") << id;
    }
    // The older names of a hidden id are hidden with it.
    EXPECT_EQ(TerminalCatalogue::GetModelId("SOL-12"), 0);
    // This edition shows its own line always.
    EXPECT_EQ(TerminalCatalogue::GetModelId("taviro30_420"), 129);
    EXPECT_EQ(TerminalCatalogue::GetModelId("TAVIRO71_200"), 99);
    // These two flags are set although no switch was passed, while FlagQ600T stays clear until its
    // switch says Yes.
    EXPECT_TRUE(TerminalCatalogue::IsFlagSet(TerminalCatalogue::FlagTaviro30_420));
    EXPECT_TRUE(TerminalCatalogue::IsFlagSet(TerminalCatalogue::FlagTaviro71));
    EXPECT_FALSE(TerminalCatalogue::IsFlagSet(TerminalCatalogue::FlagQ600T));
}

TEST_F(Catalogue, SwitchShowsItsModelsOnlyWhenExactlyYes)
{
    // One exact value and three near misses: lower case, upper case and a trailing blank. Q600T
    // governs two ids, 22 and 64, so both must appear together.
    startWith({{"Q600T", "Yes"}, {"SOL12E", "yes"}, {"WY-12", "YES"}, {"Q150_400", "Yes "}});
    EXPECT_EQ(TerminalCatalogue::GetModelId("ZEVQ600T_600"), 22);
    EXPECT_EQ(TerminalCatalogue::GetModelId("ZEVQ600T_610"), 64);
    EXPECT_EQ(TerminalCatalogue::GetModelName(22), "ZEVQ600T_600");
    EXPECT_EQ(TerminalCatalogue::GetModelId("ZEV12"), 0);
    EXPECT_EQ(TerminalCatalogue::GetModelId("WY12_200"), 0);
    EXPECT_EQ(TerminalCatalogue::GetModelId("ZEVQ150_400"), 0);
    // A visible ZEV model is still not created in this program.
    EXPECT_EQ(TerminalCatalogue::CreateTerminal(22), nullptr);
}

// There is no startWith here, so the test sees the flags as Clear left them in SetUp.
TEST_F(Catalogue, ClearedFlagsHideAndRefuseTheGuardedTaviroModels)
{
    EXPECT_EQ(TerminalCatalogue::GetModelId("taviro30_420"), 0);
    EXPECT_EQ(TerminalCatalogue::GetModelName(129), "");
    EXPECT_EQ(TerminalCatalogue::CreateTerminal(129), nullptr);
    for (int32_t id : {99, 105, 114, 124, 138})
        EXPECT_EQ(TerminalCatalogue::CreateTerminal(id), nullptr) << id;
    // TAVIRO71_420 is found by name while its line is switched off, but not created.
    EXPECT_EQ(TerminalCatalogue::GetModelId("TAVIRO71_420"), 138);
    EXPECT_EQ(TerminalCatalogue::CreateTerminalByName("TAVIRO71_420"), nullptr);
    // Id 140 is created even now, so the cleared flags block only the models they guard and not
    // the whole line.
    EXPECT_NE(TerminalCatalogue::CreateTerminal(140), nullptr);
}

} // namespace
} // namespace td
