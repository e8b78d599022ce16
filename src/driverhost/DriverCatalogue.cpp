#include "driverhost/DriverCatalogue.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CDriverSelection.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "platform/UserPrompt.h"
#include "platform/VersionLibrary.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>

namespace td {

namespace {

constexpr char kDriversSection[] = "HMI Drivers";
constexpr char kFolderValue[] = "Dir";
constexpr char kDriverExtension[] = ".so";
constexpr char kFallbackDriverTitle[] = "Intern";
// A driver that does not export the terminal question serves only this series.
constexpr char kSeriesWithoutSupportQuestion[] = "Q-series";

constexpr uint32_t kDriverLoadHint = 485;
constexpr uint32_t kDriverLoadFailed = 486;
constexpr uint32_t kRegisteredDriverMissing = 487;

// A file whose modification time is this close to the moment it was looked at may still
// change within the file system's timestamp granularity (two seconds on the coarsest)
// without its identity showing it: what is learnt of it is not kept.
constexpr auto kSettledAge = std::chrono::seconds(2);

// What identifies one state of a driver file: a file installed, replaced (in place or by
// another file) or removed differs in at least one of these.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modified = 0; // nanoseconds since the epoch
    int64_t changed = 0;  // status change, nanoseconds since the epoch
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    auto nanoseconds = [](const timespec& time) { return int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; };
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

bool isSettled(const FileIdentity& identity)
{
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return identity.modified <= (now - kSettledAge).count();
}

// What loading a driver file that bound told: its answers to the terminal question by
// series. Kept while the file keeps its identity, so that each state of a driver file is
// loaded once however many lists are built. A file that does not bind is loaded again on
// every build: what it lacks (a library it needs, say) may be installed meanwhile.
struct DriverFacts {
    FileIdentity identity;
    std::map<std::string, short, std::less<>> answers;
};

struct Catalogue {
    std::vector<std::string> paths;
    bool built = false;
    std::map<std::string, DriverFacts, std::less<>> known;
};

Catalogue& catalogue()
{
    static Catalogue state;
    return state;
}

bool sameTitle(const std::string& path, const std::string& title)
{
    return EqualsNoCase(std::filesystem::path(path).stem().string(), title);
}

void showCatalogueMessage(const std::string& text)
{
    GetUserPrompt().ShowMessage(text, {}, UserPrompt::Icon::Error);
}

// The driver folder's libraries in name order, then the registered libraries that exist.
std::vector<std::string> candidatePaths(bool reportMissing)
{
    std::vector<std::string> paths;
    // A folder that cannot be read, or stops being readable, gives what was read so far.
    std::error_code error;
    std::vector<std::filesystem::path> folderFiles;
    for (std::filesystem::directory_iterator entry(GetDriverFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        if (entry->path().extension() == kDriverExtension && entry->is_regular_file(typeError))
            folderFiles.push_back(entry->path());
    }
    std::sort(folderFiles.begin(), folderFiles.end());
    for (const auto& file : folderFiles)
        paths.push_back(file.string());

    const SettingsStore& settings = SettingsStore::Instance();
    for (const std::string& name : settings.GetValueNames(kDriversSection)) {
        if (EqualsNoCase(name, kFolderValue))
            continue;
        const std::string path = settings.GetProfileString(kDriversSection, name);
        std::error_code existsError;
        if (!path.empty() && std::filesystem::exists(path, existsError))
            paths.push_back(path);
        else if (reportMissing)
            showCatalogueMessage(LoadResString(kRegisteredDriverMissing) + " " + path);
    }
    return paths;
}

// The series name of the terminal model with this id; for an id that names no model (0
// included) the series of the current project's terminal; nothing when there is no such
// terminal either.
std::optional<std::string> terminalSeriesName(int32_t terminalModelId)
{
    if (const auto terminal = TerminalCatalogue::CreateTerminal(terminalModelId))
        return terminal->GetSeriesName();
    if (Terminal* current = GetCurrentTerminal())
        return current->GetSeriesName();
    return std::nullopt;
}

// Whether the library at path binds and, for a series, its answer to the terminal
// question: from the facts kept for the file's present identity, else by loading it.
bool learn(const std::string& path, const std::optional<std::string>& series, short& answer)
{
    auto& known = catalogue().known;
    const std::optional<FileIdentity> identity = identityOf(path);
    auto kept = known.find(path);
    if (kept != known.end() && (!identity || kept->second.identity != *identity)) {
        known.erase(kept);
        kept = known.end();
    }
    if (kept != known.end()) {
        if (!series)
            return true;
        if (const auto found = kept->second.answers.find(*series); found != kept->second.answers.end()) {
            answer = found->second;
            return true;
        }
    }

    CPLCDriver driver(path);
    if (!driver.IsBound()) {
        if (kept != known.end())
            known.erase(kept);
        return false;
    }
    if (kept == known.end() && identity && isSettled(*identity))
        kept = known.emplace(path, DriverFacts{*identity, {}}).first;
    if (series) {
        answer = driver.GetDriverSupportsTerminal(*series);
        if (kept != known.end())
            kept->second.answers.emplace(*series, answer);
    }
    return true;
}

// Keeps the libraries that bind and serve the terminal series (every bound one without a
// terminal).
void keepUsableDrivers(std::vector<std::string>& paths, const std::optional<std::string>& series,
                       bool reportFailures)
{
    std::erase_if(paths, [&](const std::string& path) {
        short answer = 0;
        if (!learn(path, series, answer)) {
            if (reportFailures)
                showCatalogueMessage(LoadResString(kDriverLoadFailed) + " " + path + ". " +
                                     LoadResString(kDriverLoadHint));
            return true;
        }
        if (!series)
            return false;
        return answer == 0 || (answer == LD_ERR_NOT_SUPPORTED && *series != kSeriesWithoutSupportQuestion);
    });
}

// The file version as one number: the high number above the low one.
uint64_t fileVersion(const std::string& path)
{
    uint32_t high = 0, low = 0;
    jq_ChkVersion(path, high, low);
    return uint64_t{high} << 32 | low;
}

// Of several libraries with one title, the newest version stays; of equal versions, the
// earlier one (folder files come before registered ones).
void keepNewestOfEachTitle(std::vector<std::string>& paths)
{
    for (std::size_t earlier = 0; earlier < paths.size();) {
        const std::string title = std::filesystem::path(paths[earlier]).stem().string();
        bool earlierRemoved = false;
        for (std::size_t later = earlier + 1; later < paths.size();) {
            if (!sameTitle(paths[later], title)) {
                ++later;
                continue;
            }
            if (fileVersion(paths[earlier]) < fileVersion(paths[later])) {
                paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(earlier));
                earlierRemoved = true;
                break;
            }
            paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(later));
        }
        if (!earlierRemoved)
            ++earlier;
    }
}

std::unique_ptr<CPLCDriver> openBound(const std::string& path)
{
    auto driver = std::make_unique<CPLCDriver>(path);
    if (!driver->IsBound())
        driver.reset();
    return driver;
}

} // namespace

