/*
 * Lists driver packages, from a downloaded list or from a list file on disk, compares them with
 * the installed drivers and installs the selected ones. The first show event loads the rows; after
 * that the download button walks the selected rows, fetches each package when it is not on disk,
 * unpacks it and reads the installed versions again. The rows in the list widget are the only
 * store of names and locations, so later steps read them back from the cells. The connection
 * choice and the text of the last response are shared between the steps, and a progress window
 * with a cancel state accompanies the long ones.
 */
#include "ui/settings/CDiaDriverDownloadWEB.h"

#include "driverhost/DriverCatalogue.h"
#include "platform/DriverPackage.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "platform/UserPrompt.h"
#include "platform/VersionLibrary.h"
#include "terminal/EditionTables.h"
#include "ui/dialogs/CDiaProgressText.h"
#include "ui/settings/CInternetConnect.h"
#include "ui/settings/InstallCabinetFile.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"
#include "widgets/DriverDownload.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>

namespace td {

namespace fs = std::filesystem;

namespace {

constexpr int kListWidth = 560;
constexpr int kListHeight = 300;
constexpr int32_t kDownloadAddress = 17;
constexpr const char* kListName = "drivers.kdd";

// String table ids for the messages, headings and progress titles.
enum : uint32_t {
    kNoTemporaryFile = 527,
    kErrorCode = 528,
    kConnectFailed = 753,
    kListFailed = 754,
    kNotInstalled = 755,
    kDownloadingList = 756,
    kReadingList = 757,
    kConnecting = 758,
    kLocationHeading = 759,
    kInstalledHeading = 760,
    kDescriptionHeading = 761,
    kNameHeading = 762,
    kInstall = 763,
    kDiskCaption = 764,
    kDownloadFailed = 765,
    kExtractFailed = 766,
    kDownloadingDriver = 767,
    kUpdating = 768,
    kDownloading = 769,
    kVersionHeading = 451,
    kListNotRead = 29131,
    kNoAddress = 29133,
    kNoAddressWhere = 29134,
    kRowNotInstalled = 29140,
};

void showMessage(const std::string& text, const std::string& caption, UserPrompt::Icon icon)
{
    GetUserPrompt().ShowMessage(text, caption, icon);
}

// The status line of each stage of a download.
void showStage(DriverDownload::Stage stage)
{
    using Stage = DriverDownload::Stage;
    // A stage that has no row in this table leaves the status line as it was.
    static constexpr std::pair<Stage, uint32_t> kStageTexts[] = {
        {Stage::HandleCreated, 742},     {Stage::ResolvingName, 752},     {Stage::NameResolved, 751},
        {Stage::Connecting, 750},        {Stage::Connected, 749},         {Stage::SendingRequest, 748},
        {Stage::RequestSent, 747},       {Stage::ReceivingResponse, 746}, {Stage::ResponseReceived, 745},
        {Stage::ClosingConnection, 744}, {Stage::ConnectionClosed, 743},  {Stage::HandleClosed, 741},
        {Stage::Completed, 740}};
    for (const auto& [told, id] : kStageTexts) {
        if (told == stage) {
            SetProgressTextLine(LoadResString(id));
            PumpProgressText();
        }
    }
}

// What the user reads when a download failed: the failed step with its error code, then
// what went wrong in words.
std::string downloadFailure(const DriverDownload& download, DriverDownload::Result result, const QUrl& url)
{
    // This case is taken first because its explanation is the response text, not an error code or
    // a reason tied to the address.
    if (result == DriverDownload::Result::NoTemporaryFile)
        return LoadResString(kNoTemporaryFile) + ": " + ToAnsi(download.ResponseText());
    // Without a code (an address that is not fetched, a file that could not be written) the
    // words alone say what failed.
    if (download.ErrorCode() == 0)
        return ToAnsi(download.FailureReason(url));
    // The prefix names the step that failed: reading the data or, for any other result that gets
    // here, opening the address. A read failure with code 5 gives "InternetReadFile, ", the error
    // code text, ": 5" and the reason on a second line.
    const char* step = result == DriverDownload::Result::ReadFailed ? "InternetReadFile, " : "InternetOpenUrl, ";
    return step + LoadResString(kErrorCode) + ": " + std::to_string(download.ErrorCode()) + "\n" +
           ToAnsi(download.FailureReason(url));
}

// The cells were filled through FromAnsi, so this conversion leads back to the form the list
// reader delivered.
std::string cell(const QTreeWidgetItem* item, int column) { return ToAnsi(item->text(column)); }

} // namespace

// Both constructors set the mode before build runs, because the title, the button text and the
// tool tips depend on it.
CDiaDriverDownloadWEB::CDiaDriverDownloadWEB(QWidget* parent) : QDialog(parent), m_diskMode(false) { build(); }

CDiaDriverDownloadWEB::CDiaDriverDownloadWEB(const std::string& listFile, QWidget* parent)
    : QDialog(parent), m_diskMode(true), m_listFile(listFile)
{
    build();
}

void CDiaDriverDownloadWEB::build()
{
    setWindowTitle(m_diskMode ? FromAnsi(LoadResString(kDiskCaption)) : QStringLiteral("Download drivers from Internet"));
    QStringList headings;
    for (uint32_t id : {kNameHeading, kDescriptionHeading, kVersionHeading, kInstalledHeading, kLocationHeading})
        headings << FromAnsi(LoadResString(id));
    m_list = SettingsItem(new DriverListCtrl(headings, QSize(kListWidth, kListHeight), this), 712);
    m_download = SettingsItem(new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown),
                                              m_diskMode ? FromAnsi(LoadResString(kInstall)) : "&Download", this),
                              1085);
    m_download->setDefault(true);
    // Nothing is selected yet, so the button starts disabled; the selection signal connected below
    // turns it on and off.
    m_download->setEnabled(false);
    m_download->setToolTip(m_diskMode ? "Install the selected drivers" : "Download and install the selected drivers");
    m_markNewer =
        SettingsItem(new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), "&Mark newer", this), 26);
    m_markNewer->setToolTip("Select the drivers newer than the installed ones");
    auto* exit = SettingsItem(new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "E&xit", this), 2);
    exit->setToolTip("Close the list");
    connect(m_download, &QPushButton::clicked, this, &CDiaDriverDownloadWEB::OnDownload);
    connect(m_markNewer, &QPushButton::clicked, this, &CDiaDriverDownloadWEB::OnMarkNewer);
    connect(exit, &QPushButton::clicked, this, &CDiaDriverDownloadWEB::reject);
    connect(m_list, &CJQListCtrl::selectionChanged, this, &CDiaDriverDownloadWEB::updateDownloadButton);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_download);
    buttons->addWidget(m_markNewer);
    buttons->addStretch();
    buttons->addWidget(exit);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
}

