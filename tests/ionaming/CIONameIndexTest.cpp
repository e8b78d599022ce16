#include "CIONameIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace td::ionaming;

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

std::vector<std::string> walkIO(CIONameIndex& index)
{
    std::vector<std::string> seen;
    for (IONameEntry* entry = index.IO().First(); entry; entry = index.IO().Next())
        seen.push_back(entry->io + "=" + entry->name);
    return seen;
}

void fill(CIONameIndex& index, const std::vector<std::pair<std::string, std::string>>& entries)
{
    for (const auto& [name, io] : entries)
        index.AppendEntry(std::make_unique<IONameEntry>(name, io));
}

} // namespace

// Name comparison folds only A to Z and compares bytes unsigned: "motor1" finds "Motor1",
// and a byte above 127 sorts after every ASCII letter.
TEST(CIONameIndexTest, ComparisonsFollowTheirTables)
{
    struct Case {
        const char* a;
        const char* b;
        int names;     // sign of CompareNames
        int melsec;    // sign of the MELSEC address comparison
        int mewtocol;  // sign of the MEWTOCOL address comparison
    };
    const Case cases[] = {
        {"Motor1", "motor1", 0, 0, 0},
        {"X5", "X10", 1, -1, -1},
        {"X10", "X1F", -1, -1, -1},
        {"x10", "X10", 0, 0, 0},
        {"Y0", "X7", 1, 1, 1},
        {"SM5", "SD5", 1, -1, 1},   // MELSEC: SM 85 before SD 86; MEWTOCOL: both unknown
        {"S5", "SW0", -1, -1, -1},
        {"D0", "WX0", -1, -1, -1},  // MEWTOCOL: D alone is unknown, and unknown sorts first
        {"Q1", "Q2", -1, -1, -1},   // unknown devices: key 0, compared as they stand
        {"Q9", "X0", -1, -1, -1},   // key 0 sorts first
        {"\xe4", "z", 1, -1, 1},  // MELSEC: z is the device Z; MEWTOCOL: both unknown, compared whole
        // Addresses compare whole: numbers were cut to ten characters, and unknown forms lost
        // their first character, so each pair compared equal.
        {"X2147483647A", "X21474836475", 1, 1, 1},
        {"D12345678901", "D2345678901", -1, 1, -1},  // MEWTOCOL: D alone is unknown
        {"X1234567890123", "X1234567890124", -1, -1, -1},
        {"#5", "$5", -1, -1, -1},
        {"%IX0", "%QX0", -1, -1, -1},
    };
    const IONameCompare melsec = CIONameIndex::AddressComparison(AddressKeys::Melsec);
    const IONameCompare mewtocol = CIONameIndex::AddressComparison(AddressKeys::Mewtocol);
    for (const Case& c : cases) {
        const IONameEntry a(c.a, c.a), b(c.b, c.b);
        EXPECT_EQ(sign(CIONameIndex::CompareNames(a, b)), c.names) << c.a << " " << c.b;
        EXPECT_EQ(sign(melsec(a, b)), c.melsec) << c.a << " " << c.b;
        EXPECT_EQ(sign(mewtocol(a, b)), c.mewtocol) << c.a << " " << c.b;
    }
}

TEST(CIONameIndexTest, DeviceOrderKeysFollowTheTables)
{
    const std::vector<std::pair<std::string, int>> melsec = {
        {"X0", 65}, {"y0", 66}, {"M0", 67}, {"L0", 68}, {"B0", 69}, {"T0", 70}, {"C0", 71}, {"F0", 72},
        {"S0", 73}, {"D0", 74}, {"W0", 75}, {"R0", 76}, {"P0", 77}, {"I0", 78}, {"K0", 79}, {"H0", 80},
        {"A0", 81}, {"Z0", 82}, {"V0", 83}, {"N0", 84}, {"SM0", 85}, {"sd0", 86}, {"SB0", 88}, {"SW0", 89},
        {"Q0", 0}, {"", 0}, {"%IX0", 0}};
    for (const auto& [io, key] : melsec)
        EXPECT_EQ(CIONameIndex::DeviceOrderKey(AddressKeys::Melsec, io), key) << io;
    const std::vector<std::pair<std::string, int>> mewtocol = {
        {"X0", 65}, {"WX0", 66}, {"DWX0", 67}, {"Y0", 68}, {"WY0", 69}, {"DWY0", 70}, {"r0", 71}, {"WR0", 72},
        {"DWR0", 73}, {"T0", 74}, {"C0", 75}, {"SV0", 76}, {"DSV0", 77}, {"EV0", 78}, {"DEV0", 79}, {"DT0", 80},
        {"DDT0", 81}, {"FL0", 82}, {"DFL0", 83}, {"L0", 84}, {"WL0", 85}, {"DWL0", 86}, {"Ld0", 88}, {"LD0", 88},
        {"DLd0", 89}, {"DLD0", 89}, {"dt0", 0}, {"M0", 0}, {"", 0}};
    for (const auto& [io, key] : mewtocol)
        EXPECT_EQ(CIONameIndex::DeviceOrderKey(AddressKeys::Mewtocol, io), key) << io;
}

