#pragma once
// "Password": the project's password settings: the password, confirmation question and
// comment of each of the eight security levels, the login time-out, the password that
// switches the terminal between run and programming mode, automatic login and the four
// controller signals of the login system. The dialog edits a copy and writes it back on
// OK. The password edits show what is typed while it is typed and mask every stored
// password; what they hold cannot be copied out.

#include "objects/lists/DPassword.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <array>
#include <cstdint>
#include <string>

namespace td {

class CDiaPassword : public CDiaGeneral {
public:
    static constexpr size_t kLevels = DPassword::kLevels;
    // The signal rows, in the order the entries take their commands: login, logout, login
    // level register, current level register.
    static constexpr size_t kSignals = 4;

    explicit CDiaPassword(QWidget* parent = nullptr);

    bool DescribeItem(int n, FieldBinding& record) override;
    void PreInitDialog() override { LoadItems(); }
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    void RefreshDependentViews() override;

private:
    DIOValue& signalField(size_t n);
    void storeSignals();

    DPassword m_copy;
    std::array<std::string, kLevels> m_passwords;
    std::array<std::string, kLevels> m_comments;
    std::array<std::string, kLevels> m_confirmTexts;
    uint32_t m_timeout = 0;
    std::string m_passwordRunProg;
    int32_t m_autoLogin = 0;
    std::array<IOAddressEntry, kSignals> m_entries;
};

} // namespace td
