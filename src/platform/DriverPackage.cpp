#include "platform/DriverPackage.h"

#include <fcntl.h>
#include <mspack.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

extern char** environ;

namespace td {

namespace fs = std::filesystem;

std::optional<std::vector<DriverListRow>> ReadDriverList(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<DriverListRow> rows;
    for (std::string line; std::getline(in, line);) {
        line.resize(std::min(line.find('\r'), line.size()));
        DriverListRow row;
        std::string* fields[] = {&row.name, &row.description, &row.version};
        size_t start = 0;
        bool rest = true;
        for (std::string* field : fields) {
            const size_t tab = line.find('\t', start);
            *field = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            if (tab == std::string::npos) {
                rest = false;
                break;
            }
            start = tab + 1;
        }
        if (rest)
            row.location = line.substr(start);
        rows.push_back(std::move(row));
    }
    if (in.bad())
        return std::nullopt;
    return rows;
}

namespace {

// The three parts as "%d.%d.%d" reads them: leading blanks and a sign allowed, the first
// part that does not parse ends the reading.
std::tuple<long long, long long, long long> versionParts(std::string_view text)
{
    long long parts[3] = {0, 0, 0};
    const char* position = text.data();
    const char* end = text.data() + text.size();
    for (int index = 0; index < 3; ++index) {
        if (index > 0) {
            if (position == end || *position != '.')
                break;
            ++position;
        }
        while (position != end && (*position == ' ' || *position == '\t'))
            ++position;
        if (position != end && *position == '+')
            ++position;
        int value = 0;
        const auto [next, error] = std::from_chars(position, end, value);
        if (error != std::errc())
            break;
        parts[index] = value;
        position = next;
    }
    return {parts[0], parts[1], parts[2]};
}

struct CabDecompressorDeleter {
    void operator()(mscab_decompressor* decompressor) const { mspack_destroy_cab_decompressor(decompressor); }
};

// The unpacker's file access on plain system calls: a write that fails (a full disk, a
// file size limit) fails its entry at once and keeps the system's reason, where a buffered
// write could fail unseen when the file was closed and leave it cut short.
struct UnpackSystem {
    mspack_system calls;
    int writeError = 0;  // errno of the first failed write of the current entry
};

struct UnpackFile {
    UnpackSystem* system;
    int descriptor;
    bool writing;
};

void keepWriteError(UnpackSystem* system)
{
    if (system->writeError == 0)
        system->writeError = errno;
}

mspack_file* unpackOpen(mspack_system* self, const char* name, int mode)
{
    auto* system = reinterpret_cast<UnpackSystem*>(self);
    int flags = O_RDONLY;
    switch (mode) {
    case MSPACK_SYS_OPEN_READ: break;
    case MSPACK_SYS_OPEN_WRITE: flags = O_WRONLY | O_CREAT | O_TRUNC; break;
    case MSPACK_SYS_OPEN_UPDATE: flags = O_RDWR; break;
    case MSPACK_SYS_OPEN_APPEND: flags = O_WRONLY | O_APPEND; break;
    default: return nullptr;
    }
    const int descriptor = ::open(name, flags | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        if (mode != MSPACK_SYS_OPEN_READ)
            keepWriteError(system);
        return nullptr;
    }
    return reinterpret_cast<mspack_file*>(new UnpackFile{system, descriptor, mode != MSPACK_SYS_OPEN_READ});
}

void unpackClose(mspack_file* handle)
{
    auto* file = reinterpret_cast<UnpackFile*>(handle);
    if (::close(file->descriptor) != 0 && file->writing)
        keepWriteError(file->system);
    delete file;
}

int unpackRead(mspack_file* handle, void* buffer, int bytes)
{
    auto* file = reinterpret_cast<UnpackFile*>(handle);
    ssize_t count;
    do
        count = ::read(file->descriptor, buffer, static_cast<size_t>(bytes));
    while (count < 0 && errno == EINTR);
    return static_cast<int>(count);
}

int unpackWrite(mspack_file* handle, void* buffer, int bytes)
{
    auto* file = reinterpret_cast<UnpackFile*>(handle);
    const char* next = static_cast<const char*>(buffer);
    for (size_t left = static_cast<size_t>(bytes); left > 0;) {
        const ssize_t count = ::write(file->descriptor, next, left);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            if (count == 0)
                errno = ENOSPC;
            keepWriteError(file->system);
            return -1;
        }
        next += count;
        left -= static_cast<size_t>(count);
    }
    return bytes;
}

int unpackSeek(mspack_file* handle, off_t offset, int mode)
{
    const int whence = mode == MSPACK_SYS_SEEK_START ? SEEK_SET : mode == MSPACK_SYS_SEEK_CUR ? SEEK_CUR : SEEK_END;
    return ::lseek(reinterpret_cast<UnpackFile*>(handle)->descriptor, offset, whence) < 0 ? -1 : 0;
}

off_t unpackTell(mspack_file* handle) { return ::lseek(reinterpret_cast<UnpackFile*>(handle)->descriptor, 0, SEEK_CUR); }

// The unpacker's warnings about a damaged cabinet: the failure it ends in says it.
void unpackMessage(mspack_file*, const char*, ...) {}

void* unpackAlloc(mspack_system*, size_t bytes) { return std::malloc(bytes); }

void unpackFree(void* memory) { std::free(memory); }

void unpackCopy(void* from, void* to, size_t bytes) { std::memmove(to, from, bytes); }

// The part after the last folder separator of either kind.
std::string entryName(const char* name)
{
    const std::string text = name ? name : "";
    const size_t slash = text.find_last_of("/\\");
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

// Unpacks the entry over target through a private folder of its own beside the target
// ("<folder>/.cab-unpack-XXXXXX", made with mkdtemp): the file is written there and renamed
// over the target, so that the temporary file lives where no entry can name it (entry
// names have no folders, and names of this form are refused). The folder goes whatever
// happens. False, with why in words in failure, when the target was not written.
bool extractEntry(UnpackSystem& system, mscab_decompressor* decompressor, mscabd_file* file, const std::string& name,
                  const fs::path& target, std::string& failure)
{
    const auto notWritten = [&](const std::string& reason) {
        failure = name + " could not be written to " + target.string() + (reason.empty() ? "" : ": " + reason);
        return false;
    };
    if (target.empty())
        return notWritten({});
    std::string own = (target.parent_path() / (std::string(DriverCabinet::kPrivateFolderPrefix) + "XXXXXX")).string();
    if (!::mkdtemp(own.data()))
        return notWritten(std::strerror(errno));
    const fs::path partial = fs::path(own) / ("entry" + std::string(DriverCabinet::kPartialSuffix));
    system.writeError = 0;
    const int code = decompressor->extract(decompressor, file, partial.c_str());
    std::error_code error;
    if (code == MSPACK_ERR_OK)
        fs::rename(partial, target, error);
    std::error_code ignored;
    fs::remove_all(own, ignored);
    if (code == MSPACK_ERR_OK)
        return !error || notWritten(error.message());
    if (code == MSPACK_ERR_OPEN || code == MSPACK_ERR_WRITE)
        return notWritten(system.writeError != 0 ? std::strerror(system.writeError) : std::string());
    failure = "the package is damaged: " + name + " does not unpack";
    return false;
}

} // namespace

int CompareDriverVersions(std::string_view a, std::string_view b)
{
    const auto left = versionParts(a);
    const auto right = versionParts(b);
    return left < right ? -1 : left > right ? 1 : 0;
}

bool DriverCabinet::IsSafeEntryName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && !name.ends_with(kPartialSuffix)
        && !name.starts_with(kPrivateFolderPrefix);
}

