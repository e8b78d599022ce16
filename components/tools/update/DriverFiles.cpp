/*
 * Downloads driver lists and packages, sorts a package's files into their folders, and has
 * libraries checked or registered by the registration program. Downloads and unpacking report to
 * the progress window and pump its events as they go. Functions that can fail mostly return a bool
 * and leave the reason in variables shared by the whole file, which the next download or unpacking
 * overwrites, so a caller reads the text before starting another. SetSharedDriversDir must come
 * before UnpackPackage, because CabinetCallback refuses driver files while that folder is empty.
 */
#include "DriverFiles.h"

#include "CDriverProgressDlg.h"
#include "MaxPath.h"
#include "UpdateToolStrings.h"

#include "ComponentRegistry.h"
#include "ToolMessageBox.h"
#include "platform/Files.h"
#include "platform/DriverPackage.h"
#include "platform/SettingsStore.h"
#include "platform/TextCompare.h"
#include "widgets/DriverDownload.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace td::update {

namespace fs = std::filesystem;

namespace {

// No lock guards these three variables, so the functions that touch them belong on one thread.
std::string sharedDriversDir;
// Set by DownloadFile alone; unpacking changes only lastErrorText.
DownloadFailure lastFailure;
QString lastErrorText;

// The tool's status line for each stage of a download.
QString statusText(DriverDownload::Stage stage)
{
    using Stage = DriverDownload::Stage;
    switch (stage) {
    case Stage::HandleCreated: return QStringLiteral("Internet status handle created.");
    case Stage::ResolvingName: return QStringLiteral("Resolving Name...");
    case Stage::NameResolved: return QStringLiteral("Name resolved");
    case Stage::Connecting: return QStringLiteral("Connection to internet");
    case Stage::Connected: return QStringLiteral("Connected");
    case Stage::SendingRequest: return QStringLiteral("Sending the information request to the server");
    case Stage::RequestSent: return QStringLiteral("Successfully sent the information request to the server");
    case Stage::ReceivingResponse:
    case Stage::ResponseReceived: return QStringLiteral("Receiving response...");
    case Stage::ClosingConnection: return QStringLiteral("Closing the connection to the server.");
    case Stage::ConnectionClosed: return QStringLiteral("Successfully closed the connection to the server.");
    case Stage::HandleClosed: return QStringLiteral("Successfully terminated this handle value.");
    case Stage::Completed: return QStringLiteral("Successfully completed the asynchronous operation.");
    }
    // A stage without a case above ends here with a null text.
    return {};
}

// The registration program lies beside the host that runs the tool, wherever the folder of
// the components is.
fs::path registrationProgram() { return ProgramDirectory() / "td_regsvr"; }

} // namespace

const std::string& SharedDriversDir() { return sharedDriversDir; }

// CJQUpdateDriverTool::GetSharedDriversDir reads the settings, not this variable. Both must name
// the same folder, or the next start does not find what was staged here.
void SetSharedDriversDir(std::string directory) { sharedDriversDir = std::move(directory); }

fs::path ProfileFile() { return UserConfigDirectory() / "pkg_download_addin.ini"; }

QString GetBaseUrl()
{
    return QString::fromStdString(
        SettingsStore(ProfileFile()).GetProfileString("Settings", "DriverDownloadUrl", TD_DRIVER_DOWNLOAD_URL));
}

// The parts are joined as they are, so the base must bring its own final "/": a base ending in
// "drivers" with "drivers.kdd" would end in "driversdrivers.kdd".
QString GetListUrl(const QString& configurationFile) { return GetBaseUrl() + configurationFile; }

bool DownloadFile(const QString& url, const QString& caption, bool direct, QString* file)
{
    CDriverProgressDlg::SetProgressCaption(caption);
    // Without a download location a list or package name is no address at all.
    if (QUrl(url).isRelative() && GetBaseUrl().trimmed().isEmpty()) {
        // No request was made, hence code 0. The short text is for ShowInternetError, the longer
        // one for GetLastErrorText.
        lastFailure = {0, QStringLiteral("No download address is set.")};
        lastErrorText = QStringLiteral("No download address is set: set DriverDownloadUrl in the section Settings of %1.")
                            .arg(QString::fromStdString(ProfileFile().string()));
        return false;
    }
    DriverDownload download(direct);
    DriverDownload::Callbacks callbacks;
    // Pumping at each stage is what lets a click on Cancel be handled while Fetch is running.
    callbacks.status = [](DriverDownload::Stage stage) {
        CDriverProgressDlg::SetProgressText(statusText(stage));
        CDriverProgressDlg::PumpMessages();
    };
    // IsCancelled is also true when no progress window is open, so the caller must open one before
    // downloading.
    callbacks.cancelled = [] { return CDriverProgressDlg::IsCancelled(); };
    const DriverDownload::Result result = download.Fetch(QUrl(url), callbacks, file);
    // Taken after a success too, so that no failure of an earlier download lingers, and before
    // download goes out of scope.
    lastFailure = {download.ErrorCode(), download.ResponseText()};
    lastErrorText = download.FailureText(QUrl(url));
    return result == DriverDownload::Result::Done;
}