// A dialog can receive more than one show event, so the flag lets only the first one load the
// list. It is set before the loading starts, because the loading itself runs another dialog and
// messages.
void CDiaDriverDownloadWEB::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

// Disk mode reads the given list file and is done. Otherwise the user chooses the connection
// first, then the list is fetched to a temporary file and read. In both modes the installed
// versions are filled in after the rows, since they are matched to rows that must already exist.
void CDiaDriverDownloadWEB::OnInitDialog()
{
    CDiaProgressText progress(LoadResString(m_diskMode ? kReadingList : kConnecting), this);
    if (m_diskMode) {
        insertRows(m_listFile);
        UpdateInstalledVersions();
        return;
    }
    CInternetConnect connectDialog(this);
    if (connectDialog.exec() == QDialog::Accepted)
        m_direct = CInternetConnect::IsDirectConnection();
    std::string file;
    // This tests whether the optional holds a choice at all, not the choice itself: a stored false
    // still goes on to the download. It is empty here when the connection dialog was not accepted.
    if (!m_direct) {
        if (!IsProgressTextCancelled())
            showMessage(m_lastResponse, LoadResString(kConnectFailed), UserPrompt::Icon::Error);
    } else if (!DownloadToTempFile(GetEditionBrandString(kDownloadAddress) + kListName,
                                   LoadResString(kDownloadingList), file)) {
        if (!IsProgressTextCancelled())
            showMessage(LoadResString(kListFailed), {}, UserPrompt::Icon::Warning);
    } else {
        insertRows(file);
        // The rows hold copies of the texts, so the temporary list is no longer needed; failing to
        // delete it is ignored.
        std::error_code ignored;
        fs::remove(file, ignored);
    }
    UpdateInstalledVersions();
}

// A list that cannot be read gives a warning and leaves the widget without new rows; the dialog
// stays open.
void CDiaDriverDownloadWEB::insertRows(const std::string& listFile)
{
    const auto rows = ReadDriverList(listFile);
    if (!rows) {
        showMessage(FillInResString(kListNotRead, {listFile}), {}, UserPrompt::Icon::Warning);
        return;
    }
    // With sorting on, a row could move as soon as its cells are set, so sorting waits until all
    // rows are complete.
    m_list->setSortingEnabled(false);
    for (const DriverListRow& row : *rows) {
        // On disk the location is worked out from the list file's own path. A location from the
        // web is kept as listed and completed only when the row is installed.
        const std::string location = m_diskMode ? DiskPackageLocation(listFile, row.location) : row.location;
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(kName, FromAnsi(row.name));
        item->setText(kDescription, FromAnsi(row.description));
        item->setText(kVersion, FromAnsi(row.version));
        item->setText(kLocation, FromAnsi(location));
    }
    m_list->setSortingEnabled(true);
}

// Drops the remembered driver list before asking for it, so that drivers installed a moment ago
// are found. It runs after loading and after every round of installing.
void CDiaDriverDownloadWEB::UpdateInstalledVersions()
{
    InvalidateDriverList();
    std::vector<std::string> drivers;
    GetDriverList(drivers, 0);
    for (int index = 0; index < m_list->topLevelItemCount(); ++index) {
        QTreeWidgetItem* item = m_list->topLevelItem(index);
        const std::string name = cell(item, kName);
        std::string text = LoadResString(kNotInstalled);
        for (const std::string& driver : drivers) {
            // A driver belongs to a row when its file name without folder and extension equals the
            // row's name, in any letter case: "abc.dll" matches "ABC". The first match gives the
            // version, and a row without a match keeps the not-installed text.
            if (EqualsNoCase(fs::path(driver).stem().string(), name)) {
                uint32_t high = 0;
                uint32_t low = 0;
                jq_ChkVersion(driver, high, low);
                text = FormatDriverVersion(high, low);
                break;
            }
        }
        item->setText(kInstalled, FromAnsi(text));
    }
}

