// Brand and edition texts, edition features and card types, and the model catalogue.

#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "terminal/models/Taviro30.h"
#include "platform/SettingsStore.h"
#include "support/ProjectWithTerminal.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace td {
namespace {

// Checks the lookups by id or index: edition texts, brand texts, feature flags, card types and the
// model catalogue. The edition texts follow the current terminal, which a ProjectWithTerminal sets
// for the length of its scope, while the brand texts are asked for without one. SetUp gives each
// test a settings file of its own, clears the catalogue and then reads the model switches, so
// nothing carries over from an earlier test; TearDown clears the catalogue again. The catalogue
// tests collect the entries by counting the index up from 0 until GetCatalogueModel returns false.
class Edition : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the switches are read, because Instance() below has to be the store on
        // this test's own file.
        SettingsStore::UseFile(m_dir / "settings.ini");
        TerminalCatalogue::Clear();
        TerminalCatalogue::ReadModelSwitches(SettingsStore::Instance());
    }
    void TearDown() override { TerminalCatalogue::Clear(); }

    test::TempDir m_dir;
};

// An empty text in a row states that the id has no text; the lookup then answers with an empty
// text and not with a failure.
struct TextRow {
    int32_t id;
    const char* text;
};

TEST_F(Edition, TaviroTerminalGetsTheTaviroTexts)
{
    // Ids 5 and 14 are gaps in these texts and -1 lies below the first id. Id 5 does have a text
    // in the brand table, so the two lookups must not be mixed up.
    const std::vector<TextRow> rows = {
        {0, "hna"},
        {1, "HN Template (*.hnt)|*.hnt||"},
        {2, "hnt"},
        {3, "HN Library (*.hnl)|*.hnl||"},
        {4, "hnl"},
        {10, "TAVIRO Tools"},
        {11, "&TAVIRO Tools:"},
        {12, "; TAVIRO PROG import/export file"},
        {13, "terminal_designer"},
        {20, "TAVIRO %d V%1d.%1d%1d"},
        {21, "TAVIRO %d V%d.%d"},
        {22, "T-Key"},
        {23, "T-Padnet"},
        {5, ""},
        {14, ""},
        {-1, ""},
    };
    // TAVIRO5_100, TAVIRO30_420 and TAVIRO41PORTRAIT_420: three model families that must give the
    // same texts.
    for (int32_t id : {87, 129, 134}) {
        std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(id);
        ASSERT_NE(terminal, nullptr);
        // Takes over the terminal and keeps it current until the end of this pass, so the next id
        // starts with its own.
        test::ProjectWithTerminal current(std::move(terminal));
        for (const TextRow& row : rows)
            EXPECT_EQ(GetEditionString(row.id), row.text) << id << " " << row.id;
    }
}

TEST_F(Edition, ZevTerminalGetsTheZevTexts)
{
    // Built from its class, since the catalogue ids below belong to TAVIRO models alone.
    test::ProjectWithTerminal current(std::make_unique<ZEVQ300_400>());
    const std::vector<TextRow> rows = {
        {0, "kda"},
        {1, "KDP Template (*.kdt)|*.kdt||"},
        {2, "kdt"},
        {3, "KDP Library (*.kdl)|*.kdl||"},
        {4, "kdl"},
        {10, "HMI Tools"},
        {11, "&HMI Tools:"},
        {12, "; ZEV Programmer import/export file, format 2"},
        {13, "KDWin"},
        {20, "Q%d V%1d.%1d%1d"},
        {21, "Q%d V%d.%d"},
        {22, "Q-Key"},
        {23, "Q-Padnet"},
        {24, ""},
    };
    for (const TextRow& row : rows)
        EXPECT_EQ(GetEditionString(row.id), row.text) << row.id;
}

TEST_F(Edition, NoCurrentTerminalGivesEmptyTexts)
{
    // These ids have a text for both brands above, so an empty answer here comes from the missing
    // terminal and not from an unknown id.
    for (int32_t id : {0, 12, 13, 23})
        EXPECT_EQ(GetEditionString(id), "") << id;
}

TEST_F(Edition, CurrentTerminalIsRestoredAfterItsScope)
{
    test::ProjectWithTerminal first(std::make_unique<TAVIRO30_420>());
    {
        // While both objects live the inner one decides the texts. Its end must bring back the
        // first terminal, not leave none, or the last check would read an empty text.
        test::ProjectWithTerminal second(std::make_unique<ZEVQ300_400>());
        EXPECT_EQ(GetEditionString(0), "kda");
    }
    EXPECT_EQ(GetEditionString(0), "hna");
}

