#include "platform/ProgramVersion.h"

#include "platform/Files.h"
#include "platform/VersionLibrary.h"

namespace td {

std::string GetProgramVersionString(const std::string& key)
{
    const auto exe = ProgramFile();
    std::string value;
    if (!exe.empty())
        jq_GetVerStr(exe.string(), key, value);
    return value;
}

} // namespace td
