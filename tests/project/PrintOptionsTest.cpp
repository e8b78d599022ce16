// The print options: their keys and defaults in the user's settings.

#include "platform/SettingsStore.h"
#include "project/PrintOptions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Checks the print options record against a settings store kept in a file. ReadProfile fills a
// record from the store and WriteProfile puts one into it; both take the store as an argument, so
// a test can point them at a file in a temporary directory. The first test reads from a store with
// nothing in it, the second writes and reads back through another store on the same path, and the
// last copies a record without a store.
TEST(PrintOptions, AnEmptyStoreGivesEveryDefault)
{
    TempDir temp;
    SettingsStore store(temp / "settings.ini");
    PrintOptions options;
    options.ReadProfile(store);
    EXPECT_EQ(options.toBlock, 999);
    EXPECT_EQ(options.compact, 0);
    // Every list choice is on, the view, scale and extra choices are off.
    for (const int32_t choice : {options.blockList, options.alarms, options.timeChannels, options.functionKeys,
                                 options.leds, options.symbols, options.setup, options.textLibrary,
                                 options.blockDiagram, options.textStrips, options.xref, options.ioNameList,
                                 options.ioNameList2, options.ioNameListIntern, options.passwords,
                                 options.contents, options.flyLeaf, options.documentationTexts, options.dates,
                                 options.testList})
        EXPECT_EQ(choice, 1);
    for (const int32_t choice : {options.printAll, options.fromBlock, options.blockDiagramScale,
                                 options.xrefAsView, options.blockDiagramAsView, options.fillTextStripPage,
                                 options.drawTerminal, options.macros, options.dataExchange, options.loggers})
        EXPECT_EQ(choice, 0);
}

TEST(PrintOptions, WrittenValuesReadBackUnderTheirKeys)
{
    TempDir temp;
    SettingsStore store(temp / "settings.ini");
    PrintOptions written;
    // These values differ from what an empty store gives, for example 12 against 999 for toBlock
    // and 0 against 1 for symbols, so a key that is not found on reading shows up.
    written.printAll = 1;
    written.fromBlock = 4;
    written.toBlock = 12;
    written.symbols = 0;
    written.fillTextStripPage = 1;
    written.compact = 1;
    written.loggers = 1;
    ASSERT_TRUE(written.WriteProfile(store));
    // The fallback passed here differs from the stored value, 0 against 12, so a missing key
    // cannot pass as a match.
    EXPECT_EQ(store.GetProfileInt("Settings", "PrintTo", 0), 12);
    EXPECT_EQ(store.GetProfileInt("Settings", "PrintSymbol", 1), 0);
    EXPECT_EQ(store.GetProfileInt("Settings", "FillTextstripPage", 0), 1);

    // The first store is still alive at this point, so the values must have reached the file
    // without waiting for its destructor.
    SettingsStore reopened(temp / "settings.ini");
    PrintOptions read;
    read.ReadProfile(reopened);
    EXPECT_EQ(read.printAll, 1);
    EXPECT_EQ(read.fromBlock, 4);
    EXPECT_EQ(read.toBlock, 12);
    EXPECT_EQ(read.symbols, 0);
    EXPECT_EQ(read.compact, 1);
    EXPECT_EQ(read.loggers, 1);
    EXPECT_EQ(read.alarms, 0) << "written as the fresh record's 0";
}

TEST(PrintOptions, AssignmentCopiesTheChoices)
{
    PrintOptions source;
    source.toBlock = 7;
    source.macros = 1;
    PrintOptions target;
    target = source;
    EXPECT_EQ(target.toBlock, 7);
    EXPECT_EQ(target.macros, 1);
}

} // namespace
} // namespace td::test
