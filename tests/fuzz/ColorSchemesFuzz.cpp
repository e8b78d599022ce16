// Fuzz target: a colour scheme file read into a scheme of a colour model's project, as the
// project and the colour scheme dialog read it: a colour the model's palette lacks takes
// the entry's default. The scheme saves as one file and reads back with the same colours.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "core/ProjectAccessors.h"
#include "project/ColorSchemeFile.h"
#include "project/DColorScheme.h"
#include "project/DProject.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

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
    const std::filesystem::path input = fuzz::WriteInput("input.clr", data, size);
    const std::filesystem::path saved = fuzz::WorkFolder() / "saved.clr";
    std::filesystem::remove(saved);
    DColorScheme scheme;
    fuzz::Require(ReadColorSchemeFile(input, scheme));
    const TDisplay* display = project.GetTerminal()->GetDisplay();
    for (const int32_t entry : scheme.RefuseColorsOutsidePalette(display->GetColorCount()))
        fuzz::Require(entry >= 0 && entry < DColorScheme::kEntryCount);
    // What is left is the palette's or the entry's default.
    const DColorScheme defaults;
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n)
        fuzz::Require(scheme.GetColor(n) < uint32_t(display->GetColorCount()) ||
                      scheme.GetColor(n) == defaults.GetColor(n));
    fuzz::Require(WriteColorSchemeFile(saved, scheme));
    DColorScheme reread;
    fuzz::Require(ReadColorSchemeFile(saved, reread));
    fuzz::Require(reread.GetNumberOfColors() == scheme.GetNumberOfColors());
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n)
        fuzz::Require(reread.GetColor(n) == scheme.GetColor(n));
    return 0;
}
