/*
 * Saves, appends to, reads and locks files with direct system calls, and works out the program's
 * folders. A save runs through AtomicFileWriter: Open creates a temporary file, Write fills it,
 * and Commit flushes it and renames it over the target, while the first failure is kept in m_error
 * and stops everything after it. WriteFileAtomically wraps that sequence for bytes already in
 * memory. FileLock ties a lock to a descriptor it keeps open, so closing the descriptor is what
 * unlocks. The folder functions share one override, g_programDirectory.
 */
#include "platform/Files.h"

#include "platform/ErrnoText.h"
#include "platform/LargePages.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace td {

namespace {

constexpr const char* kApplicationFolder = "terminal-designer";

// Removes the temporary files that saves of path left when they were cut short (the
// program killed): its name, ".tmp" and the six letters or digits mkstemp puts there, a
// plain file untouched for a minute or more, so that a save running beside it is spared.
void removeLeftTemporaries(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    // For "plan.txt" the prefix is "plan.txt.tmp", so "plan.txt.tmpAb12Cd" matches, while
    // "plan.txt.tmp" and "plan.txt.tmp-backup" do not.
    const std::string prefix = path.filename().string() + ".tmp";
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0 ||
            !std::all_of(name.begin() + std::ptrdiff_t(prefix.size()), name.end(),
                         [](unsigned char c) { return std::isalnum(c) != 0; }))
            continue;
        std::error_code ignored;
        // symlink_status looks at the entry itself, so a symbolic link is never taken for a
        // leftover. An entry whose time cannot be read is kept. All errors are ignored, because
        // the save has already succeeded by now.
        if (!fs::is_regular_file(it->symlink_status(ignored)) || it->last_write_time(ignored) > oldest || ignored)
            continue;
        fs::remove(it->path(), ignored);
    }
}

} // namespace

bool WriteAll(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as a failure too, otherwise the loop could spin without
        // progress.
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

bool AtomicFileWriter::Open(const std::filesystem::path& path, std::string* error)
{
    // An unfinished save of this writer is dropped first, so its descriptor and temporary file do
    // not leak.
    Abandon();
    m_path = path;
    m_temporary = path.string() + ".tmpXXXXXX";
    // mkstemp replaces the six X's in place, so m_temporary then holds the real name that Commit
    // and Abandon need.
    m_fd = ::mkstemp(m_temporary.data());
    m_error.clear();
    m_written = m_flushStarted = 0;
    if (m_fd < 0) {
        if (error)
            *error = ErrnoText("cannot create a temporary file beside", path);
        return false;
    }
    return true;
}

bool AtomicFileWriter::Write(std::string_view bytes)
{
    if (m_fd < 0 || !m_error.empty())
        return false;
    if (!WriteAll(m_fd, bytes)) {
        m_error = ErrnoText("cannot write", m_temporary);
        return false;
    }
    m_written += bytes.size();
    // Every few megabytes the data written so far is handed to the disk without waiting.
    constexpr uint64_t kFlushStep = uint64_t(8) << 20;
    // Three writes of 3 MiB bring m_written to 9 MiB, and the third hands over bytes 0 to 9 MiB.
    // The result is not checked, since this is only a head start: the fsync in Commit decides
    // whether the data arrived.
    if (m_written - m_flushStarted >= kFlushStep) {
        ::sync_file_range(m_fd, off64_t(m_flushStarted), off64_t(m_written - m_flushStarted),
                          SYNC_FILE_RANGE_WRITE);
        m_flushStarted = m_written;
    }
    return true;
}

bool AtomicFileWriter::Commit(std::string* error)
{
    if (m_fd < 0) {
        if (error)
            *error = "cannot write " + m_path.string() + ": the file is not open";
        return false;
    }
    // The flush must come before the rename, or a crash could leave the target's name on a file
    // whose data never reached the disk.
    if (m_error.empty() && ::fsync(m_fd) != 0)
        m_error = ErrnoText("cannot flush", m_temporary);
    // mkstemp creates the file 0600; a saved document gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(m_fd, 0666 & ~mask);
    if (::close(m_fd) != 0 && m_error.empty())
        m_error = ErrnoText("cannot close", m_temporary);
    // The descriptor is given up even when close fails, so a later Abandon neither closes it again
    // nor removes anything.
    m_fd = -1;
    // The temporary file lies in the target's folder, so rename can replace the target in one
    // step: others see the old file or the new one, never a part.
    if (m_error.empty() && ::rename(m_temporary.c_str(), m_path.c_str()) != 0)
        m_error = ErrnoText("cannot replace", m_path);
    if (m_error.empty()) {
        removeLeftTemporaries(m_path);
        return true;
    }
    ::unlink(m_temporary.c_str());
    if (error)
        *error = m_error;
    return false;
}

void AtomicFileWriter::Abandon()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temporary.c_str());
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error)
{
    AtomicFileWriter writer;
    if (!writer.Open(path, error))
        return false;
    // The result can be ignored, because a failed Write leaves its reason in m_error and Commit
    // then fails with it.
    writer.Write(bytes);
    return writer.Commit(error);
}

