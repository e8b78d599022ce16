#pragma once
// "User defined system language": makes the user-defined system language of a language as
// a copy of a system language the user picks, built-in (received from the terminal) or
// user-defined. "&Get" runs the transfer dialog to receive the terminal's built-in
// languages and lists them. Installed as the chooser the multi-language settings run when
// a language is switched to its own user-defined system language that does not exist yet.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QPushButton;

namespace td {

class DTextLibraryTable;

class CNewSystemLanguage : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t kIdCopyList = 1059;
    static constexpr int32_t kIdCopyFrom = 1547;
    static constexpr int32_t kIdGet = 1428;

    explicit CNewSystemLanguage(const DTextLibraryTable& language, QWidget* parent = nullptr);

    // Installs the dialog as the multi-language settings' chooser.
    static void Install();

    QComboBox* GetCopyList() const { return m_copyList; }
    // Lists the system languages to copy, none chosen; OK only while there is one.
    void RefreshCopyList();
    void OnGet();
    // Makes the system language from the chosen one; stays open when that fails.
    void accept() override;

private:
    const DTextLibraryTable& m_language;
    QComboBox* m_copyList;
    QPushButton* m_ok = nullptr;
};

} // namespace td
