#pragma once
// "Modem Setting": the controller register of the modem's control block, the modem's
// initialisation command, the connection time-out (15 to 600 seconds), pulse or tone
// dialling and ten telephone numbers. The dialog edits a copy of the project's modem
// settings and writes it back on OK.

#include "setup/DSetupModem.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <array>
#include <cstdint>
#include <string>

class QLineEdit;
class QRadioButton;

namespace td {

class CDlgSetupModem : public CDiaGeneral {
public:
    static constexpr uint32_t kMinTimeOut = 15;
    static constexpr uint32_t kMaxTimeOut = 600;

    explicit CDlgSetupModem(QWidget* parent = nullptr);

    void PreInitDialog() override { LoadItems(); }
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

protected:
    bool DoDataExchange(bool save) override;

private:
    void storeItems();

    DSetupModem m_copy;
    IOAddressEntry m_controlBlockEntry;
    int32_t m_dialMode = 0;
    std::string m_init;
    uint32_t m_timeOut = 30;
    std::array<std::string, DSetupModem::kPhoneNumbers> m_phoneNumbers;

    QLineEdit* m_timeOutEdit;
    QLineEdit* m_initEdit;
    std::array<QRadioButton*, 2> m_dialModeRadios;
    std::array<QLineEdit*, DSetupModem::kPhoneNumbers> m_phoneEdits;
};

} // namespace td
