/*
 * The dialog fills a list of drivers, from a list file on disk or one it downloads, and unpacks
 * the packages of the selected rows. OnInitDialog comes after SetTool and before exec: it obtains
 * the list file, readList turns it into rows, and FillInstalledVersions adds the installed column.
 * DownloadSelected later works from the texts of those rows and refreshes that column. Both long
 * operations hold a CDriverProgressDlg for their whole run, since its static cancel state answers
 * for them. The constructor chosen fixes m_diskMode, which decides where lists and packages come
 * from.
 */
#include "CDriverListDlg.h"

#include "CConnectInternetDlg.h"
#include "CDriverProgressDlg.h"
#include "CJQUpdateDriverTool.h"
#include "DriverFiles.h"
#include "FrameworkMessage.h"
#include "UpdateToolStrings.h"

#include "ToolMessageBox.h"
#include "platform/DriverPackage.h"
#include "platform/TextCompare.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>

namespace td::update {

namespace fs = std::filesystem;

namespace {

constexpr int kListWidth = 472;
constexpr int kListHeight = 304;

std::string cell(const QTreeWidgetItem* item, int column) { return item->text(column).toStdString(); }

} // namespace

CDriverListDlg::CDriverListDlg(QWidget* parent) : QDialog(parent), m_diskMode(false) { build(); }

// m_diskMode must be set before build runs, which picks the window title and the button texts by
// it.
CDriverListDlg::CDriverListDlg(const QString& listFile, QWidget* parent)
    : QDialog(parent), m_diskMode(true), m_listFile(listFile)
{
    build();
}

void CDriverListDlg::build()
{
    // The list's title differs from the caption of the install's progress window.
    setWindowTitle(m_diskMode ? tr("UpdateDrivers from disk") : tr("Download drivers from Internet"));
    // The titles must stand in the order of the Column values, the indexes through which rows are
    // written and read.
    m_list = new DriverListCtrl({tr("Driver name"), tr("Description"), tr("Version"), tr("Installed version"),
                                 tr("Location")},
                                QSize(kListWidth, kListHeight), this);
    m_list->setObjectName(QStringLiteral("1000"));
    m_download = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown),
                                 m_diskMode ? tr("&Install") : tr("&Download"), this);
    m_download->setObjectName(QStringLiteral("1001"));
    m_download->setToolTip(m_diskMode ? tr("Install the selected drivers") : tr("Download the selected drivers"));
    // No row is selected yet; UpdateDownloadButton enables the button once one is.
    m_download->setEnabled(false);
    m_mark = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), tr("&Mark newer"), this);
    m_mark->setObjectName(QStringLiteral("1002"));
    m_mark->setToolTip(tr("Select the drivers newer than the installed ones"));
    auto* exit = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("E&xit"), this);
    exit->setObjectName(QStringLiteral("2"));
    exit->setToolTip(tr("Close the list"));
    connect(m_download, &QPushButton::clicked, this, &CDriverListDlg::DownloadSelected);
    connect(m_mark, &QPushButton::clicked, this, &CDriverListDlg::MarkNewer);
    connect(exit, &QPushButton::clicked, this, &CDriverListDlg::reject);
    connect(m_list, &CJQListCtrl::selectionChanged, this, &CDriverListDlg::UpdateDownloadButton);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &CDriverListDlg::showHelp);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_download);
    buttons->addWidget(m_mark);
    buttons->addStretch();
    buttons->addWidget(exit);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
}

// True does not mean that rows were read: after a cancel, or when the connection question is
// dismissed, the dialog still opens, with an empty list.
bool CDriverListDlg::OnInitDialog()
{
    // IsStaged looks below this folder, so it is set before FillInstalledVersions runs.
    if (m_tool)
        SetSharedDriversDir(m_tool->GetSharedDriversDir());
    auto progress = std::make_unique<CDriverProgressDlg>(
        m_diskMode ? tr("Reading drivers file") : tr("Connecting to Internet"), this);
    if (m_diskMode) {
        if (!readList(m_listFile, m_listFile))
            return false;
    } else {
        // m_direct gets a value only when the question is accepted. Empty therefore means that no
        // connection was chosen, which differs from false, a connection through the proxy
        // settings.
        CConnectInternetDlg connectDialog;
        if (connectDialog.exec() == QDialog::Accepted)
            m_direct = connectDialog.Direct();
        QString file;
        const QString url = GetListUrl(m_tool ? m_tool->ConfigurationFileText() : QStringLiteral("drivers.kdd"));
        if (!m_direct) {
            if (!CDriverProgressDlg::IsCancelled())
                ShowInternetError("Failed to connect to Internet");
        } else if (!DownloadFile(url, tr("Downloading list of drivers"), *m_direct, &file)) {
            // One box says what failed; an empty list after it would tell nothing more.
            if (!CDriverProgressDlg::IsCancelled()) {
                ShowFrameworkMessage(LoadToolString(kListNotDownloadedString).arg(GetLastErrorText()));
                return false;
            }
        } else {
            const bool read = readList(file, url);
            // The downloaded list is a temporary copy, removed before the result is tested so that
            // it also goes when reading failed.
            QFile::remove(file);
            if (!read)
                return false;
        }
    }
    FillInstalledVersions();
    return true;
}

