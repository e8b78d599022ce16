#pragma once
// The network user accounts of a project, in the order they were added; empty until the
// user, a project file or an upload adds accounts.

#include "setup/SetupNetList.h"

#include <string_view>

namespace td {

class DSetupNetAccount;

class DSetupNetAccounts : public SetupNetList {
public:
    static constexpr int32_t kTypeId = 132;

    // The first account with that user name, compared with regard to case; null for none.
    DSetupNetAccount* FindAccount(std::string_view userName);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetAccounts>(); }
    bool CanContain(int32_t typeId) const override;
    bool IsSupportedByTerminal() const override;
    // The network-account messages; false without a converter.
    bool Compile(TransferMessage& message) override;
    bool CheckCompile(TransferMessage& message) override;
};

// Fills the type registry's factories of the account list and accounts.
void RegisterSetupNetAccountTypes();

} // namespace td
