#pragma once
// "Setup Transparent Mode" of terminals whose transparent mode runs beside a TCP/IP
// connection or that take two controllers: transparent or passthrough, the controller it
// reaches, the time-out, and, when the project has the transparent-mode network service,
// that service's port number and protocol (UDP or TCP). Transparent needs a controller
// whose driver offers it; on a serial port the controller is the one on the other serial
// port. The dialog edits copies and writes them back on OK.

#include "setup/DSetupNetService.h"
#include "setup/DSetupTranspCfg.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <array>
#include <cstdint>
#include <memory>

class QLineEdit;
class QRadioButton;

namespace td {

class CDiaSetupNetServiceTranspMode : public CDiaGeneral {
public:
    static constexpr uint32_t kMinTimeOut = 1;
    static constexpr uint32_t kMaxTimeOut = 65535;

    // sharing: the transparent mode shares its port with a TCP/IP connection.
    explicit CDiaSetupNetServiceTranspMode(bool sharing, QWidget* parent = nullptr);

    void PreInitDialog() override { LoadItems(); }
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override { UpdateEnabling(); }
    bool Validate() override;
    void StoreToProject() override;

    // The radios and edits the port, the controllers' drivers and the model allow.
    void UpdateEnabling();
    // A controller was clicked: back to transparent, as far as its driver allows.
    void OnController();

protected:
    bool DoDataExchange(bool save) override;

private:
    bool m_sharing;
    bool m_ethernet = false;
    DSetupNetServiceTranspMode* m_service = nullptr;
    std::unique_ptr<DSetupNetServiceTranspMode> m_serviceCopy;
    DSetupTranspCfg m_config;

    uint32_t m_portNumber = 0;
    int32_t m_protocol = 1;
    uint32_t m_timeOut = 0;
    int32_t m_controller = 0;
    int32_t m_mode = 0;

    std::array<QRadioButton*, 2> m_controllerRadios;
    std::array<QRadioButton*, 2> m_modeRadios;
    std::array<QRadioButton*, 2> m_protocolRadios;
    QLineEdit* m_timeOutEdit;
    QLineEdit* m_portEdit;
};

} // namespace td
