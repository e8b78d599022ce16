// The row texts of function keys in the key selection lists.

#include "ListFixture.h"

#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DKey.h"
#include "objects/lists/KeyRowText.h"
#include "objects/lists/KeySteps.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

using KeyRowText = ListTest;

TEST_F(KeyRowText, RowsNameTheKeyItsFunctionAndWhatItActsOn)
{
    GetBlockContainer()->CreateBlock(7, true)->name.SetText("Pumps \x81");
    struct Case {
        int32_t action;
        uint32_t value;
        uint32_t block;
        const char* io;
        const char* row;
    };
    const Case cases[] = {
        // A key without a definition shows its name only.
        {KeyFunction::IO, 0, 0, "", "F4\t"},
        {KeyFunction::IO, 0, 0, kBit, "F4\tI/O\t\tM8192"},
        {KeyFunction::Increment, 5, 0, kWord, "F4\tSet digital obj/Increment analog obj5\t\tD8192"},
        {KeyFunction::Decrement, 2, 0, kWord, "F4\tReset digital obj/Decrement analog obj2\t\tD8192"},
        {KeyFunction::Set, 12, 0, kWord, "F4\tSet analog object to value12\t\tD8192"},
        // The block's name comes in the ANSI code page of the list.
        {KeyFunction::BlockJump, 0, 7, "", "F4\tJump to specified block\t7\tPumps \xfc"},
        {KeyFunction::BlockJump, 0, 9, "", "F4\tJump to specified block\t9\t*** MISSING BLOCK ***"},
        {KeyFunction::Return, 0, 0, "", "F4\tReturn to previous block\t\t"},
    };
    for (const Case& c : cases) {
        DKey key(4);
        key.type.SetValue(c.action);
        key.value.SetValue(c.value);
        key.blockNo.SetValue(c.block);
        key.io.SetText(c.io);
        EXPECT_EQ(FormatKeyRow(key), c.row) << c.action;
        EXPECT_EQ(FormatKeyName(key), "F4");
    }
}

} // namespace
} // namespace td::test
