#pragma once
// A page of the multi-language wizard for one new language: its name, its character set
// and its system language, either one of the terminal's built-in ones or a user-defined
// one copied from a system language the project holds ("&Get" receives the built-in ones
// from the terminal). The defaults come from the language the new ones copy; a page the
// user never saw still makes its language with them.

#include "ui/project/CWizPage.h"

#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace td {

class CZEVEditOem;
class DTextLibraryTable;

class CNewLanguage : public CWizPage {
    Q_OBJECT
public:
    enum ItemId : int {
        kName = 1425, kCharSet = 1060, kBuiltIn = 1545, kUserDefined = 1420, kCopyFrom = 1547, kSystemLanguage = 1004,
        kGet = 758, kGetHint = 1550,
    };

    // position: the page's place among the new-language pages, from 0.
    CNewLanguage(MultiLangSheet& sheet, int position);

    // ANSI.
    const std::string& GetLanguageName() const { return m_languageName; }
    const std::string& GetCharSetName() const { return m_charSetName; }
    // The system language's text as the page shows it (or would show it).
    const std::string& GetSystemLanguageText() const { return m_systemLanguageText; }
    bool IsBuiltIn() const { return m_builtIn; }
    DTextLibraryTable* GetCopySource() const { return m_copySource; }

    // Takes the defaults from the copy source unless it has them already.
    void InitFromCopySource();
    // Forgets the defaults and takes them again; a page that was shown shows them.
    void ResetDefaults();
    // The system language list for the choice of built-in or user-defined.
    void RefreshSystemLanguageCombo();
    // The controls into the page's values (the name in ANSI), once the page was shown.
    void ReadControls();

    void OnSetActive() override;
    // Leaving back: the page keeps what the user chose for the next time it is shown.
    void cleanupPage() override;
    bool Validate() override;
    void Apply() override;
    bool isComplete() const override;

private:
    void showDefaults();
    void fillCharSetCombo();
    void chooseBuiltIn(bool builtIn);
    void onGet();
    // Makes the language; null when it could not be made (the user has been told).
    DTextLibraryTable* createLanguage();
    // The user-defined system language the copy source uses; null without one.
    DTextLibraryTable* copySourceSystemTable() const;
    std::string defaultSystemLanguageText() const;

    int m_position;
    std::string m_languageName;
    std::string m_charSetName;
    std::string m_systemLanguageText;
    bool m_builtIn = true;
    DTextLibraryTable* m_copySource = nullptr;
    uint32_t m_systemLanguageCommand = 0;
    bool m_initialized = false;

    CZEVEditOem* m_name;
    QComboBox* m_charSet;
    QRadioButton* m_builtInChoice;
    QRadioButton* m_userDefinedChoice;
    QLabel* m_copyFromLabel;
    QComboBox* m_systemLanguage;
    QPushButton* m_get;
    QLabel* m_getHint;
};

} // namespace td
