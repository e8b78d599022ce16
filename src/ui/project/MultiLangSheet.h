#pragma once
// The sheet through which languages are added to the project and the language control
// register is set. Wizard mode asks which language to copy, how many languages to add, the
// name, character set and system language of each and the register, shows a summary, and
// Finish creates the languages; settings mode ("Multi language") shows only the register
// and the information page with OK and Cancel. Nothing reaches the project before Finish
// or OK: Finish checks every page in order first and only then applies them in order, so
// the languages are made before the register is stored.

#include <QWizard>

#include <cstdint>
#include <vector>

namespace td {

class CLangChoiceRegPage;
class CLangInformationPage;
class CLangNumLanguages;
class CNewLangCopyFrom;
class CNewLanguage;
class CWizPage;
class DProject;
class DTextLibraryTable;

class MultiLangSheet : public QWizard {
    Q_OBJECT
public:
    // The page ids give the page order: copy-from, count, the new languages, register,
    // information.
    enum PageId : int {
        kCopyFromPage = 0, kCountPage = 1, kFirstNewLanguagePage = 10, kRegisterPage = 100, kInformationPage = 101,
    };
    static constexpr int32_t kMaxLanguages = 10;

    MultiLangSheet(DProject& project, bool wizard, QWidget* parent = nullptr);
    ~MultiLangSheet() override;

    // Makes the sheet the one that "MultiLangSheet" names; the argument "settings" asks
    // for settings mode.
    static void Register();

    DProject& Project() const { return m_project; }
    bool IsWizard() const { return m_wizard; }
    int GetNewLanguageCount() const { return m_newLanguageCount; }
    // The new-language pages in the sheet, in order.
    std::vector<CNewLanguage*> GetNewLanguagePages() const;
    // Brings the new-language pages in the sheet to n, making missing ones (kept for
    // reuse when they leave).
    void SetNewLanguageCount(int n);
    // Every new-language page takes its defaults again from the copy source.
    void ResetNewLanguagePages();
    // The language the new ones copy: the copy-from page's choice, else the current one.
    DTextLibraryTable* GetCopySource() const;
    // The number of languages the project has now.
    int32_t GetExistingLanguageCount() const;

    CNewLangCopyFrom* GetCopyFromPage() const { return m_copyFrom; }
    CLangNumLanguages* GetCountPage() const { return m_count; }
    CLangChoiceRegPage* GetRegisterPage() const { return m_register; }
    CLangInformationPage* GetInformationPage() const { return m_information; }
    CWizPage* GetWizPage(int id) const;

    // Finish (OK in settings mode): every page checked in order, the first failing one
    // brought to the front; when all pass, every page applied in order.
    bool OnWizardFinish();
    void done(int result) override;

private:
    // The pages in sheet order.
    std::vector<CWizPage*> pagesInOrder() const;
    void showPage(int id);
    void pageShown(int id);

    DProject& m_project;
    bool m_wizard;
    int32_t m_existingLanguages = 0;
    CNewLangCopyFrom* m_copyFrom = nullptr;
    CLangNumLanguages* m_count = nullptr;
    std::vector<CNewLanguage*> m_newLanguagePages;
    int m_newLanguageCount = 0;
    CLangChoiceRegPage* m_register = nullptr;
    CLangInformationPage* m_information = nullptr;
};

} // namespace td
