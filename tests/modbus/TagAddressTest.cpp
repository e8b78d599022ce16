// Tag addresses through the exports of the tag driver.

#include "DriverSession.h"

#include <gtest/gtest.h>

namespace {

// Checks symbolic tag addresses, made of an optional station, a name, an optional element in
// brackets, an optional bit and an optional type. Much of the behaviour turns on whether a tag is
// an array element or a scalar: elements carry bits over in sixteens, while a scalar keeps its bit
// within 0 to 31. Add with a step of 0 serves as the formatter, and refused calls are followed by
// a look at the session's last error. Each test opens its own session, so no error is left over
// from another test.
class TagAddressTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError(); }
    std::optional<std::string> Formatted(const std::string& io) { return m_driver.Add(io, 0); }

    DriverSession m_driver{"drv_controllogix_cip"};
};

TEST_F(TagAddressTest, ValidatesTagNamesStationsElementsAndBits)
{
    // 34 characters is the longest name accepted, and one more is refused.
    const std::string longest(34, 'T'), tooLong(35, 'T');
    const char* valid[] = {"Tank_Level", "1:Recipe[12]", "I3:Valves.7", "Speed,L", "_x", "2:Tag", "Tag.31",
                           "Tag!L", "Tag[0].15I2", "", "\n", "a[32767]"};
    for (const char* io : valid)
        EXPECT_EQ(m_driver.Validate(io), 1) << io;
    EXPECT_EQ(m_driver.Validate(longest), 1);
    // Validation is strict about numbers: 4294967296 is 2^32 and would wrap to element or bit 0,
    // and "Speed" in "Motor.Speed" would be bit 0 if text without digits were read as a number.
    const char* invalid[] = {
        "1Tank", "3:Tag", "Tag[4", "Tag.32", "I9:Tag", "I0:Tag", "x:Tag", ":Tag", "+2:Tag", "1:", "Tag Name", "Tag-1",
        // Element and bit numbers never wrap, nor does a tag name stand for element or bit 0.
        "Tag[x]", "Tag[_i]", "Motor.Speed", "Tag[32768]", "Tag[4294967296]", "Tag.4294967296", "Tag[-1]", "Tag.-1",
    };
    for (const char* io : invalid) {
        EXPECT_EQ(m_driver.Validate(io), 0) << io;
        EXPECT_EQ(m_driver.LastError(), LD_ERR_VALIDATION) << io;
        EXPECT_EQ(m_driver.LastErrorText(), "Invalid I/O") << io;
    }
    EXPECT_EQ(m_driver.Validate(tooLong), 0);
}

TEST_F(TagAddressTest, FormatsStationElementBitIndexAndSuffix)
{
    // Formatting is more lenient than Validate: "Tag[3x]" is read up to the x. A bit without a
    // type gains ",BI", station 0 is left out, and an unknown type such as "XX" is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"Motor[2].5", "Motor[2].5,BI"}, {"Tag.3,R", "Tag.3R,R"}, {"I3:Valves.7", "I3:Valves.7,BI"},
        {"0:Tag", "Tag"},                {"2:Tag[1]I4", "2:Tag[1]I4"}, {"2a:Tag", "2:Tag"}, {"Speed,L", "Speed,L"},
        {"Speed,XX", "Speed"},           {"Tag[1]I9", "Tag[1]"},       {"Speed!L+", "Speed,L+"},
        // Element and bit are read as atoi reads them; each of these was refused.
        {"Tag[]", "Tag[0]"}, {"Tag[3x]", "Tag[3]"}, {"Tag[+3]", "Tag[3]"}, {"Tag.", "Tag.0,BI"},
        {"Tag.+5", "Tag.5,BI"}, {"Tag[2].3x", "Tag[2].3,BI"},
    };
    for (const auto& [io, text] : cases)
        EXPECT_EQ(Formatted(io), text) << io;
}

TEST_F(TagAddressTest, StepsElementsAndBitsOfSixteenBitElements)
{
    // For elements the position is element * 16 + bit: 3 * 16 + 15 + 1 = 64, which is element 4,
    // bit 0. A plain tag has neither element nor bit to move, so it comes back unchanged.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"Tag[3].15", 1, "Tag[4].0,BI"}, {"Tag[3]", 2, "Tag[5]"},    {"Tag", 2, "Tag"},
        {"Tag[4].0", -1, "Tag[3].15,BI"}, {"Tag[0]", 0, "Tag[0]"},
        // A scalar tag stays scalar: its bit moves within the tag.
        {"Tag.3", 1, "Tag.4,BI"},         {"Tag.31", -31, "Tag.0,BI"}, {"Tag.3,L", 2, "Tag.5,L"},
    };
    for (const auto& [io, offset, text] : cases)
        EXPECT_EQ(m_driver.Add(io, offset), text) << io << " + " << offset;
}

