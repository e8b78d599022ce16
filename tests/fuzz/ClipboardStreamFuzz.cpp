// Fuzz target: objects pasted from the clipboard into a project. The type word chooses the
// object, the header names the terminal and drivers the clip came from (a paste from
// another model or driver is read with those installed and converted), then the archive.
// Whatever the bytes, the project keeps its own terminal and drivers and no previous
// driver or terminal stays set.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "core/DBase.h"
#include "core/ProjectAccessors.h"
#include "project/DProject.h"
#include "project/ObjectClipboard.h"

#include <memory>
#include <string_view>

using namespace td;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    fuzz::ModelProject(117);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    DProject& project = fuzz::ModelProject(117);
    CurrentProjectScope current(&project);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Terminal* terminal = project.GetTerminal();
    CPLCDriver* driver1 = project.GetPlcDriver(1);
    CPLCDriver* driver2 = project.GetPlcDriver(2);
    ReadClipboardObjects(GetClipboardStreamType(bytes), bytes);
    fuzz::Require(project.GetTerminal() == terminal);
    fuzz::Require(project.GetPlcDriver(1) == driver1 && project.GetPlcDriver(2) == driver2);
    fuzz::Require(GetPreviousPlcDriver() == nullptr && GetPreviousTerminal() == nullptr);
    return 0;
}
