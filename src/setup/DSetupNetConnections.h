#pragma once
// The TCP/IP connections of a project: connections 1 and 2 on a model with a net
// connection converter, none on any other.

#include "setup/SetupNetList.h"

namespace td {

class DSetupNetConn;

class DSetupNetConnections : public SetupNetList {
public:
    static constexpr int32_t kTypeId = 130;

    // Holds connections 1 and 2 when the model has net connections.
    DSetupNetConnections();

    // Appends connection 1, then 2, with the converter's defaults where missing.
    void EnsureConnections();
    // The first connection of that number; null when there is none.
    DSetupNetConn* FindConnection(int32_t number);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetConnections>(); }
    bool CanContain(int32_t typeId) const override;
    bool IsSupportedByTerminal() const override;
    // The container's change, then the two connections; added ones are no change.
    bool OnTerminalChange(bool apply) override;
    // The network-connection messages; false without a converter.
    bool Compile(TransferMessage& message) override;
    bool CheckCompile(TransferMessage& message) override;
};

// Fills the type registry's factories of the connection list and connections.
void RegisterSetupNetConnectionTypes();

} // namespace td
