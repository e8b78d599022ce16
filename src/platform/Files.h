#pragma once
// File helpers: saving through a temporary file so a failed save never loses the old
// copy, whole-file reading, advisory locks, and the program's well-known folders.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace td {

// Saving a file piece by piece through a temporary file in the same folder: Commit
// flushes it to the disk and renames it over the target. A writer that is destroyed or
// fails before that removes its temporary file and leaves the target unchanged.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter() { Abandon(); }
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file beside path; false with the reason in error.
    bool Open(const std::filesystem::path& path, std::string* error = nullptr);
    // Appends bytes. After a failure the writer takes nothing more and Commit fails with
    // the first reason.
    bool Write(std::string_view bytes);
    // Flushes, closes and renames; false with the reason in error (the target is then
    // unchanged and the temporary file gone).
    bool Commit(std::string* error = nullptr);
    // Closes and removes the temporary file; the target stays as it was.
    void Abandon();
    bool IsOpen() const { return m_fd >= 0; }
    // The temporary file while the writer is open, for writers that append to it by name.
    const std::string& GetTemporaryPath() const { return m_temporary; }

private:
    std::filesystem::path m_path;
    std::string m_temporary;
    int m_fd = -1;
    std::string m_error;  // the first failure; empty while all went well
    // The amount written, and how much of it the system was already asked to put on
    // the disk: a large save hands its data over while it goes on, so that the flush
    // at Commit waits for less.
    uint64_t m_written = 0;
    uint64_t m_flushStarted = 0;
};

// Writes the bytes to a temporary file in the same folder, flushes it and renames it
// over the target. On failure the target is unchanged, the temporary file is removed and
// the reason is returned in error.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Writes all bytes to the open descriptor at its position, going on after interrupted or
// partial writes; false on a failure (errno says why).
bool WriteAll(int fd, std::string_view bytes);

// Appends the bytes to the existing file at path (never created); false with the reason
// in error.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The whole file, or empty when it cannot be read (reason in error).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::string* error = nullptr);

// An advisory lock on a file that every designer honours: a project open in one designer
// cannot be opened or saved over by a second one. The lock lives as long as the object (an
// open file description lock, so two documents of one process exclude each other as two
// processes do).
class FileLock {
public:
    enum class Result { Locked, InUse, Failed };

    FileLock() = default;
    ~FileLock() { Release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Locks path, releasing any file held before: exclusively when the file can be written,
    // else shared (a read-only file may be open in several designers, none of which can save
    // it). InUse when another holder keeps it; Failed when the file does not open (errno says
    // why).
    Result Acquire(const std::filesystem::path& path);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }
    const std::filesystem::path& GetPath() const { return m_path; }

    // Whether another holder keeps an exclusive or shared lock on path; a file that does not
    // exist or cannot be opened is held by nobody.
    static bool IsHeldElsewhere(const std::filesystem::path& path);

private:
    int m_fd = -1;
    std::filesystem::path m_path;
};

// The name under which the program keeps its settings: the settings folder's name.
const char* ApplicationProfileName();
// $XDG_CONFIG_HOME/<application> (or ~/.config/<application>); not created.
std::filesystem::path UserConfigDirectory();

// The running executable's file; empty when it cannot be found.
std::filesystem::path ProgramFile();
// The folder of the running executable, or the folder set by SetProgramDirectory.
std::filesystem::path ProgramDirectory();
// Makes ProgramDirectory answer folder (tests stand a temporary folder in for the program's
// own); an empty path restores the executable's folder.
void SetProgramDirectory(const std::filesystem::path& folder);

// The name of a file without its folder and its extension. Both "/" and a backslash end a folder:
// names stored in project files made on other systems carry either. A leading dot is part
// of the name, not an extension.
std::string FileTitle(std::string_view path);

} // namespace td