bool DriverCabinet::Extract(const fs::path& cabinet, const EntryCallback& callback, std::string* failure)
{
    const auto fail = [failure](std::string reason) {
        if (failure)
            *failure = std::move(reason);
        return false;
    };
    if (failure)
        failure->clear();
    UnpackSystem system{{unpackOpen, unpackClose, unpackRead, unpackWrite, unpackSeek, unpackTell, unpackMessage,
                          unpackAlloc, unpackFree, unpackCopy, nullptr}};
    const std::unique_ptr<mscab_decompressor, CabDecompressorDeleter> decompressor(
        mspack_create_cab_decompressor(&system.calls));
    if (!decompressor)
        return fail("the unpacker could not be started");
    mscabd_cabinet* cab = decompressor->open(decompressor.get(), cabinet.c_str());
    if (!cab) {
        std::error_code error;
        if (!fs::exists(cabinet, error))
            return fail("the file does not exist");
        std::ifstream in(cabinet, std::ios::binary);
        char signature[4] = {};
        if (!in)
            return fail("the file cannot be read");
        // A cabinet starts with "MSCF"; one that does and still does not open is damaged.
        in.read(signature, sizeof signature);
        return fail(std::string(signature, size_t(in.gcount())) == "MSCF" ? "the package is damaged"
                                                                            : "the file is not a driver package (a cabinet file)");
    }
    // A package spanning several cabinets cannot be completed from this one file.
    bool ok = !cab->prevname && !cab->nextname && !cab->next && !cab->prevcab && !cab->nextcab;
    if (!ok)
        fail("the package is one of a set of several cabinets");
    for (mscabd_file* file = ok ? cab->files : nullptr; file && ok; file = file->next) {
        const std::string name = entryName(file->filename);
        fs::path target;
        if (!IsSafeEntryName(name)) {
            ok = fail(name.empty() ? std::string("the package holds a file without a name")
                                   : "the package holds a file of a name that cannot be unpacked safely: " + name);
            break;
        }
        const Answer answer = callback(name, target);
        if (answer == Answer::Skip)
            continue;
        std::string reason;
        ok = answer == Answer::Extract && extractEntry(system, decompressor.get(), file, name, target, reason);
        if (!ok && answer == Answer::Extract)
            fail(reason);
    }
    decompressor->close(decompressor.get(), cab);
    return ok;
}

