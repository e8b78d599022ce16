/*
 * Lets a dialog edit a copy of a project connection, so that the project changes only when the
 * copy is stored.
 */
#include "ui/settings/WorkingConnection.h"

#include "setup/DSetupNetConnections.h"
#include "setup/SetupAccessors.h"
#include "ui/shell/TextCodec.h"

namespace td {

DSetupNetConn* WorkingConnection::ProjectConnection(int32_t number)
{
    DSetupNetConnections* connections = GetSetupNetConnections();
    return connections ? connections->FindConnection(number) : nullptr;
}

QString WorkingConnection::ConnectionTitle(const std::string& kind, int32_t number)
{
    return FromAnsi(kind + " " + std::to_string(number));
}

WorkingConnection::WorkingConnection(int32_t number)
{
    if (DSetupNetConn* connection = ProjectConnection(number))
        m_working.CopyFrom(*connection);
    // Set even when no connection was found, because storing looks up its target by this number.
    m_working.connectionNumber.SetValue(static_cast<uint32_t>(number));
}

bool WorkingConnection::StoreWorkingCopy()
{
    // Looked up again and not kept as a pointer, so a connection removed meanwhile gives false.
    DSetupNetConn* connection = ProjectConnection(static_cast<int32_t>(m_working.connectionNumber.GetValue()));
    if (!connection)
        return false;
    connection->CopyFrom(m_working);
    connection->SetModified(true);
    return true;
}

} // namespace td