int GetDriverList(std::vector<std::string>& list, int32_t terminalModelId)
{
    Catalogue& state = catalogue();
    const bool firstBuild = !state.built;
    const std::optional<std::string> series = terminalSeriesName(terminalModelId);
    list.clear();

    // Every request builds the list again: the terminal filter belongs to the request, and
    // drivers installed, replaced or removed meanwhile are found. A driver file is loaded
    // only when what is known of it does not fit its present identity.
    state.built = true;
    state.paths = candidatePaths(firstBuild);
    keepUsableDrivers(state.paths, series, firstBuild);
    keepNewestOfEachTitle(state.paths);

    list = state.paths;
    return static_cast<int>(list.size());
}

void InvalidateDriverList()
{
    catalogue().paths.clear();
    catalogue().known.clear();
    catalogue().built = true;
}

std::string GetDriverFolder()
{
    const std::string fallback = (ProgramDirectory() / "drivers").string();
    return SettingsStore::Instance().GetProfileString(kDriversSection, kFolderValue, fallback);
}

std::unique_ptr<CPLCDriver> OpenDriver(const CDriverSelection& selection, int32_t terminalModelId)
{
    // No listed driver has an empty title (a project without a second controller names none).
    if (selection.GetDriver().empty())
        return nullptr;
    std::vector<std::string> paths;
    GetDriverList(paths, terminalModelId);
    const short preset = terminalModelId >= 1 && terminalModelId <= 3 ? 1 : 0;
    for (const std::string& path : paths) {
        if (!sameTitle(path, selection.GetDriver()))
            continue;
        auto driver = openBound(path);
        if (!driver)
            continue;
        driver->BWC_TerminalSupportsPreset(preset);
        if (driver->SelectPLCModel(selection.GetProtocol(), selection.GetModel()) == 1)
            return driver;
    }
    return nullptr;
}