TEST_F(Edition, BrandTextsAreThoseOfThisEdition)
{
    const std::vector<TextRow> rows = {
        {0, "hna"},       {5, "XBC PBDP"},  {6, "XBC MC"},    {7, "XBC PI"},
        {8, "XBC ETTP"},  {9, "XBC ETCX"},  {16, "Tolvane Electronics"},
        {17, ""},         {18, "TAVIRO"},   {19, "Tolvanes"}, {24, "XBC CF/ET"},
        {1, ""},          {10, ""},         {25, ""},
    };
    // The brand texts do not depend on the current terminal.
    for (const TextRow& row : rows)
        EXPECT_EQ(GetEditionBrandString(row.id), row.text) << row.id;
}

TEST_F(Edition, DriverDownloadAddressIsASetting)
{
    // Nothing is written yet, so the address is empty. The second read must see the new value, so
    // the first answer may not be kept.
    EXPECT_EQ(GetEditionBrandString(17), "");
    SettingsStore::Instance().WriteProfileString("General", "DriverDownloadAddress",
                                                 "http://127.0.0.1:8080/drivers/");
    EXPECT_EQ(GetEditionBrandString(17), "http://127.0.0.1:8080/drivers/");
}

TEST_F(Edition, FeaturesAndCardTypesOfThisEdition)
{
    EXPECT_TRUE(IsEditionFeatureEnabled(24));
    EXPECT_FALSE(IsEditionFeatureEnabled(26));
    EXPECT_TRUE(IsEditionFeatureEnabled(27));
    EXPECT_TRUE(IsEditionFeatureEnabled(28));
    // The neighbours of the enabled features, and ids outside the range, must read as disabled.
    for (int32_t feature : {0, 1, 23, 25, 29, -1})
        EXPECT_FALSE(IsEditionFeatureEnabled(feature)) << feature;
    for (int32_t cardType = -1; cardType <= 20; ++cardType)
        EXPECT_TRUE(IsEditionCardTypeAllowed(cardType)) << cardType;
}

// The catalogue in its order, as model ids.
const std::vector<int32_t> kCatalogueIds = {
    87, 88, 109, 90, 92, 133, 134, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106,
    107, 108, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126,
    128, 129,
};

// Counts up until the first false, so a gap in the indexes would cut the list short.
std::vector<CatalogueEntry> catalogue()
{
    std::vector<CatalogueEntry> entries;
    CatalogueEntry entry;
    for (int32_t index = 0; GetCatalogueModel(index, entry); ++index)
        entries.push_back(entry);
    return entries;
}

TEST_F(Edition, CatalogueListsTheModelsInItsOrder)
{
    const std::vector<CatalogueEntry> entries = catalogue();
    // Must hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(entries.size(), kCatalogueIds.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].modelId, kCatalogueIds[i]) << i;
        EXPECT_EQ(entries[i].text, TerminalCatalogue::GetModelName(kCatalogueIds[i])) << i;
    }
    CatalogueEntry entry;
    // The 42 entries have the indexes 0 to 41, so 41 is the last model and 42 the first miss.
    EXPECT_TRUE(GetCatalogueModel(41, entry));
    EXPECT_EQ(entry.modelId, 129);
    EXPECT_FALSE(GetCatalogueModel(42, entry));
    EXPECT_FALSE(GetCatalogueModel(-1, entry));
}

TEST_F(Edition, CatalogueLeavesOutSwitchedOffModelsWithoutGaps)
{
    // Drops the switches that SetUp has read. Without them five models are left out, and 42 - 5 =
    // 37 entries remain.
    TerminalCatalogue::Clear();
    std::vector<int32_t> expected;
    for (int32_t id : kCatalogueIds) {
        if (id != 99 && id != 105 && id != 114 && id != 124 && id != 129)
            expected.push_back(id);
    }
    std::vector<int32_t> ids;
    for (const CatalogueEntry& entry : catalogue())
        ids.push_back(entry.modelId);
    // Compares the order as well: the models behind a hidden one move up and keep their sequence.
    EXPECT_EQ(ids, expected);
    CatalogueEntry entry;
    EXPECT_FALSE(GetCatalogueModel(41, entry));
}

TEST_F(Edition, CatalogueLookUpByIdAndByText)
{
    CatalogueEntry entry;
    EXPECT_TRUE(IsModelInCatalogue(133, entry));
    EXPECT_EQ(entry.modelId, 133);
    EXPECT_EQ(entry.text, "TAVIRO41_420");
    // The other 4.20 models are read from project files but not offered for new ones.
    for (int32_t id : {127, 130, 131, 138, 140, 27, 0})
        EXPECT_FALSE(IsModelInCatalogue(id, entry)) << id;

    EXPECT_TRUE(IsModelNameInCatalogue("TAVIRO41PORTRAIT_420", entry));
    EXPECT_EQ(entry.modelId, 134);
    // Texts compare exactly.
    EXPECT_FALSE(IsModelNameInCatalogue("taviro41portrait_420", entry));
    EXPECT_FALSE(IsModelNameInCatalogue("", entry));
}

} // namespace
} // namespace td
