// The key and value list dialogs exchange with outside naming components.

#include "core/KeyValueText.h"

#include <gtest/gtest.h>

#include <string>

namespace td::test {
namespace {

TEST(KeyValueText, EntriesAreKeyEqualsValueAndTheTerminator)
{
    std::string list;
    AppendKeyInt(list, "PLCID", 12);
    EXPECT_EQ(list, "PLCID=12\x05");
    AppendKeyLong(AppendKeyText(list, "NAME", "Line 3"), "SIZE", -5000000000);
    EXPECT_EQ(list, "PLCID=12\x05NAME=Line 3\x05SIZE=-5000000000\x05");
    EXPECT_EQ(GetKeyInt(list, "PLCID", -1), 12);
    EXPECT_EQ(GetKeyText(list, "NAME", "none"), "Line 3");
    EXPECT_EQ(GetKeyLong(list, "SIZE", 0), -5000000000);
}

TEST(KeyValueText, LookUpsReadWhatTheEntryHolds)
{
    struct Case {
        const char* list;
        const char* key;
        int32_t number;
        const char* text;
    };
    const Case cases[] = {
        {"A=\x05", "A", 0, ""},              // an empty value is 0, not the default
        {"A= -17x\x05", "A", -17, " -17x"},  // leading blanks and a sign; reading stops at a non-digit
        {"A=+4\x05", "A", 4, "+4"},
        {"A=x\x05", "A", 0, "x"},
        {"A=1\x05" "B=22", "B", 22, "22"},   // the last entry lacks its terminator
        {"A=99999999999\x05", "A", 2147483647, "99999999999"},
        {"B=1\x05", "A", -1, "default"},
        // A key matches at the start of an entry only (it used to be found inside a longer
        // key or a value).
        {"PLCID=7\x05", "ID", -1, "default"},
        {"X=ID=3\x05" "ID=5\x05", "ID", 5, "5"},
        {"", "A", -1, "default"},
        {"A", "A", -1, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(GetKeyInt(c.list, c.key, -1), c.number);
        EXPECT_EQ(GetKeyLong(c.list, c.key, -1), c.number == 2147483647 ? 99999999999 : c.number);
        EXPECT_EQ(GetKeyText(c.list, c.key, "default"), c.text);
    }
}

} // namespace
} // namespace td::test
