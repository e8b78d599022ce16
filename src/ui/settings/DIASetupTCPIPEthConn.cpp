#include "ui/settings/DIASetupTCPIPEthConn.h"

#include "ui/controls/CIPEdit.h"

#include <QLineEdit>

namespace td {

DIASetupTCPIPEthConn::DIASetupTCPIPEthConn(int32_t connection, QWidget* parent)
    : WorkingConnection(connection),
      DIASerialTCPIP(m_working, ConnectionTitle("TCP/IP Network Connection", connection),
                     {1092, 1093, 1088, 1094, 1089, 1090, 1091}, parent)
{
    // The gateway takes any length; the check on OK refuses what is no address.
    for (CIPEdit* edit : {m_address, m_subnetMask, m_dns1, m_dns2})
        edit->setMaxLength(kAddressLength);
    if (const size_t length = m_working.connectionName.GetMaxLength(); length > 0)
        m_name->setMaxLength(static_cast<int>(length));
    m_name->setToolTip("The connection's name");
}

void DIASetupTCPIPEthConn::StoreToProject()
{
    StoreChangedItems();
    StoreWorkingCopy();
}

} // namespace td
