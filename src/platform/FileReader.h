#pragma once
// Reading a file from its start piece by piece into the caller's memory, so that a large
// file is never held whole; and the last bytes of a file on their own.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace td {

class FileReader {
public:
    FileReader() = default;
    ~FileReader() { Close(); }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Opens path; false with the reason in error.
    bool Open(const std::filesystem::path& path, std::string* error = nullptr);
    // Reads up to size bytes into buffer, going on after an interruption: the number read,
    // 0 at the end of the file, -1 on a failure (the reason in error).
    int64_t Read(char* buffer, size_t size, std::string* error = nullptr);
    // The file's length when it was opened.
    uint64_t GetLength() const { return m_length; }
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // The last bytes of the file at path, at most maxBytes of them; whole says whether they
    // are the whole file. Empty when it cannot be read (the reason in error).
    static std::optional<std::string> ReadTail(const std::filesystem::path& path, size_t maxBytes, bool& whole,
                                               std::string* error = nullptr);

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    uint64_t m_length = 0;
};

} // namespace td
