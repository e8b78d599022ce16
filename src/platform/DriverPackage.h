#pragma once
// Driver packages as the driver downloads deliver them: the driver list file (one driver a
// line), the versions it names, and the cabinet files that hold a driver's files. Qt-free,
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

// Why the rows read from a file are no driver list: the first line (counted from 1) that is
// not empty and does not give a name, a version "major.minor.build" and a location, or that
// holds characters that are no text; empty when every line does.
std::string CheckDriverList(const std::vector<DriverListRow>& rows);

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
    // written; failure then says why in words, empty when the callback refused an entry.
    static bool Extract(const std::filesystem::path& cabinet, const EntryCallback& callback,
                        std::string* failure = nullptr);
    // An entry's file name that may be unpacked: not empty, not "." or "..", not ending
    // like a temporary file (kPartialSuffix, which could not be told from a half-written
    // file) and not beginning like a private folder of the unpack.
    static bool IsSafeEntryName(std::string_view name);
};

} // namespace td
