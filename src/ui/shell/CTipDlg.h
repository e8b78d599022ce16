#pragma once
// The tip of the day: one line of the tips file beside the program ("tips.txt", or the
// one of the chosen language file) a time, going on where the last dialog stopped.
// Settings of section "Tip": "StartUp" (0: shown at start-up), "FilePos" (where the next
// tip is read) and "TimeStamp" (the tips file's modification time; a new one restarts at
// the first tip).

#include <QDialog>

#include <cstdio>
#include <filesystem>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace td {

class CTipDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTipDlg(QWidget* parent = nullptr);
    // Keeps the position in the tips file for the next dialog.
    ~CTipDlg() override;

    // Whether tips are shown at start-up (the setting read at construction).
    bool IsShownAtStartup() const { return m_showAtStartup; }
    // The tips file beside the program: the chosen language file's one unless useDefault,
    // else "tips.txt". changed: whether it differs from the name built last in this run.
    static std::filesystem::path GetTipsFilePath(bool useDefault, bool* changed = nullptr);

    QString GetTipText() const;
    QCheckBox* StartupBox() const { return m_startupBox; }
    QPushButton* NextTipButton() const { return m_nextButton; }

    void accept() override;

private:
    void openTipsFile();
    // The next line that is a tip; an empty tip when the file holds none.
    void GetNextTipString();
    void OnNextTip();

    std::FILE* m_file = nullptr;
    bool m_showAtStartup = false;
    bool m_hasTips = false;
    std::string m_tip;
    QLabel* m_tipLabel;
    QCheckBox* m_startupBox;
    QPushButton* m_nextButton;
};

} // namespace td
