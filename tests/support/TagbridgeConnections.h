#pragma once
// Tag-server connections of a project's controllers 1, 2 and 8 to in-memory fakes, in an
// edition that holds connections for the life of the object.

#include "driverhost/IONamingDrvInt.h"
#include "project/DProject.h"
#include "support/FakeTagbridgeServer.h"

#include <array>
#include <memory>

namespace td::test {

class TagbridgeConnections {
public:
    TagbridgeConnections() { IONamingDrvInt::SetTagbridgeEdition(true); }
    ~TagbridgeConnections() { IONamingDrvInt::SetTagbridgeEdition(false); }
    TagbridgeConnections(const TagbridgeConnections&) = delete;
    TagbridgeConnections& operator=(const TagbridgeConnections&) = delete;

    // Connects a controller (1, 2 or 8) of project to a new fake and returns it.
    FakeTagbridgeServer& Connect(DProject& project, int32_t controller, bool offersAlarms = false)
    {
        auto server = std::make_shared<FakeTagbridgeServer>(true, offersAlarms);
        project.GetControllerIONaming(controller)->SetTagbridgeServer(server);
        m_servers.push_back(server);
        return *server;
    }
    // Connects all three and returns their fakes in controller order.
    std::array<FakeTagbridgeServer*, 3> ConnectAll(DProject& project)
    {
        return {&Connect(project, 1), &Connect(project, 2), &Connect(project, 8)};
    }

private:
    std::vector<std::shared_ptr<FakeTagbridgeServer>> m_servers;
};

} // namespace td::test
