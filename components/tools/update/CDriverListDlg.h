#pragma once
// The driver list dialog of the update tool: the drivers a driver list file names beside
// the installed versions; the chosen ones are downloaded (internet mode) or taken from
// disk (disk mode) and unpacked into the staging folder.

#include "widgets/DriverListCtrl.h"

#include <QDialog>
#include <QString>

#include <optional>

class QPushButton;

namespace td::update {

class CJQUpdateDriverTool;

class CDriverListDlg : public QDialog {
public:
    enum Column {
        NameColumn = DriverListCtrl::Name,
        DescriptionColumn = DriverListCtrl::Description,
        VersionColumn = DriverListCtrl::Version,
        InstalledColumn = DriverListCtrl::Installed,
        LocationColumn = DriverListCtrl::Location,
    };

    // Internet mode.
    explicit CDriverListDlg(QWidget* parent);
    // Disk mode on the list file listFile (a full path).
    CDriverListDlg(const QString& listFile, QWidget* parent);

    void SetTool(CJQUpdateDriverTool* tool) { m_tool = tool; }
    bool ChangesMade() const { return m_changesMade; }

    // Fills the list; the tool's dialogs call it before exec. False, the user told why,
    // when there is no list to show.
    bool OnInitDialog();
    void MarkNewer();
    void DownloadSelected();

    DriverListCtrl* List() const { return m_list; }

private:
    void build();
    // Reads the list file, every line a row; shownName names it in messages (the address it
    // came from). False, the user told why, when it cannot be read.
    bool readList(const QString& file, const QString& shownName);
    void FillInstalledVersions();
    bool IsStaged(const std::string& name) const;
    void UpdateDownloadButton();
    void showHelp();

    QPushButton* m_mark;
    QPushButton* m_download;
    DriverListCtrl* m_list;
    bool m_changesMade = false;
    CJQUpdateDriverTool* m_tool = nullptr;
    std::optional<bool> m_direct;  // the connection's kind once it is made (internet mode)
    bool m_diskMode;
    QString m_listFile;
};

} // namespace td::update
