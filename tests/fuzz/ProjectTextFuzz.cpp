// Fuzz target: the project text format read into objects the way a container reads its
// children. Every section is created through the type registry, with the program's own
// classes and the test stand-ins of the classes not built yet (so that every field type
// reads its values), then written out, read back and written again: what was read once
// must come back the same.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "core/DContainer.h"
#include "core/TextArchive.h"
#include "driverhost/DIONamingContainer.h"
#include "support/StandInProject.h"

#include <string>

using namespace td;

namespace {

// Takes a child of every type, as the file's top level does, but a function container:
// that is only ever an object's own functions, read by the object in front of it.
class AnyObjects : public DContainer {
public:
    bool CanContain(int32_t typeId) const override { return typeId != TypeId::FuncContainer; }
};

std::string exportText(const DBase& object)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    fuzz::Require(object.ExportText(archive));
    archive.Close();
    return archive.GetWrittenText();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    RegisterIONamingTypes();
    static test::StandInFactories standIns;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    AnyObjects objects;
    {
        TextArchive archive;
        archive.OpenMemoryRead(std::string(reinterpret_cast<const char*>(data), size));
        archive.NextLine();
        if (!objects.ImportText(archive))
            return 0;
    }
    const std::string written = exportText(objects);

    // The written text starts with the container's own section line.
    AnyObjects again;
    TextArchive archive;
    archive.OpenMemoryRead(written);
    archive.NextLine();
    archive.NextLine();
    archive.EnterLevel();
    fuzz::Require(again.ImportText(archive));
    fuzz::Require(exportText(again) == written);
    return 0;
}