// Marking changes the selection, so the button is set again here without relying on the selection
// signal.
void CDiaDriverDownloadWEB::OnMarkNewer()
{
    m_list->MarkNewer();
    updateDownloadButton();
}

void CDiaDriverDownloadWEB::updateDownloadButton() { m_download->setEnabled(m_list->CountSelected() > 0); }

// Works through the selected rows in list order and asks for a cancel before each one. A row that
// fails does not stop the next, and rows finished before a cancel stay installed, which is why the
// versions are read again in either case.
void CDiaDriverDownloadWEB::OnDownload()
{
    CDiaProgressText progress(LoadResString(m_diskMode ? kUpdating : kDownloading), this);
    for (int index = 0; index < m_list->topLevelItemCount() && !IsProgressTextCancelled(); ++index) {
        const QTreeWidgetItem* item = m_list->topLevelItem(index);
        if (item->isSelected())
            installRow(cell(item, kName), cell(item, kLocation));
    }
    UpdateInstalledVersions();
}

// The location is taken by value because a relative one is completed below.
void CDiaDriverDownloadWEB::installRow(const std::string& name, std::string location)
{
    // Every line of the list is a row; one that names no package to fetch says so here.
    if (const std::string problem = DriverLocationProblem(location); !problem.empty()) {
        showMessage(FillInResString(kRowNotInstalled, {name, problem}), {}, UserPrompt::Icon::Warning);
        return;
    }
    // The package on disk is installed where it lies and is not deleted, unlike the temporary file
    // of a download.
    if (m_diskMode) {
        installPackage(DiskPackageFile(location));
        return;
    }
    // A location that does not begin with "http" is relative to the download address. The two are
    // joined as they stand, without a separator, just as the list name is.
    if (!location.starts_with("http"))
        location = GetEditionBrandString(kDownloadAddress) + location;
    std::string file;
    if (!DownloadToTempFile(location, LoadResString(kDownloadingDriver) + " " + name, file)) {
        if (!IsProgressTextCancelled())
            showMessage(m_lastResponse, LoadResString(kDownloadFailed), UserPrompt::Icon::Error);
        return;
    }
    // The temporary package may be deleted only after the installation has read it; it goes
    // whether or not that succeeded.
    installPackage(file);
    std::error_code ignored;
    fs::remove(file, ignored);
}

void CDiaDriverDownloadWEB::installPackage(const fs::path& package)
{
    // The reason is asked for right after the failed call, while it still belongs to this package.
    if (!InstallDriverPackage(package))
        showMessage(LoadResString(kExtractFailed) + ".\n" + LastCabinetError(), {}, UserPrompt::Icon::Warning);
}

// On true, file names a temporary file that the caller has to delete; on false, file is unchanged.
// The response text is kept in m_lastResponse for the caller's own message.
bool CDiaDriverDownloadWEB::DownloadToTempFile(const std::string& url, const std::string& title, std::string& file)
{
    SetProgressTextTitle(title);
    // Without a download address a list or package name is no address at all.
    if (GetEditionBrandString(kDownloadAddress).empty() && !url.starts_with("http")) {
        // No request is made in this case, so the text is set by hand; otherwise the caller would
        // show the response of an earlier download.
        m_lastResponse = LoadResString(kNoAddress);
        showMessage(FillInResString(kNoAddressWhere, {SettingsStore::Instance().File().string()}), {},
                    UserPrompt::Icon::Warning);
        return false;
    }
    // Without a stored choice the download counts as not direct.
    DriverDownload download(m_direct.value_or(false));
    DriverDownload::Callbacks callbacks;
    callbacks.status = showStage;
    // The download asks this callback for the cancel state of the progress window, so a cancel can
    // end a fetch that is under way.
    callbacks.cancelled = [] { return IsProgressTextCancelled(); };
    QString path;
    const DriverDownload::Result result = download.Fetch(QUrl(FromAnsi(url)), callbacks, &path);
    m_lastResponse = ToAnsi(download.ResponseText());
    if (result == DriverDownload::Result::Done) {
        // The path is turned into the file system's own encoding, because the callers open and
        // delete the file through standard library paths.
        file = QFile::encodeName(path).toStdString();
        return true;
    }
    // A cancel is the user's own doing and gets no message, even when the fetch reports another
    // failure at the same time. The callers make the same test before they show theirs.
    if (result == DriverDownload::Result::Cancelled || IsProgressTextCancelled())
        return false;
    showMessage(downloadFailure(download, result, QUrl(FromAnsi(url))), {}, UserPrompt::Icon::Warning);
    return false;
}

} // namespace td