bool CDriverListDlg::readList(const QString& file, const QString& shownName)
{
    const auto rows = ReadDriverList(file.toStdString());
    if (!rows) {
        ShowFrameworkMessage(tr("Cannot read the driver list %1.").arg(shownName));
        return false;
    }
    // With sorting on, an item could move each time one of its texts is set. Rows are added
    // unsorted, and switching sorting back on orders them once.
    m_list->setSortingEnabled(false);
    // In disk mode the location is worked out from the list file's path here. In internet mode it
    // is kept as the list has it, and DownloadSelected completes it.
    for (const DriverListRow& row : *rows) {
        const std::string location =
            m_diskMode ? DiskPackageLocation(file.toStdString(), row.location) : row.location;
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(NameColumn, QString::fromStdString(row.name));
        item->setText(DescriptionColumn, QString::fromStdString(row.description));
        item->setText(VersionColumn, QString::fromStdString(row.version));
        item->setText(LocationColumn, QString::fromStdString(location));
    }
    m_list->setSortingEnabled(true);
    return true;
}

bool CDriverListDlg::IsStaged(const std::string& name) const
{
    // The overload with an error code does not throw; a folder that cannot be examined counts as
    // not staged.
    std::error_code error;
    return fs::exists(SharedDriversDir() + "/UpdateDrivers/" + name + ".so", error);
}

// A driver matches a row when its file name without folder and extension equals the row's name,
// ignoring case: a path ending in /Abc.so matches the row "abc", and the first match wins. A
// staged package takes precedence, so its row reads "Downloaded" even when an older or newer
// version is installed. Without a tool the installed list stays empty, and rows show only the two
// fixed texts.
void CDriverListDlg::FillInstalledVersions()
{
    std::vector<CInstalledDriver> installed;
    if (m_tool)
        m_tool->EnumInstalledDrivers(&installed);
    for (int index = 0; index < m_list->topLevelItemCount(); ++index) {
        QTreeWidgetItem* item = m_list->topLevelItem(index);
        const std::string name = cell(item, NameColumn);
        QString text = IsStaged(name) ? tr("Downloaded") : tr("Not installed");
        for (const CInstalledDriver& driver : installed) {
            if (EqualsNoCase(fs::path(driver.m_strPath).stem().string(), name)) {
                if (!IsStaged(name))
                    text = QString::fromStdString(driver.m_strVersion);
                break;
            }
        }
        item->setText(InstalledColumn, text);
    }
}

void CDriverListDlg::MarkNewer()
{
    m_list->MarkNewer();
    UpdateDownloadButton();
}

void CDriverListDlg::UpdateDownloadButton() { m_download->setEnabled(m_list->CountSelected() > 0); }

// What failed is told once, after the last row: one box lists every package that did not
// come in, each with its reason.
void CDriverListDlg::DownloadSelected()
{
    // Must outlive the loop: IsCancelled answers true when there is no progress window, which
    // would end the loop before its first row.
    const auto progress = std::make_unique<CDriverProgressDlg>(
        m_diskMode ? tr("Update drivers from disk") : tr("Download drivers from internet"), this);
    QStringList failures;
    // One successful unpack is enough to set m_changesMade, even if other rows fail.
    const auto unpack = [&](const QString& package, const QString& location) {
        if (UnpackPackage(package.toStdString()))
            m_changesMade = true;
        else
            failures << LoadToolString(kNotExtractedString).arg(location, GetLastErrorText());
    };
    const int count = m_list->topLevelItemCount();
    for (int index = 0; index < count && !CDriverProgressDlg::IsCancelled(); ++index) {
        const QTreeWidgetItem* item = m_list->topLevelItem(index);
        if (!item->isSelected())
            continue;
        const QString name = item->text(NameColumn);
        QString location = item->text(LocationColumn);
        // Every line of the list is a row; one that names no package to fetch says so here.
        if (const std::string problem = DriverLocationProblem(location.toStdString()); !problem.empty()) {
            failures << LoadToolString(kRowNotInstalledString).arg(name, QString::fromStdString(problem));
            continue;
        }
        // A relative location such as "abc/x" gets the base address in front; one starting with
        // "http", which covers "https" too, is used as it stands.
        if (!m_diskMode && !location.startsWith(QLatin1String("http")))
            location = GetBaseUrl() + location;
        if (m_diskMode) {
            // The package on disk is the user's own file, so unlike a downloaded one it is not
            // removed afterwards.
            unpack(QString::fromStdString(DiskPackageFile(location.toStdString()).string()), location);
            continue;
        }
        QString file;
        // If no connection was chosen, m_direct is empty and the download runs as not direct.
        if (DownloadFile(location, tr("Downloading driver ") + name, m_direct.value_or(false), &file)) {
            unpack(file, location);
            QFile::remove(file);
        } else if (!CDriverProgressDlg::IsCancelled()) {
            // A download stopped by the user is not listed as a failure; the loop condition then
            // ends the run.
            failures << LoadToolString(kNotDownloadedString).arg(name, GetLastErrorText());
        }
    }
    // Packages unpacked above now count as staged, so their rows change to "Downloaded", also
    // after a cancel.
    FillInstalledVersions();
    if (!failures.isEmpty())
        ShowFrameworkMessage(failures.join(QLatin1Char('\n')));
}

void CDriverListDlg::showHelp()
{
    if (m_tool)
        m_tool->ShowHelp();
}

} // namespace td::update
