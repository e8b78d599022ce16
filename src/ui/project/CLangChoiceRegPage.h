#pragma once
// The multi-language sheet's register page: the controller register whose content selects
// the application language at run time. The page edits a copy of the register signal;
// Apply stores the copy in the multi-language settings.

#include "setup/DSetupMultiLanguage.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/project/CWizPage.h"

#include <string>

class QLineEdit;

namespace td {

class CIOButton;

class CLangChoiceRegPage : public CWizPage {
    Q_OBJECT
public:
    enum ItemId : int { kAddress = 338, kBrowse = 339, kSignalName = 1034 };

    explicit CLangChoiceRegPage(MultiLangSheet& sheet);

    // The register as the page shows it.
    std::string GetAddressText() const;
    const DSetupMultiLanguage::IOField& GetRegister() const { return m_register; }

    // The register field's own check of the copy (a word signal or none); a refusal shows
    // the validation message.
    bool Validate() override;
    void Apply() override;

private:
    DSetupMultiLanguage* settings() const;

    DSetupMultiLanguage::IOField m_register;
    QLineEdit* m_address;
    CIOButton* m_browse;
    QLineEdit* m_signalName;
    IOAddressEntry m_entry;
};

} // namespace td
