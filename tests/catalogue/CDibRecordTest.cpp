// CDib records in an object archive: the class header, the record, references, and
// records that load nothing but leave the archive after them.
#include "CDib.h"
#include "CatalogueTestImages.h"
#include "ObjectArchive.h"

#include "platform/DibLayout.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

using namespace td;
using td::test::CountingDib;

namespace {

// Built byte by byte, so the result can hold zeros, at which a string made from a C literal would
// end.
std::string bytesOf(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes.push_back(char(value));
    return bytes;
}

// The marker 0xFFFF for a class not stored before, schema 0 and name length 4, two bytes each with
// the low byte first, then the name without an end zero: 10 bytes.
const std::string kClassHeader = bytesOf({0xFF, 0xFF, 0, 0, 4, 0, 'C', 'D', 'i', 'b'});

} // namespace

TEST(CDibRecordTest, StoresTheBlockAfterTheClassAndReadsItBackByteEqual)
{
    CDib first;
    ASSERT_TRUE(first.Init(CountingDib(3, 2, 8)));
    CDib second;
    ASSERT_TRUE(second.Init(CountingDib(5, 1, 24)));
    BinaryArchive store;
    ObjectArchive out(store);
    out.WriteObject(&first);
    out.WriteObject(&second);
    out.WriteObject(&first);
    out.WriteObject(nullptr);

    const std::string& bytes = store.GetBytes();
    // The record after the class header is a two-byte tag, a four-byte length and the bitmap file
    // image. With 10 + 2 + 4 = 16 bytes before it and 1086 bytes of image, the second object
    // starts at 1102.
    std::string expected = kClassHeader + bytesOf({0x42, 0x41});
    uint8_t length[4];
    DibWriteU32(length, first.GetLength());
    expected.append(reinterpret_cast<const char*>(length), 4);
    // substr throws when it starts past the end, so an archive that is too short has to stop the
    // test here.
    ASSERT_GE(bytes.size(), expected.size() + first.GetLength());
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);
    // The second CDib refers to class 1; the first object is number 2, the second 4.
    const size_t secondAt = expected.size() + first.GetLength();
    EXPECT_EQ(bytes.substr(secondAt, 4), bytesOf({0x01, 0x80, 0x42, 0x41}));
    // The repeated object is stored as its number 2 alone and the null pointer as 0, two bytes
    // each.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), bytesOf({0x02, 0x00, 0x00, 0x00}));

    BinaryArchive load(bytes);
    ObjectArchive in(load);
    CDib* a = nullptr;
    CDib* b = nullptr;
    CDib* again = nullptr;
    CDib sentinel;
    // Not null at the start, so the check below shows that reading the stored null wrote to it.
    CDib* none = &sentinel;
    in >> a >> b >> again >> none;
    // The caller owns the objects read. again is the same object as a, and giving it an owner too
    // would delete it twice.
    std::unique_ptr<CDib> ownA(a), ownB(b);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(again, a);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(load.GetRemaining(), 0u);
    for (auto [read, written] : {std::pair(a, &first), std::pair(b, &second)}) {
        ASSERT_EQ(read->GetLength(), written->GetLength());
        const std::vector<uint8_t> readBytes = read->MakeCFDIBHandle();
        EXPECT_EQ(readBytes, written->MakeCFDIBHandle());
        EXPECT_EQ(read->GetColorBits(), written->GetColorBits());
    }
}

