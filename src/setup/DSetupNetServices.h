#pragma once
// The network services of a project: one entry for every service the model's network
// service converter offers, compiled into the terminal as one unit by that converter.

#include "setup/SetupNetList.h"

namespace td {

class DSetupNetService;

class DSetupNetServices : public SetupNetList {
public:
    static constexpr int32_t kTypeId = 118;

    // Holds the services the current model offers, as a new project's settings do.
    DSetupNetServices();

    // Adds, at the head, a freshly initialised service of every offered type the list
    // lacks, in type order: a new list holds them in descending type order.
    virtual void AddMissingServices();
    // The first service of that type; null when there is none.
    DSetupNetService* FindService(int32_t typeId);
    // Sorts both lists by type id in place, then compares them pair by pair.
    bool CompareServices(DSetupNetServices& other);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetServices>(); }
    bool CanContain(int32_t typeId) const override;
    // The services in type order, the order a comparison leaves the lists in: a saved
    // file does not depend on whether the project was compared before.
    bool ExportChildren(TextArchive& archive) const override;
    bool IsSupportedByTerminal() const override;
    // Rebuilds the list for the current model.
    void Init() override;
    // Services the new model lacks go; offered ones it lacked are added.
    bool OnTerminalChange(bool apply) override;
    // The network-service messages; false without a converter or when a record did not fit.
    bool Compile(TransferMessage& message) override;
    bool CheckCompile(TransferMessage& message) override;
};

// Fills the type registry's factories of the service list and services.
void RegisterSetupNetServiceTypes();

} // namespace td
