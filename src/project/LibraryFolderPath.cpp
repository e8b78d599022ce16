/*
 * Builds the path of a library folder under the program directory, from "LIB", the terminal's
 * family name and the given subfolders. Build only composes the text, while BuildAndCreate also
 * makes the folders level by level through AppendFolder. Both start by clearing m_path and return
 * its final length, with 0 for failure.
 */
#include "project/LibraryFolderPath.h"

#include "core/ProjectAccessors.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "terminal/Terminal.h"

#include <system_error>
#include <vector>

namespace td {

namespace {

Terminal* terminalOrCurrent(Terminal* terminal)
{
    return terminal ? terminal : GetCurrentTerminal();
}

} // namespace

std::filesystem::path BuildLibraryFolder(Terminal& terminal, std::initializer_list<std::string_view> subFolders)
{
    std::filesystem::path path = ProgramDirectory() / "LIB" / OemToUtf8(terminal.GetFamilyName());
    for (std::string_view name : subFolders)
        path /= name;
    return path;
}

LibraryFolderPath::LibraryFolderPath(std::string_view text)
    : m_path(text.substr(0, kMaxPath - 1))
{
}

size_t LibraryFolderPath::Build(std::initializer_list<std::string_view> subFolders, Terminal* terminal)
{
    m_path.clear();
    terminal = terminalOrCurrent(terminal);
    if (!terminal)
        return 0;
    std::string path = BuildLibraryFolder(*terminal, subFolders).string();
    // A path that does not fit leaves m_path empty, so the caller gets 0 rather than a cut path.
    if (path.size() < kMaxPath)
        m_path = std::move(path);
    return m_path.size();
}

size_t LibraryFolderPath::BuildAndCreate(std::initializer_list<std::string_view> subFolders, Terminal* terminal)
{
    m_path.clear();
    terminal = terminalOrCurrent(terminal);
    if (!terminal)
        return 0;
    m_path = ProgramDirectory().string();
    if (m_path.size() >= kMaxPath) {
        m_path.clear();
        return 0;
    }
    // The steps hold views, so this string must stay alive until the loop ends.
    const std::string family = OemToUtf8(terminal->GetFamilyName());
    std::vector<std::string_view> steps{"LIB", family};
    steps.insert(steps.end(), subFolders);
    for (std::string_view name : steps) {
        const size_t before = m_path.size();
        // AppendFolder returns the old length when it adds nothing, so no growth means the step
        // failed.
        if (AppendFolder(name) <= before) {
            m_path.clear();
            return 0;
        }
    }
    return m_path.size();
}

size_t LibraryFolderPath::AppendFolder(std::string_view name)
{
    const size_t before = m_path.size();
    // The 1 counts the separator added below.
    if (name.empty() || before + 1 + name.size() >= kMaxPath)
        return before;
    m_path += '/';
    m_path += name;
    // Any folder that cannot be made fails the step, not only one whose parent is missing:
    // a scheme saved into a folder that is not there would fail later with a less telling
    // message.
    std::error_code error;
    // Makes one level only, and a folder that already exists is no error.
    std::filesystem::create_directory(m_path, error);
    if (error || !std::filesystem::is_directory(m_path, error))
        m_path.resize(before);
    return m_path.size();
}

} // namespace td
