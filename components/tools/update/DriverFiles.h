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
// progress window with caption; direct: no proxy. Messages of failed requests are shown
// unless the progress window was cancelled; false then.
bool DownloadFile(const QString& url, const QString& caption, bool direct, QString* file);

// A standard error box with caption and the last failed download's server text.
void ShowInternetError(const char* caption);
// Why the last download or unpacking failed, in words.
QString GetLastErrorText();

// Where one file of a package goes: the staging folder, or "manual" or "demo" of the
// application path.
DriverCabinet::Answer CabinetCallback(const std::string& name, std::filesystem::path& target);
// Unpacks a package with CabinetCallback.
bool UnpackPackage(const std::filesystem::path& package);

// The application path the installation registered for the running program; empty when
// none is.
std::string ApplicationPath();
// Creates every folder of path that is missing; false at the first that cannot be made.
bool CreateDirectoryPath(const std::string& path);

} // namespace td::update
