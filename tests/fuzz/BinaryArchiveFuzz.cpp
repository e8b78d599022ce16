// Fuzz target: the binary archive (clipboard and copies) read into every stored class the
// type registry can create, and into a project as the document reads it. The first byte
// chooses the class, the rest is the archive. What loads must store, and what it stores
// must load again and store to the same bytes.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "platform/BinaryArchive.h"
#include "project/DProject.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "driverhost/DIONamingContainer.h"
#include "platform/Exceptions.h"

#include <memory>
#include <string>
#include <vector>

using namespace td;

namespace {

// The type ids the registry can create; the project comes last.
std::vector<int32_t>& storedTypes()
{
    static std::vector<int32_t> types;
    return types;
}

std::unique_ptr<DBase> createObject(int32_t typeId)
{
    if (typeId == DProject::kTypeId)
        return std::make_unique<DProject>(0, nullptr);
    return std::unique_ptr<DBase>(CreateObjectOfType(typeId));
}

std::string store(DBase& object)
{
    BinaryArchive archive;
    object.Serialize(archive);
    return archive.GetBytes();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    RegisterIONamingTypes();
    for (const TypeRegistryEntry& entry : TypeRegistry::GetEntries())
        if (entry.typeId != DProject::kTypeId && TypeRegistry::GetFactory(entry.typeId))
            storedTypes().push_back(entry.typeId);
    storedTypes().push_back(DProject::kTypeId);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::PrepareEnvironment();
    const int32_t typeId = storedTypes()[data[0] % storedTypes().size()];
    std::unique_ptr<DBase> object = createObject(typeId);
    fuzz::Require(object != nullptr);
    try {
        BinaryArchive archive(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
        object->Serialize(archive);
    } catch (const ArchiveException&) {
        return 0;  // refused with a clear error; the caller discards the object
    }
    const std::string stored = store(*object);
    object.reset();

    std::unique_ptr<DBase> again = createObject(typeId);
    BinaryArchive archive(stored);
    again->Serialize(archive);
    fuzz::Require(store(*again) == stored);
    return 0;
}
