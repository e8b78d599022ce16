#pragma once
// The communication settings of the transfer: the channel (TCP/IP, serial line or modem),
// the serial port and its line, the retries and the reply time-out, kept in the
// application's transfer port settings, and "Speed set manually". What can be chosen is
// the current terminal model's matter.

#include "ui/dialogs/CDiaGeneral.h"

#include <cstdint>
#include <string>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace td {

class DKDPort;
class Terminal;

class CDiaComParam : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kPort = 188, kBaudrate = 189, kParityNone = 196, kParityEven = 193, kParityOdd = 195, kDataBits8 = 198,
        kStopBits1 = 199, kStopBits2 = 200, kRetries = 453, kTimeout = 526, kUseTCPIP = 1064, kUseSerial = 1065,
        kUseModem = 1066, kSpeedManual = 752, kPortLabel = 1101, kBaudrateLabel = 1102, kRetriesLabel = 445,
        kTimeoutLabel = 202, kParityGroup = 203, kDataBitsGroup = 205, kStopBitsGroup = 204, kChannelFrame = 1073,
    };

    explicit CDiaComParam(DKDPort& port, QWidget* parent = nullptr);

    bool DescribeItem(int n, FieldBinding& record) override;
    bool Validate() override;
    void OnInitItems() override;
    void StoreToProject() override;
    void UpdateChannelControls();

    QWidget* Item(int32_t id) const;

protected:
    void PreInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    void onModem();
    void onSpeedManual();
    uint32_t enteredBaudrate() const;
    uint32_t terminalRate() const;

    DKDPort& m_port;
    Terminal* m_terminal;
    QComboBox* m_portCombo;
    QComboBox* m_baudCombo;
    QRadioButton* m_parity[3];
    QRadioButton* m_dataBits;
    QRadioButton* m_stopBits[2];
    QRadioButton* m_channel[3];
    QCheckBox* m_speedManual;
    QLineEdit* m_retriesEdit;
    QLineEdit* m_timeoutEdit;

    std::string m_portText;
    std::string m_baudText;
    int32_t m_parityIndex = -1;
    int32_t m_dataIndex = -1;
    int32_t m_stopIndex = -1;
    int32_t m_channelIndex = -1;
    uint32_t m_retries = 0;
    uint32_t m_timeout = 0;
    bool m_speedManualValue;
};

} // namespace td
