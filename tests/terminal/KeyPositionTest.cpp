// Where the keys of each front lie on the display, in display pixels.

#include "core/GrRect.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace td {
namespace {

struct KeyCase {
    const char* model;
    int32_t keyNo;
    bool placed;
    int32_t kind;
    GrRect rect;  // (-9, -9, -9, -9): left as it was
};

GrRect rect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    GrRect r;
    r.Set(left, top, right, bottom);
    return r;
}

const GrRect kUntouched = rect(-9, -9, -9, -9);
const GrRect kEmpty = rect(0, 0, 0, 0);

const std::vector<KeyCase> kCases = {
    // Beside the 240-pixel-high display, 4 key boxes per side: 60 pixels a key.
    {"TAVIRO70_420", 1, true, 1, rect(0, 0, 0, 59)},
    {"TAVIRO70_420", 4, true, 1, rect(0, 180, 0, 239)},
    {"TAVIRO70_420", 5, true, 2, rect(319, 0, 319, 59)},
    {"TAVIRO70_420", 8, true, 2, rect(319, 180, 319, 239)},
    {"TAVIRO70_420", 9, true, 0, kUntouched},
    {"TAVIRO70_420", 16, true, 0, kUntouched},
    {"TAVIRO70_420", 17, false, -1, kUntouched},
    {"TAVIRO70_420", 0, false, -1, kUntouched},
    {"ZEVQ700_100", 1, true, 1, rect(0, 0, 0, 59)},
    {"ZEVQ700_100", 8, true, 2, rect(319, 180, 319, 239)},
    {"ZEVQ700_100", 9, false, -1, kUntouched},
    // 480 pixels, 6 per side: 80 pixels a key; keys 1 to 22.
    {"TAVIRO90_200", 6, true, 1, rect(0, 400, 0, 479)},
    {"TAVIRO90_200", 7, true, 2, rect(639, 0, 639, 79)},
    {"TAVIRO90_200", 22, true, 0, kUntouched},
    {"TAVIRO90_200", 23, false, -1, kUntouched},
    {"ZEVQ900_100", 6, true, 1, rect(0, 400, 0, 479)},
    {"ZEVQ900_100", 7, true, 2, rect(639, 0, 639, 79)},
    {"ZEVQ900_100", 13, true, 0, kUntouched},
    // Keys 1 to 8 beside the 128-pixel display, 4 per side: 32 pixels a key; 10 to 15
    // along the top row of the 240-pixel width.
    {"TAVIRO60_420", 1, true, 1, rect(0, 0, 0, 31)},
    {"TAVIRO60_420", 8, true, 2, rect(239, 96, 239, 127)},
    {"TAVIRO60_420", 10, true, 4, rect(0, 0, 39, 0)},
    {"TAVIRO60_420", 15, true, 4, rect(200, 0, 239, 0)},
    {"TAVIRO60_420", 9, false, 0, kEmpty},
    {"TAVIRO60_420", 16, false, 0, kEmpty},
    // Under the display: the first and last key have no place.
    {"TAVIRO30_420", 1, true, 0, kEmpty},
    {"TAVIRO30_420", 2, true, 4, rect(0, 0, 39, 0)},
    {"TAVIRO30_420", 7, true, 4, rect(200, 0, 239, 0)},
    {"TAVIRO30_420", 8, true, 0, kEmpty},
    {"TAVIRO30_420", 9, false, -1, kUntouched},
    {"TAVIRO20_420", 1, true, 0, kEmpty},
    {"TAVIRO20_420", 3, true, 4, rect(20, 0, 39, 0)},
    {"TAVIRO20_420", 5, true, 0, kEmpty},
    {"TAVIRO20_420", 6, false, -1, kUntouched},
    {"TAVIRO5_100", 2, true, 4, rect(0, 0, 18, 0)},
    {"TAVIRO5_100", 3, true, 4, rect(19, 0, 37, 0)},
    {"TAVIRO5_100", 4, true, 0, kEmpty},
    {"TAVIRO5_100", 5, false, -1, kUntouched},
    // Every key in a column of a third of the width, so key 1 lies left of the display.
    {"TAVIRO10_400", 1, true, 4, rect(-40, 0, -1, 0)},
    {"TAVIRO12_420", 2, true, 4, rect(0, 0, 39, 0)},
    {"TAVIRO12_420", 3, true, 4, rect(40, 0, 79, 0)},
    {"TAVIRO12_420", 4, false, -1, kUntouched},
    // Keys on the front that take no place on the display.
    {"TAVIRO71_420", 1, true, 0, kUntouched},
    {"TAVIRO71_420", 8, true, 0, kUntouched},
    {"TAVIRO71_420", 9, false, -1, kUntouched},
    {"TAVIRO91_420", 1, false, -1, kUntouched},
    {"TAVIRO67_420", 1, false, -1, kUntouched},
    {"TAVIRO69PORTRAIT_420", 1, false, -1, kUntouched},
    {"TAVIRO41_420", 1, false, -1, kUntouched},
};

