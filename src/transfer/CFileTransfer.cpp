/*
 * Collects a download in memory and hands it to an already existing file in one go, turning failed
 * system calls into FileException. Open comes first and leaves the file position at 0, so
 * SeekToEnd must follow it when the old content is to stay; Write then touches just the memory and
 * the progress count, and Close does the writing. The cause of a failure travels in errno from the
 * failing call to throwFileError.
 */
#include "transfer/CFileTransfer.h"

#include "core/Progress.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "transfer/TransferMessage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace td {

namespace {

// The memory file grows in steps of this size, so a long stream is not copied at every
// frame.
constexpr size_t kGrowthStep = 409600;

[[noreturn]] void throwFileError(const std::string& what, const std::filesystem::path& path)
{
    // Taken first, because building the path and message strings below may change errno.
    const int error = errno;
    const FileException::Cause cause = error == ENOENT   ? FileException::FileNotFound
                                       : error == EACCES ? FileException::AccessDenied
                                       : error == ENOSPC ? FileException::DiskFull
                                                         : FileException::Generic;
    throw FileException(cause, path.string(), what + " " + path.string() + ": " + std::strerror(error));
}

} // namespace

CFileTransfer::~CFileTransfer()
{
    // The collected bytes are dropped here: only Close writes them out.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CFileTransfer::Open(const std::filesystem::path& path)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_path = path;
    m_memory.clear();
    m_memory.reserve(kGrowthStep);
    m_bytesWritten = 0;
    m_fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (m_fd < 0)
        throwFileError("cannot open", path);
    return true;
}

int64_t CFileTransfer::SeekToEnd()
{
    const off_t end = m_fd >= 0 ? ::lseek(m_fd, 0, SEEK_END) : -1;
    if (end < 0)
        throwFileError("cannot seek in", m_path);
    return end;
}

bool CFileTransfer::Close()
{
    if (m_fd < 0)
        return true;
    const bool written = WriteAll(m_fd, m_memory);
    // Closing may overwrite errno, so the cause of the failed write is kept and put back before
    // throwFileError reads it.
    const int writeError = errno;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    std::string().swap(m_memory);
    if (!written) {
        errno = writeError;
        throwFileError("cannot write", m_path);
    }
    if (!closed)
        throwFileError("cannot close", m_path);
    return true;
}

int32_t CFileTransfer::Idle()
{
    return GetOwner() ? GetOwner()->PumpOrCancel() : 0;
}

bool CFileTransfer::Write(const uint8_t* bytes, int32_t n)
{
    if (n <= 0)
        return true;
    // Rounds the needed size up to whole steps: with 409600 bytes held and 100 more to come,
    // 819299 / 409600 gives 2 steps, 819200 bytes.
    if (m_memory.capacity() - m_memory.size() < size_t(n))
        m_memory.reserve((m_memory.size() + size_t(n) + kGrowthStep - 1) / kGrowthStep * kGrowthStep);
    m_memory.append(reinterpret_cast<const char*>(bytes), size_t(n));
    m_bytesWritten += uint32_t(n);
    SetCurrentProgressPos(m_bytesWritten);
    return true;
}

} // namespace td
