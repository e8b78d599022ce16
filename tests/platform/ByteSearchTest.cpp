// The byte searches of the project text: every position of a match in buffers of every
// length around the sixteen- and eight-byte steps, never a byte read past the end (each
// buffer is its own heap block, so the address sanitizer sees an overrun).

#include "platform/ByteSearch.h"

#include <gtest/gtest.h>

#include <memory>

namespace td {
namespace {

constexpr size_t kLongest = 41;

// A heap buffer of exactly length bytes of filler, with mark at position at (if inside).
std::unique_ptr<char[]> makeBuffer(size_t length, char filler, size_t at, char mark)
{
    auto buffer = std::make_unique<char[]>(length);
    for (size_t n = 0; n < length; ++n)
        buffer[n] = n == at ? mark : filler;
    return buffer;
}

TEST(ByteSearch, FindFirstOfFindsTheFirstOfItsCharactersAtEveryPosition)
{
    for (size_t length = 0; length <= kLongest; ++length) {
        for (size_t at = 0; at <= length; ++at) {
            for (char mark : {'\n', '\r', '\\'}) {
                const auto buffer = makeBuffer(length, 'a', at, mark);
                const char* const end = buffer.get() + length;
                const char* found = FindFirstOf<'\n', '\r', '\\'>(buffer.get(), end);
                EXPECT_EQ(found - buffer.get(), ptrdiff_t(at)) << "length " << length << " mark at " << at;
            }
        }
    }
}

TEST(ByteSearch, FindFirstOfTakesTheEarliestOfSeveralMatchesAndNothingOutsideItsSet)
{
    const std::string text = "key with blanks = and=more\tand a tab";
    EXPECT_EQ(FindFirstOf<'='>(text.data(), text.data() + text.size()) - text.data(), 16);
    EXPECT_EQ((FindFirstOf<'=', '\t'>(text.data() + 17, text.data() + text.size()) - text.data()), 21);
    EXPECT_EQ((FindFirstOf<'=', ' ', '\t'>(text.data(), text.data() + text.size()) - text.data()), 3);
    // Bytes above 0x7F are never taken for a character of the set.
    const std::string high(40, '\xC4');
    EXPECT_EQ(FindFirstOf<'D'>(high.data(), high.data() + high.size()), high.data() + high.size());
}

TEST(ByteSearch, FindFirstNotPassesExactlyTheRunOfItsCharacter)
{
    for (size_t length = 0; length <= kLongest; ++length) {
        for (size_t at = 0; at <= length; ++at) {
            const auto buffer = makeBuffer(length, ' ', at, 'K');
            const char* const end = buffer.get() + length;
            EXPECT_EQ(FindFirstNot<' '>(buffer.get(), end) - buffer.get(), ptrdiff_t(at))
                << "length " << length << " other at " << at;
        }
    }
}

} // namespace
} // namespace td
