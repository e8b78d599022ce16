#include "ui/project/MultiLangSheet.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "ui/project/CLangChoiceRegPage.h"
#include "ui/project/CLangInformationPage.h"
#include "ui/project/CLangNumLanguages.h"
#include "ui/project/CNewLangCopyFrom.h"
#include "ui/project/CNewLanguage.h"
#include "ui/project/LanguageToolUI.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kSettingsTitle = 21085;

} // namespace

MultiLangSheet::MultiLangSheet(DProject& project, bool wizard, QWidget* parent)
    : QWizard(parent), m_project(project), m_wizard(wizard), m_existingLanguages(project.GetTextTableCount())
{
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::HaveFinishButtonOnEarlyPages, true);
    if (wizard) {
        if (m_existingLanguages > 0) {
            m_copyFrom = new CNewLangCopyFrom(*this);
            setPage(kCopyFromPage, m_copyFrom);
        }
        m_count = new CLangNumLanguages(*this);
        setPage(kCountPage, m_count);
    } else {
        setWindowTitle(FromAnsi(LoadResString(kSettingsTitle)));
        setButtonText(QWizard::FinishButton, tr("OK"));
    }
    m_register = new CLangChoiceRegPage(*this);
    setPage(kRegisterPage, m_register);
    m_information = new CLangInformationPage(*this);
    setPage(kInformationPage, m_information);
    if (wizard)
        SetNewLanguageCount(1);
    connect(this, &QWizard::currentIdChanged, this, &MultiLangSheet::pageShown);
    resize(minimumSizeHint().expandedTo(QSize(640, 420)));
}

MultiLangSheet::~MultiLangSheet()
{
    // The main window's language list shows what the sheet made.
    RefreshLanguageList();
}

void MultiLangSheet::Register()
{
    RegisterDialog("MultiLangSheet", [](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
        DProject* project = GetCurrentProject();
        const bool wizard = argument != "settings";
        // A project with every language it can have gets none more.
        if (!project || (wizard && project->GetTextTableCount() >= kMaxLanguages))
            return nullptr;
        return std::make_unique<MultiLangSheet>(*project, wizard, parent);
    });
}

int32_t MultiLangSheet::GetExistingLanguageCount() const
{
    return m_existingLanguages;
}

std::vector<CNewLanguage*> MultiLangSheet::GetNewLanguagePages() const
{
    return {m_newLanguagePages.begin(), m_newLanguagePages.begin() + m_newLanguageCount};
}

void MultiLangSheet::SetNewLanguageCount(int n)
{
    n = std::clamp(n, 0, kMaxLanguages - m_existingLanguages);
    while (m_newLanguageCount < n) {
        if (size_t(m_newLanguageCount) == m_newLanguagePages.size())
            m_newLanguagePages.push_back(new CNewLanguage(*this, m_newLanguageCount));
        setPage(kFirstNewLanguagePage + m_newLanguageCount, m_newLanguagePages[size_t(m_newLanguageCount)]);
        ++m_newLanguageCount;
    }
    while (m_newLanguageCount > n) {
        --m_newLanguageCount;
        // Out of the sheet the page stays the sheet's child, hidden, for its reuse.
        removePage(kFirstNewLanguagePage + m_newLanguageCount);
        m_newLanguagePages[size_t(m_newLanguageCount)]->hide();
    }
}

void MultiLangSheet::ResetNewLanguagePages()
{
    for (CNewLanguage* page : m_newLanguagePages)
        page->ResetDefaults();
}

DTextLibraryTable* MultiLangSheet::GetCopySource() const
{
    if (m_copyFrom)
        return m_copyFrom->GetSelectedTable();
    return m_project.GetCurrentTextTable();
}

CWizPage* MultiLangSheet::GetWizPage(int id) const
{
    return dynamic_cast<CWizPage*>(page(id));
}

std::vector<CWizPage*> MultiLangSheet::pagesInOrder() const
{
    std::vector<CWizPage*> pages;
    for (int id : pageIds())
        pages.push_back(GetWizPage(id));
    return pages;
}

void MultiLangSheet::showPage(int id)
{
    // Forward through the pages between, which passed their checks; back without checks.
    const QList<int> ids = pageIds();
    while (currentId() != id && ids.indexOf(currentId()) < ids.indexOf(id) && currentId() != -1) {
        const int before = currentId();
        next();
        if (currentId() == before)
            return;
    }
    while (currentId() != id && currentId() != -1 && currentId() != startId()) {
        const int before = currentId();
        back();
        if (currentId() == before)
            return;
    }
}

void MultiLangSheet::pageShown(int id)
{
    if (CWizPage* page = GetWizPage(id)) {
        if (m_wizard)
            setWindowTitle(page->GetCaption());
        page->OnSetActive();
    }
}

bool MultiLangSheet::OnWizardFinish()
{
    // The count page settles the pages in the sheet first, so that every page Finish
    // applies has passed its check.
    for (size_t n = 0;; ++n) {
        const std::vector<CWizPage*> pages = pagesInOrder();
        if (n >= pages.size())
            break;
        if (!pages[n]->Validate()) {
            showPage(pageIds().at(int(n)));
            return false;
        }
        if (pages[n] == m_count)
            m_count->Apply();
    }
    for (CWizPage* page : pagesInOrder())
        page->Apply();
    return true;
}

void MultiLangSheet::done(int result)
{
    if (result != QDialog::Accepted) {
        QWizard::done(result);
        return;
    }
    // The wizard's own finish would check the page in front once more, after its language
    // was made.
    if (!OnWizardFinish())
        return;
    QDialog::done(result);
    // The languages made are there, the last one current: its texts are laid out, as the
    // ones of a language chosen, and the open views show it.
    if (m_wizard)
        ShowLanguage(m_project, m_project.GetCurrentLanguageIndex());
}

} // namespace td
