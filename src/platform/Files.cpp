#include "platform/Files.h"

#include "platform/LargePages.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace td {

namespace {

constexpr const char* kApplicationFolder = "terminal-designer";

std::string errnoText(const std::string& what, const std::filesystem::path& path)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error)
{
    std::string temporary = path.string() + ".tmpXXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        if (error)
            *error = errnoText("cannot create a temporary file beside", path);
        return false;
    }
    bool ok = true;
    size_t written = 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            if (error)
                *error = errnoText("cannot write", temporary);
        } else {
            written += size_t(n);
        }
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        if (error)
            *error = errnoText("cannot flush", temporary);
    }
    // mkstemp creates the file 0600; a saved document gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error)
            *error = errnoText("cannot close", temporary);
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        if (error)
            *error = errnoText("cannot replace", path);
    }
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = errnoText("cannot open", path);
        return std::nullopt;
    }
    // One buffer sized from the file's length, so that a large file is read without
    // growing and copying the buffer; a file that grows meanwhile is read on.
    struct stat info {};
    std::string data;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        data.reserve(size_t(info.st_size));
        AdviseLargePages(data.data(), data.capacity());
        data.resize(size_t(info.st_size));
    }
    size_t used = 0;
    for (;;) {
        // Once the expected length is in, a small probe finds the end without doubling
        // the buffer for nothing.
        char probe[4096];
        const bool full = used == data.size();
        char* target = full ? probe : data.data() + used;
        const size_t room = full ? sizeof probe : data.size() - used;
        const ssize_t n = ::read(fd, target, room);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (error)
                *error = errnoText("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        if (full) {
            data.append(probe, size_t(n));
            data.resize(data.capacity());
        }
        used += size_t(n);
    }
    ::close(fd);
    data.resize(used);
    return data;
}

std::filesystem::path UserConfigDirectory()
{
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

std::filesystem::path ProgramDirectory()
{
    const auto exe = ProgramFile();
    return exe.empty() ? std::filesystem::current_path() : exe.parent_path();
}

} // namespace td
