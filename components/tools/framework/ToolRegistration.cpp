/*
 * Writes or removes a tool class in the component registry and turns the yes or no answer into an
 * HRESULT.
 */
#include "ToolRegistration.h"

#include "IdeHost.h"

namespace td {

HRESULT RegisterTool(ComponentRegistry::ServerClass server)
{
    server.categories = {CATID_KalvoComponents, CATID_KalvoTools};
    // The first write that fails stops the chain, and nothing here undoes those before it.
    const bool saved = ComponentRegistry::RegisterClass(server, ComponentRegistry::ThisLibrary()) &&
                       ComponentRegistry::RegisterCategory(CATID_KalvoComponents, "409", "Kalvo Components") &&
                       ComponentRegistry::RegisterCategory(CATID_KalvoTools, "409", "Kalvo Tools");
    return saved ? S_OK : REGDB_E_WRITEREGDB;
}

HRESULT UnregisterTool(const ComponentRegistry::ServerClass& server)
{
    return ComponentRegistry::UnregisterClass(server) ? S_OK : REGDB_E_WRITEREGDB;
}

} // namespace td
