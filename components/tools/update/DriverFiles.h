#pragma once
// The working parts behind the driver list dialog: the tool's profile, the download
// location, the download of one address into a temporary file with the progress window's
// texts, and the unpacking of a driver package into the staging and application folders.

#include "platform/DriverPackage.h"

#include <QString>

#include <filesystem>
#include <string>

namespace td::update {

// The shared drivers directory the list dialog read when it started (module-wide).
const std::string& SharedDriversDir();
void SetSharedDriversDir(std::string directory);

// The tool's profile: an INI file named after the library in the user's configuration
// folder.
std::filesystem::path ProfileFile();

// The download location, "Settings"/"DriverDownloadUrl" of the profile, by default the
// build's constant; it ends in "/drivers/".
QString GetBaseUrl();
// The base followed by the list file's name.
QString GetListUrl(const QString& configurationFile);

// The outcome of the last DownloadFile for ShowInternetError.
struct DownloadFailure {
    int errorCode = 0;
    QString responseText;
};

// Fetches url into a temporary file (its path in file, deleted by the caller) under the
// progress window with caption; direct: no proxy. False when the download failed or was
// cancelled; GetLastErrorText then says what failed in words (empty when cancelled), for
// the caller's one message.
bool DownloadFile(const QString& url, const QString& caption, bool direct, QString* file);

// A standard error box with caption and the last failed download's server text.
void ShowInternetError(const char* caption);
// Why the last download or unpacking failed, in words.
QString GetLastErrorText();

// Where one file of a package goes: the staging folder, or "manual" or "demo" of the
// application path.
DriverCabinet::Answer CabinetCallback(const std::string& name, std::filesystem::path& target);
// Unpacks a package with CabinetCallback, all or nothing: every file is written beside its
// target first and each library ("*.so") must load on this machine (LibraryLoadProblem);
// only then are the files moved over their targets, and a move that fails puts back what
// was moved before. Nothing of a package that failed is left.
bool UnpackPackage(const std::filesystem::path& package);

// The registry key under which the installation names a program's application path, in
// the value "Path": this followed by the program's file name.
inline constexpr const char* kAppPathsKey = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
// The application path the installation registered for the running program; empty when
// none is.
std::string ApplicationPath();
// Creates every folder of path that is missing; false at the first that cannot be made,
// with the system's reason in reason.
bool CreateDirectoryPath(const std::string& path, std::string* reason = nullptr);

// Runs the registration program td_regsvr, which lies beside the host program (the running
// program), with option ("-s" registers, "-c" only loads) on library and waits for
// it; empty when it ended well (a library without a registration entry needs none), else
// why not in words. judged: whether the program ran to its end, so that its answer is a
// verdict on the library (false when it could not be started, hung or crashed).
QString RunRegistrationProgram(const char* option, const std::filesystem::path& library, bool* judged = nullptr);
// Why this machine cannot load the library at path, empty when it can. It is loaded by the
// registration program, apart from the host, whose process a broken library cannot harm.
QString LibraryLoadProblem(const std::filesystem::path& library, bool* judged = nullptr);

} // namespace td::update