void ShowInternetError(const char* caption)
{
    // The cut counts UTF-16 units before the conversion, so the 8-bit text can be longer than 2047
    // bytes.
    ShowToolMessageBox(0, lastFailure.responseText.left(2047).toLocal8Bit().constData(), caption, MB_OK | MB_ICONERROR);
}

QString GetLastErrorText() { return lastErrorText; }

// Looks up the key named after the running executable, so it finds what RegisterApplicationPath
// wrote only if that file name is TD_HOST_PROGRAM. A missing value or one of kMaxPath bytes or
// more gives an empty string.
std::string ApplicationPath()
{
    const std::string program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    const auto path = ComponentRegistry::GetValue(kAppPathsKey + program, "Path");
    return path && path->size() < kMaxPath ? *path : std::string();
}

bool CreateDirectoryPath(const std::string& path, std::string* reason)
{
    std::error_code error;
    // Makes each level in turn: "/a/b" gives "/a", then, with slash at npos, the whole path. The
    // search starts at 1 to pass over the root. Levels made before a failure remain, and an empty
    // path returns true with nothing made.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && !fs::is_directory(prefix, error) && !fs::create_directory(prefix, error)) {
            if (reason)
                *reason = error.message();
            return false;
        }
        if (slash == std::string::npos)
            return true;
    }
}

DriverCabinet::Answer CabinetCallback(const std::string& name, fs::path& target)
{
    const std::string extension = fs::path(name).extension().string();
    const bool manual = EqualsNoCase(extension, ".pdf");
    // "readme." counts as a demo file, but a plain "readme" has an empty extension and goes to the
    // staging folder with the drivers.
    const bool demo = name.ends_with('.') || EqualsNoCase(extension, ".zip") || EqualsNoCase(extension, ".txt");
    std::string folder;
    if (manual || demo) {
        const std::string application = ApplicationPath();
        if (application.empty()) {
            // Answer::Fail carries no text, so the reason is left here for packageFailureText to
            // pick up.
            lastErrorText = QStringLiteral("no application path is registered for the program, so %1 has no folder")
                                .arg(QString::fromStdString(name));
            return DriverCabinet::Answer::Fail;
        }
        folder = (fs::path(application) / (manual ? "manual" : "demo")).string();
    } else {
        // Without a shared drivers directory there is nowhere to stage drivers.
        if (sharedDriversDir.empty()) {
            lastErrorText = QStringLiteral("no shared drivers folder is registered (SharedDriversDir in the section "
                                           "Settings of %1 sets one)")
                                .arg(QString::fromStdString(ProfileFile().string()));
            return DriverCabinet::Answer::Fail;
        }
        folder = sharedDriversDir + "/UpdateDrivers";
    }
    if (std::string reason; !CreateDirectoryPath(folder, &reason)) {
        lastErrorText = QStringLiteral("the folder %1 cannot be made: %2")
                            .arg(QString::fromStdString(folder), QString::fromStdString(reason));
        return DriverCabinet::Answer::Fail;
    }
    target = fs::path(folder) / name;
    CDriverProgressDlg::SetProgressText(QStringLiteral("Extracting ") + QString::fromStdString(target.string()));
    CDriverProgressDlg::PumpMessages();
    return DriverCabinet::Answer::Extract;
}

namespace {

// Why the last package failed, in the tool's words.
QString packageFailureText(const PackageInstallFailure& failure)
{
    const QString file = QString::fromStdString(failure.file);
    const QString reason = QString::fromStdString(failure.reason);
    switch (failure.kind) {
    case PackageInstallFailure::Kind::None: return {};
    case PackageInstallFailure::Kind::NoLibrary: return LoadToolString(kNoLibraryString).arg(file, reason);
    case PackageInstallFailure::Kind::NotChecked: return LoadToolString(kNotInstalledString).arg(file, reason);
    case PackageInstallFailure::Kind::NotWritten:
        return LoadToolString(kNotWrittenString).arg(file, QString::fromStdString(failure.where), reason);
    case PackageInstallFailure::Kind::Unpack: break;
    }
    // The callback said why it refused a file; the package's own faults come from the unpacker.
    if (!reason.isEmpty())
        return reason;
    // Reached only when the unpacker gave no reason.
    return lastErrorText.isEmpty() ? QStringLiteral("the package cannot be unpacked") : lastErrorText;
}

} // namespace

bool UnpackPackage(const fs::path& package)
{
    // Otherwise the text of an earlier download could be shown as the reason this package failed.
    lastErrorText.clear();
    PackageInstallFailure failure;
    const auto loads = [](const fs::path& library, bool& judged) {
        return LibraryLoadProblem(library, &judged).toStdString();
    };
    if (InstallPackageWhole(package, CabinetCallback, loads, &failure))
        return true;
    lastErrorText = packageFailureText(failure);
    return false;
}

QString RunRegistrationProgram(const char* option, const fs::path& library, bool* judged)
{
    // The td:: is needed: an unqualified name would find this function first and hide the outer
    // one. An empty result means success.
    return QString::fromStdString(td::RunRegistrationProgram(registrationProgram(), option, library, judged));
}

QString LibraryLoadProblem(const fs::path& library, bool* judged)
{
    return QString::fromStdString(td::LibraryLoadProblem(registrationProgram(), library, judged));
}

} // namespace td::update
