/*
 * Lets the user pick a system language and has the current project add a copy of it under the name
 * of the language given to the constructor. The list is filled from the project's language tool at
 * construction and again after a transfer. The project is fetched anew for each refresh and on OK,
 * so no project pointer is kept. Install connects the dialog to the settings through a callback
 * that reports whether it was accepted.
 */
#include "ui/project/CNewSystemLanguage.h"

#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/LanguageProject.h"
#include "setup/NewSystemLanguageSeam.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace td {

namespace {

// The transfer dialog in the mode that receives the language texts.
constexpr const char* kTransferDialog = "CDiaTransfer";
constexpr const char* kLanguageTexts = "0";

} // namespace

// The language is held by reference and must outlive the dialog, as its name is read only on OK.
CNewSystemLanguage::CNewSystemLanguage(const DTextLibraryTable& language, QWidget* parent)
    : QDialog(parent), m_language(language), m_copyList(DialogItem(new QComboBox, kIdCopyList))
{
    setWindowTitle("User defined system language");
    auto* layout = new QVBoxLayout(this);
    auto* explanation =
        new QLabel("To create a user defined system language you have to get the built-in languages from the terminal.");
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* choice = new QGridLayout;
    auto* copyFrom = DialogItem(new QLabel("Copy from"), kIdCopyFrom);
    copyFrom->setBuddy(m_copyList);
    auto* get = DialogItem(new QPushButton("&Get"), kIdGet);
    // Push buttons in a QDialog are auto-default, so Enter could otherwise start a transfer while
    // Get has the focus.
    get->setAutoDefault(false);
    connect(get, &QPushButton::clicked, this, &CNewSystemLanguage::OnGet);
    choice->addWidget(copyFrom, 0, 0);
    choice->addWidget(m_copyList, 0, 1);
    choice->addWidget(get, 0, 2);
    choice->setColumnStretch(1, 1);
    m_copyList->setMinimumContentsLength(24);
    layout->addLayout(choice);
    // The OK button must be known before the refresh below, which enables or disables it.
    m_ok = AddOkCancel(*this, *layout)->button(QDialogButtonBox::Ok);
    RefreshCopyList();
}

void CNewSystemLanguage::Install()
{
    // The dialog lives on the stack for one modal run, and anything but acceptance returns false.
    SetNewSystemLanguageChooser([](const DTextLibraryTable& language) {
        CNewSystemLanguage dialog(language, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    });
}

// Without a current project the list stays empty and OK is disabled.
void CNewSystemLanguage::RefreshCopyList()
{
    m_copyList->clear();
    if (LanguageProject* project = GetCurrentLanguageProject()) {
        for (const LanguageListItem& item : project->GetLangTool().GetCopyableSystemLanguages())
            m_copyList->addItem(FromAnsi(item.text), item.data);
    }
    // Adding the first item selects it automatically, so the selection is cleared to make the user
    // choose deliberately.
    m_copyList->setCurrentIndex(-1);
    m_ok->setEnabled(m_copyList->count() > 0);
}

void CNewSystemLanguage::OnGet()
{
    if (std::unique_ptr<QDialog> transfer = CreateRegisteredDialog(kTransferDialog, this, kLanguageTexts))
        transfer->exec();
    RefreshCopyList();
}

void CNewSystemLanguage::accept()
{
    LanguageProject* project = GetCurrentLanguageProject();
    DTextLibrary* library = project ? project->GetTextLibrary() : nullptr;
    if (!library)
        return;
    const QVariant chosen = m_copyList->currentData();
    // Without a choice the project reports that there is nothing to copy.
    const DTextLibraryTable* source = chosen.isValid() ? library->FindTable(chosen.toUInt()) : nullptr;
    // The wait cursor is created only when there is something to copy, so it does not cover the
    // case where the project just reports a missing choice.
    std::optional<WaitCursor> wait;
    if (source)
        wait.emplace();
    // A negative result means no language was added, and the dialog stays open for another try.
    if (project->AddSystemLanguage(source, m_language.descr.Get()) >= 0)
        QDialog::accept();
}

} // namespace td
