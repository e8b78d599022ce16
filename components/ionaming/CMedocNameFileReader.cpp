/*
 * Wraps a C library of handle-based lookups in the reader interface. One table of function
 * pointers, filled once, serves all readers, while each reader keeps its own handle, path and the
 * file time noted at its last open. A keyed lookup first compares file times, which may replace
 * the handle, then copies the converted key into a fixed buffer, calls the library and converts
 * the answer back. Results of -1 mean there is no open database; 0 leaves the caller's strings
 * untouched.
 */
#include "CMedocNameFileReader.h"

#include "platform/CodePage.h"
#include "platform/DynamicLibrary.h"

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace td::ionaming {

namespace {

// Buffer sizes the library writes into: 99 characters for addresses and names, 29 for a
// comment, each zero-terminated.
constexpr size_t kTextBuffer = 100;
// 29 characters and the terminator make 30 bytes, so a longer kCommentLength also enlarges the
// buffer handed to the library.
constexpr size_t kCommentBuffer = CMedocNameFileReader::kCommentLength + 1;

// The signatures must match the library's own functions, since a symbol lookup carries no type to
// check against. Keys are plain char pointers, so callers pass a private copy and not the text of
// a const string.
struct MedocNames {
    int (*open)(const char* path) = nullptr;
    void (*close)(int handle) = nullptr;
    int (*ioToName)(int handle, char* io, char* name) = nullptr;
    int (*nameToIO)(int handle, char* name, char* io) = nullptr;
    int (*ioToComment)(int handle, char* io, char* comment) = nullptr;
    int (*ioFindGE)(int handle, char* key, char* io, char* name) = nullptr;
    int (*ioFindFirst)(int handle, char* io, char* name) = nullptr;
    int (*ioFindNext)(int handle, char* io, char* name) = nullptr;
    int (*ioFindPrev)(int handle, char* io, char* name) = nullptr;
    int (*ioFindLast)(int handle, char* io, char* name) = nullptr;
    int (*ioFindCurr)(int handle, char* io, char* name) = nullptr;
    int (*nameFindGE)(int handle, char* key, char* io, char* name) = nullptr;
    int (*nameFindFirst)(int handle, char* io, char* name) = nullptr;
    int (*nameFindNext)(int handle, char* io, char* name) = nullptr;
    int (*nameFindPrev)(int handle, char* io, char* name) = nullptr;
    int (*nameFindLast)(int handle, char* io, char* name) = nullptr;
    int (*nameFindCurr)(int handle, char* io, char* name) = nullptr;
};

// Function is deduced from the table field, so the cast takes that field's signature. A missing
// symbol gives false and ends the chain of bindings in medocNames.
template <typename Function>
bool bind(const DynamicLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.Symbol(name));
    return function != nullptr;
}

// Asks the dynamic loader which file holds this very function, so the result does not depend on
// the working directory. On failure the folder is empty and the joined path shrinks to the bare
// library name.
std::string moduleFolder()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&moduleFolder), &info) == 0 || !info.dli_fname)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path().string();
}

// The library, loaded on first need and kept while the module is loaded; null when it is
// missing or lacks one of its functions.
const MedocNames* medocNames()
{
    // The order matters: library and names must exist before the initializer of loaded fills them.
    // That initializer runs once, so a failed load is remembered and not tried again. The library
    // object stays alive because the pointers in names lead into it.
    static std::unique_ptr<DynamicLibrary> library;
    static MedocNames names;
    static bool loaded = [] {
        library = std::make_unique<DynamicLibrary>((std::filesystem::path(moduleFolder()) / "libmedocnames.so").string());
        return library->IsLoaded() && bind(*library, "nmMEDOCOpen", names.open)
               && bind(*library, "nmMEDOCClose", names.close) && bind(*library, "nmMEDOCIOToName", names.ioToName)
               && bind(*library, "nmMEDOCNameToIO", names.nameToIO)
               && bind(*library, "nmMEDOCIOToComment", names.ioToComment)
               && bind(*library, "nmMEDOCIOFindGE", names.ioFindGE)
               && bind(*library, "nmMEDOCIOFindFirst", names.ioFindFirst)
               && bind(*library, "nmMEDOCIOFindNext", names.ioFindNext)
               && bind(*library, "nmMEDOCIOFindPrev", names.ioFindPrev)
               && bind(*library, "nmMEDOCIOFindLast", names.ioFindLast)
               && bind(*library, "nmMEDOCIOFindCurr", names.ioFindCurr)
               && bind(*library, "nmMEDOCNameFindGE", names.nameFindGE)
               && bind(*library, "nmMEDOCNameFindFirst", names.nameFindFirst)
               && bind(*library, "nmMEDOCNameFindNext", names.nameFindNext)
               && bind(*library, "nmMEDOCNameFindPrev", names.nameFindPrev)
               && bind(*library, "nmMEDOCNameFindLast", names.nameFindLast)
               && bind(*library, "nmMEDOCNameFindCurr", names.nameFindCurr);
    }();
    // After a failed binding the table may be partly filled; returning null keeps callers from
    // using it.
    return loaded ? &names : nullptr;
}