bool AppendToFile(const std::filesystem::path& path, std::string_view bytes, std::string* error)
{
    // No O_CREAT, so a missing file is an error. Bytes go straight into the file, and a failure
    // midway leaves those already appended.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = ErrnoText("cannot open", path);
        return false;
    }
    bool written = WriteAll(fd, bytes);
    if (!written && error)
        *error = ErrnoText("cannot write", path);
    // A close failure is reported only when the writing went well, so the first reason is the one
    // kept.
    if (::close(fd) != 0 && written) {
        written = false;
        if (error)
            *error = ErrnoText("cannot close", path);
    }
    return written;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = ErrnoText("cannot open", path);
        return std::nullopt;
    }
    // One buffer sized from the file's length, so that a large file is read without
    // growing and copying the buffer; a file that grows meanwhile is read on.
    struct stat info {};
    std::string data;
    // Some files, such as those under /proc, report length 0; they skip this step and are read
    // wholly through the probe below.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        data.reserve(size_t(info.st_size));
        // The advice comes before the resize because the resize fills the buffer with zeros and so
        // touches its pages.
        AdviseLargePages(data.data(), data.capacity());
        data.resize(size_t(info.st_size));
    }
    size_t used = 0;
    for (;;) {
        // Once the expected length is in, a small probe finds the end without doubling
        // the buffer for nothing.
        char probe[4096];
        // A 10-byte file fills data in one read, then the probe reads 0 and the loop ends. Had it
        // grown by 5 bytes, they would arrive in the probe and be appended at offset 10.
        const bool full = used == data.size();
        char* target = full ? probe : data.data() + used;
        const size_t room = full ? sizeof probe : data.size() - used;
        const ssize_t n = ::read(fd, target, room);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (error)
                *error = ErrnoText("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        if (full) {
            data.append(probe, size_t(n));
            // The spare capacity becomes room for direct reads, so the probe is not needed for
            // each further 4096 bytes. The final resize cuts back to used.
            data.resize(data.capacity());
        }
        used += size_t(n);
    }
    ::close(fd);
    data.resize(used);
    return data;
}

const char* ApplicationProfileName()
{
    return kApplicationFolder;
}

std::filesystem::path UserConfigDirectory()
{
    // A variable that is set but empty counts as unset. Without HOME as well, the folder falls
    // under the current directory.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / kApplicationFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / kApplicationFolder;
    return std::filesystem::current_path() / kApplicationFolder;
}

std::filesystem::path ProgramFile()
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

namespace {

std::filesystem::path g_programDirectory;

} // namespace

void SetProgramDirectory(const std::filesystem::path& folder)
{
    g_programDirectory = folder;
}

std::filesystem::path ProgramDirectory()
{
    if (!g_programDirectory.empty())
        return g_programDirectory;
    const auto exe = ProgramFile();
    return exe.empty() ? std::filesystem::current_path() : exe.parent_path();
}

namespace {

struct flock wholeFileLock(short type)
{
    // Zero initialisation matters: the F_OFD commands require l_pid to be 0.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // to the end of the file, however it grows
    return lock;
}

} // namespace

FileLock::Result FileLock::Acquire(const std::filesystem::path& path)
{
    // The former lock is gone even if the new one cannot be had, so after InUse or Failed the
    // object holds nothing.
    Release();
    bool writable = true;
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        writable = false;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0)
        return Result::Failed;
    // A write lock needs a descriptor open for writing, so the read-only fallback can only take a
    // shared lock.
    struct flock lock = wholeFileLock(writable ? F_WRLCK : F_RDLCK);
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        // close may change errno, which the caller reads after Failed, so it is saved and put
        // back.
        const int cause = errno;
        ::close(fd);
        errno = cause;
        return cause == EAGAIN || cause == EACCES ? Result::InUse : Result::Failed;
    }
    m_fd = fd;
    m_path = path;
    return Result::Locked;
}

void FileLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

bool FileLock::IsHeldElsewhere(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Asking for an exclusive lock finds a holder of either kind.
    struct flock lock = wholeFileLock(F_WRLCK);
    // The query uses a fresh open file description, so a lock held by a FileLock in this same
    // process is reported too. Closing this descriptor does not disturb that lock, as it would
    // with ordinary process-owned record locks.
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

std::string FileTitle(std::string_view path)
{
    const size_t slash = path.find_last_of("/\\");
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    // "C:\work\plan.v2.txt" gives "plan.v2", since only the last extension goes, and ".profile"
    // stays whole because its dot is at position 0.
    if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

} // namespace td
