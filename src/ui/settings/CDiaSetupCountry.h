#pragma once
// "Country Settings": the terminal's language and character set. The dialog reads the
// project's country settings when it opens and writes them only on OK. Choosing the
// Hebrew character set warns that it needs special hardware and is still accepted.

#include "ui/dialogs/CDiaGeneral.h"

#include <string>

class QComboBox;

namespace td {

class CDiaSetupCountry : public CDiaGeneral {
public:
    explicit CDiaSetupCountry(QWidget* parent = nullptr);

    void OnInitItems() override;
    // A text the model's field does not accept refuses OK with the focus on its combo; a
    // field the model does not have is not checked.
    bool Validate() override;
    void StoreToProject() override;
    void OnCharacterSetChanged();

protected:
    bool DoDataExchange(bool save) override;

private:
    std::string m_language;
    std::string m_characterSet;
    QComboBox* m_languageCombo;
    QComboBox* m_characterSetCombo;
    // Set once the combos are filled: only the user's choices warn.
    bool m_filled = false;
};

} // namespace td
