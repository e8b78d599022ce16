/*
 * Lets the user choose the register that selects the application language. The constructor copies
 * the stored signal into m_register and binds the entry controls to that copy. Validate moves the
 * controls into the copy and checks it, and Apply writes the copy to the project, so Validate has
 * to come before Apply for typed text to be stored.
 */
#include "ui/project/CLangChoiceRegPage.h"

#include "core/ActiveDocumentSeam.h"
#include "core/Validation.h"
#include "project/DProject.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/project/MultiLangSheet.h"
#include "ui/shell/TextCodec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace td {

CLangChoiceRegPage::CLangChoiceRegPage(MultiLangSheet& sheet)
    : CWizPage(sheet, "Choose index register"), m_address(DialogItem(new CIOEdit, kAddress)),
      m_browse(DialogItem(new CIOButton, kBrowse)), m_signalName(DialogItem(new QLineEdit, kSignalName))
{
    if (DSetupMultiLanguage* multiLanguage = settings())
        m_register.CopyFrom(multiLanguage->io);
    for (const char* text :
         {"The application language that is presented in the terminal can be selected during runtime. The contents of "
          "the language control register select what language to display the application in at runtime, in the "
          "terminal.",
          "A register content of 0 will show the first language, 1 will show the second language and so on.",
          "Select below which controller register to use for language control."}) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        Body()->addWidget(label);
    }
    auto* caption = new QLabel("&Register:");
    caption->setBuddy(m_address);
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(m_address, 1);
    row->addWidget(m_browse);
    Body()->addLayout(row);
    Body()->addWidget(m_signalName);
    Body()->addStretch(1);
    // Comes last because it needs the finished controls and the register already filled from the
    // settings.
    m_entry.Init(caption, m_address, m_browse, nullptr, nullptr, m_signalName, &m_register);
}

// Null when the project's settings object is missing or of another type; the constructor then
// keeps an empty-handed m_register and Apply does nothing.
DSetupMultiLanguage* CLangChoiceRegPage::settings() const
{
    return dynamic_cast<DSetupMultiLanguage*>(GetSheet().Project().GetSetupMultiLanguage());
}

// Reads the edit and not m_register, so the text is current even before Validate has run.
std::string CLangChoiceRegPage::GetAddressText() const
{
    return ToAnsi(m_address->text().trimmed());
}

bool CLangChoiceRegPage::Validate()
{
    ClearValidationMessage();
    // The steps depend on each other: the text is checked, then moved into m_register, and only
    // then can m_register itself be tested.
    if (m_entry.Validate() && m_entry.UpdateData(true) && m_register.IsValid())
        return true;
    ShowValidationError();
    m_address->setFocus();
    return false;
}

void CLangChoiceRegPage::Apply()
{
    DSetupMultiLanguage* multiLanguage = settings();
    // An unchanged register returns early, so the document is not marked as modified for nothing.
    if (!multiLanguage || multiLanguage->io.IsEqual(m_register))
        return;
    multiLanguage->io.CopyFrom(m_register);
    SetActiveDocModified(true);
}

} // namespace td
