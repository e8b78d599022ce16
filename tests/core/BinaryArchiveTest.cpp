// The compact string length of the clipboard header: one byte up to 254, then 0xFF and a
// 16-bit length below 65534, then 0xFF, 0xFFFF and a 32-bit length.

#include "platform/BinaryArchive.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace td {
namespace {

TEST(BinaryArchive, CountedStringLengthTakesOneThreeOrSevenBytes)
{
    struct Case {
        size_t length;
        std::string prefix;
    };
    const Case cases[] = {
        {0, std::string("\x00", 1)},
        {254, "\xfe"},
        {255, std::string("\xff\xff\x00", 3)},
        {65533, "\xff\xfd\xff"},
        {65534, std::string("\xff\xff\xff\xfe\xff\x00\x00", 7)},
        {70000, std::string("\xff\xff\xff\x70\x11\x01\x00", 7)},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'x');
        BinaryArchive store;
        store.WriteCountedString(text);
        EXPECT_EQ(store.GetBytes(), c.prefix + text) << c.length;
        BinaryArchive load(store.GetBytes());
        EXPECT_EQ(load.ReadCountedString(), text) << c.length;
        EXPECT_EQ(load.GetRemaining(), 0u) << c.length;
    }
}

TEST(BinaryArchive, CountedStringLongerThanTheDataThrows)
{
    // Each length form one byte short of its text, and a length cut inside itself.
    for (const std::string& bytes :
         {std::string("\x03" "ab"), std::string("\xff\x00\x01" "a", 4), std::string("\xff\xff\xff\xff\xff\xff\x7f", 7),
          std::string("\xff\x01", 2)}) {
        BinaryArchive load(bytes);
        EXPECT_THROW(load.ReadCountedString(), ArchiveException) << bytes.size();
    }
}

} // namespace
} // namespace td
