#pragma once
// The choice of a terminal model from the edition's catalogue in two lists: the families
// in catalogue order and the versions of the selected family. A display name splits at
// its last blank into family and version ("X Y V2.00": "X Y" and " V2.00").

#include <QDialog>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QComboBox;
class QListWidget;

namespace td {

// The family (text before the last blank) and the version (the rest, from the blank on);
// a name without a blank splits the same way at its last underscore, and a name without
// either has an empty family and is its own version.
std::pair<std::string, std::string> SplitTerminalName(std::string_view displayName);

class CDialogSelectTerminal : public QDialog {
    Q_OBJECT
public:
    explicit CDialogSelectTerminal(QWidget* parent = nullptr);

    // Takes every item text of the combo box, in order, and the current display name.
    void SetCatalogue(const QComboBox& models, const std::string& current);
    // After OK: the chosen display name.
    const std::string& GetCurrent() const { return m_current; }

    // Ends with 1; Cancel, Escape and the close box end with 2.
    void accept() override;
    void reject() override { done(2); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void FillVersions();

    std::vector<std::string> m_catalogue;
    std::string m_current;
    QListWidget* m_families;
    QListWidget* m_versions;
    bool m_initialised = false;
};

} // namespace td
