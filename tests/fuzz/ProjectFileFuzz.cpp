// Fuzz target: a project file opened the way the document opens it, with the program's
// own terminal models and driver plug-ins. A file that opens must save, and the saved
// file must open again and save to the same text: nothing read is lost on the way.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "project/DProject.h"
#include "project/ProjectFile.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <fstream>
#include <string>

using namespace td;

namespace {

std::string savedText(DProject& project, const std::filesystem::path& path)
{
    fuzz::Require(WriteProjectFile(project, path));
    return ReadWholeFile(path).value_or(std::string());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    const std::filesystem::path input = fuzz::WorkFolder() / "input.txt";
    const std::filesystem::path saved = fuzz::WorkFolder() / "saved.txt";
    std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    std::unique_ptr<DProject> project;
    try {
        project = OpenProjectFile(input);
    } catch (const FrameworkException&) {
        return 0;  // refused with a clear error
    }
    if (!project)
        return 0;
    const std::string first = savedText(*project, saved);
    project.reset();

    std::unique_ptr<DProject> reopened = OpenProjectFile(saved);
    fuzz::Require(reopened != nullptr);
    fuzz::Require(savedText(*reopened, saved) == first);
    return 0;
}
