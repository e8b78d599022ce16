#pragma once
// Reader and writer of the project text format: section lines "[Keyword]" (one bracket
// pair per nesting level), key lines "Key=Value" and blank lines, indented by four
// blanks per level. Objects decide what to write and how to read it; the archive only
// forms and splits lines.
//
// A file writer collects the text in a buffer and hands each full buffer to a temporary
// file beside the target, which Close renames over it, so a failed or abandoned save
// never touches the old file. A memory writer keeps the whole text. A file reader holds
// a window of the file that it reads on as the lines are taken, so a large file is never
// held whole; a line of any length is read. The current line, its key and its value are
// views into the data, so reading a line copies nothing.

#include "platform/FileReader.h"
#include "platform/Files.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace td {

class TextArchive {
public:
    TextArchive() = default;
    // Closes a reader. A writer that was not closed is abandoned: its text never reaches
    // the file (an export that ends by an exception must not replace a good file).
    ~TextArchive();
    TextArchive(const TextArchive&) = delete;
    TextArchive& operator=(const TextArchive&) = delete;

    // Opens a file. Reading opens it for the lines to be read from; writing checks that
    // the file can be created and starts its temporary file. Failures throw FileException
    // with the cause (as does a failing read of a later part of the file). Returns true.
    bool Open(const std::filesystem::path& fileName, bool forReading);
    // Reading from text in memory (clipboard, tests).
    void OpenMemoryRead(std::string text);
    // Writing into memory; the text is kept after Close (GetWrittenText).
    void OpenMemoryWrite();
    // Writer: puts the rest of the text into the temporary file and renames it over the
    // file; throws FileException when that or an earlier write failed (the old file is
    // then unchanged).
    // Reader: as CloseRead. Closing a closed archive does nothing.
    void Close();
    void CloseRead();
    bool IsOpen() const { return m_mode != Mode::Closed; }
    bool IsStoring() const { return m_mode == Mode::WriteFile || m_mode == Mode::WriteMemory; }
    const std::filesystem::path& GetFileName() const { return m_fileName; }
    // The text collected by a memory writer so far (or in full after closing it); for a
    // file writer only the part not yet handed to the file.
    const std::string& GetWrittenText() const;

    // Writing; each returns true.
    bool WriteLine(std::string_view text);
    bool WriteIndented(uint32_t count, std::string_view text);
    bool WriteSection(std::string_view keyword);
    // "name=value" for a negative index, else "name_index=value".
    bool WritePair(std::string_view name, std::string_view value, int32_t index = -1);
    bool WriteInt(std::string_view name, int32_t value, int32_t index = -1);
    bool WriteLong(std::string_view name, int32_t value, int32_t index = -1);
    bool WriteUInt(std::string_view name, uint32_t value, int32_t index = -1);
    bool WriteULong(std::string_view name, uint32_t value, int32_t index = -1);
    bool WriteDouble(std::string_view name, double value, int32_t index = -1);
    bool WriteString(std::string_view name, std::string_view text, int32_t index = -1);
    // One group "%04X " per UTF-16 unit, so the value ends with a blank.
    bool WriteWideString(std::string_view name, std::u16string_view text, int32_t index = -1);
    bool WriteBlankLine();

    void EnterLevel() { ++m_level; }
    void LeaveLevel();
    uint32_t GetLevel() const { return m_level; }
    // Containers ask between children; an export is never cancelled from here.
    bool IsCancelled() const { return false; }

    // Reading. NextLine moves to the next line; false at the end of the data, or when the
    // user cancelled in the progress window (the next progress update then throws
    // FileException with the generic cause, which ends the read).
    bool NextLine();
    // Copies the next line, at most size - 1 characters, terminated; skips the rest of a
    // longer line and the line end. False only when no data was left.
    bool ReadLine(char* buffer, size_t size);
    // The next line whole.
    bool ReadLine(std::string& line);
    // The current line as read.
    const std::string& GetLine() const;
    // Byte offset of the next line in the data.
    size_t GetPosition() const { return m_dataOffset + m_cursor; }
    // The number of the last line read, from 1 (at the end of the data, the last line of
    // the data); 0 when no line was read.
    uint32_t GetLineNumber() const { return m_lineNumber; }

    bool IsEof() const { return m_atEnd; }
    bool IsSectionLine();
    // Number of "[" that open the current line; 0 when it is not a section line.
    uint32_t GetSectionDepth();
    // The text after the opening brackets up to the first "]" or the end of the line;
    // empty when the current line is not a section line. A view into the read data,
    // valid until the next line is read.
    std::string_view GetSectionKeyword();
    bool IsDeeperSection();
    bool IsBlankLine();

