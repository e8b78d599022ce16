/*
 * Reads files through plain descriptors in two independent ways. Open, repeated Read calls and
 * Close stream a file from its start, the descriptor's position being the only cursor. ReadTail
 * opens a reader of its own and reads at explicit offsets, so the two uses share no state.
 */
#include "platform/FileReader.h"

#include "platform/ErrnoText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace td {

bool FileReader::Open(const std::filesystem::path& path, std::string* error)
{
    Close();
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        if (error)
            *error = ErrnoText("cannot open", path);
        return false;
    }
    struct stat info {};
    if (::fstat(m_fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        // fstat succeeded, so errno is set by hand for ErrnoText to report. Without this check a
        // directory would open and only Read would fail.
        errno = EISDIR;
        if (error)
            *error = ErrnoText("cannot read", path);
        Close();
        return false;
    }
    m_path = path;
    m_length = info.st_size > 0 ? uint64_t(info.st_size) : 0;
    return true;
}

int64_t FileReader::Read(char* buffer, size_t size, std::string* error)
{
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, size);
        if (n >= 0)
            return n;
        if (errno == EINTR)
            continue;
        if (error)
            *error = ErrnoText("cannot read", m_path);
        return -1;
    }
}

void FileReader::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_length = 0;
}

std::optional<std::string> FileReader::ReadTail(const std::filesystem::path& path, size_t maxBytes, bool& whole,
                                                std::string* error)
{
    FileReader reader;
    if (!reader.Open(path, error))
        return std::nullopt;
    // For 250 bytes and a maxBytes of 100, start is 150; a file of 80 bytes starts at 0 and counts
    // as whole.
    const uint64_t start = reader.m_length > maxBytes ? reader.m_length - maxBytes : 0;
    std::string tail(size_t(reader.m_length - start), '\0');
    size_t used = 0;
    while (used < tail.size()) {
        const ssize_t n = ::pread(reader.m_fd, tail.data() + used, tail.size() - used, off_t(start + used));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (error)
                *error = ErrnoText("cannot read", path);
            return std::nullopt;
        }
        // The file shrank after Open; the resize below drops the unfilled bytes.
        if (n == 0)
            break;
        used += size_t(n);
    }
    tail.resize(used);
    whole = start == 0;
    return tail;
}

} // namespace td
