#pragma once
// A text file of 8-bit lines or of UTF-16 little-endian lines with a byte order mark.
// Reading finds out which from the file's first two bytes. Lines are written with CR LF
// ends. A file written is built in memory and saved on Close through a temporary file, so
// a failed write never leaves a half-written file; a file read is taken whole at Open.

#include <algorithm>
#include <filesystem>
#include <string>

namespace td {

class CStdioFileEx {
public:
    enum class Mode { Read, Write };

    CStdioFileEx() = default;
    ~CStdioFileEx() { Close(); }
    CStdioFileEx(const CStdioFileEx&) = delete;
    CStdioFileEx& operator=(const CStdioFileEx&) = delete;

    // For writing: whether to write UTF-16. Reading sets it from the file.
    void SetUnicode(bool unicode) { m_unicode = unicode; }
    bool IsUnicode() const { return m_unicode; }

    bool Open(const std::filesystem::path& path, Mode mode);
    bool IsOpen() const { return m_open; }
    // Saves a file open for writing; false when that failed (the target is then unchanged).
    bool Close();

    // Back to the first line (after the byte order mark); a file being written starts
    // again empty.
    void SeekToBegin();
    // Where the next line of a file being read begins, to come back to it.
    size_t GetPosition() const { return m_position; }
    void SetPosition(size_t position) { m_position = m_writing ? m_position : std::min(position, m_bytes.size()); }

    // An LF in the text ends a line: written CR LF. A UTF-16 file gets the text converted
    // from the ANSI code page.
    bool WriteString(const std::string& text);
    // Units as they are (a UTF-16 file), but an LF is written CR LF here too.
    bool WriteString(const std::u16string& text);

    // The next line of an 8-bit file without its line end (LF, or CR LF: one CR before
    // the LF goes, so that a CR of the text written before an LF comes back); false at the
    // end and in a UTF-16 file.
    bool ReadString(std::string& line);
    // The next line of a UTF-16 file with its LF (the one CR before it and byte order
    // marks dropped, other CRs kept); the last line may lack the LF. False at the end and
    // in an 8-bit file.
    bool ReadString(std::u16string& line);

private:
    std::filesystem::path m_path;
    bool m_open = false;
    bool m_writing = false;
    bool m_unicode = false;
    std::string m_bytes;  // the whole file read, or everything written so far
    size_t m_position = 0;
};

} // namespace td
