#pragma once
// Driver packages as the driver downloads deliver them: the driver list file (one driver a
// line), the versions it names, the cabinet files that hold a driver's files and their
// installation, whole or not at all, after each library was loaded apart. Qt-free,
// so that the component libraries compile it in as well as the designer.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace td {

// One line of a driver list file. A line with fewer than three TABs leaves the fields after
// its last one empty.
struct DriverListRow {
    std::string name;
    std::string description;
    std::string version;
    std::string location;
    friend bool operator==(const DriverListRow&, const DriverListRow&) = default;
};

// Every line of the file in order, an empty line an empty row; fields split at the first
// three TABs (the location keeps any further ones) and each line cut at its first carriage
// return. Nothing when the file cannot be read.
std::optional<std::vector<DriverListRow>> ReadDriverList(const std::filesystem::path& file);

// The location of a row of a list file read from disk, as the list shows it: a location
// with a drive ("C:") or a folder part is kept as written, a bare file name is taken from
// the list file's folder. Lists are written with backslashes between folders, so a
// backslash makes a folder part as a slash does.
std::string DiskPackageLocation(const std::filesystem::path& listFile, const std::string& location);
// The package file a disk location names, its backslashes read as folder separators.
std::filesystem::path DiskPackageFile(std::string_view location);

// Why the package of a driver list row cannot be fetched or read: the row gives no
// location, or one that holds characters that are no text; empty when it can.
std::string DriverLocationProblem(const std::string& location);

// Compares two "major.minor.build" versions part by part: below 0 when a is older, 0 when
// equal, above 0 when newer. A part that does not parse, and every part after it, counts
// as 0 ("Not installed" is 0.0.0).
int CompareDriverVersions(std::string_view a, std::string_view b);

// Unpacks a cabinet file. For each entry the callback gets the entry's file name (its
// folders in the cabinet dropped) and answers where it goes: into the target it sets,
// skipped, or the whole package fails. Each file is written into a
// private folder of its own inside its target's folder (kPrivateFolderPrefix and six
// characters of mkdtemp) and renamed over its target from there, so a failure never
// leaves a partly written target and no temporary file shares a path with an entry; the
// private folder goes right after. Files unpacked before a failure stay.
class DriverCabinet {
public:
    enum class Answer { Extract, Skip, Fail };
    using EntryCallback = std::function<Answer(const std::string& name, std::filesystem::path& target)>;

    // The names of the unpack's private folders and of its temporary files.
    static constexpr std::string_view kPrivateFolderPrefix = ".cab-unpack-";
    static constexpr std::string_view kPartialSuffix = ".part~";

    // False when the file is no cabinet, belongs to a set of several cabinets, holds an
    // entry whose name is not safe (IsSafeEntryName), or an entry failed or could not be
    // written; failure then says why in words (for an entry not written, its target and the
    // system's reason, "No space left on device"), empty when the callback refused an entry.
    static bool Extract(const std::filesystem::path& cabinet, const EntryCallback& callback,
                        std::string* failure = nullptr);
    // An entry's file name that may be unpacked: not empty, not "." or "..", not ending
    // like a temporary file (kPartialSuffix, which could not be told from a half-written
    // file) and not beginning like a private folder of the unpack.
    static bool IsSafeEntryName(std::string_view name);
};

// Installing a package whole or not at all, as both driver downloads (the designer's and
// the driver update tool's) do: every file of the package is first written into a private
// folder beside its target and every library in it must load on this machine; only then
// are the files moved over their targets, and a move that fails puts back what was moved
// before. So a package that fails half-way, or that holds a file named like a library that
// is none, leaves every installed file as it was.

// Why a package was not installed, for the caller's own words.
struct PackageInstallFailure {
    enum class Kind {
        None,
        Unpack,      // the package is unusable or its placement refused a file: reason says
                     // why, empty when the placement refused (it keeps its own reason)
        NoLibrary,   // file is a library this machine cannot load: reason is the loader's
        NotChecked,  // file is a library nobody could load to check it: reason says why
        NotWritten,  // file could not be written to where: reason is the system's
    };
    Kind kind = Kind::None;
    std::string file;
    std::string where;
    std::string reason;
};

// Why the library written at a path cannot be loaded here; empty when it can. judged: set
// when the answer is the loader's verdict, cleared when the library could not be loaded to
// find out (the library is then not installed either).
using LibraryLoadCheck = std::function<std::string(const std::filesystem::path& library, bool& judged)>;

// Installs the package: placement gives each file's target (DriverCabinet's callback),
// check judges each file whose target ends in ".so". False, with why in failure, when
// nothing was installed.
bool InstallPackageWhole(const std::filesystem::path& package, const DriverCabinet::EntryCallback& placement,
                         const LibraryLoadCheck& check, PackageInstallFailure* failure);

// The registration program td_regsvr run on one library, in a process of its own: with
// "-c" it only loads the library, which tells whether this machine can load it without
// putting the asking program at risk (a broken library's start-up code may crash or hang
// the process that loads it), with "-s" it registers the library. The designer and the
// driver update tool both ask it before a driver library replaces an installed one.

// Runs program with option on library in the library's folder and waits for it (a minute
// at most); empty when it ended well (a library without a registration entry needs none),
// else why not in words. judged: whether the program ran to its end, so that its answer is
// a verdict on the library (false when it could not be started, hung or crashed).
std::string RunRegistrationProgram(const std::filesystem::path& program, const char* option,
                                   const std::filesystem::path& library, bool* judged = nullptr);

// Why this machine cannot load the library at path, empty when it can: the loader's reason
// alone, since the library's path (often a temporary one) says nothing to the user. It is
// loaded by the registration program at program, never by the asking process.
std::string LibraryLoadProblem(const std::filesystem::path& program, const std::filesystem::path& library,
                               bool* judged = nullptr);

} // namespace td