std::unique_ptr<CPLCDriver> OpenFallbackDriver()
{
    const std::string fileName = std::string(kFallbackDriverTitle) + kDriverExtension;
    return openBound((std::filesystem::path(GetDriverFolder()) / fileName).string());
}

std::unique_ptr<CPLCDriver> OpenFirstDriver(int32_t terminalModelId)
{
    std::vector<std::string> paths;
    if (GetDriverList(paths, terminalModelId) == 0)
        return nullptr;
    return openBound(paths.front());
}

std::unique_ptr<CPLCDriver> FindDriverByDriverId(int32_t driverId)
{
    std::vector<std::string> paths;
    GetDriverList(paths, 0);
    for (const std::string& path : paths) {
        auto driver = openBound(path);
        if (!driver)
            continue;
        const short protocols = driver->GetNoOfProtocols();
        for (short protocol = 0; protocol < protocols; ++protocol) {
            std::string protocolUiName, protocolName, modelUiName, modelName;
            if (!driver->GetProtocol(protocol, protocolUiName, protocolName) ||
                !driver->GetPLCModel(protocol, 0, modelUiName, modelName))
                continue;
            std::string driverName;
            int32_t version = 0, id = 0;
            if (driver->SelectPLCModel(protocolName, modelName) == 1 &&
                driver->GetDriverInfo(driverName, version, id) && id == driverId)
                return driver;
        }
    }
    return nullptr;
}

std::unique_ptr<CPLCDriver> OpenDriverByLegacyIds(int32_t modelId, int16_t variant, int32_t number1,
                                                  int32_t number2, int32_t terminalModelId)
{
    return OpenDriver(SelectionFromLegacyIds(modelId, variant, number1, number2), terminalModelId);
}

std::unique_ptr<CPLCDriver> OpenDriverByLegacyModelName(const std::string& modelName, int16_t variant,
                                                        int32_t number1, int32_t number2, int32_t terminalModelId)
{
    return OpenDriverByLegacyIds(LegacyModelIdByName(modelName), variant, number1, number2, terminalModelId);
}

std::unique_ptr<CPLCDriver> OpenDriverByLegacyVariant(int32_t modelId, const std::string& variantName,
                                                      int32_t number1, int32_t number2, int32_t terminalModelId)
{
    return OpenDriver(SelectionFromLegacyVariant(modelId, variantName, number1, number2), terminalModelId);
}

std::unique_ptr<CPLCDriver> OpenDriverByLegacyVariantName(const std::string& modelName,
                                                          const std::string& variantName, int32_t number1,
                                                          int32_t number2, int32_t terminalModelId)
{
    return OpenDriverByLegacyVariant(LegacyModelIdByName(modelName), variantName, number1, number2,
                                     terminalModelId);
}

void ResetDriverCatalogue()
{
    catalogue() = Catalogue{};
}

} // namespace td