// Input in order, nearly in order (bubble sort, equal entries keep their file order) and
// out of order (general sort) all end sorted.
TEST(CIONameIndexTest, EveryInputOrderEndsSortedByAddress)
{
    const std::vector<std::pair<std::string, std::string>> sorted = {
        {"a", "X0"}, {"b", "X5"}, {"c", "X10"}, {"d", "X1F"}, {"e", "Y0"}, {"f", "M3"}, {"g", "D100"}};
    const std::vector<std::string> expected = {"X0=a", "X5=b", "X10=c", "X1F=d", "Y0=e", "M3=f", "D100=g"};
    {
        CIONameIndex index;
        fill(index, sorted);
        ASSERT_TRUE(index.Build(&CIONameIndex::CompareNames, CIONameIndex::AddressComparison(AddressKeys::Melsec)));
        EXPECT_EQ(walkIO(index), expected);
    }
    {
        CIONameIndex index;
        fill(index, {{"g", "D100"}, {"a", "X0"}, {"b", "X5"}, {"c", "X10"}, {"d", "X1F"}, {"e", "Y0"}, {"f", "M3"}});
        ASSERT_TRUE(index.Build(&CIONameIndex::CompareNames, CIONameIndex::AddressComparison(AddressKeys::Melsec)));
        EXPECT_EQ(walkIO(index), expected);
    }
    {
        std::vector<std::pair<std::string, std::string>> reversed;
        std::vector<std::string> want;
        for (int i = 40; i >= 0; --i)
            reversed.push_back({"n" + std::to_string(i), "D" + std::to_string(i)});
        for (int i = 0; i <= 40; ++i)
            want.push_back("D" + std::to_string(i) + "=n" + std::to_string(i));
        CIONameIndex index;
        fill(index, reversed);
        ASSERT_TRUE(index.Build(&CIONameIndex::CompareNames, CIONameIndex::AddressComparison(AddressKeys::Melsec)));
        EXPECT_EQ(walkIO(index), want);
    }
}

// Duplicates leave only the views: one name for two declarations differing in case, both
// addresses kept; of two entries with one address, the later stays.
TEST(CIONameIndexTest, DuplicatesLeaveTheViewsOnly)
{
    CIONameIndex index;
    fill(index, {{"Motor", "X1"}, {"MOTOR", "X2"}, {"Pump", "X2"}});
    ASSERT_TRUE(index.Build(&CIONameIndex::CompareNames, CIONameIndex::AddressComparison(AddressKeys::Melsec)));
    EXPECT_EQ(index.Names().Count(), 2);
    EXPECT_EQ(walkIO(index), (std::vector<std::string>{"X1=Motor", "X2=Pump"}));
}

// The comparison fault in a file: two declarations at addresses that differ only past the
// tenth character of their number, or only in the first character of a form the keys do
// not know, are two entries, each found by its own address.
TEST(CIONameIndexTest, AddressesDifferingAnywhereAreTwoEntries)
{
    for (const AddressKeys keys : {AddressKeys::Melsec, AddressKeys::Mewtocol}) {
        CIONameIndex index;
        fill(index, {{"a", "X2147483647A"}, {"b", "X21474836475"}, {"c", "#5"}, {"d", "$5"}});
        ASSERT_TRUE(index.Build(&CIONameIndex::CompareNames, CIONameIndex::AddressComparison(keys)));
        EXPECT_EQ(index.IO().Count(), 4);
        EXPECT_EQ(index.FindIO("X2147483647A")->name, "a");
        EXPECT_EQ(index.FindIO("X21474836475")->name, "b");
        EXPECT_EQ(index.FindIO("#5")->name, "c");
        EXPECT_EQ(index.FindIO("$5")->name, "d");
        EXPECT_EQ(index.FindIO("X2147483647"), nullptr);
    }
}

