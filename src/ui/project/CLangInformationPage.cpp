/*
 * Shows either fixed hints or a summary of the languages about to be created, depending on whether
 * the sheet runs as a wizard. In the wizard, each activation first has the new-language pages read
 * their controls and then rebuilds the text from those pages and the register page. In settings
 * mode the summary control exists but stays hidden.
 */
#include "ui/project/CLangInformationPage.h"

#include "platform/StringTable.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/CLangChoiceRegPage.h"
#include "ui/project/CNewLanguage.h"
#include "ui/project/MultiLangSheet.h"
#include "ui/shell/TextCodec.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kApplicationLanguages = 21084;
constexpr uint32_t kCharacterSet = 14982;
constexpr uint32_t kSystemLanguage = 942;
constexpr uint32_t kUserDefined = 943;
constexpr uint32_t kCopiedFrom = 973;

} // namespace

CLangInformationPage::CLangInformationPage(MultiLangSheet& sheet)
    : CWizPage(sheet, "Information"), m_summary(DialogItem(new QPlainTextEdit(this), kSummary))
{
    if (!sheet.IsWizard()) {
        for (const char* text : {"Right click on a language to:", "- Create new languages.", "- Change character set",
                                 "- Rename the language", "- Delete the language"})
            Body()->addWidget(new QLabel(text));
        Body()->addStretch(1);
        // The control was created with this page as parent, so it is owned although no layout
        // takes it; hiding it keeps it from showing over the hints.
        m_summary->hide();
        return;
    }
    Body()->addWidget(DialogItem(new QLabel("Press Finish to create the languages."), kSummaryLabel));
    auto* group = DialogItem(new QGroupBox("Summary"), kSummaryGroup);
    auto* layout = new QVBoxLayout(group);
    m_summary->setReadOnly(true);
    layout->addWidget(m_summary);
    Body()->addWidget(group, 1);
}

// With two new languages and the register text D10, the first line is "2", the languages string,
// and ": D10"; with no register text the colon part is left out. A blank line follows this line
// and each language's block.
QString CLangInformationPage::BuildSummary() const
{
    const MultiLangSheet& sheet = GetSheet();
    std::string text = std::to_string(sheet.GetNewLanguageCount()) + " " + LoadResString(kApplicationLanguages);
    if (const std::string address = sheet.GetRegisterPage()->GetAddressText(); !address.empty())
        text += ": " + address;
    text += "\n\n";
    for (const CNewLanguage* page : sheet.GetNewLanguagePages()) {
        text += page->GetLanguageName() + "\n";
        text += LoadResString(kCharacterSet) + ": " + page->GetCharSetName() + "\n";
        text += LoadResString(kSystemLanguage) + ": ";
        // A language that is not built in is shown as user defined and copied from the system
        // language named after it.
        if (!page->IsBuiltIn())
            text += LoadResString(kUserDefined) + " " + LoadResString(kCopiedFrom) + " ";
        text += page->GetSystemLanguageText() + "\n\n";
    }
    return FromAnsi(text);
}

void CLangInformationPage::OnSetActive()
{
    CWizPage::OnSetActive();
    if (!GetSheet().IsWizard())
        return;
    // BuildSummary takes its facts from the pages, so they must pick up their controls first or
    // the summary could show older values.
    for (CNewLanguage* page : GetSheet().GetNewLanguagePages())
        page->ReadControls();
    m_summary->setPlainText(BuildSummary());
}

} // namespace td
