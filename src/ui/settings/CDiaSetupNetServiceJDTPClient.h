#pragma once
// "Setup JDTP Client service": the port of the JDTP servers, up to 16 numbered servers,
// the project's default server, the data register and control block signals, and the
// clock synchronisation with one of the servers. Signal addresses with a station prefix
// and the default server name a server by its slot number.

#include "ui/dialogs/IOAddressEntry.h"
#include "ui/settings/CDiaSetupNetServiceSlots.h"

class QCheckBox;
class QComboBox;

namespace td {

class CDiaSetupNetServiceJDTPClient : public CDiaSetupNetServiceSlots {
public:
    explicit CDiaSetupNetServiceJDTPClient(DSetupNetServiceJDTPClient& service, QWidget* parent = nullptr);

    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    // The copy, and the project's default server.
    void StoreToProject() override;

    int32_t GetDefaultStation() const { return m_defaultStation; }

protected:
    bool ValidateSignals() override;
    void StoreSignals() override;
    std::vector<std::pair<int32_t, std::string>> UsedSlots() override;
    bool AddSlot(const std::string& text) override;
    void SetSlot(int32_t number, const std::string& text) override;
    // Emptying the default server's slot leaves the project without a default server.
    void SlotEmptied(int32_t number) override;
    // The list, and the default and clock server boxes with the used slots' numbers.
    void FillList() override;
    // Update and Delete act on a current server only.
    void CurrentChanged() override;

private:
    DSetupNetServiceJDTPClient& copy() { return Copy<DSetupNetServiceJDTPClient>(); }
    void enableClockServer();

    IOAddressEntry m_dataEntry;
    IOAddressEntry m_controlEntry;
    int32_t m_defaultStation = 0;
    int32_t m_clockSync = 0;
    uint32_t m_clockServer = 0;
    QLineEdit* m_portEdit;
    QComboBox* m_defaultBox;
    QCheckBox* m_clockSyncBox;
    QComboBox* m_clockServerBox;
};

} // namespace td