// Building the views takes O(n log n) comparisons whatever the order: a file in order but
// for its twelve lowest addresses at the end (one neighbour out of order) was bubble sorted,
// each of those moving one place a pass: some n * n / 2 comparisons. Counted, not timed
// (bench_ionaming measures the time).
TEST(CIONameIndexTest, BuildingTakesNLogNComparisonsForANearlySortedFile)
{
    constexpr int kEntries = 4000;
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 12; i < kEntries; ++i)
        entries.push_back({"n" + std::to_string(i), "D" + std::to_string(i)});
    for (int i = 0; i < 12; ++i)
        entries.push_back({"n" + std::to_string(i), "D" + std::to_string(i)});
    // Duplicates of every tenth address, later in the file: the later stays.
    for (int i = 0; i < kEntries; i += 10)
        entries.push_back({"m" + std::to_string(i), "D" + std::to_string(i)});
    const size_t n = entries.size();
    CIONameIndex index;
    fill(index, entries);
    size_t comparisons = 0;
    const IONameCompare address = CIONameIndex::AddressComparison(AddressKeys::Melsec);
    const auto counted = [&](const IONameCompare& compare) {
        return IONameCompare([&comparisons, compare](const IONameEntry& a, const IONameEntry& b) {
            ++comparisons;
            return compare(a, b);
        });
    };
    ASSERT_TRUE(index.Build(counted(&CIONameIndex::CompareNames), counted(address)));
    // Two views, each sorted and cleared of duplicates: log2(4400) is under 13.
    EXPECT_LT(comparisons, 2 * 2 * 13 * n) << comparisons;
    EXPECT_EQ(index.IO().Count(), kEntries);
    int expected = 0;
    for (IONameEntry* entry = index.IO().First(); entry; entry = index.IO().Next(), ++expected) {
        ASSERT_EQ(entry->io, "D" + std::to_string(expected));
        EXPECT_EQ(entry->name, (expected % 10 == 0 ? "m" : "n") + std::to_string(expected));
    }
    // A lookup takes O(log n) comparisons, also the at-or-after one that misses.
    comparisons = 0;
    EXPECT_EQ(index.FindIOGE("C5")->io, "D0");
    EXPECT_EQ(index.FindIOGE("D40000"), nullptr);
    EXPECT_LT(comparisons, 2 * 2 * 13u) << comparisons;
}

TEST(CIONameIndexTest, AnEmptyIndexDoesNotBuild)
{
    CIONameIndex index;
    EXPECT_FALSE(index.Build(&CIONameIndex::CompareNames, CIONameIndex::AddressComparison(AddressKeys::Melsec)));
    EXPECT_FALSE(index.IsBuilt());
    EXPECT_EQ(index.IO().First(), nullptr);
}

// A miss of the at-or-after lookup keeps the cursor; a hit moves it; walks off either end
// stay off until First or Last.
TEST(CIONameIndexTest, CursorsFollowLookupsAndWalks)
{
    CIONameIndex index;
    fill(index, {{"a", "X0"}, {"b", "X5"}, {"c", "Y0"}});
    ASSERT_TRUE(index.Build(&CIONameIndex::CompareNames, CIONameIndex::AddressComparison(AddressKeys::Melsec)));
    EXPECT_EQ(index.IO().Curr()->io, "X0");

    EXPECT_EQ(index.FindIOGE("X3")->io, "X5");
    EXPECT_EQ(index.FindIOGE("Z9"), nullptr);
    EXPECT_EQ(index.IO().Next()->io, "Y0");
    EXPECT_EQ(index.IO().Next(), nullptr);
    EXPECT_EQ(index.IO().Next(), nullptr);
    EXPECT_EQ(index.IO().Prev(), nullptr);
    EXPECT_EQ(index.IO().Last()->io, "Y0");
    EXPECT_EQ(index.IO().Prev()->io, "X5");
    EXPECT_EQ(index.IO().Prev()->io, "X0");
    EXPECT_EQ(index.IO().Prev(), nullptr);

    EXPECT_EQ(index.FindIO("x5")->name, "b");
    EXPECT_EQ(index.IO().Next()->io, "Y0");
    EXPECT_EQ(index.FindIO("X4"), nullptr);
    EXPECT_EQ(index.IO().Curr()->io, "Y0");

    EXPECT_EQ(index.FindNameGE("B")->name, "b");
    EXPECT_EQ(index.Names().Next()->name, "c");
    EXPECT_EQ(index.FindNameGE(""), index.Names().First());
}