std::string DiskPackageLocation(const fs::path& listFile, const std::string& location)
{
    const bool drive = location.size() >= 2 && location[1] == ':' &&
                       std::isalpha(static_cast<unsigned char>(location[0]));
    if (location.empty() || drive || location.find_first_of("/\\") != std::string::npos)
        return location;
    return (listFile.parent_path() / location).string();
}

fs::path DiskPackageFile(std::string_view location)
{
    std::string path(location);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string DriverLocationProblem(const std::string& location)
{
    if (location.empty())
        return "the list gives no package for it";
    if (std::any_of(location.begin(), location.end(),
                    [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F; }))
        return "its package location holds characters that are no text";
    return {};
}

namespace {

// One file of the package being installed: where it was written, beside its target.
struct PendingPackageFile {
    fs::path written;
    fs::path target;
};

// Moves the written files over their targets in order; a target that exists is first moved
// aside into the private folder of its file, under a name no entry can have. When a move
// fails, what was moved before is put back; false then, with the file that failed.
bool movePendingPackageFiles(const std::vector<PendingPackageFile>& files, PackageInstallFailure& failure)
{
    struct Moved {
        fs::path target;
        fs::path previous;  // empty when the target is new
        fs::path written;
    };
    std::vector<Moved> moved;
    std::error_code error;
    for (size_t index = 0; index < files.size() && !error; ++index) {
        const PendingPackageFile& file = files[index];
        fs::path previous;
        std::error_code missing;  // set for a target that does not exist yet
        const fs::file_status status = fs::symlink_status(file.target, missing);
        if (fs::is_directory(status))
            error = std::make_error_code(std::errc::is_a_directory);
        else if (fs::exists(status)) {
            previous = file.written.parent_path() /
                       (std::string(DriverCabinet::kPrivateFolderPrefix) + "previous-" + std::to_string(index));
            fs::rename(file.target, previous, error);
        }
        if (!error)
            fs::rename(file.written, file.target, error);
        if (!error) {
            moved.push_back({file.target, previous, file.written});
        } else {
            failure = {PackageInstallFailure::Kind::NotWritten, file.target.filename().string(), file.target.string(),
                       error.message()};
            std::error_code ignored;
            if (!previous.empty())
                fs::rename(previous, file.target, ignored);
        }
    }
    if (!error)
        return true;
    for (auto done = moved.rbegin(); done != moved.rend(); ++done) {
        std::error_code ignored;
        fs::rename(done->target, done->written, ignored);
        if (!done->previous.empty())
            fs::rename(done->previous, done->target, ignored);
    }
    return false;
}

} // namespace

bool InstallPackageWhole(const fs::path& package, const DriverCabinet::EntryCallback& placement,
                         const LibraryLoadCheck& check, PackageInstallFailure* failure)
{
    PackageInstallFailure why;
    // Each file goes into a private folder in its target's folder (made with mkdtemp, named
    // as the unpacker's own, which no entry may be named) until the whole package is in.
    std::vector<fs::path> privateFolders;
    std::vector<PendingPackageFile> files;
    const auto intoPrivateFolder = [&](const std::string& name, fs::path& target) {
        const DriverCabinet::Answer answer = placement(name, target);
        if (answer != DriverCabinet::Answer::Extract)
            return answer;
        const fs::path folder = target.parent_path();
        auto own = std::find_if(privateFolders.begin(), privateFolders.end(),
                                [&](const fs::path& made) { return made.parent_path() == folder; });
        if (own == privateFolders.end()) {
            std::string pattern = (folder / (std::string(DriverCabinet::kPrivateFolderPrefix) + "XXXXXX")).string();
            if (!::mkdtemp(pattern.data())) {
                why = {PackageInstallFailure::Kind::NotWritten, name, folder.string(), std::strerror(errno)};
                return DriverCabinet::Answer::Fail;
            }
            own = privateFolders.insert(privateFolders.end(), pattern);
        }
        const fs::path written = *own / name;
        // A name the package holds twice is written twice and moved once.
        if (std::none_of(files.begin(), files.end(),
                         [&](const PendingPackageFile& file) { return file.written == written; }))
            files.push_back({written, target});
        target = written;
        return answer;
    };
    std::string unpackFailure;
    bool ok = DriverCabinet::Extract(package, intoPrivateFolder, &unpackFailure);
    if (!ok && why.kind == PackageInstallFailure::Kind::None) {
        // A file that could not be written is named by its target, not by its private folder.
        for (const PendingPackageFile& file : files) {
            const std::string written = file.written.string();
            for (size_t at = unpackFailure.find(written); at != std::string::npos;
                 at = unpackFailure.find(written, at + file.target.string().size()))
                unpackFailure.replace(at, written.size(), file.target.string());
        }
        why = {PackageInstallFailure::Kind::Unpack, {}, {}, unpackFailure};
    }
    for (auto file = files.begin(); ok && file != files.end(); ++file) {
        if (file->target.extension() != ".so")
            continue;
        bool judged = true;
        if (std::string problem = check(file->written, judged); !problem.empty()) {
            why = {judged ? PackageInstallFailure::Kind::NoLibrary : PackageInstallFailure::Kind::NotChecked,
                   file->target.filename().string(), {}, std::move(problem)};
            ok = false;
        }
    }
    if (ok)
        ok = movePendingPackageFiles(files, why);
    for (const fs::path& folder : privateFolders) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    if (failure)
        *failure = ok ? PackageInstallFailure{} : why;
    return ok;
}


namespace {

constexpr std::chrono::milliseconds kRegistrationTime{60000};
constexpr int kNoRegistrationEntry = 3;

// The two ends of the pipe that carries the program's standard error, closed with it.
struct RegistrationErrorPipe {
    int ends[2] = {-1, -1};
    ~RegistrationErrorPipe() { CloseEnd(0), CloseEnd(1); }
    void CloseEnd(int end)
    {
        if (ends[end] >= 0)
            ::close(ends[end]);
        ends[end] = -1;
    }
};

// What the program wrote to its standard error until it closed it or the deadline passed.
std::string readRegistrationErrors(int from, std::chrono::steady_clock::time_point deadline)
{
    std::string text;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return text;
        pollfd poller{from, POLLIN, 0};
        const int ready = ::poll(&poller, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return text;
        char buffer[512];
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return text;
        text.append(buffer, size_t(got));
    }
}

std::string trimmedRegistrationText(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

std::string RunRegistrationProgram(const fs::path& program, const char* option, const fs::path& library, bool* judged)
{
    if (judged)
        *judged = false;
    std::error_code ignored;
    std::string programText = fs::absolute(program, ignored).string();
    std::string libraryText = fs::absolute(library, ignored).string();
    const auto notStarted = [&](int error) {
        return "the registration program " + programText + " could not be started: " + std::strerror(error);
    };
    RegistrationErrorPipe errors;
    if (::pipe2(errors.ends, O_CLOEXEC) != 0)
        return notStarted(errno);
    // Standard error goes to the pipe; nothing is read from or shown on the others. The
    // program runs in the library's folder, as a library expects when it looks for files
    // beside itself.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors.ends[1], STDERR_FILENO);
    const std::string folder = fs::path(libraryText).parent_path().string();
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char* arguments[] = {programText.data(), const_cast<char*>(option), libraryText.data(), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, programText.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    errors.CloseEnd(1);
    if (spawned != 0)
        return notStarted(spawned);

    const auto deadline = std::chrono::steady_clock::now() + kRegistrationTime;
    const std::string text = trimmedRegistrationText(readRegistrationErrors(errors.ends[0], deadline));
    int status = 0;
    pid_t ended = 0;
    for (;;) {
        ended = ::waitpid(child, &status, WNOHANG);
        if (ended < 0 && errno == EINTR)
            continue;
        if (ended != 0 || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended == 0) {
        ::kill(child, SIGKILL);
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return "the registration program did not end";
    }
    if (ended < 0 || !WIFEXITED(status))
        return "the registration program ended abnormally";
    if (judged)
        *judged = true;
    const int code = WEXITSTATUS(status);
    if (code == 0 || code == kNoRegistrationEntry)
        return {};
    // A failure is never taken for success, even when the program gave no reason.
    return text.empty() ? "the registration program ended with status " + std::to_string(code) : text;
}

std::string LibraryLoadProblem(const fs::path& program, const fs::path& library, bool* judged)
{
    std::string problem = RunRegistrationProgram(program, "-c", library, judged);
    std::error_code ignored;
    const std::string path = fs::absolute(library, ignored).string();
    for (const std::string& prefix : {"td_regsvr: " + path + " does not load: ", path + ": "})
        if (problem.starts_with(prefix))
            problem.erase(0, prefix.size());
    return problem;
}

} // namespace td
