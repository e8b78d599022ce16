#pragma once
// "Download drivers from Internet": the drivers a driver list file offers beside the
// versions installed on this machine; the marked ones are downloaded (or, in disk mode,
// read from their cabinet files) and unpacked into the driver folder, manuals and
// demonstrations into the program's folder. The dialog stays open after installing.
//
// Internet mode reads "drivers.kdd" at the download address (edition text 17) after
// asking "Connect to Internet"; disk mode reads a list file given by the caller and
// takes bare package names from that file's folder, other locations as paths of their own.

#include "widgets/DriverListCtrl.h"

#include <QDialog>

#include <filesystem>
#include <optional>
#include <string>

class QPushButton;

namespace td {

class CDiaDriverDownloadWEB : public QDialog {
public:
    enum Column {
        kName = DriverListCtrl::Name,
        kDescription = DriverListCtrl::Description,
        kVersion = DriverListCtrl::Version,
        kInstalled = DriverListCtrl::Installed,
        kLocation = DriverListCtrl::Location,
        kColumns = DriverListCtrl::Columns,
    };

    // Internet mode.
    explicit CDiaDriverDownloadWEB(QWidget* parent = nullptr);
    // Disk mode, on the list file.
    CDiaDriverDownloadWEB(const std::string& listFile, QWidget* parent = nullptr);

    // Selects every row whose offered version is newer than the installed one.
    void OnMarkNewer();
    // Installs the selected rows in list order until Cancel.
    void OnDownload();
    // Fills the installed-version column from the drivers on this machine.
    void UpdateInstalledVersions();

protected:
    // Reads the list (connecting first in Internet mode) under a progress window.
    void OnInitDialog();
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void insertRows(const std::string& listFile);
    void updateDownloadButton();
    // Fetches url into a temporary file (its path in file, deleted by the caller) under the
    // progress window titled title; failures of the request are shown unless cancelled.
    bool DownloadToTempFile(const std::string& url, const std::string& title, std::string& file);
    void installRow(const std::string& name, std::string location);
    // Installs the package file; a failure is told with its reason.
    void installPackage(const std::filesystem::path& package);

    bool m_diskMode;
    std::string m_listFile;
    // The open session's choice of a direct connection; none without a session.
    std::optional<bool> m_direct;
    // The server's text of the last failed download (none before the first).
    std::string m_lastResponse;
    bool m_initialised = false;
    DriverListCtrl* m_list;
    QPushButton* m_download;
    QPushButton* m_markNewer;
};

} // namespace td
