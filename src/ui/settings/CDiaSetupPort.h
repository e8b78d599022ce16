#pragma once
// The serial parameters of one of the terminal's three function ports: the controller port
// (mode 0), the network port (mode 1) or the printer/transparent/no-protocol port (mode 2).
// The dialog reads the port when it opens and writes into it only on OK; a field the model
// does not have is neither shown nor stored. Putting the controller port on the serial
// port of the printer/transparent/no-protocol port moves that one to the other serial port.

#include "ui/dialogs/CDiaGeneral.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace td {

class DCommPort;

class CDiaSetupPort : public CDiaGeneral {
public:
    static constexpr int32_t kControllerPort = 0;
    static constexpr int32_t kNetworkPort = 1;
    static constexpr int32_t kPrinterPort = 2;
    // The expansion card whose port the network-port mode edits without its port choice.
    static constexpr int32_t kXbc50eCard = 3;

    // Whether the current project has the mode's port; the network port also needs a model
    // that offers it.
    static bool HasPort(int32_t mode);

    CDiaSetupPort(int32_t mode, QWidget* parent = nullptr);
    // For an expansion card: the network-port mode on the card type.
    CDiaSetupPort(int32_t mode, int32_t cardType);

    void PreInitDialog() override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    // "Use C24" clicked: the model's defaults for that choice into the dialog.
    void OnUseC24();

protected:
    bool DoDataExchange(bool save) override;

private:
    static DCommPort* port(int32_t mode);
    DCommPort* port() const { return port(m_mode); }
    QWidget* item(int32_t id) const;
    // The common line fields into the variables, each only when the model has it.
    void loadLine(const DCommPort& source);
    int32_t parityValue() const;
    bool portChecked() const;

    int32_t m_mode;
    int32_t m_cardType = 1;
    int32_t m_useC24 = 0;
    int32_t m_stopIndex = -1;
    std::string m_netStation;
    std::string m_portText;
    std::string m_baudText;
    uint32_t m_station = 0;
    int32_t m_dataIndex = -1;
    int32_t m_parityIndex = -1;
    uint32_t m_thisNode = 0;

    QComboBox* m_portCombo;
    QComboBox* m_baudCombo;
    QLineEdit* m_stationEdit;
    QComboBox* m_stationCombo;
    QCheckBox* m_useC24Check;
    QLineEdit* m_thisNodeEdit;
    std::array<QRadioButton*, 3> m_parity;
    std::array<QRadioButton*, 2> m_dataBits;
    std::array<QRadioButton*, 2> m_stopBits;
};

} // namespace td
