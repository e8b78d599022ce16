/*
 * Keeps the list of network services in step with what the model's converter offers. Construction,
 * Init and an applied terminal change all end in AddMissingServices, which asks the converter
 * about each type and has absent ones created by type id, so RegisterSetupNetServiceTypes has to
 * run before the first list is built. Compile and CheckCompile pass the whole list to the same
 * converter. List order carries no meaning: comparison sorts the lists themselves, export sorts
 * only a copy.
 */
#include "setup/DSetupNetServices.h"

#include "core/ChildSections.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "core/VerifySeam.h"
#include "platform/StringTable.h"
#include "setup/DSetupNetService.h"

#include <algorithm>
#include <array>

namespace td {

namespace {

// The services a list may hold, in the order they are added.
constexpr std::array<int32_t, 11> kServiceTypes = {119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129};
constexpr uint32_t kDifferentCount = 501;

// Ids in this list lie between 119 and 129, so the subtraction cannot overflow; 121 against 124
// gives -3.
int byTypeId(DBase* const* a, DBase* const* b)
{
    return (*a)->GetTypeId() - (*b)->GetTypeId();
}

} // namespace

DSetupNetServices::DSetupNetServices()
{
    // A virtual call made during construction runs this class's version, even when a subclass
    // overrides it.
    AddMissingServices();
}

void DSetupNetServices::AddMissingServices()
{
    TOSetupNetService* rules = DSetupNetService::Converter();
    if (!rules)
        return;
    for (const int32_t type : kServiceTypes) {
        // Types already present are skipped, so repeated calls add no duplicates and leave
        // existing settings alone.
        if (!rules->IsServiceSupported(type) || FindService(type))
            continue;
        std::unique_ptr<DBase> service(CreateObjectOfType(type));
        if (!service)
            continue;
        service->Init();
        // Ownership passes to the list only when AddHead accepts the service; a refused one is
        // destroyed at the end of the pass.
        if (AddHead(service.get()))
            service.release();
    }
}

DSetupNetService* DSetupNetServices::FindService(int32_t typeId)
{
    std::vector<DBase*> children;
    CollectChildren(children);
    for (DBase* child : children)
        if (child->GetTypeId() == typeId)
            return dynamic_cast<DSetupNetService*>(child);
    return nullptr;
}

bool DSetupNetServices::CompareServices(DSetupNetServices& other)
{
    // Sorting both sides makes equal positions hold equal types, whatever order the services were
    // added in.
    Sort(&byTypeId);
    other.Sort(&byTypeId);
    bool result = IsSameType(other);
    if (GetCount() != other.GetCount())
        result = AddVerifyPointIfFailed(*this, false, LoadResString(kDifferentCount));
    // After a failure the pairs are still compared when validating all, over the shorter length
    // only: 10 services against 11 gives 10 pairs.
    if (result || IsValidateAll()) {
        std::vector<DBase*> mine;
        std::vector<DBase*> theirs;
        CollectChildren(mine);
        other.CollectChildren(theirs);
        for (size_t n = 0; n < mine.size() && n < theirs.size(); ++n) {
            // IsEqualTo stands left of the && so that it still runs, and can report its
            // differences, once result is false.
            result = mine[n]->IsEqualTo(*theirs[n]) && result;
            if (!result && !IsValidateAll())
                break;
        }
    }
    return AddVerifyPointIfFailed(*this, result, std::string());
}

bool DSetupNetServices::CanContain(int32_t typeId) const
{
    // Testing only the two ends works because the table is ascending and has no gaps: 118 and 130
    // are refused.
    return typeId >= kServiceTypes.front() && typeId <= kServiceTypes.back();
}

bool DSetupNetServices::ExportChildren(TextArchive& archive) const
{
    std::vector<DBase*> children;
    CollectChildren(children);
    // Only the collected pointers are reordered, so the list keeps its own order and the method
    // can be const.
    std::stable_sort(children.begin(), children.end(),
                     [](const DBase* a, const DBase* b) { return a->GetTypeId() < b->GetTypeId(); });
    return ExportChildSections(archive, children);
}

bool DSetupNetServices::IsSupportedByTerminal() const
{
    return DSetupNetService::Converter() != nullptr;
}

void DSetupNetServices::Init()
{
    // Emptying comes first because AddMissingServices would otherwise leave existing services with
    // their old settings.
    RemoveAll();
    AddMissingServices();
}

bool DSetupNetServices::OnTerminalChange(bool apply)
{
    const bool changed = DContainer::OnTerminalChange(apply);
    if (apply)
        AddMissingServices();
    // Reports the container's answer only; services added just above do not alter it.
    return changed;
}

bool DSetupNetServices::Compile(TransferMessage& message)
{
    TOSetupNetService* rules = DSetupNetService::Converter();
    return rules && rules->Put(message, *this) != 0;
}

bool DSetupNetServices::CheckCompile(TransferMessage& message)
{
    TOSetupNetService* rules = DSetupNetService::Converter();
    return rules && rules->Get(message, *this) != 0;
}

void RegisterSetupNetServiceTypes()
{
    TypeRegistry::SetFactory(DSetupNetServices::kTypeId, [] { return static_cast<DBase*>(new DSetupNetServices); });
    // The four kinds without fields of their own share one class and keep their type id.
    TypeRegistry::SetFactory(119, [] { return static_cast<DBase*>(new DSetupNetService(119)); });
    // The id given to the constructor must match the registered one: FindService looks for
    // GetTypeId, so a mismatch would make AddMissingServices add the service again at each call.
    TypeRegistry::SetFactory(120, [] { return static_cast<DBase*>(new DSetupNetService(120)); });
    TypeRegistry::SetFactory(126, [] { return static_cast<DBase*>(new DSetupNetService(126)); });
    TypeRegistry::SetFactory(128, [] { return static_cast<DBase*>(new DSetupNetService(128)); });
    TypeRegistry::SetFactory(121, [] { return static_cast<DBase*>(new DSetupNetServiceJDTPServer); });
    TypeRegistry::SetFactory(122, [] { return static_cast<DBase*>(new DSetupNetServiceJDTPClient); });
    TypeRegistry::SetFactory(123, [] { return static_cast<DBase*>(new DSetupNetServiceTermCtrl); });
    TypeRegistry::SetFactory(124, [] { return static_cast<DBase*>(new DSetupNetServiceTranspMode); });
    TypeRegistry::SetFactory(125, [] { return static_cast<DBase*>(new DSetupNetServiceFTPServer); });
    TypeRegistry::SetFactory(127, [] { return static_cast<DBase*>(new DSetupNetServiceSMTPClient); });
    TypeRegistry::SetFactory(129, [] { return static_cast<DBase*>(new DSetupNetServiceWWWServer); });
}

} // namespace td
