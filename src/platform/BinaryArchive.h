#pragma once
// The binary form of objects for the clipboard and for copies (not the project file):
// numbers little-endian, texts as a 32-bit length and their bytes, and object pointers
// as a marker that only says whether the pointer was set. Reading past the end or a
// malformed record throws ArchiveException and leaves the reader where it failed.
// Objects load their children inside their own load; a record nested deeper than
// kMaxNesting is malformed too, so that no record can recurse until the stack runs out.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace td {

class BinaryArchive {
public:
    // A real record nests a block's object in groups (two levels each): 256 fits 100+ groups.
    static constexpr uint32_t kMaxNesting = 256;

    // Held while an object's child loads: one level deeper for as long as it lives.
    class NestingScope {
    public:
        explicit NestingScope(BinaryArchive& archive);
        ~NestingScope() { --m_archive.m_nesting; }
        NestingScope(const NestingScope&) = delete;
        NestingScope& operator=(const NestingScope&) = delete;

    private:
        BinaryArchive& m_archive;
    };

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
    // A text with the compact length of the clipboard header: up to 254 as one byte, below
    // 65534 as 0xFF and a 16-bit length, longer as 0xFF, 0xFFFF and a 32-bit length.
    void WriteCountedString(std::string_view text);
    void WriteWideString(std::u16string_view text);
    void WriteObjectMarker(bool present);
    void WriteBytes(const uint8_t* bytes, size_t count);

    uint8_t ReadUInt8();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    double ReadDouble();
    std::string ReadString();
    std::string ReadCountedString();
    std::u16string ReadWideString();
    bool ReadObjectMarker();
    // Reads count bytes; like every read, past the end it throws and takes nothing.
    void ReadBytes(uint8_t* bytes, size_t count);
    // Loading: moves to a byte position; beyond the end throws and the position stays.
    void Seek(size_t position);
    // The bytes not yet read.
    size_t GetRemaining() const { return m_storing ? 0 : m_bytes.size() - m_position; }

private:
    void requireStoring() const;
    const char* take(size_t count);

    bool m_storing;
    std::string m_bytes;
    size_t m_position = 0;
    uint32_t m_nesting = 0;
};

} // namespace td
