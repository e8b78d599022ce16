#pragma once
// "Accounts": the user accounts of the terminal, edited in place in the project's account
// list. Selecting an account shows its name, password and the rights the model offers;
// Update, Append and Delete change the list at once and mark the document modified, so
// "Exit" stores nothing more. Names compare with regard to case.

#include "ui/dialogs/CDiaGeneral.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace td {

class CJQListCtrl;
class DSetupNetAccount;
class DSetupNetAccounts;

class DIANetAccounts : public CDiaGeneral {
    Q_OBJECT
public:
    explicit DIANetAccounts(QWidget* parent = nullptr);

    void OnInitItems() override;
    void OnUpdate();
    void OnAppend();
    void OnDelete();
    // Shows the current account, or a fresh one's values without one; clears the mark.
    void OnSelect();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The account of the single selected row; null for none or several.
    DSetupNetAccount* currentAccount() const;
    // The controls into an account: the name without surrounding blanks, the password
    // and the offered rights.
    void readControls(DSetupNetAccount& account) const;
    // The converter's check of the account; a refusal shows its message.
    static bool accepted(DSetupNetAccount& account);
    void refill();
    void selectName(const std::string& name);
    // The list changed: marked, refilled, the mark cleared and the selection shown.
    void changed(const std::string& select);
    void postSelect();

    DSetupNetAccounts* m_accounts;
    QLineEdit* m_name;
    QLineEdit* m_password;
    QListWidget* m_rights;
    CJQListCtrl* m_list;
};

} // namespace td