// A failing stat gives 0, so a file that disappears after it was opened counts as changed.
std::time_t modificationTime(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mtime : 0;
}

// A key for the library: OEM, cut to what its buffers hold.
void putKey(char (&buffer)[kTextBuffer], const std::string& key)
{
    // The cut comes before the conversion: a key of 120 characters becomes 99, which with the
    // terminator fills the 100 bytes. This needs AnsiToOem to return no more bytes than it was
    // given.
    const std::string oem = AnsiToOem(std::string_view(key).substr(0, kTextBuffer - 1));
    std::memcpy(buffer, oem.c_str(), oem.size() + 1);
}

// A result of the library in ANSI, read no further than its buffer.
template <size_t N>
std::string takeResult(char (&buffer)[N])
{
    // N comes from the array type, so the forced terminator lands at index 99 or, for a comment,
    // at index 29.
    buffer[N - 1] = '\0';
    return OemToAnsi(buffer);
}

} // namespace

CMedocNameFileReader::CMedocNameFileReader(const std::string& path) : m_path(path)
{
    // The time is taken before the open, so a write that falls between the two shows up as a
    // change at the next check.
    m_modified = modificationTime(m_path);
    open();
}

CMedocNameFileReader::~CMedocNameFileReader()
{
    // A handle other than -1 can only come from a loaded library, so the table needs no null test
    // here.
    if (m_handle != -1)
        medocNames()->close(m_handle);
}

void CMedocNameFileReader::open()
{
    const MedocNames* names = medocNames();
    if (!names)
        return;
    // Cleared first so that an old error is not mistaken for the reason of this refusal. When the
    // library is missing, the method has already returned and m_openError stays 0.
    errno = 0;
    m_handle = names->open(m_path.c_str());
    m_openError = m_handle == -1 ? errno : 0;
}

// Only a reader that is still open is checked: once a reopen fails the handle stays -1, and later
// lookups return -1 without another attempt.
bool CMedocNameFileReader::reopenIfChanged()
{
    if (m_handle != -1) {
        const std::time_t modified = modificationTime(m_path);
        // Any difference counts, not just a later time, so a file replaced by an older copy is
        // also opened again.
        if (modified != m_modified) {
            m_modified = modified;
            medocNames()->close(m_handle);
            m_handle = -1;
            open();
        }
    }
    return m_handle != -1;
}

int CMedocNameFileReader::IOToName(const std::string& io, std::string& name)
{
    if (!reopenIfChanged())
        return -1;
    char key[kTextBuffer];
    char result[kTextBuffer] = {};
    putKey(key, io);
    // The handle is read after the check above, which may have closed the old one and stored
    // another.
    const int found = medocNames()->ioToName(m_handle, key, result);
    if (found != 0)
        name = takeResult(result);
    return found;
}

int CMedocNameFileReader::NameToIO(const std::string& name, std::string& io)
{
    if (!reopenIfChanged())
        return -1;
    char key[kTextBuffer];
    char result[kTextBuffer] = {};
    putKey(key, name);
    const int found = medocNames()->nameToIO(m_handle, key, result);
    if (found != 0)
        io = takeResult(result);
    return found;
}

