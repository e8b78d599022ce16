/*
 * Keeps the project's connection list filled with connections 1 and 2 while the current model has
 * a net connection converter. The constructor and an applied terminal change run the same fill
 * step, which looks each number up before creating it, so a repeated run adds no second copy.
 * Compile and CheckCompile pass the whole list to the converter.
 */
#include "setup/DSetupNetConnections.h"

#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "setup/DSetupNetConn.h"

namespace td {

DSetupNetConnections::DSetupNetConnections()
{
    EnsureConnections();
}

void DSetupNetConnections::EnsureConnections()
{
    if (!DSetupNetConn::Converter())
        return;
    for (const uint32_t number : {1u, 2u}) {
        if (FindConnection(int32_t(number)))
            continue;
        std::unique_ptr<DBase> created(CreateObjectOfType(DSetupNetConn::kTypeId));
        auto* connection = dynamic_cast<DSetupNetConn*>(created.get());
        if (!connection)
            continue;
        connection->connectionNumber.SetValue(number);
        // Ownership moves to the list only when AddTail succeeds; after a refusal the unique_ptr
        // still owns the connection and deletes it.
        if (AddTail(connection))
            created.release();
    }
}

DSetupNetConn* DSetupNetConnections::FindConnection(int32_t number)
{
    std::vector<DBase*> children;
    CollectChildren(children);
    for (DBase* child : children) {
        auto* connection = dynamic_cast<DSetupNetConn*>(child);
        // The stored number is unsigned, so it is widened to 64 bits before the comparison:
        // 4294967295 does not match a search for -1.
        if (connection && int64_t(connection->connectionNumber.GetValue()) == number)
            return connection;
    }
    return nullptr;
}

bool DSetupNetConnections::CanContain(int32_t typeId) const
{
    return typeId == DSetupNetConn::kTypeId;
}

bool DSetupNetConnections::IsSupportedByTerminal() const
{
    return DSetupNetConn::Converter() != nullptr;
}

bool DSetupNetConnections::OnTerminalChange(bool apply)
{
    const bool changed = DContainer::OnTerminalChange(apply);
    if (apply)
        EnsureConnections();
    return changed;
}

bool DSetupNetConnections::Compile(TransferMessage& message)
{
    TOSetupNetConnection* rules = DSetupNetConn::Converter();
    // A null converter ends the expression before the call, and a result of 0 counts as failure.
    return rules && rules->WriteConnections(message, *this) != 0;
}

bool DSetupNetConnections::CheckCompile(TransferMessage& message)
{
    TOSetupNetConnection* rules = DSetupNetConn::Converter();
    return rules && rules->ReadConnection(message, *this) != 0;
}

void RegisterSetupNetConnectionTypes()
{
    TypeRegistry::SetFactory(DSetupNetConnections::kTypeId,
                             [] { return static_cast<DBase*>(new DSetupNetConnections); });
    TypeRegistry::SetFactory(DSetupNetConn::kTypeId, [] { return static_cast<DBase*>(new DSetupNetConn); });
}

} // namespace td
