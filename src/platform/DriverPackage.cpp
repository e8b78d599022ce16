#include "platform/DriverPackage.h"

#include <mspack.h>

#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <system_error>
#include <tuple>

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
// happens.
bool extractEntry(mscab_decompressor* decompressor, mscabd_file* file, const fs::path& target)
{
    std::string own = (target.parent_path() / (std::string(DriverCabinet::kPrivateFolderPrefix) + "XXXXXX")).string();
    if (!::mkdtemp(own.data()))
        return false;
    const fs::path partial = fs::path(own) / ("entry" + std::string(DriverCabinet::kPartialSuffix));
    std::error_code error;
    if (decompressor->extract(decompressor, file, partial.c_str()) != MSPACK_ERR_OK)
        error = std::make_error_code(std::errc::io_error);
    else
        fs::rename(partial, target, error);
    std::error_code ignored;
    fs::remove_all(own, ignored);
    return !error;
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
    const std::unique_ptr<mscab_decompressor, CabDecompressorDeleter> decompressor(
        mspack_create_cab_decompressor(nullptr));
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
        ok = answer == Answer::Extract && !target.empty() && extractEntry(decompressor.get(), file, target);
        if (!ok && answer == Answer::Extract) {
            const int code = decompressor->last_error(decompressor.get());
            fail(code == MSPACK_ERR_OPEN || code == MSPACK_ERR_WRITE || code == MSPACK_ERR_OK
                     ? name + " could not be written to " + target.string()
                     : "the package is damaged: " + name + " does not unpack");
        }
    }
    decompressor->close(decompressor.get(), cab);
    return ok;
}

std::string CheckDriverList(const std::vector<DriverListRow>& rows)
{
    const auto isText = [](const std::string& field) {
        return std::none_of(field.begin(), field.end(),
                            [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F; });
    };
    const auto isVersion = [](const std::string& version) {
        int dots = 0;
        bool digit = false;
        for (const char c : version) {
            if (c >= '0' && c <= '9') {
                digit = true;
            } else if (c == '.' && digit && dots < 2) {
                ++dots;
                digit = false;
            } else {
                return false;
            }
        }
        return dots == 2 && digit;
    };
    for (size_t index = 0; index < rows.size(); ++index) {
        const DriverListRow& row = rows[index];
        if (row == DriverListRow{})
            continue;
        const std::string line = "line " + std::to_string(index + 1);
        if (!isText(row.name) || !isText(row.description) || !isText(row.version) || !isText(row.location))
            return line + " holds characters that are no text";
        if (row.name.empty())
            return line + " names no driver";
        if (!isVersion(row.version))
            return line + " gives no version of the form major.minor.build";
        if (row.location.empty())
            return line + " gives no package";
    }
    return {};
}

} // namespace td
