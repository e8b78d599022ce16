// The test program's own definitions of the file calls take precedence over the C
// library's; each passes on to the next definition unless it is the call armed to fail.

#include "FailureInjection.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <dlfcn.h>
#include <unistd.h>

namespace td::test {
namespace {

bool g_armed = false;
int g_failingCall = 0;
int g_calls = 0;
std::string g_folder;

bool inFolder(const char* path)
{
    return path && std::string(path).rfind(g_folder + "/", 0) == 0;
}

bool fdInFolder(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    return inFolder(target);
}

} // namespace

bool failsNow(bool concernsFolder)
{
    return g_armed && concernsFolder && ++g_calls == g_failingCall;
}

namespace {

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

void ArmFailure(int failingCall, const std::string& folder)
{
    g_folder = folder;
    g_failingCall = failingCall;
    g_calls = 0;
    g_armed = true;
}

int DisarmFailure()
{
    g_armed = false;
    return g_calls;
}

} // namespace td::test

using namespace td::test;

extern "C" int mkstemp(char* pattern)
{
    static auto real = td::test::next<int (*)(char*)>("mkstemp");
    if (g_armed && failsNow(inFolder(pattern))) {
        errno = EACCES;
        return -1;
    }
    return real(pattern);
}

extern "C" ssize_t write(int fd, const void* buffer, size_t count)
{
    static auto real = td::test::next<ssize_t (*)(int, const void*, size_t)>("write");
    if (g_armed && failsNow(fdInFolder(fd))) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, buffer, count);
}

extern "C" int fsync(int fd)
{
    static auto real = td::test::next<int (*)(int)>("fsync");
    if (g_armed && failsNow(fdInFolder(fd))) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

extern "C" int close(int fd)
{
    static auto real = td::test::next<int (*)(int)>("close");
    // The descriptor is closed even when the call reports a failure, as on Linux.
    const bool fail = g_armed && failsNow(fdInFolder(fd));
    const int result = real(fd);
    if (fail) {
        errno = EIO;
        return -1;
    }
    return result;
}

extern "C" int rename(const char* from, const char* to)
{
    static auto real = td::test::next<int (*)(const char*, const char*)>("rename");
    if (g_armed && failsNow(inFolder(to))) {
        errno = EXDEV;
        return -1;
    }
    return real(from, to);
}
