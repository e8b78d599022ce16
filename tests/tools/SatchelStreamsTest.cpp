// The streams of the property bag server: a node's memory stream, JQFileStream on real
// files and the line reader.

#include "SatchelEnvironment.h"

#include "CBufferedStream.h"

using namespace td;
using namespace td::testing;
namespace fs = std::filesystem;

namespace {

// Drives the streams beneath the property bag through their interfaces and compares results,
// positions and bytes. newFileStream makes the object on which files are opened and closed, and
// streamOf asks that object, or a bag, for the IStream that moves the bytes. The line reader tests
// wrap a memory stream and look at the lines returned and at where the stream stands once the
// reader is gone.
class SatchelStreamsTest : public SatchelEnvironment {
protected:
    ComPtr<IJQFileStream> newFileStream() { return create<IJQFileStream>(CLSID_JQFileStream, IID_IJQFileStream); }
    static ComPtr<IStream> streamOf(IUnknown* object)
    {
        ComPtr<IStream> stream;
        object->QueryInterface(IID_IStream, stream.PutVoid());
        return stream;
    }
};

} // namespace

TEST_F(SatchelStreamsTest, MemoryStreamSeeksByOrigin)
{
    auto stream = newText("0123456789");
    // The rows run on one stream, so each starts where the last one ended: 3, then 3 + 2 = 5, the
    // end at 10, and 10 - 4 = 6. From there -7 would give -1 and is refused, leaving 6. Position
    // 12, past the ten bytes, is allowed.
    const struct {
        int64_t move;
        uint32_t origin;
        HRESULT result;
        uint64_t position;
    } cases[] = {
        {3, STREAM_SEEK_SET, S_OK, 3},   {2, STREAM_SEEK_CUR, S_OK, 5},         {0, STREAM_SEEK_END, S_OK, 10},
        {-4, STREAM_SEEK_END, S_OK, 6},  {-7, STREAM_SEEK_CUR, E_INVALIDARG, 6}, {int64_t(1) << 33, STREAM_SEEK_SET, E_NOTIMPL, 6},
        {0, 3, E_INVALIDARG, 6},         {12, STREAM_SEEK_SET, S_OK, 12},
    };
    for (const auto& c : cases) {
        uint64_t position = 99;
        EXPECT_EQ(stream->Seek(c.move, c.origin, &position), c.result) << c.move;
        uint64_t now = 0;
        // Moving by 0 from the current place reads the position without changing it, which shows
        // that a refused seek moved nothing.
        stream->Seek(0, STREAM_SEEK_CUR, &now);
        EXPECT_EQ(now, c.position) << c.move;
    }
    char buffer[4];
    // Starts at a count the read cannot give, so the 0 below must have been stored by the call.
    uint32_t read = 9;
    EXPECT_EQ(stream->Read(buffer, sizeof buffer, &read), S_OK);
    EXPECT_EQ(read, 0u);
    stream->Write("!", 1, nullptr);  // past the end: the gap fills with zeros
    // Ten digits, two zeros for positions 10 and 11, and the mark make 13 bytes. The length is
    // spelled out because the literal holds zeros.
    EXPECT_EQ(textOf(stream.Get()), std::string("0123456789\0\0!", 13));
    EXPECT_EQ(streamOf(newBag().Get())->Read(buffer, 1, &read), E_FAIL);  // no block yet
}

TEST_F(SatchelStreamsTest, FileStreamOpensWithTheFiveDispositions)
{
    // Where opening keeps the old bytes, "new" covers only the first three of "old text" and
    // leaves "new text". A null in the last field means that no file may exist afterwards.
    const struct {
        JQFileCreationFlag flag;
        bool exists;
        HRESULT result;
        const char* after;  // the file's bytes after opening and writing "new"
    } cases[] = {
        {jqFileCreateNew, false, S_OK, "new"},        {jqFileCreateNew, true, E_FAIL, "old text"},
        {jqFileCreateAlways, true, S_OK, "new"},      {jqFileCreateAlways, false, S_OK, "new"},
        {jqFileOpenExisting, true, S_OK, "new text"}, {jqFileOpenExisting, false, E_FAIL, nullptr},
        {jqFileOpenAlways, false, S_OK, "new"},       {jqFileOpenAlways, true, S_OK, "new text"},
        {jqFileTruncateExisting, true, S_OK, "new"},  {jqFileTruncateExisting, false, E_FAIL, nullptr},
    };
    for (const auto& c : cases) {
        const fs::path file = m_dir / "f.txt";
        fs::remove(file);
        if (c.exists)
            writeFile(file, "old text");
        auto stream = newFileStream();
        ASSERT_EQ(stream->put_Filename(path("f.txt")), S_OK);
        // The empty name stands for the one stored by put_Filename.
        EXPECT_EQ(stream->Open({}, GENERIC_READ | GENERIC_WRITE, c.flag), c.result) << c.flag << c.exists;
        // The result is not checked because in the failing rows nothing is open; the file
        // comparison below shows that nothing was written.
        streamOf(stream.Get())->Write("new", 3, nullptr);
        stream->Close();
        EXPECT_EQ(fs::exists(file), c.after != nullptr);
        if (c.after) {
            EXPECT_EQ(fileText(file), c.after) << c.flag << c.exists;
        }
    }
}

