#pragma once
// "Setup SMTP Client service": the mail server, the terminal's own domain and address, the
// TCP/IP connection the mail goes out on, and the 16 numbered recipient addresses.

#include "ui/settings/CDiaSetupNetServiceSlots.h"

class QComboBox;

namespace td {

class CDiaSetupNetServiceSMTPClient : public CDiaSetupNetServiceSlots {
public:
    static constexpr int kTextLimit = 60;

    explicit CDiaSetupNetServiceSMTPClient(DSetupNetServiceSMTPClient& service, QWidget* parent = nullptr);

    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;

protected:
    // The three texts and the address edit take at most kTextLimit characters: a longer one
    // read from the project is refused here, with the focus on its edit.
    bool DoDataExchange(bool save) override;
    std::vector<std::pair<int32_t, std::string>> UsedSlots() override;
    bool AddSlot(const std::string& text) override;
    void SetSlot(int32_t number, const std::string& text) override;

private:
    DSetupNetServiceSMTPClient& copy() { return Copy<DSetupNetServiceSMTPClient>(); }
    // A text item with its label as dependent control.
    bool bindText(FieldBinding& record, DString& field, std::string& variable, QLineEdit* edit, int32_t labelId);

    std::string m_mailServer;
    std::string m_domain;
    std::string m_address;
    std::string m_connection;
    QLineEdit* m_portEdit;
    QLineEdit* m_serverEdit;
    QLineEdit* m_domainEdit;
    QLineEdit* m_addressEdit;
    QComboBox* m_connectionBox;
};

} // namespace td