    bool HasKey();
    // The key of the current line; empty when there is none.
    std::string_view GetKey();
    // Copies the key; false when there is no key or it is longer than size - 1.
    bool GetKey(char* buffer, size_t size);
    // The key is exactly name (negative index) or name_index; index 0 also accepts name.
    bool IsKey(std::string_view name, int32_t index = -1);
    // The same for a terminated name, which is compared without measuring it first: most
    // names offered to a line differ from its key in the first character, which is
    // looked at here, where the caller is.
    bool IsKey(const char* name, int32_t index = -1)
    {
        split();
        if (m_keyStart == std::string::npos || !name || name[0] != m_line[m_keyStart])
            return false;
        return isKeyAfterFirst(name, index);
    }
    bool KeyStartsWith(std::string_view text);
    bool KeyEndsWith(std::string_view text);

    // Value readers; each false when the current line has no value.
    bool HasValue();
    bool ReadInt(int32_t& value);
    bool ReadLong(int32_t& value);
    // False also when the value is not a number.
    bool ReadULong(uint32_t& value);
    bool ReadDouble(double& value);
    // Unsigned 16-bit rule: a number from 1 to 65535 gives itself, other non-zero numbers
    // 0; zero or a word gives 1 for "TRUE" in any case, else 0.
    bool ReadBool(uint32_t& value);
    // At most size - 1 characters, terminated; false when size is 0.
    bool ReadValue(char* buffer, size_t size);
    bool ReadString(std::string& text);
    // The value as a view into the read data, valid until the next line is read.
    bool ReadString(std::string_view& text);
    bool ReadWideString(std::u16string& text);

    // Reads lines until the end or a section line of at most level + 1 brackets.
    void SkipSection();

private:
    enum class Mode { Closed, ReadFile, ReadMemory, WriteFile, WriteMemory };

    void openRead(std::string data);
    // Moves past the next line and returns it; false when no data was left.
    bool takeLine(std::string_view& line);
    // A file reader moves the data from the cursor on to the start of its window and
    // reads more of the file behind it, growing the window when it is full. Throws
    // FileException when the read fails.
    void readMore();
    // Finds section, key and value of the current line, once per line.
    void split()
    {
        if (!m_parsed)
            splitLine();
    }
    void splitLine();
    // Whether the key, from its start, is name followed by nothing (negative index) or by
    // "_index"; index 0 also accepts name alone. rest is the key after name.
    static bool isIndexSuffix(std::string_view rest, int32_t index);
    // IsKey for a name whose first character is the key's.
    bool isKeyAfterFirst(const char* name, int32_t index) const;
    std::string_view value() const { return m_line.substr(m_value); }
    template <typename Number>
    bool writeNumber(std::string_view name, Number value, int32_t index);
    // Makes room at the end of the collected text for more bytes and returns where they
    // go; commitOut then takes the text up to the end of what was put there.
    char* reserveOut(size_t more);
    // reserveOut when the buffer is full: a file writer hands the text to its file, and
    // the buffer grows when the line still does not fit.
    void makeRoomOut(size_t more);
    void commitOut(const char* end) { m_outUsed = size_t(end - m_out.get()); }
    void clearOut();
    void resetLine();

    Mode m_mode = Mode::Closed;
    std::filesystem::path m_fileName;
    // Writing: the collected text is the first m_outUsed bytes of m_out, a buffer that is
    // never cleared beforehand, so that lines are put in with plain copies. GetWrittenText
    // copies the text into m_writtenText. A file writer's temporary file is m_file.
    AtomicFileWriter m_file;
    std::unique_ptr<char[]> m_out;
    size_t m_outCapacity = 0;
    size_t m_outUsed = 0;
    mutable std::string m_writtenText;
    // Reading: the data is m_size bytes at m_data, the text of a memory reader (m_buffer)
    // or a file reader's window (m_window, m_windowCapacity bytes) that holds the file
    // from offset m_dataOffset on; m_reader reads the rest of the file.
    std::string m_buffer;
    FileReader m_reader;
    std::unique_ptr<char[]> m_window;
    size_t m_windowCapacity = 0;
    const char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_dataOffset = 0;
    size_t m_cursor = 0;
    uint32_t m_lineNumber = 0;
    uint32_t m_level = 0;
    std::string_view m_line;          // reading: the current line, within m_buffer
    mutable std::string m_lineCopy;  // the current line for GetLine
    bool m_atEnd = false;
    bool m_parsed = false;
    // Split state: offsets into m_line; npos when absent.
    size_t m_section = std::string::npos;
    size_t m_keyStart = std::string::npos;
    size_t m_keyEnd = std::string::npos;  // one past the last key character
    size_t m_value = std::string::npos;
};

} // namespace td
