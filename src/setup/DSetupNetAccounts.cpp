/*
 * Manages the list of network accounts: it finds an account by user name, admits only accounts as
 * children, and leaves support and the transfer messages to the converter that the single account
 * also uses.
 */
#include "setup/DSetupNetAccounts.h"

#include "core/TypeRegistry.h"
#include "setup/DSetupNetAccount.h"

namespace td {

DSetupNetAccount* DSetupNetAccounts::FindAccount(std::string_view userName)
{
    std::vector<DBase*> children;
    CollectChildren(children);
    for (DBase* child : children) {
        // A child of another type gives null here and is skipped. If two accounts share a name,
        // the earlier one is returned.
        auto* account = dynamic_cast<DSetupNetAccount*>(child);
        if (account && account->username.Get() == userName)
            return account;
    }
    return nullptr;
}

bool DSetupNetAccounts::CanContain(int32_t typeId) const
{
    return typeId == DSetupNetAccount::kTypeId;
}

bool DSetupNetAccounts::IsSupportedByTerminal() const
{
    return DSetupNetAccount::Converter() != nullptr;
}

bool DSetupNetAccounts::Compile(TransferMessage& message)
{
    // The converter gets the whole list, and a result of 0 from it counts as failure, here and in
    // CheckCompile.
    TOSetupNetAccount* rules = DSetupNetAccount::Converter();
    return rules && rules->WriteAccounts(message, *this) != 0;
}

bool DSetupNetAccounts::CheckCompile(TransferMessage& message)
{
    TOSetupNetAccount* rules = DSetupNetAccount::Converter();
    return rules && rules->ReadAccount(message, *this) != 0;
}

void RegisterSetupNetAccountTypes()
{
    TypeRegistry::SetFactory(DSetupNetAccounts::kTypeId, [] { return static_cast<DBase*>(new DSetupNetAccounts); });
    TypeRegistry::SetFactory(DSetupNetAccount::kTypeId, [] { return static_cast<DBase*>(new DSetupNetAccount); });
}

} // namespace td