TEST_F(TagAddressTest, SteppingOutsideTheTagFails)
{
    // These are the ends of each range: bits 0 and 31 of a scalar, elements 0 and 32767 of an
    // array. The last case would overflow a 32-bit int, since 5 + 0x7fffffff exceeds it.
    for (const auto& [io, offset] : std::initializer_list<std::pair<const char*, int>>{
             {"Tag.31", 1}, {"Tag.0", -1}, {"Tag[0]", -1}, {"Tag[0].0", -1}, {"Tag[32767]", 1},
             {"Tag[32767].15", 1}, {"Tag[5]", 0x7fffffff}}) {
        EXPECT_EQ(m_driver.Add(io, offset), std::nullopt) << io << " + " << offset;
        EXPECT_EQ(m_driver.LastError(), LD_ERR_ARITHMETIC) << io;
    }
}

TEST_F(TagAddressTest, DistanceInBitsOrElements)
{
    // 4 * 16 + 0 less 3 * 16 + 15 is 64 - 63 = 1.
    EXPECT_EQ(m_driver.Subtract("Tag[4].0", "Tag[3].15"), 1);
    EXPECT_EQ(m_driver.Subtract("Tag[9]", "Tag[3]"), 6);
    // Pairs of different form, such as an element and a scalar, answer -1 rather than failing.
    EXPECT_EQ(m_driver.Subtract("Tag[9]", "Tag"), -1);
    EXPECT_EQ(m_driver.Subtract("Tag.9", "Tag.3"), 6);
    EXPECT_EQ(m_driver.Subtract("Tag.9", "Tag[1]"), -1);
    EXPECT_EQ(m_driver.Subtract("Tag[1].9", "Tag.3"), -1);
    // Two tags without element or bit have no distance.
    EXPECT_EQ(m_driver.Subtract("Tag", "Other"), std::nullopt);
    EXPECT_EQ(m_driver.LastError(), LD_ERR_ARITHMETIC);
    // The unclosed bracket is caught while reading the text, so the error is validation, not
    // arithmetic.
    EXPECT_EQ(m_driver.Subtract("Tag[", "Tag[1]"), std::nullopt);
    EXPECT_EQ(m_driver.LastError(), LD_ERR_VALIDATION);
}

TEST_F(TagAddressTest, OrdersByStationNameElementAndBit)
{
    // The station outranks the name, so "1:Z" precedes "2:A". Names compare with case, capitals
    // first. Elements compare as numbers, which puts 2 before 10, and an element or bit sorts
    // before the plain tag.
    const std::tuple<const char*, const char*, short> cases[] = {
        {"Tag[1]", "Tag", -1},   {"tag", "Tag", 1},         {"2:A", "I1:A", -1}, {"1:Z", "2:A", -1},
        {"Tag[2]", "Tag[10]", -1}, {"Tag.3", "Tag", -1},    {"Tag.3", "Tag.3,L", 0}, {"Tag[1].2", "Tag[1].1", 1},
    };
    for (const auto& [a, b, cmp] : cases)
        EXPECT_EQ(m_driver.Compare(a, b), cmp) << a << " vs " << b;
}

TEST_F(TagAddressTest, EveryTagIsDigitalOnlyWordsAreAnalog)
{
    EXPECT_EQ(m_driver.IsDigital("Tag"), 1);
    EXPECT_EQ(m_driver.IsAnalog("Tag"), 1);
    EXPECT_EQ(m_driver.IsDigital("Tag.3"), 1);
    EXPECT_EQ(m_driver.IsAnalog("Tag.3"), 0);
    // Text that is no tag answers 0 here as well.
    EXPECT_EQ(m_driver.IsDigital("1Tag"), 0);
}

TEST_F(TagAddressTest, SplitsAndBuildsWithIndexRegisterOnlyOnElementsAndBits)
{
    const auto bit = m_driver.SplitIO("Tag[1].3I2");
    ASSERT_TRUE(bit);
    EXPECT_EQ(bit->base, "Tag[1].3");
    EXPECT_EQ(bit->datatype, 0x1);
    EXPECT_EQ(bit->index, 2);
    const auto word = m_driver.SplitIO("Speed,L");
    ASSERT_TRUE(word);
    EXPECT_EQ(word->base, "Speed");
    EXPECT_EQ(word->datatype, 0x10);
    EXPECT_EQ(m_driver.SplitIO("Speed")->datatype, 0x2);

    // An index needs an element or bit to attach to, so index 2 on a plain tag fails, while the
    // same tag builds with index 0.
    EXPECT_EQ(m_driver.BuildIO("Tag", 0x1, 2), std::nullopt);
    EXPECT_EQ(m_driver.BuildIO("Tag[1]", 0x1, 2), "Tag[1]I2");
    EXPECT_EQ(m_driver.BuildIO("Tag", 0x10, 0), "Tag,L");
    for (const int mask : {0x2, 0x10, 0x10000, 0x20000, 0x40000})
        EXPECT_EQ(m_driver.IsDatatypeSupported("Tag[1]", mask), 1) << mask;
}

} // namespace