int CMedocNameFileReader::IOToComment(const std::string& io, std::string& comment)
{
    if (!reopenIfChanged())
        return -1;
    char key[kTextBuffer];
    char result[kCommentBuffer] = {};
    putKey(key, io);
    // The key still gets the full 100 bytes; only the result uses the shorter comment buffer.
    const int found = medocNames()->ioToComment(m_handle, key, result);
    if (found != 0)
        comment = takeResult(result);
    return found;
}

// The function pointer is fetched by the caller before the reopen check and stays good, because a
// reopen changes the handle and not the table.
int CMedocNameFileReader::search(Search function, const std::string& key, std::string& io, std::string& name)
{
    if (!reopenIfChanged())
        return -1;
    char keyBuffer[kTextBuffer];
    char ioBuffer[kTextBuffer] = {};
    char nameBuffer[kTextBuffer] = {};
    putKey(keyBuffer, key);
    const int found = function(m_handle, keyBuffer, ioBuffer, nameBuffer);
    if (found != 0) {
        io = takeResult(ioBuffer);
        name = takeResult(nameBuffer);
    }
    return found;
}

// The walks that start a search check the file first; the others go on with the
// library's cursor as it stands. The caller has made sure the reader is valid.
int CMedocNameFileReader::walk(Walk function, bool startsSearch, std::string& io, std::string& name)
{
    // The two FindFirst methods pass true. A step such as FindNext passes false, so it stays on
    // the handle its walk began with even if the file has changed since.
    if (startsSearch && !reopenIfChanged())
        return -1;
    char ioBuffer[kTextBuffer] = {};
    char nameBuffer[kTextBuffer] = {};
    const int found = function(m_handle, ioBuffer, nameBuffer);
    if (found != 0) {
        io = takeResult(ioBuffer);
        name = takeResult(nameBuffer);
    }
    return found;
}

int CMedocNameFileReader::IOFindGE(const std::string& key, std::string& io, std::string& name)
{
    // The handle is tested before the table is touched, because medocNames() is null without the
    // library. The other searches and walks below keep the same order.
    return m_handle == -1 ? -1 : search(medocNames()->ioFindGE, key, io, name);
}

int CMedocNameFileReader::NameFindGE(const std::string& key, std::string& io, std::string& name)
{
    // The key is a name here, but the results still come as address, then name.
    return m_handle == -1 ? -1 : search(medocNames()->nameFindGE, key, io, name);
}

int CMedocNameFileReader::IOFindFirst(std::string& io, std::string& name)
{
    return m_handle == -1 ? -1 : walk(medocNames()->ioFindFirst, true, io, name);
}

int CMedocNameFileReader::IOFindNext(std::string& io, std::string& name)
{
    return m_handle == -1 ? -1 : walk(medocNames()->ioFindNext, false, io, name);
}

int CMedocNameFileReader::IOFindPrev(std::string& io, std::string& name)
{
    return m_handle == -1 ? -1 : walk(medocNames()->ioFindPrev, false, io, name);
}

int CMedocNameFileReader::IOFindLast(std::string& io, std::string& name)
{
    return m_handle == -1 ? -1 : walk(medocNames()->ioFindLast, false, io, name);
}

int CMedocNameFileReader::IOFindCurr(std::string& io, std::string& name)
{
    return m_handle == -1 ? -1 : walk(medocNames()->ioFindCurr, false, io, name);
}

int CMedocNameFileReader::NameFindFirst(std::string& io, std::string& name)
{
    return m_handle == -1 ? -1 : walk(medocNames()->nameFindFirst, true, io, name);
}

int CMedocNameFileReader::NameFindNext(std::string& io, std::string& name)
{
    return m_handle == -1 ? -1 : walk(medocNames()->nameFindNext, false, io, name);
}

int CMedocNameFileReader::NameFindPrev(std::string& io, std::string& name)
{
    return m_handle == -1 ? -1 : walk(medocNames()->nameFindPrev, false, io, name);
}

int CMedocNameFileReader::NameFindLast(std::string& io, std::string& name)
{
    return m_handle == -1 ? -1 : walk(medocNames()->nameFindLast, false, io, name);
}

int CMedocNameFileReader::NameFindCurr(std::string& io, std::string& name)
{
    return m_handle == -1 ? -1 : walk(medocNames()->nameFindCurr, false, io, name);
}

} // namespace td::ionaming
