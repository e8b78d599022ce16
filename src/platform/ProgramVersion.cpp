#include "platform/ProgramVersion.h"

#include "platform/Files.h"
#include "platform/VersionLibrary.h"

#include <map>
#include <mutex>

namespace td {

std::string GetProgramVersionString(const std::string& key)
{
    // The record is the running program's, which does not change while it runs: each key
    // is read from the file once (every new project asks for several).
    static std::mutex mutex;
    static std::map<std::string, std::string, std::less<>> texts;
    const std::lock_guard lock(mutex);
    const auto [text, unread] = texts.try_emplace(key);
    if (unread) {
        const auto exe = ProgramFile();
        if (!exe.empty())
            jq_GetVerStr(exe.string(), key, text->second);
    }
    return text->second;
}

std::string GetProgramVersionText(const std::string& key)
{
    std::string text = GetProgramVersionString(key);
    return text.empty() ? kProgramVersionText : text;
}

} // namespace td