TEST(CDibRecordTest, RecordsThatLoadNothingLeaveTheImageEmptyAndTheArchiveAfterThem)
{
    const std::vector<uint8_t> good = CountingDib(2, 2, 8);
    std::string damaged = bytesOf({'B', 'M'}) + std::string(12, '\0') + std::string(good.begin(), good.end());
    damaged[10] = char(0xF0);  // pixel offset far beyond the block
    struct Case {
        const char* what;
        uint16_t tag;
        std::string payload;
    } cases[] = {
        {"count 0", CDib::kPlainTag, ""},
        {"packed without a hook", CDib::kPackedTag, "abcdef"},
        {"unknown tag", 0x1234, "xyz"},
        {"damaged payload", CDib::kPlainTag, damaged},
        {"not a bitmap file", CDib::kPlainTag, std::string(60, 'Q')},
    };
    // Each record states its true payload length, so the reader can pass over a payload it cannot
    // use. The marker 0xBEEF behind it comes out right only if exactly that many bytes were taken.
    for (const Case& c : cases) {
        BinaryArchive store;
        store.WriteBytes(reinterpret_cast<const uint8_t*>(kClassHeader.data()), kClassHeader.size());
        store.WriteUInt16(c.tag);
        store.WriteUInt32(uint32_t(c.payload.size()));
        store.WriteBytes(reinterpret_cast<const uint8_t*>(c.payload.data()), c.payload.size());
        store.WriteUInt16(0xBEEF);
        BinaryArchive load(store.GetBytes());
        ObjectArchive in(load);
        CDib* dib = nullptr;
        in >> dib;
        std::unique_ptr<CDib> owner(dib);
        ASSERT_TRUE(dib) << c.what;
        EXPECT_EQ(dib->GetLength(), 0u) << c.what;
        EXPECT_EQ(dib->GetBits(), nullptr) << c.what;
        EXPECT_EQ(load.ReadUInt16(), 0xBEEF) << c.what;
    }
}

TEST(CDibRecordTest, DamagedObjectRecordsThrow)
{
    // Here the archive itself cannot be followed further, unlike a payload that fails inside a
    // complete record. The last length is 0x7FFFFFFF with no bytes behind it.
    const std::string cases[] = {
        bytesOf({0xFF, 0xFF, 0, 0, 4, 0, 'C', 'D', 'i', 'x'}),  // another class
        bytesOf({0xFF, 0xFF, 1, 0, 4, 0, 'C', 'D', 'i', 'b'}),  // another schema
        bytesOf({0x01, 0x80}),                                   // a class never read
        bytesOf({0x05, 0x00}),                                   // an object never read
        kClassHeader + bytesOf({0x42, 0x41, 0xFF, 0xFF, 0xFF, 0x7F}),  // longer than the archive
    };
    for (const std::string& bytes : cases) {
        BinaryArchive load(bytes);
        ObjectArchive in(load);
        CDib* dib = nullptr;
        EXPECT_THROW(in >> dib, ArchiveException);
        EXPECT_EQ(dib, nullptr);
    }
}

TEST(CDibRecordTest, CountsEscapeFrom0xFFFF)
{
    BinaryArchive store;
    ObjectArchive out(store);
    for (uint32_t count : {0u, 0xFFFEu, 0xFFFFu, 0x12345u})
        out.WriteCount(count);
    // A count below 0xFFFF takes two bytes. 0xFFFF itself is the escape, so it and larger counts
    // take those two bytes and four more.
    EXPECT_EQ(store.GetBytes().size(), 2u + 2u + 6u + 6u);
    BinaryArchive load(store.GetBytes());
    ObjectArchive in(load);
    for (uint32_t count : {0u, 0xFFFEu, 0xFFFFu, 0x12345u})
        EXPECT_EQ(in.ReadCount(), count);
}

TEST(CDibRecordTest, APackHookStoresAndLoadsPackedRecords)
{
    // A stand-in packer that reverses the bytes.
    const CDib::PackHook reverse = [](bool, const std::vector<uint8_t>& input, std::vector<uint8_t>& output) {
        // Reversing twice restores the input, so one function both packs and unpacks and can
        // ignore its bool argument.
        output.assign(input.rbegin(), input.rend());
        return true;
    };
    CDib dib;
    ASSERT_TRUE(dib.Init(CountingDib(3, 3, 4)));
    dib.SetPackHook(reverse);
    EXPECT_TRUE(dib.IsRLE());
    BinaryArchive store;
    ObjectArchive out(store);
    // Serialize is called directly, with no class header written, so the archive starts with the
    // tag; 0x42, 0x5A marks a packed record.
    dib.Serialize(out);
    EXPECT_EQ(store.GetBytes().substr(0, 2), bytesOf({0x42, 0x5A}));
    BinaryArchive load(store.GetBytes());
    ObjectArchive in(load);
    CDib back;
    // The hook has to be set before the read: a packed record met without one loads nothing.
    back.SetPackHook(reverse);
    back.Serialize(in);
    EXPECT_EQ(back.MakeCFDIBHandle(), dib.MakeCFDIBHandle());
}
