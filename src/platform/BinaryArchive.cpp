/*
 * Keeps an archive as a byte string in memory and works in one direction, fixed by the
 * constructor: storing appends to the string, loading moves a position through it. Numbers go
 * through the two little-endian helpers, so the bytes do not depend on the machine's byte order.
 * Reads all go through take, which checks direction and remaining length, and misuse or bad data
 * ends in an ArchiveException. Values carry no type mark, so they must be read in the order they
 * were written.
 */
#include "platform/BinaryArchive.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace td {

namespace {

template <typename T>
void appendLittleEndian(std::string& bytes, T value)
{
    // Lowest byte first: the 16-bit value 0x1234 is stored as 34 12.
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes.push_back(char(uint8_t(uint64_t(value) >> (8 * i))));
}

template <typename T>
T fromLittleEndian(const char* data)
{
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        value |= uint64_t(uint8_t(data[i])) << (8 * i);
    return T(value);
}

} // namespace

BinaryArchive::BinaryArchive() : m_storing(true) {}

BinaryArchive::BinaryArchive(std::string bytes) : m_storing(false), m_bytes(std::move(bytes)) {}

// The limit is tested before the count goes up, so a refused scope leaves the count as it was; its
// destructor does not run after the throw.
BinaryArchive::NestingScope::NestingScope(BinaryArchive& archive) : m_archive(archive)
{
    if (m_archive.m_nesting >= kMaxNesting)
        throw ArchiveException(ArchiveException::BadSchema, "the archive nests objects too deep");
    ++m_archive.m_nesting;
}

void BinaryArchive::requireStoring() const
{
    if (!m_storing)
        throw ArchiveException(ArchiveException::ReadOnly, "the archive is loading");
}

const char* BinaryArchive::take(size_t count)
{
    if (m_storing)
        throw ArchiveException(ArchiveException::WriteOnly, "the archive is storing");
    // The position never passes the size, so the subtraction cannot wrap, whereas adding a huge
    // count to the position could. A failed read leaves the position unmoved.
    if (count > m_bytes.size() - m_position)
        throw ArchiveException(ArchiveException::EndOfFile, "read past the end of the archive");
    const char* data = m_bytes.data() + m_position;
    m_position += count;
    return data;
}

void BinaryArchive::Seek(size_t position)
{
    if (m_storing)
        throw ArchiveException(ArchiveException::WriteOnly, "the archive is storing");
    // The position just past the last byte is allowed; only a read of one or more bytes from there
    // fails.
    if (position > m_bytes.size())
        throw ArchiveException(ArchiveException::EndOfFile, "a position past the end of the archive");
    m_position = position;
}

void BinaryArchive::WriteUInt8(uint8_t value)
{
    requireStoring();
    m_bytes.push_back(char(value));
}

void BinaryArchive::WriteBytes(const uint8_t* bytes, size_t count)
{
    requireStoring();
    m_bytes.append(reinterpret_cast<const char*>(bytes), count);
}

void BinaryArchive::ReadBytes(uint8_t* bytes, size_t count)
{
    const char* data = take(count);
    std::copy(data, data + count, reinterpret_cast<char*>(bytes));
}

void BinaryArchive::WriteUInt16(uint16_t value)
{
    requireStoring();
    appendLittleEndian(m_bytes, value);
}

void BinaryArchive::WriteInt32(int32_t value)
{
    WriteUInt32(uint32_t(value));
}

void BinaryArchive::WriteUInt32(uint32_t value)
{
    requireStoring();
    appendLittleEndian(m_bytes, value);
}

void BinaryArchive::WriteDouble(double value)
{
    requireStoring();
    appendLittleEndian(m_bytes, std::bit_cast<uint64_t>(value));
}

void BinaryArchive::WriteString(std::string_view text)
{
    WriteUInt32(uint32_t(text.size()));
    // The length written above has already checked that the archive is storing.
    m_bytes.append(text);
}

void BinaryArchive::WriteCountedString(std::string_view text)
{
    // The length prefix grows with the text: 254 characters take the single byte FE, 255 take FF
    // and then FF 00, and 65534 or more take FF, FF FF and a 32-bit length.
    const size_t length = text.size();
    if (length < 0xFF) {
        WriteUInt8(uint8_t(length));
    } else {
        WriteUInt8(0xFF);
        if (length < 0xFFFE) {
            WriteUInt16(uint16_t(length));
        } else {
            WriteUInt16(0xFFFF);
            WriteUInt32(uint32_t(length));
        }
    }
    m_bytes.append(text);
}

void BinaryArchive::WriteWideString(std::u16string_view text)
{
    // The prefix counts 16-bit units, not bytes.
    WriteUInt32(uint32_t(text.size()));
    for (char16_t unit : text)
        appendLittleEndian(m_bytes, uint16_t(unit));
}

void BinaryArchive::WriteObjectMarker(bool present)
{
    WriteUInt8(present ? 1 : 0);
}

uint8_t BinaryArchive::ReadUInt8()
{
    return uint8_t(*take(1));
}

uint16_t BinaryArchive::ReadUInt16()
{
    return fromLittleEndian<uint16_t>(take(2));
}

int32_t BinaryArchive::ReadInt32()
{
    return int32_t(ReadUInt32());
}

uint32_t BinaryArchive::ReadUInt32()
{
    return fromLittleEndian<uint32_t>(take(4));
}

double BinaryArchive::ReadDouble()
{
    return std::bit_cast<double>(fromLittleEndian<uint64_t>(take(8)));
}

std::string BinaryArchive::ReadString()
{
    const uint32_t length = ReadUInt32();
    const char* data = take(length);  // checks the length against the data left first
    return std::string(data, length);
}

std::string BinaryArchive::ReadCountedString()
{
    size_t length = ReadUInt8();
    // FF and then FFFF are escapes to the next wider length, mirroring WriteCountedString.
    if (length == 0xFF) {
        length = ReadUInt16();
        if (length == 0xFFFF)
            length = ReadUInt32();
    }
    const char* data = take(length);
    return std::string(data, length);
}

std::u16string BinaryArchive::ReadWideString()
{
    const uint32_t length = ReadUInt32();
    // Widened before doubling, so that a large length does not wrap in 32 bits. Taking the bytes
    // first also rejects a false length before the text is allocated.
    const char* data = take(size_t(length) * 2);
    std::u16string text(length, u'\0');
    for (uint32_t i = 0; i < length; ++i)
        text[i] = char16_t(fromLittleEndian<uint16_t>(data + 2 * i));
    return text;
}

bool BinaryArchive::ReadObjectMarker()
{
    const uint8_t marker = ReadUInt8();
    // Only 0 and 1 are ever written, so another value means the reader is out of step or the data
    // is damaged.
    if (marker > 1)
        throw ArchiveException(ArchiveException::BadClass, "bad object marker in the archive");
    return marker == 1;
}

} // namespace td
