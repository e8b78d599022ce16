/*
 * Feeds short texts through string streams to the line reader and checks how each line is
 * classified and split. A test calls ParseLine once per line and then asks the reader about that
 * line, so the order of calls has to follow the order of the text. The number helpers are covered
 * too: one takes the whole value, the other the first run of digits in a text.
 */
#include "core/ImportLineReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace td;

TEST(ImportLineReader, TellsSectionsKeysAndBlankLinesApart)
{
    std::istringstream in("[Key]\r\nKeyName = F12\n\n[[Sub]]\nno equals sign\nIO=M1=2\n");
    ImportLineReader reader(in);
    EXPECT_TRUE(reader.IsBlank());

    ASSERT_TRUE(reader.ParseLine());
    EXPECT_TRUE(reader.IsSection());
    EXPECT_EQ(reader.GetSection(), "Key");
    EXPECT_EQ(reader.GetSectionDepth(), 1);

    ASSERT_TRUE(reader.ParseLine());
    EXPECT_TRUE(reader.HasKey());
    EXPECT_EQ(reader.GetKey(), "KeyName");
    EXPECT_EQ(reader.GetValue(), "F12");

    ASSERT_TRUE(reader.ParseLine());
    EXPECT_TRUE(reader.IsBlank());

    ASSERT_TRUE(reader.ParseLine());
    // The depth follows the number of opening brackets, which are not part of the name.
    EXPECT_EQ(reader.GetSection(), "Sub");
    EXPECT_EQ(reader.GetSectionDepth(), 2);

    // Text without an equals sign is neither a section nor a key, so it counts as blank, yet it
    // still uses up one ParseLine call.
    ASSERT_TRUE(reader.ParseLine());
    EXPECT_TRUE(reader.IsBlank());

    // The line is split at the first equals sign; the second stays in the value.
    ASSERT_TRUE(reader.ParseLine());
    EXPECT_EQ(reader.GetKey(), "IO");
    EXPECT_EQ(reader.GetValue(), "M1=2");

    EXPECT_FALSE(reader.ParseLine());
}

TEST(ImportLineReader, ValuesReadAsNumbersAreDecimalOrZero)
{
    // The whole value has to be decimal: "12a" gives 0, not 12, and "0x10" is not read as
    // hexadecimal.
    const struct {
        const char* value;
        int32_t number;
    } cases[] = {{"17", 17}, {"-4", -4}, {"12a", 0}, {"F3", 0}, {"", 0}, {"0x10", 0}};
    for (const auto& c : cases) {
        std::istringstream in(std::string("No=") + c.value + "\n");
        ImportLineReader reader(in);
        ASSERT_TRUE(reader.ParseLine());
        EXPECT_EQ(reader.GetValueAsNumber(), c.number) << c.value;
    }
}

TEST(ImportLineReader, OverlongLineIsCutAndTheNextLineStillReads)
{
    std::istringstream in("IO=" + std::string(400, 'x') + "\n[LED]\n");
    ImportLineReader reader(in);
    ASSERT_TRUE(reader.ParseLine());
    // The 3 characters of "IO=" count towards the limit, so the value keeps the remainder.
    EXPECT_EQ(reader.GetValue().size(), ImportLineReader::kMaxLineLength - 3);
    // The cut-off rest must be skipped up to its newline, or this call would return leftover x
    // characters instead of the section.
    ASSERT_TRUE(reader.ParseLine());
    EXPECT_EQ(reader.GetSection(), "LED");
}

TEST(ImportLineReader, NumberFromTheFirstDigitSkipsWhatComesBefore)
{
    EXPECT_EQ(ImportLineReader::NumberFromFirstDigit("F12", 65535), 12u);
    // Reading stops at the first character after the digits, so the 4 is ignored.
    EXPECT_EQ(ImportLineReader::NumberFromFirstDigit("LED 3a4", 65535), 3u);
    EXPECT_EQ(ImportLineReader::NumberFromFirstDigit("none", 65535), std::nullopt);
    // A number beyond what its field holds is no number.
    EXPECT_EQ(ImportLineReader::NumberFromFirstDigit("F65536", 65535), std::nullopt);
    // So many digits overflow a 32-bit number; the limit must hold without the sum wrapping back
    // into range.
    EXPECT_EQ(ImportLineReader::NumberFromFirstDigit("F99999999999999999999", 65535), std::nullopt);
}
