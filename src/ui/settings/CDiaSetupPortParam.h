#pragma once
// "Port parameters" of built-in serial port 1 (RS-232) or 2 (RS-422): baud rate,
// connection type, parity, data bits and stop bits, each where the model has it. The
// dialog writes into the project's port configuration only on OK. Two ports may not share
// a connection type: taking the other port's type moves the other port to its own line
// (port 1 to RS-232, port 2 to RS-422).

#include "ui/dialogs/CDiaGeneral.h"

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QRadioButton;

namespace td {

class DPortConfig;

class CDiaSetupPortParam : public CDiaGeneral {
public:
    // port: 1 or 2.
    explicit CDiaSetupPortParam(int32_t port, QWidget* parent = nullptr);

    void PreInitDialog() override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

    int32_t GetHelpId() const { return m_helpId; }

protected:
    bool DoDataExchange(bool save) override;

private:
    int32_t m_port;
    DPortConfig* m_config;
    int32_t m_helpId = 0;
    std::string m_baudText;
    std::string m_connectionText;
    int32_t m_parityIndex = -1;
    int32_t m_dataIndex = -1;
    int32_t m_stopIndex = -1;

    QComboBox* m_connectionCombo;
    QComboBox* m_baudCombo;
    std::array<QRadioButton*, 3> m_parity;
    std::array<QRadioButton*, 2> m_dataBits;
    std::array<QRadioButton*, 2> m_stopBits;
};

} // namespace td