// The model by its name: the ZEV models by their class, which the catalogue may hide.
std::unique_ptr<Terminal> model(const char* name)
{
    if (std::string_view(name) == "ZEVQ700_100")
        return std::make_unique<ZEVQ700_100>();
    if (std::string_view(name) == "ZEVQ900_100")
        return std::make_unique<ZEVQ900_100>();
    return TerminalCatalogue::CreateTerminal(TerminalCatalogue::GetModelId(name));
}

// A Q700 whose key-box converter is taken away.
class WithoutKeyBoxes : public ZEVQ700_100 {
public:
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        return slot == ConverterSlot::GrKeyBox ? nullptr : ZEVQ700_100::ProvideConverter(slot);
    }
};

class KeyPositions : public ::testing::Test {
protected:
    void SetUp() override
    {
        TerminalCatalogue::Clear();
        TerminalCatalogue::ReadModelSwitches(SettingsStore(m_dir / "switches.ini"));
    }
    void TearDown() override { TerminalCatalogue::Clear(); }

    test::TempDir m_dir;
};

TEST_F(KeyPositions, EachKeyLiesWhereItsFrontPutsIt)
{
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.model << " key " << c.keyNo);
        std::unique_ptr<Terminal> terminal = model(c.model);
        ASSERT_NE(terminal, nullptr);
        GrRect place = kUntouched;
        int32_t kind = -1;
        EXPECT_EQ(terminal->GetKeyPosition(c.keyNo, place, kind), c.placed);
        EXPECT_EQ(kind, c.kind);
        EXPECT_TRUE(place == c.rect);
    }
}

TEST_F(KeyPositions, TheOldNinetyHasFiveKeysOfUnequalHeightOnTheRight)
{
    ZEV90_100 terminal;
    const std::vector<std::pair<int32_t, int32_t>> rows = {
        {0, 20}, {21, 48}, {49, 76}, {77, 104}, {105, 127}};
    for (int32_t key = 1; key <= 5; ++key) {
        GrRect place;
        int32_t kind = -1;
        ASSERT_TRUE(terminal.GetKeyPosition(key, place, kind)) << key;
        EXPECT_EQ(kind, 2);
        EXPECT_TRUE(place == rect(239, rows[key - 1].first, 239, rows[key - 1].second)) << key;
    }
    GrRect place;
    int32_t kind = -1;
    EXPECT_FALSE(terminal.GetKeyPosition(6, place, kind));
}

TEST_F(KeyPositions, WithoutKeyBoxesTheEdgeKeysHaveNoPlace)
{
    // The edge keys' height is the display height divided by the key boxes per side;
    // with none the division failed.
    WithoutKeyBoxes terminal;
    for (const int32_t key : {1, 5, 8}) {
        GrRect place = kUntouched;
        int32_t kind = -1;
        EXPECT_FALSE(terminal.GetKeyPosition(key, place, kind)) << key;
        EXPECT_EQ(kind, -1) << key;
        EXPECT_TRUE(place == kUntouched) << key;
    }
}

} // namespace
} // namespace td
