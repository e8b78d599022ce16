// Fuzz target: a block or group template loaded into a block of a project, as the block
// dialogs and the graphic editor load them (a template of another model or driver is
// converted). Whatever the bytes, the project keeps its terminal and drivers and no
// previous driver or terminal stays set; a template that loads gives a block.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "platform/Exceptions.h"
#include "project/BlockTemplates.h"
#include "project/DProject.h"

#include <fstream>
#include <memory>

using namespace td;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    fuzz::ModelProject(130);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    DProject& project = fuzz::ModelProject(130);
    CurrentProjectScope current(&project);
    const std::filesystem::path path = fuzz::WriteInput("template.hnt", data, size);
    Terminal* terminal = project.GetTerminal();
    CPLCDriver* driver = project.GetPlcDriver(1);
    std::unique_ptr<DBlock> block;
    const TemplateResult result = ImportBlockTemplate(path, block);
    fuzz::Require((result == TemplateResult::Ok) == (block != nullptr));
    fuzz::Require(project.GetTerminal() == terminal && project.GetPlcDriver(1) == driver);
    fuzz::Require(GetPreviousPlcDriver() == nullptr && GetPreviousTerminal() == nullptr);
    return 0;
}
