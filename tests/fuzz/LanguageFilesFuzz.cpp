// Fuzz target: a language file beside the program, as the language choice and the version
// library read it (a file that begins with the ELF magic goes to the ELF reader), then made
// the resource module while messages are formatted with the program's own arguments. A
// file that loads has a version, the one the version library reads (one rule decides both,
// LanguageFile.h); a translation never changes the arguments a message takes.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "platform/LanguageFile.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/VersionLibrary.h"

#include <fstream>
#include <memory>
#include <string>

using namespace td;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    const std::filesystem::path path = fuzz::WriteInput("langfuzz.lng", data, size);
    uint32_t high = 0, low = 0;
    const bool versioned = jq_ChkVersion(path.string(), high, low);
    std::string text;
    fuzz::Require(jq_GetVerStr(path.string(), "FileVersion", text) || text.empty());
    std::shared_ptr<const LanguageFile> file = LanguageFile::Load(path);
    fuzz::Require(!file || versioned);
    if (!file)
        return 0;
    fuzz::Require(!LanguageFile::IsBinary(path) && high == file->VersionHigh() && low == file->VersionLow());
    const std::shared_ptr<const LanguageFile> previous = SetResourceModule(file);
    // A text, two numbers, a number and a hexadecimal one: the formats of messages shown.
    FormatC(LoadResString(61713).c_str(), path.c_str());
    FormatC(LoadResString(17473).c_str(), 3, 4);
    FormatC(LoadResString(912).c_str(), 5u, 6u);
    char buffer[64];
    fuzz::Require(LoadResText(61713, buffer, sizeof buffer) < sizeof buffer);
    SetResourceModule(previous);
    return 0;
}
