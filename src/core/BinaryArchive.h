#pragma once
// The binary form of objects for the clipboard and for copies (not the project file):
// numbers little-endian, texts as a 32-bit length and their bytes, and object pointers
// as a marker that only says whether the pointer was set. Reading past the end or a
// malformed record throws ArchiveException and leaves the reader where it failed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace td {

class BinaryArchive {
public:
    // An archive that stores into memory.
    BinaryArchive();
    // An archive that loads from the given bytes.
    explicit BinaryArchive(std::string bytes);

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }
    const std::string& GetBytes() const { return m_bytes; }
    // Reading: bytes consumed so far; storing: bytes written.
    size_t GetPosition() const { return m_storing ? m_bytes.size() : m_position; }

    void WriteUInt8(uint8_t value);
    void WriteUInt16(uint16_t value);
    void WriteInt32(int32_t value);
    void WriteUInt32(uint32_t value);
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    void WriteWideString(std::u16string_view text);
    void WriteObjectMarker(bool present);

    uint8_t ReadUInt8();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    double ReadDouble();
    std::string ReadString();
    std::u16string ReadWideString();
    bool ReadObjectMarker();

private:
    void requireStoring() const;
    const char* take(size_t count);

    bool m_storing;
    std::string m_bytes;
    size_t m_position = 0;
};

} // namespace td