TEST_F(SatchelStreamsTest, FileStreamReportsAndRefusesWhileClosed)
{
    writeFile(m_dir / "g.txt", "0123456789");
    auto stream = newFileStream();
    // The IStream is fetched before any file is open and stays in use across the opens below.
    auto bytes = streamOf(stream.Get());
    EXPECT_EQ(stream->Open(path("missing.txt"), GENERIC_READ, jqFileOpenExisting), E_FAIL);
    char buffer[16];
    uint32_t count = 0;
    uint64_t position = 0;
    STATSTG stat;
    EXPECT_EQ(bytes->Read(buffer, 4, &count), E_FAIL);
    EXPECT_EQ(bytes->Write("x", 1, &count), E_FAIL);
    EXPECT_EQ(bytes->Seek(0, STREAM_SEEK_SET, &position), E_FAIL);
    EXPECT_EQ(bytes->Stat(&stat, STATFLAG_DEFAULT), E_FAIL);

    ASSERT_EQ(stream->Open(path("g.txt"), GENERIC_READ, jqFileOpenExisting), S_OK);
    ASSERT_EQ(stream->Open({}, GENERIC_READ, jqFileOpenExisting), S_OK);  // the stored name, reopened
    std::u16string name;
    EXPECT_EQ(stream->get_Filename(&name), S_OK);
    EXPECT_EQ(name, path("g.txt"));
    EXPECT_EQ(stream->get_Filename(nullptr), E_POINTER);
    EXPECT_EQ(bytes->Seek(0, STREAM_SEEK_END, &position), S_OK);
    EXPECT_EQ(position, 10u);
    EXPECT_EQ(bytes->Read(buffer, 4, &count), S_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(bytes->Stat(&stat, STATFLAG_DEFAULT), S_OK);
    EXPECT_EQ(stat.size, 10u);
    EXPECT_EQ(stat.type, STGTY_STREAM);
    EXPECT_EQ(stat.name, path("g.txt"));
    // The time counts steps of 100 nanoseconds from 1601, and this constant is the start of 1970.
    EXPECT_GT(stat.modified, 116444736000000000u);  // after 1970
    EXPECT_EQ(bytes->Stat(&stat, STATFLAG_NONAME), S_OK);
    // The same structure held the name from the call before, so an empty name shows that it was
    // cleared.
    EXPECT_TRUE(stat.name.empty());
    EXPECT_EQ(bytes->Stat(nullptr, 0), E_POINTER);
    EXPECT_EQ(bytes->Clone(nullptr), E_POINTER);
    EXPECT_EQ(bytes->Revert(), E_NOTIMPL);
    const TypeInfo* info = nullptr;
    EXPECT_EQ(stream->GetTypeInfo(0, &info), S_OK);
    EXPECT_STREQ(info->name, "IJQFileStream");
}

TEST_F(SatchelStreamsTest, LineReaderEndsEachLineInOneLineFeed)
{
    // A carriage return is dropped only directly before a line feed; the one inside "a\rb" stays.
    // Text with no line feed after it, such as "three" or "end\r", is not given as a line and the
    // read fails.
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"one\r\ntwo\nthree", {"one\n", "two\n"}},
        {"a\rb\r\n\n", {"a\rb\n", "\n"}},
        {"end\r", {}},
        {std::string(20000, 'x') + "\n", {std::string(20000, 'x') + "\n"}},
    };
    for (const auto& c : cases) {
        auto stream = newText(c.text);
        satchel::CBufferedStream reader(stream.Get());
        std::string line;
        for (const std::string& expected : c.lines) {
            ASSERT_EQ(reader.ReadString(line, 30000), S_OK);
            EXPECT_EQ(line, expected);
        }
        EXPECT_EQ(reader.ReadString(line, 30000), E_FAIL);
    }
    // A line longer than asked for fails.
    auto stream = newText("12345\n");
    satchel::CBufferedStream reader(stream.Get());
    std::string line;
    EXPECT_EQ(reader.ReadString(line, 4), E_FAIL);
}

TEST_F(SatchelStreamsTest, LineReaderGivesBackWhatItReadAhead)
{
    auto stream = newText("first\r\nsecond\nthird\nfourth\n");
    {
        // The block ends the reader's life before the position is looked at; what it read ahead
        // must be given back by then.
        satchel::CBufferedStream reader(stream.Get());
        std::string line;
        ASSERT_EQ(reader.ReadString(line, 498), S_OK);
        ASSERT_EQ(reader.ReadString(line, 498), S_OK);
        // After two lines the count stands at 1, not 2.
        EXPECT_EQ(reader.GetLineCount(), 1);
    }
    uint64_t position = 0;
    stream->Seek(0, STREAM_SEEK_CUR, &position);
    // "first\r\n" and "second\n" are 7 bytes each, so the stream stands at the start of "third".
    EXPECT_EQ(position, 14u);
}
