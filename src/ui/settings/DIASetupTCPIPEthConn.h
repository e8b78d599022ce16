#pragma once
// "TCP/IP Network Connection 1" or "... 2": the name, host configuration and addresses of TCP/IP
// connection 1 or 2 running over Ethernet. It edits a working copy; OK checks all five
// addresses, whatever the configuration (the terminal receives them all), and writes the
// copy into the project's connection of that number only.

#include "ui/settings/SerialTCPIPDialogs.h"
#include "ui/settings/WorkingConnection.h"

namespace td {

class DIASetupTCPIPEthConn : private WorkingConnection, public DIASerialTCPIP {
public:
    // The longest text of an address edit.
    static constexpr int kAddressLength = 15;

    explicit DIASetupTCPIPEthConn(int32_t connection, QWidget* parent = nullptr);

    void StoreToProject() override;
};

} // namespace td
