#pragma once
// "Setup JDTP Server service": the port, the maximum number of clients (an up-down beside
// the edit steps it and wraps round at both ends), the data register signal and whether
// the terminal serves its clock to the clients, where the terminal family allows that.

#include "ui/dialogs/IOAddressEntry.h"
#include "ui/settings/NetServiceDialogs.h"

class QToolButton;

namespace td {

class CDiaSetupNetServiceJDTPServer : public CDiaSetupNetService {
public:
    explicit CDiaSetupNetServiceJDTPServer(DSetupNetServiceJDTPServer& service, QWidget* parent = nullptr);

    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    // The up-down's step: the edit's number plus step, below 1 round to the maximum and
    // above the maximum round to 1, into the edit and the copy.
    void OnDeltaPos(int step);

protected:
    // The maximum of clients outside 1 to the terminal's maximum is refused here, before
    // any other check.
    bool DoDataExchange(bool save) override;
    bool ValidateSignals() override { return m_dataEntry.Validate(); }
    void StoreSignals() override { m_dataEntry.UpdateData(true); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DSetupNetServiceJDTPServer& copy() { return Copy<DSetupNetServiceJDTPServer>(); }

    IOAddressEntry m_dataEntry;
    int32_t m_clockServer = 0;
    uint32_t m_maxClients;
    uint32_t m_maximum;
    QLineEdit* m_portEdit;
    QLineEdit* m_maxEdit;
    QWidget* m_upDown;
    QCheckBox* m_clockServerBox;
};

} // namespace td
