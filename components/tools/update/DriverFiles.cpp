#include "DriverFiles.h"

#include "CDriverProgressDlg.h"
#include "FrameworkMessage.h"
#include "MaxPath.h"

#include "ComponentRegistry.h"
#include "ToolMessageBox.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "platform/TextCompare.h"
#include "widgets/DriverDownload.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace td::update {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppPathsKey = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

std::string sharedDriversDir;
DownloadFailure lastFailure;
QString lastErrorText;

// The tool's status line for each stage of a download.
QString statusText(DriverDownload::Stage stage)
{
    switch (stage) {
    case DriverDownload::Stage::Started: return QStringLiteral("Resolving Name...");
    case DriverDownload::Stage::Connecting: return QStringLiteral("Connection to internet");
    case DriverDownload::Stage::RequestSent:
        return QStringLiteral("Successfully sent the information request to the server");
    case DriverDownload::Stage::Answering: return QStringLiteral("Receiving response...");
    case DriverDownload::Stage::Completed: return QStringLiteral("Successfully completed the asynchronous operation.");
    }
    return {};
}

} // namespace

const std::string& SharedDriversDir() { return sharedDriversDir; }

void SetSharedDriversDir(std::string directory) { sharedDriversDir = std::move(directory); }

fs::path ProfileFile() { return UserConfigDirectory() / "pkg_download_addin.ini"; }

QString GetBaseUrl()
{
    return QString::fromStdString(
        SettingsStore(ProfileFile()).GetProfileString("Settings", "DriverDownloadUrl", TD_DRIVER_DOWNLOAD_URL));
}

QString GetListUrl(const QString& configurationFile) { return GetBaseUrl() + configurationFile; }

bool DownloadFile(const QString& url, const QString& caption, bool direct, QString* file)
{
    CDriverProgressDlg::SetProgressCaption(caption);
    // Without a download location a list or package name is no address at all.
    if (QUrl(url).isRelative() && GetBaseUrl().trimmed().isEmpty()) {
        lastFailure = {0, QStringLiteral("No download address is set.")};
        lastErrorText = lastFailure.responseText;
        ShowFrameworkMessage(QStringLiteral("No download address is set: set DriverDownloadUrl in the section "
                                            "Settings of %1.")
                                 .arg(QString::fromStdString(ProfileFile().string())));
        return false;
    }
    DriverDownload download(direct);
    DriverDownload::Callbacks callbacks;
    callbacks.status = [](DriverDownload::Stage stage) {
        CDriverProgressDlg::SetProgressText(statusText(stage));
        CDriverProgressDlg::PumpMessages();
    };
    callbacks.cancelled = [] { return CDriverProgressDlg::IsCancelled(); };
    const DriverDownload::Result result = download.Fetch(QUrl(url), callbacks, file);
    lastFailure = {download.ErrorCode(), download.ResponseText()};
    lastErrorText = download.ResponseText();
    if (result != DriverDownload::Result::Done && !CDriverProgressDlg::IsCancelled())
        ShowFrameworkMessage(download.FailureText(QUrl(url)));
    return result == DriverDownload::Result::Done;
}

void ShowInternetError(const char* caption)
{
    ShowToolMessageBox(0, lastFailure.responseText.left(2047).toLocal8Bit().constData(), caption, MB_OK | MB_ICONERROR);
}

QString GetLastErrorText() { return lastErrorText; }

std::string ApplicationPath()
{
    const std::string program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    const auto path = ComponentRegistry::GetValue(kAppPathsKey + program, "Path");
    return path && path->size() < kMaxPath ? *path : std::string();
}

bool CreateDirectoryPath(const std::string& path)
{
    std::error_code error;
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && !fs::is_directory(prefix, error) && !fs::create_directory(prefix, error))
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

DriverCabinet::Answer CabinetCallback(const std::string& name, fs::path& target)
{
    const std::string extension = fs::path(name).extension().string();
    const bool manual = EqualsNoCase(extension, ".pdf");
    const bool demo = name.ends_with('.') || EqualsNoCase(extension, ".zip") || EqualsNoCase(extension, ".txt");
    std::string folder;
    if (manual || demo) {
        const std::string application = ApplicationPath();
        if (application.empty()) {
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
    if (!CreateDirectoryPath(folder)) {
        lastErrorText = QStringLiteral("the folder %1 cannot be made").arg(QString::fromStdString(folder));
        return DriverCabinet::Answer::Fail;
    }
    target = fs::path(folder) / name;
    CDriverProgressDlg::SetProgressText(QStringLiteral("Extracting ") + QString::fromStdString(target.string()));
    CDriverProgressDlg::PumpMessages();
    return DriverCabinet::Answer::Extract;
}

bool UnpackPackage(const fs::path& package)
{
    lastErrorText.clear();
    std::string failure;
    if (DriverCabinet::Extract(package, CabinetCallback, &failure))
        return true;
    // The callback said why it refused a file; the package's own faults come from the unpacker.
    if (!failure.empty() || lastErrorText.isEmpty())
        lastErrorText = QString::fromStdString(failure.empty() ? "the package cannot be unpacked" : failure);
    return false;
}

} // namespace td::update
